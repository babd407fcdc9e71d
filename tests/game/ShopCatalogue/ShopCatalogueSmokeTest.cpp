// The shop catalogue panels of Classes/ShopCatalogue/ShopCataloguePanels.cpp
// once through their life on the world scene of a logged-in player
// (tests/support/PanelSmoke.h): the paid shop frame as the lobby opens it,
// and on its booster, voucher and guild goods tabs.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/ShopCatalogue/IapShopPanel.h"
#include "Classes/ShopCatalogue/ShopCatalogueOpeners.h"
#include "tests/game/ShopCatalogue/IapGoodsTables.h"
#include "tests/support/PanelSmoke.h"

namespace shop_catalogue_smoke_test {

using eng::test::SlotSmokeRow;

// The frame over the goods fixture, on tab t.
void showTab(PanelManager& pm, int t) {
    iap_goods_tables::loadTables();
    ShowIapShopPanel();
    if (auto* frame = dynamic_cast<IapShopPanel*>(pm.GetPanel(PanelType::IapShopPanel))) frame->changeTab(t);
}

const std::vector<SlotSmokeRow> kShopCatalogueSmokeRows = {
    {PanelType::IapShopPanel, "frame", [](PanelManager&) { ShowIapShopPanel(); }},
    // The booster, voucher and guild goods tabs over the goods fixture.
    {PanelType::IapShopPanel, "tab0-boosters", [](PanelManager& pm) { showTab(pm, IapShopPanel::TAB_BOOSTER); }},
    {PanelType::IapShopPanel, "tab4-vouchers", [](PanelManager& pm) { showTab(pm, IapShopPanel::TAB_VOUCHER); }},
    {PanelType::IapShopPanel, "tab5-guild", [](PanelManager& pm) { showTab(pm, IapShopPanel::TAB_GUILD_SHOP); }},
};

struct ShopCatalogueSmoke : eng::test::SmokeInWorld {};

TEST_F(ShopCatalogueSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kShopCatalogueSmokeRows); }

TEST(ShopCatalogueSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kShopCatalogueSmokeRows, ShopCataloguePanelRows());
}

}  // namespace shop_catalogue_smoke_test
