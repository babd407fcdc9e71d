// The paid shop on the road to the test peer: the logged-in player in the
// lobby opens the shop from the lobby's shop button, buys a gold booster
// through its dialog, and the peer's answers (the quota used, the purchase
// answer and the booster now held) come back to the booster tab, which
// refills on the answer and on the item list.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/World.h"
#include "Classes/ShopCatalogue/IapShopBoosterPanel.h"
#include "Classes/ShopCatalogue/IapShopPanel.h"
#include "platform/engine/Label.h"
#include "tests/game/ShopCatalogue/IapGoodsTables.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/RowKit.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace iap_shop_road_test {

namespace gt = iap_goods_tables;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

constexpr int32_t kBoosterEnd = 2000000000;

WorldPlayer boosterPlayer() {
    WorldPlayer p = WorldPlayer::Default();
    p.quotas.push_back(WorldPlayer::Quota(11, 7, 5));
    // The gold booster (138: booster shop 8, row 2, 0); the quota it used
    // (177), the purchase answer (139, fixed 147 bytes) and the booster now
    // held (141: added, ItemType 5, data id 2, its end time as the value).
    p.afterLists = "expect 138 i8:8 i16:2 i32:0\n"
                   "send 177 i8:2 i16:1 i8:11 i8:7 i16:4 i32:0\n"
                   "send 139 i8:8 i16:2 zeros:144\n"
                   "send 141 i16:1 i8:1 i64:9100 i8:5 i16:2 i32:1 i32:" +
                   std::to_string(kBoosterEnd) + " i32:0\n";
    return p;
}

struct Road : ::testing::Test {
    WorldFixture w{boosterPlayer(), WorldStage::InWorld};
    void SetUp() override { ASSERT_TRUE(w.ready()) << w.error(); }
    PanelBase* slot(PanelType t) { return PanelManager::GetInstance()->GetPanel(t); }
};

TEST_F(Road, AGoldBoosterIsBoughtThroughItsDialogAndTheAnswersRefillTheTab) {
    gt::loadTables();
    eng::Node* lobbyButton = eng::test::FindShownByName(w.h(), w.scene(), "LOBBY_IAP_SHOP_TEXT_button");
    ASSERT_NE(lobbyButton, nullptr);
    ASSERT_TRUE(w.h().tap(lobbyButton));
    w.frame();
    auto* shop = dynamic_cast<IapShopPanel*>(slot(PanelType::IapShopPanel));
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->isVisible());
    EXPECT_EQ(shop->CurrentTab(), IapShopPanel::TAB_BOOSTER) << "a new frame starts on the boosters";
    auto* boosters = dynamic_cast<IapShopBoosterPanel*>(shop->TabPanel(IapShopPanel::TAB_BOOSTER));
    ASSERT_NE(boosters, nullptr);
    eng::Node* gold = boosters->Strip().Card(1);
    EXPECT_EQ(FindNamed<eng::Label>(gold, "name")->text(), "Booster2");
    EXPECT_FALSE(FindNamed(gold, "applied")->isVisible());

    const size_t sentBefore = w.sent("game").size();
    ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), gold, "buy")));
    for (int i = 0; i < 30; ++i) w.frame();  // the dialog pops in before its button takes touches
    PanelBase* dialog = slot(PanelType::ConfirmActionPanel);
    ASSERT_NE(dialog, nullptr);
    const int refills = boosters->Refills();
    ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), dialog, "confirm")));
    ASSERT_TRUE(w.until([&] { return FindNamed(gold, "applied")->isVisible(); })) << w.peer().where();
    EXPECT_TRUE(w.peer().where().empty()) << w.peer().where();
    const std::vector<std::string> sent = eng::test::SentRequests(w, "game", sentBefore);
    EXPECT_EQ(sent, std::vector<std::string>{"138 " + rowkit::h8(8) + rowkit::h16(2) + rowkit::h32(0)});
    EXPECT_EQ(boosters->Refills() - refills, 2) << "the answer, then the one booster of the item list";
    EXPECT_EQ(boosters->CardEndTime(1), kBoosterEnd);
    EXPECT_FALSE(FindNamed<eng::Label>(gold, "leftTime")->text().empty());
    EXPECT_EQ(FindNamed<eng::Label>(gold, "price")->text(), "1,000");
}

}  // namespace iap_shop_road_test
