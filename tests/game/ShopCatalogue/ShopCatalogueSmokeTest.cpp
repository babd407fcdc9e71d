// The shop catalogue panels of Classes/ShopCatalogue/ShopCataloguePanels.cpp
// once through their life on the world scene of a logged-in player
// (tests/support/PanelSmoke.h): the paid shop frame as the lobby opens it,
// and on each of its six tabs; the two event shops and the package detail
// over the event fixture rows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/ShopCatalogue/ShopCataloguePanels.h"
#include "Classes/ShopCatalogue/IapPackageDetailPanel.h"
#include "Classes/ShopCatalogue/IapRandomBoxPanel.h"
#include "Classes/ShopCatalogue/IapShopPanel.h"
#include "Classes/ShopCatalogue/ShopCatalogueOpeners.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/ShopTables.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/game/ShopCatalogue/EventShopTables.h"
#include "tests/game/ShopCatalogue/IapGoodsTables.h"
#include "tests/game/ShopCatalogue/IapTabTables.h"
#include "tests/game/ShopCatalogue/RandomBoxTables.h"
#include "tests/support/PanelSmoke.h"

namespace shop_catalogue_smoke_test {

using eng::test::SlotSmokeRow;

// The random box tab over its fixture, and its event popup opened by its button.
IapRandomBoxPanel* randomBoxTab() {
    random_box_tables::loadTables();
    // The cards stand by the goods box picture's width, which the stand-in
    // frame of a run without the sheet does not have.
    if (!eng::SpriteFrameCache::get().findFrame("packagestore_goosbox.png"))
        eng::SpriteFrameCache::get().addFrame("packagestore_goosbox.png", eng::Size(305, 465));
    ShowIapShopPanel();
    auto* shop = dynamic_cast<IapShopPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::IapShopPanel));
    if (!shop) return nullptr;
    shop->changeTab(IapShopPanel::TAB_RANDOM_BOX);
    return dynamic_cast<IapRandomBoxPanel*>(shop->TabPanel(IapShopPanel::TAB_RANDOM_BOX));
}

// The frame over the goods fixture, on tab t.
void showTab(PanelManager& pm, int t) {
    iap_goods_tables::loadTables();
    ShowIapShopPanel();
    if (auto* frame = dynamic_cast<IapShopPanel*>(pm.GetPanel(PanelType::IapShopPanel))) frame->changeTab(t);
}

// The consumables' and free goods' names and the descriptions the tab
// fixture leaves to their aliases.
void namedGoods() {
    TextManager* texts = TextManager::GetInstance();
    for (const auto& [alias, text] : std::vector<std::pair<std::string, std::string>>{
             {"SHOP_FREE_ADS_1", "Free gold"}, {"IAP_FREE_ADS_61", "Free diamonds"},
             {"SHOP_FREE_RANDOM_BOX_1", "Free box"}, {"SHOP_FREE_RANDOM_BOX_1_DESC", "A box a day"},
             {"SHOP_GOLD_1", "Gold pouch"}, {"SHOP_ENERGY_1", "Energy"}, {"SHOP_ENERGY_1_DESC", "10 energy"},
             {"SHOP_GROCERY_2", "Grocery"}, {"SHOP_ENERGY_3", "Energy crate"}, {"SHOP_ENERGY_3_DESC", "10 energy"},
             {"SHOP_GROCERY_5", "Coin grocery"}, {"SHOP_GROCERY_5_DESC", "A grocery for coins"},
             {"IAP_DIAMOND_11", "Diamonds"}})
        texts->Add({alias, text});
}

