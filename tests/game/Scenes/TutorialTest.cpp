// The tutorial overlay and its runner on the virtual clock: the overlay's
// build, the step machine's timeline, the arrow and touch spot of every
// script that has one, the end events, the done flag written only at the
// end, and the requests that are dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Scenes/SceneType.h"
#include "Classes/Scenes/TutorialBase.h"
#include "Classes/Scenes/TutorialPanel.h"
#include "Classes/Scenes/TutorialScripts.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/support/FanOutSpy.h"
#include "tests/support/GameInScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/PhonePlatform.h"

namespace {

using eng::test::GameInScene;
using eng::test::Headless;

struct Posted {
    uint16_t size, type;
    std::vector<uint8_t> body;
};

struct Tutorial : ::testing::Test {
    GameInScene game{SceneType::Lobby};
    std::vector<Posted> posted;
    float clock = 0;  // seconds since the tutorial was requested

    TutorialPanel* panel() { return game.controller()->tutorialPanel(); }
    TutorialBase* runner() { return panel()->runner(); }
    StoredData* stored() { return GameManager::GetInstance()->GetStoredData(); }

    void SetUp() override {
        ASSERT_TRUE(game.ready());
        ASSERT_NE(panel(), nullptr);
        ASSERT_NE(runner(), nullptr);
        stored()->ResetTutorial();
        runner()->SetEventPoster([this](const PacketBase& p) {
            posted.push_back(Posted{p.size(), p.type(), {p.body(), p.body() + p.bodyLength()}});
        });
    }
    void start(int type) {
        clock = 0;
        game.controller()->ShowTutorialType(type);
    }
    void frame() {
        game.h.step(1);
        clock += game.h.dt();
    }
    void touchAt(eng::Vec2 p) {
        game.h.tap(p);
        clock += game.h.dt();
    }
    // Runs the script, touching the middle of the screen (to read the pages)
    // whenever the talk box shows, until the runner waits for the spot or ends.
    bool playToInput(float maxSeconds = 200) {
        while (clock < maxSeconds) {
            int step = runner()->step();
            if (step == TutorialBase::STEP_WAITING_TOUCH || step == TutorialBase::STEP_FINISHED) return true;
            if (step == TutorialBase::STEP_DIALOGUE && runner()->talk().isShown())
                touchAt(eng::Vec2(640, 360));
            else
                frame();
        }
        return false;
    }
    size_t analytics(const std::string& name) {
        const auto log = eng::test::helperTexts(game.h.jni(), "writeEventLog");
        return size_t(std::count(log.begin(), log.end(), name));
    }
    eng::Vec2 at(eng::Node* n) { return Headless::worldPos(n); }
    eng::Vec2 visibleAt(float fx, float fy) {
        eng::Rect r = Headless::worldRect(runner()->root());
        return eng::Vec2(r.origin.x + r.size.width * fx, r.origin.y + r.size.height * fy);
    }
};

TEST_F(Tutorial, TheOverlayLiesAboveEverySceneHiddenWithItsTouchBlockAndArrow) {
    TutorialPanel* p = panel();
    EXPECT_EQ(p->parent(), game.controller());
    EXPECT_EQ(p->localZOrder(), TutorialPanel::kZOrder);
    EXPECT_FALSE(p->isVisible());
    EXPECT_TRUE(p->IsBackKeyBlocked());
    ASSERT_NE(p->touchBlock(), nullptr);
    EXPECT_FALSE(p->touchBlock()->isVisible());
    EXPECT_EQ(p->touchBlock()->scaleX(), 128);
    EXPECT_EQ(p->touchBlock()->scaleY(), 72);
    TutorialBase* r = runner();
    EXPECT_EQ(r->step(), TutorialBase::STEP_IDLE);
    EXPECT_EQ(r->root()->localZOrder(), 110);
    ASSERT_NE(r->mask(), nullptr);
    EXPECT_EQ(r->mask()->frameName(), "mask_bg.png");
    ASSERT_NE(r->arrow(), nullptr);
    EXPECT_FALSE(r->arrow()->isVisible());
    ASSERT_NE(r->inputButton(), nullptr);
    EXPECT_EQ(r->inputButton()->contentSize(), eng::Size(250, 150));
}

TEST_F(Tutorial, TheArrowCyclesItsPicturesEveryFifteenHundredthsOfASecond) {
    // One picture every 0.15 s from the start: 2, 3, 3, 2, 1, then again.
    const char* want[] = {"tutorial_arrow2.png", "tutorial_arrow3.png", "tutorial_arrow3.png",
                          "tutorial_arrow2.png", "tutorial_arrow1.png", "tutorial_arrow2.png"};
    // The arrow runs from start-up: wait for the one picture 1 of a cycle,
    // then look in the middle of each later 0.15 s.
    ASSERT_TRUE(game.h.advanceUntil([&] { return runner()->arrow()->frameName() == "tutorial_arrow1.png"; }, 2));
    game.h.advance(0.075f);
    for (int tick = 0; tick < 6; ++tick) {
        game.h.advance(0.15f);
        EXPECT_EQ(runner()->arrow()->frameName(), want[tick]) << "tick " << tick;
    }
}

struct SpotCase {
    int type;
    float rotation;
    float arrowX, arrowY, spotX, spotY;
    uint16_t event;
    int8_t byte;
    bool pointerOnly;
};

const SpotCase kSpots[] = {
    {4, 180, 0.85f, 0.65f, 0.85f, 0.72f, ClientEvent::RandomQuestDialogOpenEvent, 0, false},
    {8, 0, 0.935f, 0.236f, 0.935f, 0.096f, ClientEvent::WorldMapOpenEvent, 0, true},
    {9, 0, 0.2185f, 0.476f, 0.2185f, 0.376f, ClientEvent::FirstRegionOpenEvent, 0, true},
    {10, 0, 0.83f, 0.25f, 0.83f, 0.15f, ClientEvent::EnterSelectedRegionEvent, 0, true},
    {11, 0, 0.966f, 0.6f, 0.966f, 0.5f, ClientEvent::CreatureReturnCompletedEvent, 0, false},
    {13, 0, 0.72f, 0.236f, 0.7f, 0.096f, ClientEvent::CharacterTabOpenEvent, 0, false},
    {14, 0, 0.04f, 0.46f, 0.04f, 0.32f, ClientEvent::CharacterTabOpenEvent, 4, false},
    {16, 0, 0.397f, 0.3f, 0.397f, 0.125f, ClientEvent::ReincarnationOpenEvent, 0, false},
    {19, 180, 0.15f, 0.75f, 0.15f, 0.82f, ClientEvent::UserLeagueInfoOpenEvent, 0, false},
    {24, 180, 0.95f, 0.8f, 0.95f, 0.9f, ClientEvent::RandomQuestDialogCloseEvent, 0, true},
};

TEST_F(Tutorial, EveryScriptWithASpotShowsItsArrowAndTakesOnlyATouchOnTheSpot) {
    for (const SpotCase& c : kSpots) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        posted.clear();
        start(c.type);
        if (c.pointerOnly) {
            // Ready before the first frame: no darkening, no talk box.
            EXPECT_EQ(runner()->step(), TutorialBase::STEP_WAITING_TOUCH);
            EXPECT_FALSE(runner()->mask()->isVisible());
            EXPECT_FALSE(runner()->talk().isShown());
        }
        ASSERT_TRUE(playToInput());
        ASSERT_EQ(runner()->step(), TutorialBase::STEP_WAITING_TOUCH);
        EXPECT_TRUE(panel()->isVisible());
        EXPECT_TRUE(panel()->touchBlock()->isVisible());
        EXPECT_FALSE(runner()->mask()->isVisible());
        EXPECT_FALSE(runner()->talk().isShown());
        EXPECT_TRUE(runner()->arrow()->isVisible());
        EXPECT_EQ(runner()->arrow()->rotation(), c.rotation);
        eng::Vec2 arrow = at(runner()->arrow()), spot = at(runner()->inputButton());
        eng::Vec2 wantArrow = visibleAt(c.arrowX, c.arrowY), wantSpot = visibleAt(c.spotX, c.spotY);
        EXPECT_NEAR(arrow.x, wantArrow.x, 0.5f);
        EXPECT_NEAR(arrow.y, wantArrow.y, 0.5f);
        EXPECT_NEAR(spot.x, wantSpot.x, 0.5f);
        EXPECT_NEAR(spot.y, wantSpot.y, 0.5f);
        EXPECT_FALSE(stored()->IsTutorialDone(c.type)) << "written only at the touch";

        // Just outside the 250 x 150 spot, on every side: nothing happens.
        for (eng::Vec2 d : {eng::Vec2(130, 0), eng::Vec2(-130, 0), eng::Vec2(0, 80), eng::Vec2(0, -80)}) {
            eng::Vec2 p(spot.x + d.x, spot.y + d.y);
            if (p.x < 0 || p.y < 0 || p.x > 1280 || p.y > 720) continue;
            touchAt(p);
        }
        EXPECT_EQ(runner()->step(), TutorialBase::STEP_WAITING_TOUCH);
        EXPECT_TRUE(posted.empty());

        touchAt(spot);
        EXPECT_EQ(runner()->step(), TutorialBase::STEP_FINISHED);
        EXPECT_TRUE(stored()->IsTutorialDone(c.type));
        EXPECT_FALSE(panel()->isVisible());
        EXPECT_FALSE(panel()->touchBlock()->isVisible());
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].type, c.event);
        EXPECT_EQ(posted[0].size, 0);
        ASSERT_EQ(posted[0].body.size(), 1u);
        EXPECT_EQ(int8_t(posted[0].body[0]), c.byte);
        EXPECT_EQ(analytics("newbie_test_2_step_" + std::to_string(c.type + 10)), 1u);
    }
}

