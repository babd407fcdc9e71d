// The logo scene: its picture, three seconds on the virtual clock before the
// title with its half-second fades, and the first-run event on every start
// while no account is stored.
#include <gtest/gtest.h>
#include <uuid/uuid.h>

#include <algorithm>
#include <string>

#include "Classes/App/AppDelegate.h"
#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/Scenes/GameScenes.h"
#include "Classes/Scenes/LogoScene.h"
#include "framework/External/ExternalManager.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Sprite.h"
#include "tests/support/GameInScene.h"
#include "tests/support/Headless.h"
#include "tests/support/PhonePlatform.h"

namespace {

using eng::test::gc;
using eng::test::Headless;

// Counts over the whole call log, which may hold entries from before the test, so the tests
// compare with a count taken earlier.
size_t logoEvents(Headless& h) {
    const auto log = eng::test::helperTexts(h.jni(), "writeEventLog");
    return size_t(std::count(log.begin(), log.end(), std::string("newbie_test_2_step_1")));
}

struct Logo : ::testing::Test {
    Headless h{eng::test::gameConfig()};
    size_t eventsBefore = 0;
    void SetUp() override {
        // Taken before the launch, because the launch itself already shows the logo and sends the
        // event.
        eventsBefore = logoEvents(h);
        h.launch(&AppInitEntry);
    }
};

TEST_F(Logo, TheLogoCentredAndEnlargedOnAWhiteLayer) {
    auto* logo = dynamic_cast<LogoScene*>(gc()->currentScene());
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->color(), eng::Color3B::WHITE);
    eng::Sprite* picture = nullptr;
    for (eng::Node* n : logo->children())
        if (auto* s = dynamic_cast<eng::Sprite*>(n); s && s->frameName() == "Logo.png") picture = s;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->localZOrder(), 10);
    // The centre of the 1280 x 720 screen.
    EXPECT_EQ(picture->position(), eng::Vec2(640, 360));
    EXPECT_FLOAT_EQ(picture->scaleX(), 1.2f);
    EXPECT_TRUE(picture->cascadeOpacity());
    EXPECT_EQ(logoEvents(h), eventsBefore + 1) << "no account stored: a first run";
}

TEST_F(Logo, ThreeSecondsThenTheTitleFadesInInHalfASecond) {
    // Just short of the three seconds; the next 0.15 s carries the clock to 3.05 s, past the
    // change.
    h.advance(2.9f);
    EXPECT_EQ(gc()->currentSceneType(), int(SceneType::Logo));
    h.advance(0.15f);
    h.step(1);
    ASSERT_EQ(gc()->currentSceneType(), int(SceneType::Title));
    eng::Node* title = gc()->currentScene();
    ASSERT_NE(dynamic_cast<TitleScene*>(title), nullptr);
    EXPECT_LT(title->opacity(), 255);
    // Half of the 0.5 s fade should give an opacity near 127. The wide bounds allow for the frames
    // already spent on the change of scene.
    h.advance(0.25f);
    EXPECT_GT(title->opacity(), 60);
    EXPECT_LT(title->opacity(), 200) << "half way through the fade";
    // Now 0.55 s in all, so the fade is over.
    h.advance(0.3f);
    EXPECT_EQ(title->opacity(), 255);
}

TEST_F(Logo, EveryRestartShowsTheLogoAgainAndSendsTheEventOnlyWithoutAnAccount) {
    // The new logo scene is there only after the next frame, hence the step after each restart.
    gc()->Restart();
    h.step(1);
    ASSERT_NE(dynamic_cast<LogoScene*>(gc()->currentScene()), nullptr);
    // One event from the launch and one from this restart.
    EXPECT_EQ(logoEvents(h), eventsBefore + 2);
    uuid_t id;
    uuid_parse("6f1c2d3e-4a5b-4c6d-8e7f-0123456789ab", id);
    GameManager::GetInstance()->GetStoredData()->SaveUserId(1, id);
    gc()->Restart();
    h.step(1);
    ASSERT_NE(dynamic_cast<LogoScene*>(gc()->currentScene()), nullptr);
    // The count stays at two although the logo was shown a third time.
    EXPECT_EQ(logoEvents(h), eventsBefore + 2) << "a stored account is no first run";
}

}  // namespace