const std::vector<SlotSmokeRow> kShopCatalogueSmokeRows = {
    {PanelType::IapShopPanel, "frame", [](PanelManager&) { ShowIapShopPanel(); }},
    // The booster, voucher and guild goods tabs over the goods fixture.
    {PanelType::IapShopPanel, "tab0-boosters", [](PanelManager& pm) { showTab(pm, IapShopPanel::TAB_BOOSTER); }},
    {PanelType::IapShopPanel, "tab4-vouchers", [](PanelManager& pm) { showTab(pm, IapShopPanel::TAB_VOUCHER); }},
    // The guild goods with the player's weekly quotas, the second sold out.
    {PanelType::IapShopPanel, "tab5-guild",
     [](PanelManager& pm) {
         iap_goods_tables::loadTables();
         for (const ContentQuotaProperty& q : iap_goods_tables::quotas(0))
             if (q.quotaType() == 15) iap_tab_tables::quota(q.quotaType(), q.subType(), q.remaining());
         showTab(pm, IapShopPanel::TAB_GUILD_SHOP);
     }},
    // The consumables and free-goods tabs over their fixture rows: the gold
    // plus's event lands on the consumables.
    {PanelType::IapShopPanel, "consumables",
     [](PanelManager& pm) {
         iap_tab_tables::loadTabTables();
         namedGoods();
         iap_tab_tables::quota(11, 1, 79);
         iap_tab_tables::quota(16, 2, 0);
         PacketBuilder b(ClientEvent::IapShopGoldOpenEvent);
         PacketBase p = b.packet();
         pm.ProcessPacket(&p);
     }},
    {PanelType::IapShopPanel, "freeGoods",
     [](PanelManager& pm) {
         iap_tab_tables::loadTabTables();
         namedGoods();
         iap_tab_tables::quota(1, 1, 3);
         iap_tab_tables::quota(1, 3, 0);
         ShowIapShopPanel();
         if (auto* shop = dynamic_cast<IapShopPanel*>(pm.GetPanel(PanelType::IapShopPanel)))
             shop->changeTab(IapShopPanel::TAB_FREE);
     }},
    {PanelType::IapShopPanel, "random box", [](PanelManager&) { randomBoxTab(); }},
    // The accessory event's milestones of 10 and 20 boxes, 13 bought.
    {PanelType::IapShopPanel, "random box event",
     [](PanelManager&) {
         GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_ACCESSORY_EVENT);
         for (int n = 1; n <= 2; ++n)
             eng::test::AddTableRow(COMMON_DATA_TYPE_ACCESSORY_EVENT, {{"data_id", std::to_string(n)},
                                                                       {"purchase_count", std::to_string(10 * n)}});
         // The event's count is the item of ItemType 6 and data id 1.
         const Inventory* bag = World::GetInstance()->GetUser()->GetInventory();
         const bool held = bag->GetItemByDataId(6, 1) != nullptr;
         random_box_tables::deliver(random_box_tables::itemList(held ? 2 : 0, 7001, 6, 1, 13));
         if (IapRandomBoxPanel* tab = randomBoxTab()) tab->eventTouched();
     }},
    // The event shops over the event rows, counters held.
    {PanelType::EventShopPanel, "cards",
     [](PanelManager&) {
         event_shop_tables::load();
         event_shop_tables::holdCounters();
         ShowEventShopPanel();
     }},
    {PanelType::EventShop3GoodsPanel, "cards",
     [](PanelManager&) {
         event_shop_tables::load();
         event_shop_tables::holdCounters();
         ShowEventShop3GoodsPanel();
     }},
};

// The package detail has no caller: made on the scene and shown with a product.
const std::vector<eng::test::HostSmokeRow> kShopCatalogueHostRows = {
    {"IapPackageDetailPanel", "package",
     [](eng::Node* scene) -> eng::Node* {
         event_shop_tables::load();
         auto* detail = eng::create<IapPackageDetailPanel>();
         if (!detail) return nullptr;
         detail->Init(scene);
         detail->SetData(IAP_EVENT_PACKAGE, MARKET_ANDROID, 820);
         detail->ShowPanel();
         return detail;
     },
     {}, {}},
};

struct ShopCatalogueSmoke : eng::test::SmokeInWorld {};

TEST_F(ShopCatalogueSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kShopCatalogueSmokeRows); }
TEST_F(ShopCatalogueSmoke, ThePackageDetailShowsOnTheSceneAndLeavesNothing) { walk(kShopCatalogueHostRows); }

TEST(ShopCatalogueSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kShopCatalogueSmokeRows, ShopCataloguePanelRows());
    eng::test::ExpectHostRowsDistinct(kShopCatalogueHostRows);
}

}  // namespace shop_catalogue_smoke_test
