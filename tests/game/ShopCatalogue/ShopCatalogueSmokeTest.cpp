// The shop catalogue panels of Classes/ShopCatalogue/ShopCataloguePanels.cpp
// once through their life on the world scene of a logged-in player
// (tests/support/PanelSmoke.h): the paid shop frame as the lobby opens it,
// and on its consumables and free-goods tabs.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/ShopCatalogue/IapShopPanel.h"
#include "Classes/ShopCatalogue/ShopCatalogueOpeners.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/game/ShopCatalogue/IapTabTables.h"
#include "tests/support/PanelSmoke.h"

namespace shop_catalogue_smoke_test {

using eng::test::SlotSmokeRow;

const std::vector<SlotSmokeRow> kShopCatalogueSmokeRows = {
    {PanelType::IapShopPanel, "frame", [](PanelManager&) { ShowIapShopPanel(); }},
    // The consumables and free-goods tabs over their fixture rows: the gold
    // plus's event lands on the consumables.
    {PanelType::IapShopPanel, "consumables",
     [](PanelManager& pm) {
         iap_tab_tables::loadTabTables();
         iap_tab_tables::quota(11, 1, 79);
         iap_tab_tables::quota(16, 2, 0);
         PacketBuilder b(ClientEvent::IapShopGoldOpenEvent);
         PacketBase p = b.packet();
         pm.ProcessPacket(&p);
     }},
    {PanelType::IapShopPanel, "freeGoods",
     [](PanelManager& pm) {
         iap_tab_tables::loadTabTables();
         iap_tab_tables::quota(1, 1, 3);
         iap_tab_tables::quota(1, 3, 0);
         ShowIapShopPanel();
         if (auto* shop = dynamic_cast<IapShopPanel*>(pm.GetPanel(PanelType::IapShopPanel)))
             shop->changeTab(IapShopPanel::TAB_FREE);
     }},
};

struct ShopCatalogueSmoke : eng::test::SmokeInWorld {};

TEST_F(ShopCatalogueSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kShopCatalogueSmokeRows); }

TEST(ShopCatalogueSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kShopCatalogueSmokeRows, ShopCataloguePanelRows());
}

}  // namespace shop_catalogue_smoke_test
