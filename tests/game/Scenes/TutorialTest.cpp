// The tutorial overlay and its runner on the virtual clock: the overlay's
// build, the step machine's timeline, the arrow and touch spot of every
// script that has one, the end events, the done flag written only at the
// end, and the requests that are dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/NpcDialoguePanel.h"
#include "Classes/Scenes/SceneType.h"
#include "Classes/Scenes/TutorialBase.h"
#include "Classes/Scenes/TutorialPanel.h"
#include "Classes/Scenes/TutorialScripts.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/support/FanOutSpy.h"
#include "tests/support/GameInScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PhonePlatform.h"
#include "tests/support/TouchRecorder.h"

namespace {

using eng::test::GameInScene;
using eng::test::Headless;

// Plays tutorials in a headless lobby: a test asks the controller for a type, lets frames and
// touches pass, and reads the runner's step, its nodes and the stored done flags. A script goes
// from idle through the fade-in, main texts and dialogue to waiting for a touch on its spot, or
// straight to finished when it has none; some scripts start at the spot. The fixture swaps the
// runner's event poster for one that records, so end events can be counted and their bytes
// compared. Tutorials run one at a time and a done type is refused, so a test that plays several
// must finish one before it starts the next.
struct Posted {
    // The size is what the packet reports, not the length of the body: spot events are expected
    // with size 0 and one byte of body.
    uint16_t size, type;
    std::vector<uint8_t> body;
};

// Each test gets its own game in the lobby, with the done flags cleared and the recorder in place
// before anything is requested.
struct Tutorial : ::testing::Test {
    GameInScene game{SceneType::Lobby};
    std::vector<Posted> posted;
    // Moves only in start(), frame() and touchAt(). Time passed with game.h directly is not
    // counted, so a test that reads the clock has to stay with these helpers.
    float clock = 0;  // seconds since the tutorial was requested

    // Asked of the controller on each call rather than kept, because a restart replaces the
    // overlay and a stored pointer would be the old one.
    TutorialPanel* panel() { return game.controller()->tutorialPanel(); }
    TutorialBase* runner() { return panel()->runner(); }
    StoredData* stored() { return GameManager::GetInstance()->GetStoredData(); }

