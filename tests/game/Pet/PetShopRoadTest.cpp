// The pet shop on the road to the test peer: the logged-in player opens the
// pet hall through its talk box, buys a ruby draw, the peer's rewards (478)
// and purchase answer (139) open the card draw, and closing it refreshes the
// hall's pet-coin count (10043); the request reaches the peer as sent.
#include <gtest/gtest.h>

#include <string>

#include "Classes/App/TextManager.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Pet/MyPetPanel.h"
#include "Classes/Pet/MyPetShopCardPanel.h"
#include "Classes/Pet/MyPetShopPanel.h"
#include "Classes/Pet/MyPetTabMenuPanel.h"
#include "Classes/Pet/PetOpeners.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/game/Pet/PetShopTables.h"
#include "tests/support/PanelFind.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace pet_shop_road_test {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

WorldPlayer drawPlayer() {
    WorldPlayer p = WorldPlayer::Default();
    // The ruby draw (138: pet shop 15, row 1, count 0); the rewards (478:
    // five pet coins), the coins held after it (an item list that only
    // raises the count), then the answer (139, fixed 147 bytes).
    p.afterLists = "expect 138 i8:15 i16:1 i32:0\n"
                   "send 478 i16:1 i8:7 i8:0 i16:1300 i64:5\n"
                   "send 141 i16:1 i8:1 i64:9300 i8:3 i16:1300 i32:5 i32:0 i32:5\n"
                   "send 139 i8:15 i16:1 zeros:144\n";
    return p;
}

void loadTables() {
    eng::SpriteFrameCache::get().addFrame("ingame_ruby.png", eng::Size(40, 40));
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_SHOP);
    pet_shop_tables::addShop({1, "PRICE_DIAMOND", 300});
    eng::test::AddTableRow(COMMON_DATA_TYPE_GROCERY,
                           {{"data_id", "1300"}, {"icon_img", "ingame_ruby.png"}, {"title_alias", "PET_COIN"}});
}

struct Road : ::testing::Test {
    WorldFixture w{drawPlayer(), WorldStage::InWorld};
    void SetUp() override { ASSERT_TRUE(w.ready()) << w.error(); }
    PanelBase* slot(PanelType t) { return PanelManager::GetInstance()->GetPanel(t); }
    bool tap(eng::Node* under, const std::string& name) {
        eng::Node* n = under ? eng::test::FindShownByName(w.h(), under, name) : nullptr;
        if (!n || !w.h().tap(n)) return false;
        w.frame();
        return true;
    }
};

TEST_F(Road, ARubyDrawOpensTheCardDrawAndItsCloseRefreshesTheCoins) {
    loadTables();
    ShowMyPetPanel();
    for (int i = 0; i < 30; ++i) w.frame();
    auto* hall = dynamic_cast<MyPetPanel*>(slot(PanelType::MyPetPanel));
    ASSERT_NE(hall, nullptr);
    ASSERT_EQ(hall->GetActionState(), MyPetPanel::kTalk);
    ASSERT_TRUE(tap(hall, "entry0")) << "the talk box leads to the tabs";
    MyPetTabMenuPanel* menu = hall->TabMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->CurrentTab(), MyPetTabMenuPanel::kShop);
    auto* shop = dynamic_cast<MyPetShopPanel*>(menu->TabPanel(MyPetTabMenuPanel::kShop));
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->isVisible());
    ASSERT_EQ(shop->ShownCards(), 1u);
    const int64_t coinsBefore = menu->ShownPetCoins();

    ASSERT_TRUE(tap(shop->Strip().Card(0), "buy"));
    for (int i = 0; i < 30; ++i) w.frame();
    ASSERT_TRUE(tap(slot(PanelType::ConfirmActionPanel), "confirm"));
    ASSERT_TRUE(w.until([&] { return slot(PanelType::MyPetShopCardPanel) != nullptr; })) << w.peer().where();
    EXPECT_TRUE(w.peer().where().empty()) << w.peer().where();
    EXPECT_FALSE(shop->AcquiredFrame()->isVisible()) << "a ruby draw opens the card draw, not the popup";
    EXPECT_EQ(menu->ShownPetCoins(), coinsBefore) << "a gain alone does not refresh the count";

    auto* draw = dynamic_cast<MyPetShopCardPanel*>(slot(PanelType::MyPetShopCardPanel));
    ASSERT_NE(draw, nullptr);
    draw->closeTouched();
    w.frame();
    EXPECT_EQ(slot(PanelType::MyPetShopCardPanel), nullptr);
    EXPECT_EQ(menu->ShownPetCoins(), coinsBefore + 5) << "10043 refreshed the coin label";
}

}  // namespace pet_shop_road_test
