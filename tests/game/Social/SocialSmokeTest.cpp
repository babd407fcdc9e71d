// The social panels of Classes/Social/SocialPanels.cpp once through their
// life on the world scene of a logged-in player (tests/support/PanelSmoke.h),
// a row per slot and state, and the community box with its party panel as
// hosts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Social/SocialPanels.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Social/BattleGroup.h"
#include "Classes/Social/CommunityTabPanel.h"
#include "Classes/Social/PartyPanel.h"
#include "Classes/Social/SocialOpeners.h"
#include "framework/Base/PacketBase.h"
#include "tests/support/PanelSmoke.h"
#include "tests/support/PartyBodies.h"

namespace social_smoke_test {

using eng::test::HostSmokeRow;
using eng::test::SlotSmokeRow;

// A row is the slot, a state name that tells apart rows of the same slot, and the opener. In the
// whisper rows the second argument is the length of the name passed after it: 6 for "Kestra", 24
// for the long one. A panel added to SocialPanelRows() needs a row here, or the table test at the
// end fails.
const std::vector<SlotSmokeRow> kSocialSmokeRows = {
    {PanelType::EmoticonPanel, "grid", [](PanelManager&) { ShowEmoticonPanel(); }},
    {PanelType::SelectWhisperOrReportViolationPanel, "sender",
     [](PanelManager&) { ShowSelectWhisperOrReportViolationPanel(1200, 6, "Kestra"); }},
    {PanelType::SelectWhisperOrReportViolationPanel, "full_name",
     [](PanelManager&) { ShowSelectWhisperOrReportViolationPanel(0, 24, std::string(24, 'W')); }},
};

// The player's party as a join leaves it: the player leads, two members
// follow, one of them offline in a region; none for an empty list.
void smokeParty(int members) {
    BattleGroup* group = World::GetInstance()->GetUser()->GetBattleGroup();
    // Cleared first, so no row inherits members from the one before; with 0 members this is the
    // whole job, which is how the rows clean up.
    group->clearMemberInfoList();
    if (members == 0) return;
    const std::vector<party_bodies::Mate> all = {
        {World::GetInstance()->GetUser()->GetUserId(), 1, 31, "Hero", 1, 7, 0},
        {7, 2, 28, "Aria", 0, 7, 3},
        {8, 2, 44, "Brannoch the Tall", 1, 6, 0},
    };
    // Takes the first members of the list: 2 gives the player and Aria. The cap at 3 keeps the end
    // iterator inside the list.
    const std::vector<uint8_t> body = party_bodies::Join({all.begin(), all.begin() + std::min(members, 3)});
    const PacketBase join(GameMessage::JoinBattleGroupNotify, body.data(), body.size());
    group->ProcessPacket(&join);
}

// The box on the scene as the HUD root builds it, after what sets its state.
HostSmokeRow boxRow(const char* state, std::function<void(CommunityTabPanel*)> then) {
    // The callback is captured by value because the row outlives this call; it runs only when a
    // test walks the table.
    return {"CommunityTabPanel", state,
            [then](eng::Node* scene) -> eng::Node* {
                auto* box = eng::create<CommunityTabPanel>();
                if (!box) return nullptr;
                box->Init(scene);
                box->ShowPanel();
                // The state is set last, since the box must be initialised and shown before it is
                // handed packets.
                then(box);
                return box;
            },
            {},
            [](eng::Node* host) {
                // The party belongs to the player in World, not to the host, so releasing the host
                // alone would leave it to the next row.
                smokeParty(0);
                eng::releaseAtFrameEnd(host);
            }};
}

HostSmokeRow partyRow(const char* state, int members, int touched) {
    return {"PartyPanel", state,
            [members, touched](eng::Node* scene) -> eng::Node* {
                // Here the party is filled before the panel exists, so the panel is built and
                // shown with its members already in place.
                smokeParty(members);
                auto* party = eng::create<PartyPanel>();
                if (!party) return nullptr;
                party->Init(scene);
                party->ShowPanel();
                // Index 0 is a real choice, so -1 stands for no member touched.
                if (touched >= 0) party->updateSelectPartyMemberFunction(touched);
                return party;
            },
            {},
            [](eng::Node* host) {
                smokeParty(0);
                eng::releaseAtFrameEnd(host);
            }};
}

// Built before main runs, which works because boxRow and partyRow only store callbacks; World and
// the engine are first touched inside them, during the walk.
const std::vector<HostSmokeRow> kSocialSmokeHosts = {
    boxRow("chat", [](CommunityTabPanel*) {}),
    boxRow("party", [](CommunityTabPanel* box) {
        // The members come from smokeParty, which tells only the group. The box gets a join notice
        // of its own, with a body of zeros.
        smokeParty(3);
        const std::vector<uint8_t> body(126, 0);
        const PacketBase join(GameMessage::JoinBattleGroupNotify, body.data(), body.size());
        box->ProcessPacket(&join);
    }),
    boxRow("duel", [](CommunityTabPanel* box) {
        // The message type alone puts the box in this state; there is no body.
        const PacketBase enter(ArenaMessage::EnterDuelBattleNotify, nullptr, 0);
        box->ProcessPacket(&enter);
    }),
    partyRow("none", 0, -1),
    partyRow("two_led", 2, 1),
    partyRow("three_disband", 3, 0),
};

// Adds nothing to the base; it gives the two walks below their own suite name.
struct SocialSmoke : eng::test::SmokeInWorld {};

TEST_F(SocialSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kSocialSmokeRows); }

TEST_F(SocialSmoke, EveryHostOfThisFolderShowsAndLeavesNothing) { walk(kSocialSmokeHosts); }

// A plain TEST, because it only compares tables and needs no world. Slot rows are matched against
// the panel table, the hosts only with each other.
TEST(SocialSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kSocialSmokeRows, SocialPanelRows());
    eng::test::ExpectHostRowsDistinct(kSocialSmokeHosts);
}

}  // namespace social_smoke_test
