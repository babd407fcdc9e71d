// The store review request: asked once, the flag stored before the pop-up
// shows, both buttons closing it (the go-review one after the pop-up sound
// and the store page), and touches outside it kept from the screen below.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/StoredData.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Panels/RequestStarPanel.h"
#include "Classes/Scenes/SceneType.h"
#include "framework/Main/GameManager.h"
#include "tests/support/GameInScene.h"
#include "tests/support/PanelTest.h"
#include "tests/support/PhonePlatform.h"

namespace {

using eng::test::PanelTest;

StoredData* stored() { return GameManager::GetInstance()->GetStoredData(); }

// The pop-up opened by its opener, on a phone that was never asked.
struct RequestStar : ::testing::Test {
    PanelTest<RequestStarPanel> t{PanelType::RequestStarPanel, [](PanelManager&) {
        ASSERT_NE(stored(), nullptr);
        ASSERT_EQ(stored()->GetRequestReview(), 0);
        ShowRequestStar();
        EXPECT_EQ(stored()->GetRequestReview(), 1) << "stored when shown, before any button";
    }};
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    size_t storePages() { return eng::test::helperCalls(t.h().jni(), "goGooglePlay").size(); }
};

TEST_F(RequestStar, AskedOnceWhicheverButtonClosesIt) {
    EXPECT_TRUE(t.panel()->isVisible());
    EXPECT_TRUE(t.panel()->isSwallowingTouches());
    const size_t reviews = storePages();
    ASSERT_TRUE(t.tap("nextTime"));
    EXPECT_EQ(t.panel(), nullptr);
    EXPECT_EQ(storePages(), reviews);
    ShowRequestStar();
    EXPECT_EQ(t.panel(), nullptr) << "never a second time";
    EXPECT_EQ(stored()->GetRequestReview(), 1);
}

TEST_F(RequestStar, GoReviewPlaysThePopupSoundOpensTheStoreAndCloses) {
    const size_t reviews = storePages();
    t.mark();
    ASSERT_TRUE(t.tap("goReview"));
    EXPECT_EQ(storePages(), reviews + 1);
    EXPECT_EQ(t.sounds(), std::vector<std::string>{t.sound("SOUND_EFFECT_POPUP")});
    EXPECT_EQ(t.panel(), nullptr);
}

TEST_F(RequestStar, TouchesBesideTheWindowStayWithThePopup) {
    // The lower right corner: neither window nor button.
    const eng::Rect area = t.h().screenArea();
    t.h().tap(area.origin + eng::Vec2(area.size.width * 0.95f, area.size.height * 0.05f));
    t.frame();
    ASSERT_NE(t.panel(), nullptr) << "a touch beside it does not close it";
    EXPECT_TRUE(t.panel()->isSwallowingTouches());
    EXPECT_TRUE(t.panel()->isVisible());
}

TEST(RequestStarAsked, AStoredFlagKeepsTheSlotEmpty) {
    eng::test::GameInScene game{SceneType::World};
    ASSERT_TRUE(game.ready());
    stored()->SaveRequestReview(1);
    ShowRequestStar();
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::RequestStarPanel), nullptr);
}

}  // namespace
