// The store review request: asked once, the flag stored before the pop-up
// shows, both buttons closing it (the go-review one after the pop-up sound
// and the store page), and touches outside it kept from the screen below.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/SoundManager.h"
#include "Classes/App/StoredData.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Panels/RequestStarPanel.h"
#include "Classes/Scenes/SceneType.h"
#include "tests/support/PhonePlatform.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "tests/support/GameInScene.h"
#include "tests/support/PanelFind.h"

namespace {

using eng::test::GameInScene;

struct RequestStar : ::testing::Test {
    GameInScene game{SceneType::World};
    PanelManager* pm = nullptr;
    StoredData* stored = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        pm = PanelManager::GetInstance();
        stored = GameManager::GetInstance()->GetStoredData();
        ASSERT_NE(stored, nullptr);
        ASSERT_EQ(stored->GetRequestReview(), 0);
    }
    RequestStarPanel* panel() const {
        return dynamic_cast<RequestStarPanel*>(pm->GetPanel(PanelType::RequestStarPanel));
    }
    std::vector<std::string> played(size_t from) {
        std::vector<std::string> out;
        const auto& calls = game.h.audio().calls();
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].op == "play") out.push_back(calls[i].file);
        return out;
    }
};

TEST_F(RequestStar, AskedOnceWhicheverButtonClosesIt) {
    ShowRequestStar();
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(stored->GetRequestReview(), 1) << "stored when shown, before any button";
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_TRUE(panel()->isSwallowingTouches());
    game.h.step(1);
    const size_t reviews = eng::test::helperCalls(game.h.jni(), "goGooglePlay").size();
    ASSERT_TRUE(game.h.tap(eng::test::FindNode(panel(), "nextTime")));
    game.h.step(1);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(eng::test::helperCalls(game.h.jni(), "goGooglePlay").size(), reviews);
    ShowRequestStar();
    EXPECT_EQ(panel(), nullptr) << "never a second time";
    EXPECT_EQ(stored->GetRequestReview(), 1);
}

TEST_F(RequestStar, GoReviewPlaysThePopupSoundOpensTheStoreAndCloses) {
    ShowRequestStar();
    ASSERT_NE(panel(), nullptr);
    game.h.step(1);
    const size_t reviews = eng::test::helperCalls(game.h.jni(), "goGooglePlay").size();
    const size_t mark = game.h.audio().calls().size();
    ASSERT_TRUE(game.h.tap(eng::test::FindNode(panel(), "goReview")));
    game.h.step(1);
    EXPECT_EQ(eng::test::helperCalls(game.h.jni(), "goGooglePlay").size(), reviews + 1);
    EXPECT_EQ(played(mark), std::vector<std::string>{SoundManager::GetInstance()->GetSoundData("SOUND_EFFECT_POPUP")});
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(RequestStar, AStoredFlagKeepsTheSlotEmpty) {
    stored->SaveRequestReview(1);
    ShowRequestStar();
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(RequestStar, TouchesBesideTheWindowStayWithThePopup) {
    ShowRequestStar();
    ASSERT_NE(panel(), nullptr);
    game.h.step(1);
    // The lower right corner: neither window nor button.
    const eng::Rect area = game.h.screenArea();
    game.h.tap(area.origin + eng::Vec2(area.size.width * 0.95f, area.size.height * 0.05f));
    game.h.step(1);
    ASSERT_NE(panel(), nullptr) << "a touch beside it does not close it";
    EXPECT_TRUE(panel()->isSwallowingTouches());
    EXPECT_TRUE(panel()->isVisible());
}

}  // namespace
