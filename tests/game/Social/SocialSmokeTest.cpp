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
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Social/BattleGroup.h"
#include "Classes/Social/CommunityTabPanel.h"
#include "Classes/Social/PartyPanel.h"
#include "Classes/Social/SocialOpeners.h"
#include "framework/Base/PacketBase.h"
#include "tests/support/PanelSmoke.h"

namespace social_smoke_test {

using eng::test::HostSmokeRow;
using eng::test::SlotSmokeRow;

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
    group->clearMemberInfoList();
    if (members == 0) return;
    std::vector<uint8_t> body(126, 0);
    const struct {
        int64_t id;
        int8_t grade, online, gameType;
        int16_t level, region;
        const char* name;
    } mates[] = {{World::GetInstance()->GetUser()->GetUserId(), 1, 1, 7, 31, 0, "Hero"},
                 {7, 2, 0, 7, 28, 3, "Aria"},
                 {8, 2, 1, 6, 44, 0, "Brannoch the Tall"}};
    for (int i = 0; i < members && i < 3; ++i) {
        uint8_t* m = &body[size_t(42 * i)];
        for (int k = 0; k < 8; ++k) m[k] = uint8_t(uint64_t(mates[i].id) >> (8 * k));
        m[8] = uint8_t(mates[i].grade);
        m[9] = uint8_t(mates[i].online);
        m[10] = 1;
        m[11] = uint8_t(mates[i].level);
        m[13] = uint8_t(mates[i].gameType);
        m[14] = uint8_t(mates[i].region);
        const std::string name = mates[i].name;
        m[16] = uint8_t(name.size());
        std::copy(name.begin(), name.end(), m + 17);
    }
    const PacketBase join(GameMessage::JoinBattleGroupNotify, body.data(), body.size());
    group->ProcessPacket(&join);
}

// The box on the scene as the HUD root builds it, after what sets its state.
HostSmokeRow boxRow(const char* state, std::function<void(CommunityTabPanel*)> then) {
    return {"CommunityTabPanel", state,
            [then](eng::Node* scene) -> eng::Node* {
                auto* box = eng::create<CommunityTabPanel>();
                if (!box) return nullptr;
                box->Init(scene);
                box->ShowPanel();
                then(box);
                return box;
            },
            {},
            [](eng::Node* host) {
                smokeParty(0);
                eng::releaseAtFrameEnd(host);
            }};
}

HostSmokeRow partyRow(const char* state, int members, int touched) {
    return {"PartyPanel", state,
            [members, touched](eng::Node* scene) -> eng::Node* {
                smokeParty(members);
                auto* party = eng::create<PartyPanel>();
                if (!party) return nullptr;
                party->Init(scene);
                party->ShowPanel();
                if (touched >= 0) party->updateSelectPartyMemberFunction(touched);
                return party;
            },
            {},
            [](eng::Node* host) {
                smokeParty(0);
                eng::releaseAtFrameEnd(host);
            }};
}

const std::vector<HostSmokeRow> kSocialSmokeHosts = {
    boxRow("chat", [](CommunityTabPanel*) {}),
    boxRow("party", [](CommunityTabPanel* box) {
        smokeParty(3);
        const std::vector<uint8_t> body(126, 0);
        const PacketBase join(GameMessage::JoinBattleGroupNotify, body.data(), body.size());
        box->ProcessPacket(&join);
    }),
    boxRow("duel", [](CommunityTabPanel* box) {
        const PacketBase enter(ArenaMessage::EnterDuelBattleNotify, nullptr, 0);
        box->ProcessPacket(&enter);
    }),
    partyRow("none", 0, -1),
    partyRow("two_led", 2, 1),
    partyRow("three_disband", 3, 0),
};

struct SocialSmoke : eng::test::SmokeInWorld {};

TEST_F(SocialSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kSocialSmokeRows); }

TEST_F(SocialSmoke, EveryHostOfThisFolderShowsAndLeavesNothing) { walk(kSocialSmokeHosts); }

TEST(SocialSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kSocialSmokeRows, SocialPanelRows());
    eng::test::ExpectHostRowsDistinct(kSocialSmokeHosts);
}

}  // namespace social_smoke_test
