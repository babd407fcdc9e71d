// The paid shop frame on the world scene of a logged-in player: opened by
// the currency bar's events, its tab column, the package tab, the bar it
// sets and gives back, and the tabs this build leaves out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/ShopCatalogue/IapShopPanel.h"
#include "Classes/ShopCatalogue/ShopCatalogueOpeners.h"
#include "framework/Base/PacketBuilder.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonDataType.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/WorldFixture.h"

namespace iap_shop_world_test {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

// Drives the paid shop frame through PanelManager on a world scene with a logged-in player, and
// reads the result from the frame's tabs, marks and labels and from the scene's currency bar.
// Messages go in as packets through feed(), which reaches the panels but not World, so the item
// test hands its packet to World itself. Panel openings come back as text in calls through an
// observer on the PanelManager singleton. The observer captures this fixture, so TearDown must
// remove it before the fixture is destroyed.
struct ShopFrame : ::testing::Test {
    WorldFixture w{WorldPlayer::Default(), WorldStage::InWorld};
    PanelManager* pm = PanelManager::GetInstance();
    std::vector<std::string> calls;
    void SetUp() override {
        ASSERT_TRUE(w.ready()) << w.error();
        pm->SetOpenerObserver([this](const std::string& c) { calls.push_back(c); });
    }
    void TearDown() override { pm->SetOpenerObserver(nullptr); }
    // Null stands for a frame that is not there: the cast passes a null panel through, which is
    // how the gold test sees that HidePanel removed the frame.
    IapShopPanel* frame() const { return dynamic_cast<IapShopPanel*>(pm->GetPanel(PanelType::IapShopPanel)); }
    // Writes the fields as 16-bit values in the order given; with no fields the packet is a bare
    // event with an empty body.
    void feed(uint16_t type, std::initializer_list<int16_t> fields = {}) {
        PacketBuilder b(type);
        for (int16_t f : fields) b.i16(f);
        PacketBase p = b.packet();
        pm->ProcessPacket(&p);
    }
    // A missing scene, a missing currency frame and a hidden one all read as false.
    bool frameShown(int32_t kind) const {
        eng::Node* f = w.scene() ? w.scene()->currencyFrame(kind) : nullptr;
        return f && f->isVisible();
    }
};

TEST_F(ShopFrame, GoldEventBuildsAndShowsTheFrameWithTheShopBar) {
    ASSERT_EQ(frame(), nullptr);
    feed(ClientEvent::IapShopGoldOpenEvent);
    IapShopPanel* f = frame();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    for (int32_t kind : {CURRENCY_FRAME_GOLD, CURRENCY_FRAME_RUBY, CURRENCY_FRAME_GUILD_COIN,
                         CURRENCY_FRAME_DIMENSION_STONE})
        EXPECT_TRUE(frameShown(kind)) << kind;
    // Closed over the lobby: gold and ruby only.
    pm->HidePanel(PanelType::IapShopPanel);
    EXPECT_EQ(frame(), nullptr);
    EXPECT_TRUE(frameShown(CURRENCY_FRAME_GOLD));
    EXPECT_TRUE(frameShown(CURRENCY_FRAME_RUBY));
    EXPECT_FALSE(frameShown(CURRENCY_FRAME_GUILD_COIN));
    EXPECT_FALSE(frameShown(CURRENCY_FRAME_DIMENSION_STONE));
}

TEST_F(ShopFrame, TabsNotBuiltAreLeftOutAndThePackageTabOpensThePackageShop) {
    ShowIapShopPanel();
    IapShopPanel* f = frame();
    ASSERT_NE(f, nullptr);
    for (int t = 0; t < IapShopPanel::kPanelTabs; ++t) {
        const bool built = t == IapShopPanel::TAB_CONSUMABLE_ITEM || t == IapShopPanel::TAB_FREE;
        // A tab left out still has its button, hidden, while its panel is null; code that walks
        // the tabs must allow for that null.
        EXPECT_EQ(f->TabPanel(t) != nullptr, built) << t;
        ASSERT_NE(f->TabButton(t), nullptr) << t;
        EXPECT_EQ(f->TabButton(t)->isVisible(), built) << t;
    }
    ASSERT_NE(f->TabButton(IapShopPanel::TAB_MOVE_TO_PACKAGE), nullptr);
    EXPECT_TRUE(f->TabButton(IapShopPanel::TAB_MOVE_TO_PACKAGE)->isVisible());
    // Landing events and goods messages find no tab to change or feed.
    feed(ClientEvent::TodayWorkGoEvent, {6});
    feed(ClientEvent::RandomQuestGoEvent, {29, 89});
    feed(GameMessage::BuyShopItemRes, {0});
    feed(GameMessage::ItemListNotify, {3});  // a count past its body
    // The booster tab stays current although its panel was not built, so the current tab does not
    // imply a panel.
    EXPECT_EQ(f->CurrentTab(), IapShopPanel::TAB_BOOSTER);
    f->UpdateUi(0.1f);
    EXPECT_TRUE(f->TabMarkShown(IapShopPanel::TAB_MOVE_TO_PACKAGE));
    EXPECT_FALSE(f->TabMarkShown(IapShopPanel::TAB_BOOSTER));
    // Drops what opening the frame recorded, so the comparison below holds just the calls of the
    // tab change.
    calls.clear();
    f->changeTab(IapShopPanel::TAB_MOVE_TO_PACKAGE);
    EXPECT_EQ(calls, std::vector<std::string>{"ShowPackageShopPanel(0)"});
    // The package tab acts as a link: it opens the other shop, and the current tab and the frame
    // stay as they were.
    EXPECT_EQ(f->CurrentTab(), IapShopPanel::TAB_BOOSTER);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(ShopFrame, EventItemCountFollowsTheGoodsMessagesAndMarksItsTabs) {
    // The rule and the grocery row are set before the frame opens, so that the count label exists
    // when it is asked for.
    eng::test::SetRules({{"shop_event_item_visible", "1"}, {"event_item_grocery_id", "1100"}});
    eng::test::AddTableRow(COMMON_DATA_TYPE_GROCERY, {{"data_id", "1100"}, {"icon_img", "ingame_ruby.png"}});
    ShowIapShopPanel();
    IapShopPanel* f = frame();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->EventItemCount(), nullptr);
    EXPECT_EQ(f->EventItemCount()->text(), "0");
    // The world takes the item first, then the frame hears the list.
    PacketBuilder b(GameMessage::ItemListNotify);
    // One entry: change kind 0, instance 77, item type 3, data id 1100, count 7, value 0, gained
    // count 0.
    b.i16(1).i8(0).i64(77).i8(3).i16(1100).i32(7).i32(0).i32(0);
    PacketBase p = b.packet();
    World::GetInstance()->ProcessPacket(&p);
    pm->ProcessPacket(&p);
    EXPECT_EQ(f->EventItemCount()->text(), "7");
    f->UpdateUi(0.1f);
    EXPECT_TRUE(f->TabMarkShown(IapShopPanel::TAB_CONSUMABLE_ITEM));
    EXPECT_TRUE(f->TabMarkShown(IapShopPanel::TAB_RANDOM_BOX));  // whatever its badge
    const World* w = World::GetInstance();
    // The player's badges may already be set, so the expected mark is worked out from World:
    // either badge 22 or 23 with a count is enough.
    EXPECT_EQ(f->TabMarkShown(IapShopPanel::TAB_FREE),
              w->GetNotificationCount(NotificationType(22)) > 0 || w->GetNotificationCount(NotificationType(23)) > 0);
    EXPECT_FALSE(f->TabMarkShown(IapShopPanel::TAB_BOOSTER));
}

}  // namespace iap_shop_world_test
