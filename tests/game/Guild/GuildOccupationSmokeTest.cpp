// The guild territory panels of Classes/Guild/GuildOccupationPanels.cpp once
// through their life on the world scene of a logged-in player
// (tests/support/PanelSmoke.h), and the donation view's popups as hosts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/Guild/DonationRankingPanel.h"
#include "Classes/Guild/DonationRankingRewardPanel.h"
#include "Classes/Guild/GuildOccupationPanel.h"
#include "Classes/Guild/GuildOpeners.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Guild/GuildOccupationPanels.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/game/Guild/GuildWindowBodies.h"
#include "tests/game/Guild/OccupationTables.h"
#include "tests/support/PanelSmoke.h"

namespace occupation_smoke_test {

using eng::test::HostSmokeRow;
using eng::test::SlotSmokeRow;

namespace ot = occupation_tables;

// The window of a player with two entries left, its request for region
// answered: the score and wave, then the players in it.
void answered(int16_t region) {
    guild_window_bodies::deliver(ot::InfoAnswer(region, 1234567, 3));
    guild_window_bodies::deliver(ot::InfoNotice(region, 7, 3, 1234567));
    GameController::GetInstance()->HideResponseWaiting();
}

GuildOccupationPanel* territoryWindow() {
    ot::LoadRegions(ot::FiveRegions());
    ot::HoldQuota(2);
    ShowGuildOccupation();
    return dynamic_cast<GuildOccupationPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::GuildOccupationPanel));
}

const std::vector<SlotSmokeRow> kOccupationSmokeRows = {
    {PanelType::GuildOccupationPanel, "first-stage",
     [](PanelManager&) {
         if (territoryWindow()) answered(2001);
     }},
    {PanelType::GuildOccupationPanel, "harsh-stage",
     [](PanelManager&) {
         if (GuildOccupationPanel* p = territoryWindow()) {
             p->selectStage(2003);
             answered(2003);
         }
     }},
    // Opened as the ranking answer for the fourth region opens it.
    {PanelType::GuildOccupationRankingPanel, "three-guilds",
     [](PanelManager&) {
         ot::LoadRegions(ot::FiveRegions());
         const PacketBuilder body = ot::RankingAnswer(2004, {"Ravens", "Owls", "Lanterns"});
         const PacketBase answer = body.packet();
         World::GetInstance()->ProcessPacket(&answer);
         GameController::GetInstance()->HideResponseWaiting();
         ShowGuildOccupationRanking(2004, 4);
     }},
};

// list: the name of the popup's list, which shows every row once shown;
// answered follows the showing (the answer the popup is filled from).
template <class P>
HostSmokeRow popupRow(const char* name, const char* list, void (*answered)(PanelBase*) = nullptr) {
    return {name, "shown",
            [answered](eng::Node* scene) -> eng::Node* {
                P* p = eng::create<P>();
                if (!p) return nullptr;
                p->Init(scene);
                p->ShowPanel();
                if (answered) answered(p);
                return p;
            },
            [list](eng::test::Headless& h, eng::Node* host) {
                EXPECT_TRUE(h.isShown(host));
                EXPECT_EQ(eng::test::ListItemsOf(host, list).size(), size_t(P::kRows));
            },
            [](eng::Node* host) {
                static_cast<PanelBase*>(host)->HidePanel(false);
                eng::releaseAtFrameEnd(host);
            }};
}

// 555: the guild's thirty donors, the player fourth.
void donors(PanelBase* popup) {
    const int64_t me = World::GetInstance()->GetUser()->GetUserId();
    PacketBuilder b(GameMessage::GetGuildMemberDonationRankingRes);
    for (int i = 0; i < DonationRankingPanel::kRows; ++i) {
        std::string name = i == 3 ? "Hero" : "Donor" + std::to_string(i + 1);
        name.resize(25, '\0');
        b.i64(i == 3 ? me : 5000 + i).i8(1).bytes(name.data(), name.size()).i64(int64_t(90000 - 2500 * i));
    }
    const PacketBase answer = b.packet();
    popup->ProcessPacket(&answer);
}

const std::vector<HostSmokeRow> kOccupationSmokeHosts = {
    popupRow<DonationRankingPanel>("DonationRankingPanel", "members", donors),
    popupRow<DonationRankingRewardPanel>("DonationRankingRewardPanel", "rewards"),
};

struct OccupationSmoke : eng::test::SmokeInWorld {};

TEST_F(OccupationSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kOccupationSmokeRows); }

TEST_F(OccupationSmoke, EveryHostOfThisFolderShowsAndLeavesNothing) { walk(kOccupationSmokeHosts); }

TEST(OccupationSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kOccupationSmokeRows, GuildOccupationPanelRows());
    eng::test::ExpectHostRowsDistinct(kOccupationSmokeHosts);
}

}  // namespace occupation_smoke_test