struct EndCase {
    int type;
    uint16_t event;  // 0: none
};

TEST_F(Tutorial, ScriptsWithoutASpotEndAfterTheLastPageAndPostTheirEventIfAny) {
    const EndCase cases[] = {
        {1, ClientEvent::TutorialFinishedEvent1}, {2, ClientEvent::TutorialFinishedEvent2},
        {3, ClientEvent::TutorialFinishedEvent3}, {5, 0}, {15, 0}, {20, 0}, {21, 0}, {23, 0},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        posted.clear();
        start(c.type);
        ASSERT_TRUE(playToInput());
        EXPECT_EQ(runner()->step(), TutorialBase::STEP_FINISHED);
        EXPECT_TRUE(stored()->IsTutorialDone(c.type));
        EXPECT_FALSE(panel()->isVisible());
        EXPECT_FALSE(runner()->arrow()->isVisible());
        if (c.event) {
            ASSERT_EQ(posted.size(), 1u);
            EXPECT_EQ(posted[0].type, c.event);
        } else {
            EXPECT_TRUE(posted.empty());
        }
    }
}

TEST_F(Tutorial, AFirstPageTypesOnlyOnceTheFadeInHasEndedAndTheFirstDelayHasRunOut) {
    struct Case {
        int type;
        float firstPage;  // seconds
    };
    // Type 5 waits 1.0 s but the fade-in lasts 1.5 s; type 4 waits 2.0 s.
    for (Case c : {Case{5, 1.5f}, Case{4, 2.0f}}) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        stored()->ResetTutorial();
        start(c.type);
        EXPECT_TRUE(runner()->mask()->isVisible());
        while (!runner()->talk().isShown() && clock < 10) {
            // Touches before the dialogue are swallowed without effect.
            touchAt(eng::Vec2(640, 360));
        }
        EXPECT_NEAR(clock, c.firstPage, 0.1f);
        EXPECT_EQ(runner()->talk().page(), 0u);
        // One character every 0.05 s.
        const std::string first = runner()->talk().shownText();
        for (int i = 0; i < 6; ++i) frame();
        EXPECT_GT(runner()->talk().shownText().size(), first.size());
        // Finish it so the next case may start.
        ASSERT_TRUE(playToInput(clock + 200));
        if (runner()->step() == TutorialBase::STEP_WAITING_TOUCH) touchAt(at(runner()->inputButton()));
    }
}

