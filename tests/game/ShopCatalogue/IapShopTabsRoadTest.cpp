// The paid shop's consumables and free-goods tabs on the road to the test
// peer: the logged-in player in the lobby taps the gold frame's plus button
// (the lobby display is up, so the shop opens), lands on the consumables,
// buys energy for gold through the confirmation (138), whose answer (139)
// after the quota's use shows the doubled price; then on the free goods
// watches a diamond ad, whose request (170) the peer answers with the
// quotas and 171, which refills the cells.
#include <gtest/gtest.h>

#include <string>

#include "Classes/App/TextManager.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/ShopCatalogue/IapMoneyPanel.h"
#include "Classes/ShopCatalogue/IapProductPanel.h"
#include "Classes/ShopCatalogue/IapShopPanel.h"
#include "platform/app/NativeCallbacks.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/game/ShopCatalogue/IapTabTables.h"
#include "tests/support/PanelFind.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace iap_shop_tabs_road_test {

namespace itt = iap_tab_tables;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

WorldPlayer roadPlayer() {
    WorldPlayer p = WorldPlayer::Default();
    p.equipmentInventorySize = 100;
    // The energy for gold (138: energy shop 2, row 1, count 0), the quota
    // use it took and its answer (139, 147 bytes); then the diamond ad's
    // reward (170: kind 2), the gold ad's quota down to 2 and the answer
    // (171: the kind, an int64, an int32).
    p.afterLists = "expect 138 i8:2 i16:1 i32:0\n"
                   "send 177 i8:2 i16:1 i8:11 i8:1 i16:79 i32:0\n"
                   "send 139 i8:2 i16:1 zeros:144\n"
                   "expect 170 i8:2\n"
                   "send 177 i8:2 i16:1 i8:1 i8:1 i16:2 i32:0\n"
                   "send 171 i8:2 i64:5 i32:0\n";
    return p;
}

struct TabsRoad : ::testing::Test {
    WorldFixture w{roadPlayer(), WorldStage::InWorld};
    void SetUp() override { ASSERT_TRUE(w.ready()) << w.error(); }
    IapShopPanel* shop() const {
        return dynamic_cast<IapShopPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::IapShopPanel));
    }
    std::string price(const IapPanelCells& cells, size_t i) const {
        const auto* l = cells.Part<eng::Label>(i, "price");
        return l ? l->text() : "<none>";
    }
    bool tapShown(eng::Node* under, const char* name) {
        eng::Node* n = under ? eng::test::FindShownByName(w.h(), under, name) : nullptr;
        if (!n || !w.h().tap(n)) return false;
        w.frame();
        return true;
    }
};

eng::ui::Button* plusOf(eng::Node* frame) {
    if (!frame) return nullptr;
    for (eng::Node* child : frame->children())
        if (auto* b = dynamic_cast<eng::ui::Button*>(child)) return b;
    return nullptr;
}

TEST_F(TabsRoad, TheGoldPlusOpensTheConsumablesAndAnAdRefillsTheFreeGoods) {
    itt::loadTabTables();
    itt::quota(11, 1, 80);
    itt::quota(1, 1, 5);
    itt::quota(1, 2, 5);
    ASSERT_TRUE(World::GetInstance()->IsInLobby()) << "the lobby display is up";
    eng::ui::Button* plus = plusOf(w.scene()->currencyFrame(CURRENCY_FRAME_GOLD));
    ASSERT_NE(plus, nullptr);
    ASSERT_TRUE(w.h().tap(plus));
    ASSERT_TRUE(w.until([&] { return shop() && shop()->isVisible(); })) << "the gold plus opens the shop";
    EXPECT_EQ(shop()->CurrentTab(), IapShopPanel::TAB_CONSUMABLE_ITEM);
    auto* product = dynamic_cast<IapProductPanel*>(shop()->TabPanel(IapShopPanel::TAB_CONSUMABLE_ITEM));
    ASSERT_NE(product, nullptr);
    ASSERT_TRUE(product->isVisible());
    const IapPanelCells& goods = product->Cells();
    EXPECT_EQ(price(goods, 0), "100");

    // Energy for gold through the dialog; the answer after the quota's use
    // shows the doubled price.
    for (int i = 0; i < 30; ++i) w.frame();
    ASSERT_TRUE(tapShown(goods.Cell(0), "buy"));
    for (int i = 0; i < 30; ++i) w.frame();  // the dialog pops in before its button takes touches
    ASSERT_TRUE(tapShown(PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel), "confirm"));
    ASSERT_TRUE(w.until([&] { return price(goods, 0) == "200"; })) << w.peer().where();

    // The free goods: a watched diamond ad asks for its reward, and the
    // answer refills the cells with the quotas the server sent before it.
    ASSERT_TRUE(tapShown(shop(), "tab2"));
    auto* money = dynamic_cast<IapMoneyPanel*>(shop()->TabPanel(IapShopPanel::TAB_FREE));
    ASSERT_NE(money, nullptr);
    ASSERT_TRUE(money->isVisible());
    EXPECT_EQ(shop()->CurrentTab(), IapShopPanel::TAB_FREE);
    const IapPanelCells& free = money->Cells();
    const std::string freeText = TextManager::GetInstance()->GetTextData("COMMON_TEXT_FREE");
    EXPECT_EQ(price(free, 0), freeText + " (5/5)");
    ASSERT_TRUE(tapShown(free.Cell(1), "buy"));
    std::string error;
    ASSERT_TRUE(plat::NativeCallbacks::call("Java_com_quarvel_jnihelper_JniHelper_nativeShowAdsResult", {"1"}, error))
        << error;
    ASSERT_TRUE(w.until([&] { return price(free, 0) == freeText + " (2/5)"; })) << w.peer().where();
    // The diamond ad cools down for its half hour.
    EXPECT_EQ(price(free, 1).rfind("00:", 0), 0u) << price(free, 1);
    const auto* diamondBuy = free.Part<eng::ui::Button>(1, "buy");
    ASSERT_NE(diamondBuy, nullptr);
    EXPECT_FALSE(diamondBuy->isEnabled());
    EXPECT_TRUE(w.peer().where().empty()) << w.peer().where();
}

}  // namespace iap_shop_tabs_road_test