    void SetUp() override {
        ASSERT_TRUE(game.ready());
        ASSERT_NE(panel(), nullptr);
        ASSERT_NE(runner(), nullptr);
        // Must come before the first request: a type already marked done is dropped without being
        // shown.
        stored()->ResetTutorial();
        runner()->SetEventPoster([this](const PacketBase& p) {
            // The body is copied here because the packet is only lent for the call. The recorder
            // holds a pointer to the fixture, so it must not be used once the fixture is gone.
            posted.push_back(Posted{p.size(), p.type(), {p.body(), p.body() + p.bodyLength()}});
        });
    }
    // The clock is zeroed before the request, so times are measured from the request itself.
    void start(int type) {
        clock = 0;
        game.controller()->ShowTutorialType(type);
    }
    void frame() {
        game.h.step(1);
        clock += game.h.dt();
    }
    // A tap takes one frame of its own, so the clock moves by one frame as well.
    void touchAt(eng::Vec2 p) {
        game.h.tap(p);
        clock += game.h.dt();
    }
    // Runs the script, touching the middle of the screen (to read the pages)
    // whenever the talk box shows, until the runner waits for the spot or ends.
    bool playToInput(float maxSeconds = 200) {
        // The limit is compared with the time since start(), not since this call. A caller that
        // has already used some time passes clock + 200 to get 200 more seconds.
        while (clock < maxSeconds) {
            int step = runner()->step();
            // True covers both endings, so callers check the step afterwards to learn which one it
            // was.
            if (step == TutorialBase::STEP_WAITING_TOUCH || step == TutorialBase::STEP_FINISHED) return true;
            // A touch while a page is still typing completes it, and a touch on a complete page
            // reads on, so touching on each pass gets through the pages quickly.
            if (step == TutorialBase::STEP_DIALOGUE && runner()->talkShown())
                touchAt(eng::Vec2(640, 360));
            else
                frame();
        }
        return false;
    }
    // Counts exact matches in the whole log of this game, which is not cleared between requests:
    // asking twice for the same type gives 2.
    size_t analytics(const std::string& name) {
        const auto log = eng::test::helperTexts(game.h.jni(), "writeEventLog");
        return size_t(std::count(log.begin(), log.end(), name));
    }
    NpcDialoguePanel* talk() { return runner()->talkBox(); }
    bool talkVisible() { return talk() && talk()->isVisible(); }
    std::string talkText() {
        auto* text = eng::test::FindNode<eng::Label>(talk(), "text");
        return text ? text->text() : "<no talk text>";
    }
    // The mark shows once a page is typed out whole, so tests use it as the sign that the box
    // waits for a touch.
    bool nextMarkShown() {
        eng::Node* next = eng::test::FindNode(talk(), "next");
        return next && next->isVisible();
    }
    eng::Node* touchBlock() { return eng::test::FindNode(panel(), "touchBlock"); }
    eng::Vec2 at(eng::Node* n) { return Headless::worldPos(n); }
    // Turns fractions of the runner's root into a world point. With a root of 1280 x 720 at the
    // origin, (0.85, 0.65) gives (1088, 468).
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
    ASSERT_NE(touchBlock(), nullptr);
    EXPECT_FALSE(touchBlock()->isVisible());
    EXPECT_EQ(touchBlock()->scaleX(), 128);
    EXPECT_EQ(touchBlock()->scaleY(), 72);
    TutorialBase* r = runner();
    EXPECT_EQ(r->step(), TutorialBase::STEP_IDLE);
    EXPECT_EQ(r->root()->localZOrder(), 110);
    ASSERT_NE(r->mask(), nullptr);
    EXPECT_EQ(r->mask()->frameName(), "mask_bg.png");
    ASSERT_NE(r->arrow(), nullptr);
    EXPECT_FALSE(r->arrow()->isVisible());
    ASSERT_NE(r->inputButton(), nullptr);
    // The off-spot distances used further down depend on this size: half of it is 125 across and
    // 75 up or down.
    EXPECT_EQ(r->inputButton()->contentSize(), eng::Size(250, 150));
}

TEST_F(Tutorial, TheArrowCyclesItsPicturesEveryFifteenHundredthsOfASecond) {
    // One picture every 0.15 s from the start: 2, 3, 3, 2, 1, then again.
    const char* want[] = {"tutorial_arrow2.png", "tutorial_arrow3.png", "tutorial_arrow3.png",
                          "tutorial_arrow2.png", "tutorial_arrow1.png", "tutorial_arrow2.png"};
    // The arrow runs from start-up: wait for the one picture 1 of a cycle,
    // then look in the middle of each later 0.15 s.
    ASSERT_TRUE(game.h.advanceUntil([&] { return runner()->arrow()->frameName() == "tutorial_arrow1.png"; }, 2));
    // Half a picture's time is added once, so the looks fall mid-picture. The first is 0.075 +
    // 0.15 = 0.225 s after picture 1 appeared, halfway through the next picture's span from 0.15
    // to 0.30 s.
    game.h.advance(0.075f);
    // Five looks cover one cycle; the sixth shows that it wraps round to the first picture.
    for (int tick = 0; tick < 6; ++tick) {
        game.h.advance(0.15f);
        EXPECT_EQ(runner()->arrow()->frameName(), want[tick]) << "tick " << tick;
    }
}

// One expected row per script with a spot. Positions are fractions of the root, turned into points
// by visibleAt(); rotation 0 points down and 180 up.
struct SpotCase {
    int type;
    float rotation;
    float arrowX, arrowY, spotX, spotY;
    uint16_t event;
    // The single byte of the event's body. Types 13 and 14 post the same event and are told apart
    // by this byte alone, 0 against 4.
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
        // The recorder only appends, so without this the count of one event would fail from the
        // second row on.
        posted.clear();
        start(c.type);
        if (c.pointerOnly) {
            // Ready before the first frame: no darkening, no talk box.
            EXPECT_EQ(runner()->step(), TutorialBase::STEP_WAITING_TOUCH);
            EXPECT_FALSE(runner()->mask()->isVisible());
            EXPECT_FALSE(talkVisible());
        }
        // Returns at once for the scripts that start at their spot; the others have their pages
        // read first.
        ASSERT_TRUE(playToInput());
        ASSERT_EQ(runner()->step(), TutorialBase::STEP_WAITING_TOUCH);
        EXPECT_TRUE(panel()->isVisible());
        EXPECT_TRUE(touchBlock()->isVisible());
        EXPECT_FALSE(runner()->mask()->isVisible());
        EXPECT_FALSE(talkVisible());
        EXPECT_FALSE(runner()->talkShown());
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
            // The offsets lie 5 points outside the half sizes: 130 against 125, and 80 against 75.
            // A spot made slightly too large would take one of these touches.
            eng::Vec2 p(spot.x + d.x, spot.y + d.y);
            // Some spots sit near an edge. For type 8 the spot is at 0.096 x 720 = 69 points, so
            // 80 below it is off the screen and is not tried.
            if (p.x < 0 || p.y < 0 || p.x > 1280 || p.y > 720) continue;
            touchAt(p);
        }
        EXPECT_EQ(runner()->step(), TutorialBase::STEP_WAITING_TOUCH);
        EXPECT_TRUE(posted.empty());

