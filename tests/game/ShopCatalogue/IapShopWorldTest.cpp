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
#include "platform/engine/Button.h"
#include "tests/support/WorldFixture.h"

namespace iap_shop_world_test {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

struct ShopFrame : ::testing::Test {
    WorldFixture w{WorldPlayer::Default(), WorldStage::InWorld};
    PanelManager* pm = PanelManager::GetInstance();
    std::vector<std::string> calls;
    void SetUp() override {
        ASSERT_TRUE(w.ready()) << w.error();
        pm->SetOpenerObserver([this](const std::string& c) { calls.push_back(c); });
    }
    void TearDown() override { pm->SetOpenerObserver(nullptr); }
    IapShopPanel* frame() const { return dynamic_cast<IapShopPanel*>(pm->GetPanel(PanelType::IapShopPanel)); }
    void feed(uint16_t type, std::initializer_list<int16_t> fields = {}) {
        PacketBuilder b(type);
        for (int16_t f : fields) b.i16(f);
        PacketBase p = b.packet();
        pm->ProcessPacket(&p);
    }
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
        EXPECT_EQ(f->TabPanel(t), nullptr) << t;
        ASSERT_NE(f->TabButton(t), nullptr) << t;
        EXPECT_FALSE(f->TabButton(t)->isVisible()) << t;
    }
    ASSERT_NE(f->TabButton(IapShopPanel::TAB_MOVE_TO_PACKAGE), nullptr);
    EXPECT_TRUE(f->TabButton(IapShopPanel::TAB_MOVE_TO_PACKAGE)->isVisible());
    // Landing events and goods messages find no tab to change or feed.
    feed(ClientEvent::TodayWorkGoEvent, {14});
    feed(ClientEvent::RandomQuestGoEvent, {29, 89});
    feed(GameMessage::BuyShopItemRes, {0});
    feed(GameMessage::ItemListNotify, {3});  // a count past its body
    EXPECT_EQ(f->CurrentTab(), IapShopPanel::TAB_BOOSTER);
    f->UpdateUi(0.1f);
    EXPECT_TRUE(f->TabMarkShown(IapShopPanel::TAB_MOVE_TO_PACKAGE));
    EXPECT_FALSE(f->TabMarkShown(IapShopPanel::TAB_BOOSTER));
    calls.clear();
    f->changeTab(IapShopPanel::TAB_MOVE_TO_PACKAGE);
    EXPECT_EQ(calls, std::vector<std::string>{"ShowPackageShopPanel(0)"});
    EXPECT_EQ(f->CurrentTab(), IapShopPanel::TAB_BOOSTER);
    EXPECT_TRUE(f->isVisible());
}

}  // namespace iap_shop_world_test
