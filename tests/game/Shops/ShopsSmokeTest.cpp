// The shops' panels of Classes/Shops/ShopsPanels.cpp once through their
// life on the world scene of a logged-in player (tests/support/PanelSmoke.h),
// a row per slot and state, and the shop menus' children as hosts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Shops/PotionSettingPanel.h"
#include "Classes/Shops/ShopsOpeners.h"
#include "tests/support/PanelSmoke.h"
#include "tests/support/WorldFixture.h"

namespace shops_smoke_test {

using eng::test::HostSmokeRow;
using eng::test::SlotSmokeRow;

const std::vector<SlotSmokeRow> kShopsSmokeRows = {
    {PanelType::RecommendPotionDeckPanel, "decks", [](PanelManager&) { ShowRecommendPotionDeckPanel(); }},
};

// A menu's child page, built on the scene as its menu holds it.
template <class P>
eng::Node* childPage(eng::Node* scene) {
    P* page = eng::create<P>();
    if (!page) return nullptr;
    page->Init(scene);
    EXPECT_FALSE(page->isVisible()) << "built hidden";
    page->ShowPanel();
    return page;
}

const std::vector<HostSmokeRow> kShopsSmokeHosts = {
    {"PotionSettingPanel", "deck", &childPage<PotionSettingPanel>, {}, {}},
};

struct ShopsSmoke : eng::test::SmokeInWorld {};

TEST_F(ShopsSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kShopsSmokeRows); }

TEST_F(ShopsSmoke, TheShopMenusChildPagesBuildShowAndLeaveNothing) { walk(kShopsSmokeHosts); }

TEST(ShopsSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectHostRowsDistinct(kShopsSmokeHosts);
    eng::test::ExpectRowsCoverTable(kShopsSmokeRows, ShopsPanelRows());
}

}  // namespace shops_smoke_test
