// The response-waiting overlay: its mask and spinner, showing and hiding in
// either state, every touch swallowed while it is up, and its life across
// scene changes and restarts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/SceneType.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"
#include "tests/support/GameInScene.h"
#include "tests/support/TouchRecorder.h"

namespace {

using eng::test::GameInScene;

// The overlay is a child of the GameController and not of a scene, so the tests fetch it through
// the controller and drive it with ShowResponseWaiting and HideResponseWaiting. Those two switch
// visibility and touch swallowing together, while the spinner turns from start-up whatever the
// state. The same panel lives through a scene change, but a restart replaces it, so a pointer to
// it must not be used after Restart.
struct Overlay : ::testing::Test {
    GameInScene game{SceneType::Lobby};
    ResponseWaitingPanel* overlay() { return game.controller()->responseWaitingPanel(); }
    eng::Sprite* spinner() {
        // The spinner is the mask's first child. The result is null when there is no mask, when it
        // is empty or when that child is no sprite.
        return overlay()->mask() && !overlay()->mask()->children().empty()
                   ? dynamic_cast<eng::Sprite*>(overlay()->mask()->children()[0])
                   : nullptr;
    }
    void SetUp() override { ASSERT_TRUE(game.ready()); }
};

TEST_F(Overlay, AMaskOverTheVisibleAreaWithASpinnerTurningFromStartUpOn) {
    ResponseWaitingPanel* o = overlay();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->parent(), game.controller());
    EXPECT_EQ(o->localZOrder(), 120);
    EXPECT_FALSE(o->isVisible());
    EXPECT_TRUE(o->IsBackKeyBlocked());
    eng::NineSliceSprite* mask = o->mask();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->frameName(), "mask_bg.png");
    EXPECT_EQ(mask->contentSize(), eng::Size(1280, 720));
    EXPECT_EQ(mask->anchorPoint(), eng::Vec2(0, 0));
    EXPECT_EQ(mask->localZOrder(), 110);
    eng::Sprite* s = spinner();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->frameName(), "public_loading.png");
    // This is the middle of the 1280 by 720 mask.
    EXPECT_EQ(s->position(), eng::Vec2(640, 360));
    EXPECT_EQ(s->localZOrder(), 100);
    // Hidden, it turns all the same: a full turn every 2 seconds.
    float before = s->rotation();
    game.h.advance(0.5f);
    // The angle may wrap between the two readings, and adding 720 keeps the fmod argument
    // positive. From 350 to 80 gives -270 + 720 = 450, which leaves 90, the quarter turn due after
    // half a second.
    float turned = std::fmod(s->rotation() - before + 720.0f, 360.0f);
    EXPECT_NEAR(turned, 90, 4);
}

TEST_F(Overlay, ShowingAndHidingTwiceChangeNothingTheSecondTime) {
    GameController* gc = game.controller();
    eng::Sprite* s = spinner();
    gc->ShowResponseWaiting();
    EXPECT_TRUE(overlay()->isVisible());
    EXPECT_TRUE(overlay()->isSwallowingTouches());
    // Both values are read after the first show, so a second show that added another turning
    // action or reset the angle would be noticed.
    int actions = s->runningActionCount();
    float rotation = s->rotation();
    gc->ShowResponseWaiting();
    EXPECT_EQ(s->runningActionCount(), actions) << "the spinner does not restart";
    EXPECT_EQ(s->rotation(), rotation);
    gc->HideResponseWaiting();
    gc->HideResponseWaiting();
    EXPECT_FALSE(overlay()->isVisible());
    EXPECT_FALSE(overlay()->isSwallowingTouches());
}

TEST_F(Overlay, WhileUpNoTouchReachesTheSceneAndTheBackKeyLeavesItUp) {
    eng::test::TouchRecorder below(game.scene(), 500);
    std::vector<eng::Vec2>& reached = below.began;

    game.controller()->ShowResponseWaiting();
    // The first and last points lie one point inside opposite corners, so the overlay has to catch
    // touches right up to the edges.
    for (eng::Vec2 p : {eng::Vec2(1, 1), eng::Vec2(640, 360), eng::Vec2(1279, 719)}) game.h.tap(p);
    EXPECT_TRUE(reached.empty());
    overlay()->OnKeyReleased(eng::KeyCode::BACK, nullptr);
    game.h.back();
    EXPECT_TRUE(overlay()->isVisible());
    EXPECT_EQ(World::GetInstance()->GetNotificationCount(1), 0);

    // The same recorder hears this tap, which shows that the empty list above was the overlay's
    // doing.
    game.controller()->HideResponseWaiting();
    game.h.tap(eng::Vec2(640, 360));
    EXPECT_EQ(reached.size(), 1u);
}

TEST_F(Overlay, ItStaysUpOverTheNextSceneAndARestartBuildsItAnewHidden) {
    GameController* gc = game.controller();
    gc->ShowResponseWaiting();
    ResponseWaitingPanel* before = overlay();
    ASSERT_TRUE(eng::test::bringToScene(game.h, SceneType::World));
    EXPECT_EQ(overlay(), before);
    EXPECT_TRUE(overlay()->isVisible());
    gc->Restart();
    game.h.step(1);
    ASSERT_NE(overlay(), nullptr);
    // The old overlay was up when the restart came, so being hidden marks this one as new.
    // Comparing addresses would prove little, since memory can be reused.
    EXPECT_FALSE(overlay()->isVisible());
    gc->ShowResponseWaiting();
    EXPECT_TRUE(overlay()->isVisible());
}

}  // namespace
