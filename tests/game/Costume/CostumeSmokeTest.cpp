// The costume panels of Classes/Costume/CostumePanels.cpp once through their
// life on the world scene of a logged-in player (tests/support/PanelSmoke.h):
// the shop on each of its tabs, and the weekly offer as a host.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/Costume/CostumeOpeners.h"
#include "Classes/Costume/CostumeShopPanel.h"
#include "Classes/Costume/CostumeWeeklyPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Costume/CostumePanels.h"
#include "tests/game/Costume/CostumeShopTables.h"
#include "tests/support/PanelSmoke.h"

namespace costume_smoke_test {

using eng::test::HostSmokeRow;
using eng::test::SlotSmokeRow;
namespace cst = costume_shop_tables;

void shopOnTab(int tab) {
    cst::loadShopTables();
    cst::scheduleOf(cst::kSchedule);
    // The login record asks for the stores behind the waiting overlay; no
    // server answers them here.
    GameController::GetInstance()->HideResponseWaiting();
    ShowCostumeShopPanel();
    if (auto* shop = dynamic_cast<CostumeShopPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::CostumeShopPanel)))
        shop->changeTab(tab);
}

const std::vector<SlotSmokeRow> kCostumeSmokeRows = {
    {PanelType::CostumeShopPanel, "sale", [](PanelManager&) { shopOnTab(CostumeShopPanel::kSchedule); }},
    {PanelType::CostumeShopPanel, "paid", [](PanelManager&) { shopOnTab(CostumeShopPanel::kLimited); }},
    {PanelType::CostumeShopPanel, "draw", [](PanelManager&) { shopOnTab(CostumeShopPanel::kRandom); }},
    {PanelType::CostumeShopPanel, "monster", [](PanelManager&) { shopOnTab(CostumeShopPanel::kMonster); }},
};

const std::vector<HostSmokeRow> kCostumeSmokeHosts = {
    {"CostumeWeeklyPanel", "two sets",
     [](eng::Node* scene) -> eng::Node* {
         cst::loadShopTables();
         CostumeWeeklyPanel* panel = eng::create<CostumeWeeklyPanel>();
         if (!panel) return nullptr;
         panel->Init(scene);
         panel->ShowPanel();
         return panel;
     },
     [](eng::test::Headless&, eng::Node* host) {
         EXPECT_EQ(static_cast<CostumeWeeklyPanel*>(host)->ShownCards(), 2u);
     },
     [](eng::Node* host) { host->removeFromParent(); }},
};

struct CostumeSmoke : eng::test::SmokeInWorld {};

TEST_F(CostumeSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kCostumeSmokeRows); }

TEST_F(CostumeSmoke, EveryHostOfThisFolderShowsAndLeavesNothing) { walk(kCostumeSmokeHosts); }

TEST(CostumeSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kCostumeSmokeRows, CostumePanelRows());
    eng::test::ExpectHostRowsDistinct(kCostumeSmokeHosts);
}

}  // namespace costume_smoke_test