TEST_F(Tutorial, TheFirstTutorialShowsItsCaptionThenFadesTheBackdropInWithMusic) {
    start(1);
    ASSERT_NE(runner()->background(), nullptr);
    EXPECT_FALSE(runner()->background()->isVisible());
    float fadeEnded = -1, captionShown = -1, captionGone = -1, backgroundShown = -1, firstPage = -1;
    auto caption = [&]() -> eng::Node* {
        for (eng::Node* n : runner()->root()->children())
            if (auto* l = dynamic_cast<eng::Label*>(n); l && l->fontSize() == 65) return l;
        return nullptr;
    };
    while (clock < 15 && firstPage < 0) {
        frame();
        if (fadeEnded < 0 && runner()->step() >= TutorialBase::STEP_MAIN_TEXTS) fadeEnded = clock;
        if (captionShown < 0 && caption()) captionShown = clock;
        if (captionShown >= 0 && captionGone < 0 && !caption()) captionGone = clock;
        if (backgroundShown < 0 && runner()->background()->isVisible()) backgroundShown = clock;
        if (firstPage < 0 && runner()->talk().isShown()) firstPage = clock;
    }
    EXPECT_NEAR(fadeEnded, 1.5f, 0.05f);
    EXPECT_NEAR(captionShown, 3.5f, 0.05f);
    EXPECT_NEAR(captionGone, 7.3f, 0.05f);
    EXPECT_NEAR(backgroundShown, 7.5f, 0.1f);
    EXPECT_NEAR(firstPage, 10.5f, 0.1f);
    ASSERT_EQ(runner()->mainTexts().size(), 1u);
}