        touchAt(spot);
        EXPECT_EQ(runner()->step(), TutorialBase::STEP_FINISHED);
        EXPECT_TRUE(stored()->IsTutorialDone(c.type));
        EXPECT_FALSE(panel()->isVisible());
        EXPECT_FALSE(touchBlock()->isVisible());
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].type, c.event);
        EXPECT_EQ(posted[0].size, 0);
        ASSERT_EQ(posted[0].body.size(), 1u);
        EXPECT_EQ(int8_t(posted[0].body[0]), c.byte);
        // The logged number is the type plus 10, so type 4 writes step 14. One entry shows that
        // the request was counted once and the touch added none.
        EXPECT_EQ(analytics("newbie_test_2_step_" + std::to_string(c.type + 10)), 1u);
    }
}

// An event of 0 means the recorder must stay empty; any other value must arrive exactly once.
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
        // These scripts have no input step, so the runner must come out of the dialogue finished
        // and never wait at a spot.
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
        // The larger of the fade-in and the script's own delay: max(1.5, 1.0) for type 5 and
        // max(1.5, 2.0) for type 4.
        float firstPage;  // seconds
    };
    // Type 5 waits 1.0 s but the fade-in lasts 1.5 s; type 4 waits 2.0 s.
    for (Case c : {Case{5, 1.5f}, Case{4, 2.0f}}) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        stored()->ResetTutorial();
        start(c.type);
        EXPECT_TRUE(runner()->mask()->isVisible());
        while (!runner()->talkShown() && clock < 10) {
            // Touches before the dialogue are swallowed without effect.
            touchAt(eng::Vec2(640, 360));
        }
        EXPECT_NEAR(clock, c.firstPage, 0.1f);
        // The first page, one character every 0.05 s.
        const std::string page = TextManager::GetInstance()->GetTextData(FindTutorialScript(c.type)->pages[0]);
        const std::string first = talkText();
        // Compares just the first characters of the page, as many as are shown, so it holds at
        // whatever point of the typing the frame falls.
        EXPECT_EQ(page.compare(0, first.size(), first), 0) << first;
        // Six frames have to span at least one character's time, or the text would not have grown.
        for (int i = 0; i < 6; ++i) frame();
        EXPECT_GT(talkText().size(), first.size());
        EXPECT_EQ(page.compare(0, talkText().size(), talkText()), 0) << talkText();
        // Finish it so the next case may start.
        ASSERT_TRUE(playToInput(clock + 200));
        // Type 4 still waits at its spot here and would block the next request; type 5 has already
        // finished.
        if (runner()->step() == TutorialBase::STEP_WAITING_TOUCH) touchAt(at(runner()->inputButton()));
    }
}

