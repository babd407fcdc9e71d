// The shop catalogue panels of Classes/ShopCatalogue/ShopCataloguePanels.cpp
// once through their life on the world scene of a logged-in player
// (tests/support/PanelSmoke.h): the paid shop frame as the lobby opens it.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/ShopCatalogue/ShopCatalogueOpeners.h"
#include "tests/support/PanelSmoke.h"

namespace shop_catalogue_smoke_test {

using eng::test::SlotSmokeRow;

const std::vector<SlotSmokeRow> kShopCatalogueSmokeRows = {
    {PanelType::IapShopPanel, "frame", [](PanelManager&) { ShowIapShopPanel(); }},
};

struct ShopCatalogueSmoke : eng::test::SmokeInWorld {};

TEST_F(ShopCatalogueSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kShopCatalogueSmokeRows); }

TEST(ShopCatalogueSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kShopCatalogueSmokeRows, ShopCataloguePanelRows());
}

}  // namespace shop_catalogue_smoke_test