TEST_F(Tutorial, ARequestWhileOneRunsOrForADoneTypeIsLoggedAndDroppedButStillCounted) {
    start(4);
    ASSERT_TRUE(playToInput());
    ASSERT_EQ(runner()->step(), TutorialBase::STEP_WAITING_TOUCH);
    game.controller()->ShowTutorialType(9);
    EXPECT_TRUE(eng::test::logged("ERROR,tutorial already showing, state:5"));
    EXPECT_EQ(runner()->type(), 4);
    EXPECT_EQ(runner()->step(), TutorialBase::STEP_WAITING_TOUCH);
    EXPECT_EQ(analytics("newbie_test_2_step_19"), 1u);
    touchAt(at(runner()->inputButton()));
    ASSERT_EQ(runner()->step(), TutorialBase::STEP_FINISHED);
    // Type 9 was not remembered.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_FALSE(panel()->isVisible());

    game.controller()->ShowTutorialType(4);
    EXPECT_TRUE(eng::test::logged("DEBUG,already finished, type:4"));
    EXPECT_EQ(runner()->step(), TutorialBase::STEP_FINISHED);
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(analytics("newbie_test_2_step_14"), 2u);
}

TEST_F(Tutorial, ATypeWithoutAScriptShowsNothing) {
    for (int type : {0, 6, 7, 12, 17, 18, 22, 51}) {
        game.controller()->ShowTutorialType(type);
        EXPECT_FALSE(panel()->isVisible()) << type;
        EXPECT_EQ(runner()->step(), TutorialBase::STEP_IDLE) << type;
    }
    EXPECT_TRUE(eng::test::logged("ERROR,no tutorial script, type:6"));
}

TEST_F(Tutorial, TheBackKeyAndTouchesBelowNeverEndATutorialAndTheSceneGetsNone) {
    start(8);
    ASSERT_EQ(runner()->step(), TutorialBase::STEP_WAITING_TOUCH);
    game.h.back();
    frame();
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_EQ(runner()->step(), TutorialBase::STEP_WAITING_TOUCH);
    // The overlay claims a touch anywhere off the spot.
    const auto taker = game.h.topTouchTarget(eng::Vec2(100, 600));
    EXPECT_TRUE(taker.node == panel() || taker.node == panel()->touchBlock());
    EXPECT_TRUE(taker.swallows);
}

TEST_F(Tutorial, TheTextsAreLookedUpWhenTheScriptStarts) {
    start(5);
    const auto& pages = runner()->talk().pages();
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(runner()->talk().npcId(), 4);
}

