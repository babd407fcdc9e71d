// The guild territory panels of Classes/Guild/GuildOccupationPanels.cpp once
// through their life on the world scene of a logged-in player
// (tests/support/PanelSmoke.h), and the donation view's popups as hosts.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Guild/DonationRankingPanel.h"
#include "Classes/Guild/DonationRankingRewardPanel.h"
#include "Classes/Guild/GuildOccupationPanel.h"
#include "Classes/Guild/GuildOpeners.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Guild/GuildOccupationPanels.h"
#include "tests/game/Guild/OccupationTables.h"
#include "tests/support/PanelSmoke.h"

namespace occupation_smoke_test {

using eng::test::HostSmokeRow;
using eng::test::SlotSmokeRow;

const std::vector<SlotSmokeRow> kOccupationSmokeRows = {
    {PanelType::GuildOccupationPanel, "first-stage",
     [](PanelManager&) {
         occupation_tables::LoadRegions(occupation_tables::FiveRegions());
         ShowGuildOccupation();
     }},
    {PanelType::GuildOccupationPanel, "harsh-stage",
     [](PanelManager& pm) {
         occupation_tables::LoadRegions(occupation_tables::FiveRegions());
         ShowGuildOccupation();
         if (auto* p = dynamic_cast<GuildOccupationPanel*>(pm.GetPanel(PanelType::GuildOccupationPanel)))
             p->selectStage(2003);
     }},
    {PanelType::GuildOccupationRankingPanel, "empty",
     [](PanelManager&) {
         occupation_tables::LoadRegions(occupation_tables::FiveRegions());
         ShowGuildOccupationRanking(2004, 4);
     }},
};

// list: the name of the popup's list, which shows every row once shown.
template <class P>
HostSmokeRow popupRow(const char* name, const char* list) {
    return {name, "shown",
            [](eng::Node* scene) -> eng::Node* {
                P* p = eng::create<P>();
                if (!p) return nullptr;
                p->Init(scene);
                p->ShowPanel();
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

const std::vector<HostSmokeRow> kOccupationSmokeHosts = {
    popupRow<DonationRankingPanel>("DonationRankingPanel", "members"),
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