TEST_F(Tutorial, TheFirstTutorialShowsItsCaptionThenFadesTheBackdropInWithMusic) {
    start(1);
    ASSERT_NE(runner()->background(), nullptr);
    EXPECT_FALSE(runner()->background()->isVisible());
    // A value of -1 means not seen yet. Each time is written once, on the first frame where its
    // condition holds.
    float fadeEnded = -1, captionShown = -1, captionGone = -1, backgroundShown = -1, firstPage = -1;
    // The caption is a plain child of the root and is known by its font size, so changing that
    // size means changing this search too.
    auto caption = [&]() -> eng::Node* {
        for (eng::Node* n : runner()->root()->children())
            if (auto* l = dynamic_cast<eng::Label*>(n); l && l->fontSize() == 65) return l;
        return nullptr;
    };
    while (clock < 15 && firstPage < 0) {
        frame();
        // Uses >= because the step may move on within a frame. This relies on the steps being
        // numbered in the order they run.
        if (fadeEnded < 0 && runner()->step() >= TutorialBase::STEP_MAIN_TEXTS) fadeEnded = clock;
        if (captionShown < 0 && caption()) captionShown = clock;
        // Needs the caption to have been seen first; otherwise its absence at the start would
        // count as its end.
        if (captionShown >= 0 && captionGone < 0 && !caption()) captionGone = clock;
        if (backgroundShown < 0 && runner()->background()->isVisible()) backgroundShown = clock;
        if (firstPage < 0 && runner()->talkShown()) firstPage = clock;
    }
    // The expected course in seconds: fade over at 1.5, caption from 3.5 to 7.3, backdrop 0.2
    // later, and the first page 3 after that.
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
    // Type 9 was refused, yet its entry (9 + 10 = 19) is in the log: the count is made for the
    // request, not for the showing.
    EXPECT_EQ(analytics("newbie_test_2_step_19"), 1u);
    touchAt(at(runner()->inputButton()));
    ASSERT_EQ(runner()->step(), TutorialBase::STEP_FINISHED);
    // Type 9 was not remembered.
    for (int i = 0; i < 10; ++i) frame();
    // Had the refused type been queued, it would have come up within these ten frames.
    EXPECT_FALSE(panel()->isVisible());

    game.controller()->ShowTutorialType(4);
    EXPECT_TRUE(eng::test::logged("DEBUG,already finished, type:4"));
    EXPECT_EQ(runner()->step(), TutorialBase::STEP_FINISHED);
    EXPECT_FALSE(panel()->isVisible());
    // The first showing and the refused repeat each wrote an entry.
    EXPECT_EQ(analytics("newbie_test_2_step_14"), 2u);
}

TEST_F(Tutorial, ATypeWithoutAScriptShowsNothing) {
    for (int type : {0, 6, 7, 12, 17, 18, 22, 51}) {
        game.controller()->ShowTutorialType(type);
        EXPECT_FALSE(panel()->isVisible()) << type;
        // The runner must still be idle after each refused number, so a bad request does not block
        // the next one.
        EXPECT_EQ(runner()->step(), TutorialBase::STEP_IDLE) << type;
    }
    EXPECT_TRUE(eng::test::logged("ERROR,no tutorial script, type:6"));
}

TEST_F(Tutorial, TheBackKeyAndTouchesBelowNeverEndATutorialAndTheSceneGetsNone) {
    // Sits in the scene under the overlay and records the touches that get that far; an empty list
    // means the overlay kept them.
    eng::test::TouchRecorder below(game.scene(), 500);
    std::vector<eng::Vec2>& reached = below.began;

    start(8);
    ASSERT_EQ(runner()->step(), TutorialBase::STEP_WAITING_TOUCH);
    game.h.back();
    frame();
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_EQ(runner()->step(), TutorialBase::STEP_WAITING_TOUCH);
    // Touches anywhere off the spot are the overlay's.
    for (eng::Vec2 p : {eng::Vec2(100, 600), eng::Vec2(1, 1), eng::Vec2(1279, 719)}) touchAt(p);
    EXPECT_EQ(runner()->step(), TutorialBase::STEP_WAITING_TOUCH);
    EXPECT_TRUE(reached.empty());
    touchAt(at(runner()->inputButton()));
    ASSERT_EQ(runner()->step(), TutorialBase::STEP_FINISHED);
    touchAt(eng::Vec2(640, 360));
    // Proves that the recorder works, so the empty list above means something: once the tutorial
    // is over, the same kind of touch gets through.
    EXPECT_EQ(reached.size(), 1u) << "the scene takes touches again";

    // While the guide speaks the talk box lets the touch through to the
    // overlay, which keeps it from the scene.
    reached.clear();
    start(4);
    ASSERT_TRUE(game.h.advanceUntil([&] { return runner()->talkShown(); }, 5));
    // These touches read the pages on without reaching the end, so the dialogue is still running
    // when the list is checked.
    for (int i = 0; i < 3; ++i) touchAt(eng::Vec2(640, 360));
    EXPECT_EQ(runner()->step(), TutorialBase::STEP_DIALOGUE);
    EXPECT_TRUE(reached.empty());
}

