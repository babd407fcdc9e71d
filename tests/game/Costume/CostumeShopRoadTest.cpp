// The costume shop on the road to the test peer: the logged-in player in the
// lobby opens the shop, buys a draw with its quota use and a sale costume,
// and the requests the confirmed dialogs send reach the peer, whose answers
// come back to the shop.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Costume/CostumeOpeners.h"
#include "Classes/Costume/CostumeShopPanel.h"
#include "Classes/Costume/CostumeRandomPanel.h"
#include "Classes/Costume/CostumeSchedulePanel.h"
#include "Classes/Panels/PanelManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/game/Costume/CostumeShopTables.h"
#include "tests/support/PanelFind.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace costume_shop_road_test {

namespace cst = costume_shop_tables;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

WorldPlayer drawPlayer() {
    WorldPlayer p = WorldPlayer::Default();
    p.quotas.push_back(WorldPlayer::Quota(11, 8, 2));
    // The draw (138: random box shop 14, row 8, 0), its answer (139, fixed
    // 147 bytes) and the quota that answer used; then the sale costume
    // (251: costume 2) and its answer (252). The drawn costume comes in the
    // costume list after the answer (250: costume 3, not worn).
    p.afterLists = "expect 138 i8:14 i16:8 i32:0\n"
                   "send 177 i8:2 i16:1 i8:11 i8:8 i16:1 i32:0\n"
                   "send 139 i8:14 i16:8 zeros:144\n"
                   "send 250 i16:1 i16:3 i8:0\n"
                   "expect 251 i16:2\n"
                   "send 252 i16:2\n";
    return p;
}

struct Road : ::testing::Test {
    WorldFixture w{drawPlayer(), WorldStage::InWorld};
    void SetUp() override { ASSERT_TRUE(w.ready()) << w.error(); }
    PanelBase* slot(PanelType t) { return PanelManager::GetInstance()->GetPanel(t); }
    bool confirm() {
        // The dialog pops in before its button takes touches.
        for (int i = 0; i < 30; ++i) w.frame();
        PanelBase* dialog = slot(PanelType::ConfirmActionPanel);
        eng::Node* button = dialog ? eng::test::FindShownByName(w.h(), dialog, "confirm") : nullptr;
        if (!button || !w.h().tap(button)) return false;
        w.frame();
        return true;
    }
};

TEST_F(Road, ADrawAndASaleCostumeAreBoughtThroughTheirDialogs) {
    cst::loadShopTables();
    cst::scheduleOf(cst::kSchedule);
    ShowCostumeShopPanel();
    auto* shop = dynamic_cast<CostumeShopPanel*>(slot(PanelType::CostumeShopPanel));
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->isVisible());
    for (int i = 0; i < 30; ++i) w.frame();
    ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), shop, "tab3")));
    w.frame();
    EXPECT_EQ(shop->CurrentTab(), CostumeShopPanel::kMonster) << "the tab button takes the tap";

    ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), shop, "tab2")));
    w.frame();
    auto* draw = dynamic_cast<CostumeRandomPanel*>(shop->TabPanel(CostumeShopPanel::kRandom));
    ASSERT_NE(draw, nullptr);
    eng::Node* entry = draw->Strip().Card(0);
    EXPECT_EQ(FindNamed<eng::Label>(entry, "price")->text(), "3,000 (2/0)") << "the fixture has no quota row";
    ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), entry, "buy")));
    w.frame();
    ASSERT_TRUE(confirm());
    ASSERT_TRUE(w.until([&] { return FindNamed<eng::Label>(entry, "price")->text() == "3,000 (1/0)"; }))
        << w.peer().where();
    // The drawn costume's list opens the received popup over the shop.
    ASSERT_TRUE(w.until([&] {
        PanelBase* received = slot(PanelType::ReceiveCostumeInfoPanel);
        return received && received->isVisible();
    })) << w.peer().where();
    // A new costume's fly-in receipt is tapped away first, as a player does.
    auto receiptClose = [&]() -> eng::ui::Button* {
        PanelBase* receipt = slot(PanelType::ItemReceiveEffectPanel);
        auto* b = receipt ? FindNamed<eng::ui::Button>(receipt, "close") : nullptr;
        return b && b->isEnabled() ? b : nullptr;
    };
    ASSERT_TRUE(w.until([&] { return receiptClose() != nullptr; }, 300));
    ASSERT_TRUE(w.h().tap(receiptClose()));
    w.frame();
    slot(PanelType::ReceiveCostumeInfoPanel)->CloseSlot();
    w.frame();

    shop->changeTab(CostumeShopPanel::kSchedule);
    auto* sale = dynamic_cast<CostumeSchedulePanel*>(shop->TabPanel(CostumeShopPanel::kSchedule));
    ASSERT_NE(sale, nullptr);
    ASSERT_EQ(sale->CardDataId(1), 2);
    ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), sale->Strip().Card(1), "buy")));
    w.frame();
    ASSERT_TRUE(confirm());
    ASSERT_TRUE(w.until([&] { return w.peer().where().empty(); })) << w.peer().where();

    // Closed from the draw tab, the shop is gone and opens again on the sale.
    shop->changeTab(CostumeShopPanel::kRandom);
    ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), shop, "close")));
    w.frame();
    EXPECT_EQ(slot(PanelType::CostumeShopPanel), nullptr);
    ShowCostumeShopPanel();
    shop = dynamic_cast<CostumeShopPanel*>(slot(PanelType::CostumeShopPanel));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->CurrentTab(), CostumeShopPanel::kSchedule);
}

}  // namespace costume_shop_road_test