TEST(TutorialScriptRows, ArrowAndSpotShareTheirColumnAndTheSpotLiesPastTheArrowTip) {
    for (const TutorialScript& s : TutorialScripts()) {
        if (!s.hasInput) continue;
        SCOPED_TRACE("type " + std::to_string(s.type));
        if (s.type != TUTORIAL_CHARACTER_STATUS_TAB) {
            EXPECT_EQ(s.arrow.x, s.spot.x);
        }
        // Pointing down (0) the spot lies below the arrow, pointing up above it.
        if (s.arrowRotation == 0) {
            EXPECT_LT(s.spot.y, s.arrow.y);
        } else {
            EXPECT_GT(s.spot.y, s.arrow.y);
        }
        EXPECT_NE(s.endEvent, 0);
    }
}

TEST_F(Tutorial, ACutShortTutorialIsNotDoneAndShowsAgainAfterARestart) {
    start(4);
    ASSERT_TRUE(playToInput());
    ASSERT_EQ(runner()->step(), TutorialBase::STEP_WAITING_TOUCH);
    runner()->SetEventPoster(nullptr);
    game.controller()->Restart();
    ASSERT_TRUE(game.h.advanceUntil([&] { return !game.controller()->restartPending(); }, 5));
    game.h.step(2);
    EXPECT_FALSE(stored()->IsTutorialDone(4));
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(runner()->step(), TutorialBase::STEP_IDLE) << "a new overlay";
    game.controller()->ShowTutorialType(4);
    EXPECT_EQ(runner()->type(), 4);
    EXPECT_TRUE(panel()->isVisible());
}

struct TypingCase {
    const char* text;
    size_t characters;  // code points typed one every 0.05 s
};

TEST_F(Tutorial, TheTalkBoxTypesOneCharacterAtATimeWhateverItsByteLength) {
    const TypingCase cases[] = {
        {"Hello", 5},
        {"\xEC\x95\x88\xEB\x85\x95", 2},          // two Hangul syllables, 3 bytes each
        {"a\xC3\xA9\xF0\x9F\x98\x80" "b", 4},        // 1, 2, 4 and 1 bytes
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.text);
        TutorialTalk& talk = runner()->talk();
        talk.HidePanel();
        talk.AddText(c.text);
        talk.UpdateUi(0);
        ASSERT_TRUE(talk.isShown());
        EXPECT_EQ(talk.shownText(), "");
        std::vector<size_t> lengths;
        for (size_t i = 0; i < c.characters; ++i) {
            talk.UpdateUi(TutorialTalk::kSecondsPerCharacter);
            lengths.push_back(talk.shownText().size());
        }
        EXPECT_EQ(talk.shownText(), c.text);
        // Each tick adds a whole character: the lengths only grow.
        for (size_t i = 1; i < lengths.size(); ++i) EXPECT_GT(lengths[i], lengths[i - 1]);
        // The read page and a touch: finished on the next update, not before.
        talk.ReadFullText();
        EXPECT_FALSE(talk.IsFinished());
        talk.UpdateUi(0);
        EXPECT_TRUE(talk.IsFinished());
        talk.ClearFinished();
    }
    runner()->talk().HidePanel();
}

TEST(TutorialEvents, TheEndEventReachesTheWorldSceneThroughTheController) {
    GameInScene game{SceneType::World};
    ASSERT_TRUE(game.ready());
    GameManager::GetInstance()->GetStoredData()->ResetTutorial();
    eng::test::FanOutSpy spy;
    ASSERT_TRUE(spy.installed());
    game.controller()->ShowTutorialType(TUTORIAL_FIRST_RANDOM_QUEST);
    TutorialBase* r = game.controller()->tutorialPanel()->runner();
    ASSERT_EQ(r->step(), TutorialBase::STEP_WAITING_TOUCH);
    game.h.tap(Headless::worldPos(r->inputButton()));
    const auto types = spy.types(GameController::PacketReceiver::Scene, int(SceneType::World));
    EXPECT_EQ(std::count(types.begin(), types.end(), uint16_t(ClientEvent::WorldMapOpenEvent)), 1);
}

}  // namespace