TEST_F(Tutorial, TheTextsAreLookedUpWhenTheScriptStarts) {
    TextManager* texts = TextManager::GetInstance();
    texts->Add({"TUTORIAL_DIALOGUE_TEXT_5_1", "Before"});
    start(5);
    EXPECT_EQ(talk()->PageCount(), 4u);
    EXPECT_EQ(talk()->NpcId(), 4);
    // A change of the text tables while it runs changes nothing shown.
    texts->Add({"TUTORIAL_DIALOGUE_TEXT_5_1", "After"});
    // Waits until the page is typed out whole; a partly typed text would not equal the full word.
    ASSERT_TRUE(game.h.advanceUntil([&] { return nextMarkShown(); }, 10));
    EXPECT_EQ(talkText(), "Before");
}

// Checks the script table itself, so no game is started.
TEST(TutorialScriptRows, ArrowAndSpotShareTheirColumnAndTheSpotLiesPastTheArrowTip) {
    for (const TutorialScript& s : TutorialScripts()) {
        if (!s.hasInput) continue;
        SCOPED_TRACE("type " + std::to_string(s.type));
        // This script is exempt from the shared column. In the expected rows above, type 13 is the
        // one with two values, 0.72 for the arrow and 0.70 for the spot.
        if (s.type != TUTORIAL_CHARACTER_STATUS_TAB) {
            EXPECT_EQ(s.arrow.x, s.spot.x);
        }
        // Pointing down (0) the spot lies below the arrow, pointing up above it.
        if (s.arrowRotation == 0) {
            // Heights grow upwards, so a smaller y is lower on the screen.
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
    // The recorder points at this fixture and was set on the runner that the restart replaces, so
    // it is taken off first.
    runner()->SetEventPoster(nullptr);
    game.controller()->Restart();
    // The restart does not happen within the call. The panel must not be looked at before it is
    // over, since the controller then has a new one.
    ASSERT_TRUE(game.h.advanceUntil([&] { return !game.controller()->restartPending(); }, 5));
    game.h.step(2);
    EXPECT_FALSE(stored()->IsTutorialDone(4));
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(runner()->step(), TutorialBase::STEP_IDLE) << "a new overlay";
    game.controller()->ShowTutorialType(4);
    // Accepted again because the done flag is written at the touch on the spot, which never came.
    EXPECT_EQ(runner()->type(), 4);
    EXPECT_TRUE(panel()->isVisible());
}

TEST_F(Tutorial, TheTalkBoxHangsOnTheRootBetweenTheBackdropsAndTheArrowAndSitsLowInTheMiddle) {
    NpcDialoguePanel* box = talk();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parent(), runner()->root());
    EXPECT_EQ(box->localZOrder(), 100);
    EXPECT_FALSE(box->isVisible());
    // One z-order: the order of the children is the order they draw in.
    const std::vector<eng::Node*>& kids = runner()->root()->children();
    // A node that is not a child gives the number of children, one past the last index, so a
    // missing mask or backdrop fails the comparisons with the box.
    auto index = [&](const eng::Node* n) { return std::find(kids.begin(), kids.end(), n) - kids.begin(); };
    EXPECT_LT(index(runner()->mask()), index(box));
    if (runner()->background()) {
        EXPECT_LT(index(runner()->background()), index(box));
    }
    EXPECT_LT(index(box), index(runner()->arrow()));
    EXPECT_LT(index(box), index(runner()->inputButton()));

    // Set before the start, because the texts are looked up then.
    TextManager::GetInstance()->Add({"NPC_NAME_ESTERA", "Estera"});
    start(4);
    ASSERT_TRUE(game.h.advanceUntil([&] { return runner()->talkShown(); }, 5));
    eng::Node* window = eng::test::FindNode(box, "window");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(game.h.isShown(window));
    // The middle of the window, not its anchor, is compared: on a 1280 x 720 root that is (640,
    // 86.4).
    const eng::Vec2 centre = Headless::worldCentre(window), want = visibleAt(0.5f, 0.12f);
    EXPECT_NEAR(centre.x, want.x, 0.5f);
    EXPECT_NEAR(centre.y, want.y, 0.5f);
    EXPECT_EQ(eng::test::FindNode<eng::Label>(box, "name")->text(), "Estera");
    // Shown without swallowing: the overlay under it still takes the touch.
    EXPECT_FALSE(box->isSwallowingTouches());
}

// Code points of a UTF-8 text, counting lead bytes.
size_t tutorialCodePoints(const std::string& s) {
    // Bytes of the form 10xxxxxx continue a character and are skipped. For C3 A9 the masked values
    // are C0 and 80, so the pair counts as one.
    return size_t(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// One page of text and whether a touch interrupts its typing. Between them the pages use
// characters of one, two and three bytes, where cutting by bytes would show broken text.
struct TutorialPageCase {
    const char* name;
    std::string text;
    bool touchWhileTyping;
};

TEST_F(Tutorial, TheRunnerTypesEachPageACharacterAtATimeAndATouchReadsOn) {
    // The three pages of type 23, in the order spoken.
    const TutorialPageCase pages[] = {
        {"ascii", "Hello", false},
        {"three-byte", "\xEC\x95\x88\xEB\x85\x95", false},
        {"two-byte, touched while typing", "\xC3\xA9t\xC3\xA9 \xD0\xB6\xD0\xB6", true},
    };
    const TutorialScript* script = FindTutorialScript(TUTORIAL_NO_RANDOM_QUEST);
    ASSERT_NE(script, nullptr);
    // Pages and keys are paired by index in the next loop, so the counts have to agree.
    ASSERT_EQ(script->pages.size(), std::size(pages));
    for (size_t i = 0; i < std::size(pages); ++i) TextManager::GetInstance()->Add({script->pages[i], pages[i].text});
    start(TUTORIAL_NO_RANDOM_QUEST);
    ASSERT_TRUE(game.h.advanceUntil([&] { return runner()->talkShown(); }, 5));
    for (const TutorialPageCase& c : pages) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(runner()->step(), TutorialBase::STEP_DIALOGUE);
        std::string last = talkText();
        EXPECT_EQ(tutorialCodePoints(last), 0u) << "a page starts empty";
        // The bound of 600 frames ends the loop if the mark never shows; the assertion after the
        // loop then reports it.
        for (int n = 0; n < 600 && !nextMarkShown(); ++n) {
            // The touch comes after exactly one character, so the whole page appearing at once can
            // only be due to the touch.
            if (c.touchWhileTyping && tutorialCodePoints(last) == 1) {
                // The touch reaches the box through the overlay: the whole
                // page on the next update, which the tap's frame is.
                touchAt(eng::Vec2(640, 360));
                EXPECT_TRUE(nextMarkShown());
                EXPECT_EQ(talkText(), c.text);
                break;
            }
            frame();
            const std::string now = talkText();
            // Frames between two characters change nothing and are passed over, and so is the
            // frame on which the mark appears; the full text is checked after the loop.
            if (now == last || nextMarkShown()) continue;
            EXPECT_EQ(c.text.compare(0, now.size(), now), 0) << now;
            // Counts characters and not bytes: a three-byte character must arrive in one piece,
            // adding 3 bytes but a count of 1.
            EXPECT_EQ(tutorialCodePoints(now), tutorialCodePoints(last) + 1) << now;
            last = now;
        }
        ASSERT_TRUE(nextMarkShown());
        EXPECT_EQ(talkText(), c.text) << "the whole page stays";
        // It waits for a touch: frames alone do not go on.
        for (int n = 0; n < 30; ++n) frame();
        EXPECT_EQ(talkText(), c.text);
        EXPECT_TRUE(runner()->talkShown());
        // Compares addresses to spot the last page. A touch there would end the dialogue, and
        // there is no next page to look at.
        if (&c != &pages[std::size(pages) - 1]) {
            touchAt(eng::Vec2(640, 360));
            EXPECT_FALSE(nextMarkShown()) << "the next page starts on the tap's frame";
        }
    }
}

// Pairs a script without a spot with one that has a spot, since the two part ways just after the
// input step.
struct TutorialLastTouchCase {
    int type;
    int32_t endStep;  // after the input step
};

TEST_F(Tutorial, TheTouchOnTheReadLastPageFinishesTheBoxThenTheStepThenTheInputStep) {
    const TutorialLastTouchCase cases[] = {
        {TUTORIAL_NO_RANDOM_QUEST, TutorialBase::STEP_FINISHED},
        {TUTORIAL_CHARACTER_SCREEN_CLOSED, TutorialBase::STEP_WAITING_TOUCH},
    };
    for (const TutorialLastTouchCase& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        const TutorialScript* script = FindTutorialScript(c.type);
        ASSERT_NE(script, nullptr);
        // A known text on the last page lets the loop below recognise where to stop.
        TextManager::GetInstance()->Add({script->pages.back(), "the last page"});
        start(c.type);
        // Read on up to the last page, typed out whole.
        while (clock < 200 && !(runner()->talkShown() && nextMarkShown() && talkText() == "the last page")) {
            // Touches only pages that are typed out, so the last page is reached complete but not
            // yet touched.
            if (runner()->talkShown() && talk()->IsWaitingForTouch())
                touchAt(eng::Vec2(640, 360));
            else
                frame();
        }
        ASSERT_EQ(talkText(), "the last page");
        ASSERT_EQ(runner()->step(), TutorialBase::STEP_DIALOGUE);

        // Press and release are sent apart because a tap includes a frame, and the state between
        // the touch and the next update is what is checked here.
        game.h.touchDown(0, eng::Vec2(640, 360));
        EXPECT_FALSE(talk()->isFinished) << "not before the next update";
        game.h.step(1);
        game.h.touchUp(0, eng::Vec2(640, 360));
        EXPECT_TRUE(talk()->isFinished);
        EXPECT_EQ(runner()->step(), TutorialBase::STEP_DIALOGUE);
        EXPECT_EQ(talk()->PageCount(), 0u) << "the read pages are let go";
        // The change is passed on one frame at a time: the box finished on the update after the
        // press, the runner sees that flag on this one, and the input step follows on the next.
        frame();
        EXPECT_EQ(runner()->step(), TutorialBase::STEP_INPUT_DUE);
        EXPECT_FALSE(talk()->isFinished) << "the runner clears the flag it read";
        EXPECT_FALSE(runner()->talkShown()) << "a touch no longer reads on";
        frame();
        EXPECT_EQ(runner()->step(), c.endStep);
        EXPECT_FALSE(talkVisible());
        // A script with a spot has to be ended here, or the next request would be refused.
        if (c.endStep == TutorialBase::STEP_WAITING_TOUCH) touchAt(at(runner()->inputButton()));
        ASSERT_EQ(runner()->step(), TutorialBase::STEP_FINISHED);
    }
}

// Leaves the runner's own event poster in place, unlike the fixture above, so the event takes the
// real way through the controller.
TEST(TutorialEvents, TheEndEventReachesTheWorldSceneThroughTheController) {
    GameInScene game{SceneType::World};
    ASSERT_TRUE(game.ready());
    GameManager::GetInstance()->GetStoredData()->ResetTutorial();
    // Installed before the tutorial is requested, so that it sees the end event pass.
    eng::test::FanOutSpy spy;
    ASSERT_TRUE(spy.installed());
    game.controller()->ShowTutorialType(TUTORIAL_FIRST_RANDOM_QUEST);
    TutorialBase* r = game.controller()->tutorialPanel()->runner();
    // This script starts at its spot, so one tap is enough to end it.
    ASSERT_EQ(r->step(), TutorialBase::STEP_WAITING_TOUCH);
    game.h.tap(Headless::worldPos(r->inputButton()));
    const auto types = spy.types(GameController::PacketReceiver::Scene, int(SceneType::World));
    // Counts just what went to the world scene as receiver: the event must arrive there exactly
    // once.
    EXPECT_EQ(std::count(types.begin(), types.end(), uint16_t(ClientEvent::WorldMapOpenEvent)), 1);
}

}  // namespace
