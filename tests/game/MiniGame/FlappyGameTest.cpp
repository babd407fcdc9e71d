// The flappy game on the world scene of a logged-in player, on the virtual
// clock with the run's fixed seeds: the intro's steps, scripted tap
// patterns played to their end, the collision and scoring rule over placed
// columns, the game over (everything still, the finish request 2 s later,
// byte for byte) and the result on the finish answer of its own game.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Dialogs/MiniGameResultPanels.h"
#include "Classes/MiniGame/FlappyBirdMapPanel.h"
#include "Classes/MiniGame/HurdleColumn.h"
#include "Classes/MiniGame/MiniGameOpeners.h"
#include "Classes/MiniGame/PlayerCharacter.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Label.h"
#include "platform/engine/SpriteFrame.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelTest.h"

namespace flappy_game_test {

using eng::test::PanelTest;
using Lines = std::vector<std::string>;

// One frame in seconds, the step in which the fixture's clock and the search for the game over
// advance.
constexpr float kFrame = 1.0f / 60;

// The finish request as the peer records it: the game, the score, 240 zero bytes.
std::string finishRequest(int8_t game, int32_t score) {
    // Ten digits and the terminator fit in the 16 characters. The score follows the game low byte
    // first, so 300 for game 1 would read 012c010000.
    char head[16];
    std::snprintf(head, sizeof head, "%02x%02x%02x%02x%02x", uint8_t(game), uint8_t(score), uint8_t(score >> 8),
                  uint8_t(score >> 16), uint8_t(score >> 24));
    return "422 " + std::string(head) + std::string(480, '0');
}

// The 240 bytes after the game stay zero, so in these tests the game byte alone decides whether
// the panel takes the answer.
std::vector<uint8_t> finishAnswer(int8_t game) {
    std::vector<uint8_t> body(241, 0);
    body[0] = uint8_t(game);
    return body;
}

// Opens the panel and keeps a clock beside it. The width of the column pictures has to be settled
// before the panel exists, which is why it comes in through the constructor and not through a
// later call.
struct Flappy : ::testing::Test {
    // Wider columns make the placed cases of the rule; the played patterns
    // keep the lenient 64-point pictures, which leave the gap open.
    static void wideColumns() {
        // The picture names count from 1, so the loop runs up to and including kPictureCount.
        for (int i = 1; i <= HurdleColumn::kPictureCount; ++i)
            eng::SpriteFrameCache::get().addFrame("Flappy_Column_" + std::to_string(i) + ".png", eng::Size(400, 600));
    }
    explicit Flappy(bool wide = false)
        : t{PanelType::FlappyBirdMapPanel, [wide](PanelManager&) {
                // Runs before the show, so that the columns are built from the wide pictures.
                if (wide) wideColumns();
                ShowFlappyBird();
            }} {}
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }

    PanelTest<FlappyBirdMapPanel> t;
    float clock = kFrame;  // seconds since the show (PanelTest ran one frame)

    FlappyBirdMapPanel* game() const { return t.panel(); }
    eng::Label* ready() const { return game()->Named<eng::Label>("ready"); }
    std::string score() const { return game()->Named<eng::Label>("score")->text(); }
    eng::Vec2 dragon() const { return game()->GetDragon()->GetRoot()->position(); }
    void runTo(float seconds) {
        // Stops at the frame nearest to the wanted time; the half frame keeps float rounding from
        // adding one too many. The time counts from the show, so one that has passed runs nothing.
        while (clock + kFrame / 2 < seconds) {
            t.frame();
            clock += kFrame;
        }
    }
    // A tap costs two frames, one inside the tap itself and one run here. Both are added to the
    // clock, or the times in the scripted patterns would slip a little with each tap.
    void tap() {
        ASSERT_TRUE(t.h().tap(game()->Named("tap")));
        t.frame();  // the tap holds one frame
        clock += 2 * kFrame;
    }
    Lines finishes() const {
        Lines out;
        for (const std::string& r : t.requests())
            if (r.rfind("422 ", 0) == 0) out.push_back(r);
        return out;
    }
};

// The same game with the 400-point columns, for tests that place columns and dragon by hand and
// call the collision rule themselves.
struct PlacedFlappy : Flappy {
    PlacedFlappy() : Flappy(true) {}
};

TEST_F(Flappy, TheIntroSaysReadyThenStartAndTheGameBeginsAfterThreeAndAHalfSeconds) {
    const struct {
        float at;
        bool shown;
        const char* text;
        // The times stand in pairs around the changes at 0.5, 2.0 and 3.5 s. In the last row the
        // label is hidden but keeps its text, so the text alone does not tell that the intro is
        // over.
        bool playing;
    } steps[] = {
        {0.4f, false, "READY", false}, {0.6f, true, "READY", false},  {1.9f, true, "READY", false},
        {2.1f, true, "START!", false}, {3.4f, true, "START!", false}, {3.6f, false, "START!", true},
    };
    const eng::Vec2 start = game()->GetDragon()->GetStartPosition();
    for (const auto& s : steps) {
        SCOPED_TRACE(s.at);
        runTo(s.at);
        EXPECT_EQ(ready()->isVisible(), s.shown);
        EXPECT_EQ(ready()->text(), s.text);
        EXPECT_EQ(game()->IsPlaying(), s.playing);
        if (!s.playing) {
            EXPECT_EQ(dragon(), start) << "the dragon rests through the intro";
        }
    }
    // No tap was given, so the rise a tenth of a second into play comes from the start of the game
    // itself.
    EXPECT_GT(dragon().y, start.y) << "the first hop comes without a tap";
    EXPECT_TRUE(game()->IsBackKeyBlocked());
    // The key goes through the panel manager, where a panel that does not block it could be
    // closed, and a frame is run before looking.
    PanelManager::GetInstance()->OnKeyReleased(eng::KeyCode::BACK, nullptr);
    t.frame();
    EXPECT_TRUE(game()->isVisible()) << "the back key never closes a running game";
}

TEST_F(Flappy, TapPatternsPlayedToTheirEnd) {
    // Each pattern on a new panel of its own: taps (seconds since the show),
    // then the window the game ends in and how.
    enum class End { Bottom, Top, StillFlying };
    struct Pattern {
        const char* name;
        std::vector<float> taps;
        float lookAt;  // seconds since the show
        End end;
        float endFrom, endBy;
        int score;
    };
    std::vector<float> steady, quick;
    // Eight taps from 4.7 to 13.1 s. The interval of 1.2 s keeps the dragon level, in contrast to
    // the 0.3 s of the quick taps below, which lift him faster than he falls.
    for (float s = 4.7f; s < 13.2f; s += 1.2f) steady.push_back(s);
    for (float s = 3.7f; s < 6.0f; s += 0.3f) quick.push_back(s);
    const Pattern patterns[] = {
        // The first hop alone: up about 0.21 H, then down past the bottom.
        {"no tap", {}, 5.5f, End::Bottom, 4.9f, 5.25f, 0},
        {"taps in the intro count for nothing", {0.6f, 1.5f, 2.5f, 3.3f}, 5.5f, End::Bottom, 4.9f, 5.25f, 0},
        {"quick taps climb out at the top", quick, 6.0f, End::Top, 3.7f, 6.0f, 0},
        // Level flight: the columns pass 1.3 s apart from 7.25 s on.
        {"steady taps pass five columns", steady, 13.3f, End::StillFlying, 0, 0, 5},
    };
    for (const Pattern& p : patterns) {
        SCOPED_TRACE(p.name);
        // Each pattern starts with the intro of a new panel, so the clock is set back to the one
        // frame that has run since the show.
        PanelManager::GetInstance()->HidePanel(PanelType::FlappyBirdMapPanel);
        t.frame();
        ShowFlappyBird();
        t.frame();
        clock = kFrame;
        ASSERT_NE(game(), nullptr);
        float overAt = -1;
        size_t next = 0;
        while (clock < p.lookAt) {
            // A tap is given on the first frame at or after its time, one a round. When none is
            // due the loop moves a single frame, so the end is found to within a frame or two.
            if (next < p.taps.size() && clock >= p.taps[next]) {
                tap();
                ++next;
            } else {
                runTo(clock + kFrame);
            }
            // Keeps the first moment only, since the loop goes on to lookAt after the game is
            // over.
            if (overAt < 0 && game()->IsGameOver()) overAt = clock;
        }
        const eng::Rect box = game()->GetDragon()->GetRcCollision();
        EXPECT_EQ(score(), std::to_string(p.score));
        if (p.end == End::StillFlying) {
            EXPECT_LT(overAt, 0);
            EXPECT_TRUE(game()->IsPlaying());
            // Five passes hold two raises, on the first and the fourth point, so each column runs
            // at 250 + 7.4 = 257.4. By 13.3 s the passes at 7.25, 8.55, 9.85, 11.15 and 12.45 are
            // done and the sixth, at 13.75, is not.
            for (HurdleColumn* c : game()->GetColumns()) EXPECT_FLOAT_EQ(c->GetSpeed(), 250 + 2 * 3.7f);
            continue;
        }
        EXPECT_GE(overAt, p.endFrom);
        EXPECT_LE(overAt, p.endBy);
        if (p.end == End::Bottom) {
            // The end is decided by the collision box and not by the root: its lower edge has to
            // reach 0, or in the other case its upper edge 720.
            EXPECT_LE(box.origin.y, 0);
        } else {
            EXPECT_GE(box.origin.y + box.size.height, 720);
        }
        EXPECT_TRUE(game()->GetDragon()->IsDead());
        const eng::Vec2 still = dragon();
        // Given after the end on purpose: a tap that still counted would start a hop within the
        // half second that follows.
        tap();
        runTo(clock + 0.5f);
        EXPECT_EQ(dragon(), still) << "after the game over a tap does nothing";
    }
}

TEST_F(PlacedFlappy, CollisionsAndPassesFollowTheWindowAndThePassLine) {
    // Columns of 400 x 600 pictures with their root at height 0: the lower
    // one reaches up to y 185, the upper one down from 535. The dragon's box
    // is (x - 31.5, y + 45.5, 90, 70) with the dragon at x 640.
    HurdleColumn* c = game()->GetColumns().at(0);
    struct Case {
        const char* name;
        float columnX, dragonY;
        bool ends;
        int score;
    };
    // With the dragon at y 216 the box spans 261.5 to 331.5 and clears both pictures. At 450 it
    // reaches 565.5, above 535; at 100 it begins at 145.5, below 185. At the screen's edges
    // touching counts: -45.5 puts the lower edge on 0 and 604.5 the upper one on 720, while 604
    // ends at 719.5 and flies on.
    const Case cases[] = {
        {"in the gap, a point short of the line", 741, 216, false, 0},
        {"the left edge on the pass line scores", 740, 216, false, 1},
        {"touching the upper picture", 760, 450, true, 0},
        {"touching the lower picture", 760, 100, true, 0},
        {"beyond the window it is neither tested nor scored", 820, 450, false, 0},
        {"left of the window it is not scored", 470, 216, false, 0},
        {"sunk to the bottom", 1536, -45.5f, true, 0},
        {"just under the top", 1536, 604, false, 0},
        {"risen to the top", 1536, 604.5f, true, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The other columns are parked far to the right, where they are neither tested nor scored,
        // so a result comes from the one column under test. The last three cases park that one too
        // and leave only the screen's edges.
        for (HurdleColumn* other : game()->GetColumns()) other->GetRoot()->setPosition(1536, 0);
        c->GetRoot()->setPosition(k.columnX, 0);
        // A column that has scored keeps its mark, so it is cleared or the next case could not
        // score.
        c->SetIsPass(false);
        game()->GetDragon()->GetRoot()->setPosition(640, k.dragonY);
        // The score runs on from case to case, so the difference is compared.
        const int before = std::stoi(score());
        EXPECT_EQ(game()->collisionPlayerNColumns(), k.ends);
        EXPECT_EQ(std::stoi(score()) - before, k.score);
        // A column scores once a crossing.
        if (k.score) {
            // Nothing has moved between the two calls, so the mark set by the first is all that
            // keeps the point from being counted again.
            EXPECT_FALSE(game()->collisionPlayerNColumns());
            EXPECT_EQ(std::stoi(score()) - before, k.score);
        }
    }
}

TEST_F(PlacedFlappy, TheColumnsSpeedUpOnTheFirstPointAndEveryThirdAfter) {
    HurdleColumn* c = game()->GetColumns().at(0);
    game()->GetDragon()->GetRoot()->setPosition(640, 216);
    // Entry i is the speed after point i + 1. Each raise adds 3.7 to 250, and the raises fall on
    // points 1, 4 and 7, so the second and third points change nothing.
    const std::vector<float> speeds = {253.7f, 253.7f, 253.7f, 257.4f, 257.4f, 257.4f, 261.1f};
    for (size_t i = 0; i < speeds.size(); ++i) {
        // One column put back behind the pass line with its mark cleared stands for seven columns
        // in a row. The dragon stays in the gap, so no round ends the game.
        c->GetRoot()->setPosition(700, 0);
        c->SetIsPass(false);
        ASSERT_FALSE(game()->collisionPlayerNColumns());
        EXPECT_EQ(score(), std::to_string(i + 1));
        // The raise has to reach the columns that did not score as well, or the distances between
        // them would change.
        for (HurdleColumn* each : game()->GetColumns()) EXPECT_NEAR(each->GetSpeed(), speeds[i], 1e-3) << i;
    }
}

TEST_F(Flappy, TheGameOverStopsEverythingStoresTheBestAndSendsTheScoreTwoSecondsLater) {
    // No tap follows, so the first hop ends in the fall to the bottom. The limit of 8 s lets the
    // loop end even if the game over never comes.
    CurrentStoredData()->SaveMinigameFlappyBirdBestScore(0);
    while (!game()->IsGameOver() && clock < 8) runTo(clock + kFrame);
    ASSERT_TRUE(game()->IsGameOver());
    const float over = clock;
    EXPECT_EQ(game()->GetDragon()->GetRoot()->runningActionCount(), 0);
    for (HurdleColumn* c : game()->GetColumns()) EXPECT_EQ(c->GetRoot()->runningActionCount(), 0);
    EXPECT_EQ(game()->Named("background")->runningActionCount(), 0);
    // The wait before the request runs on the panel itself. It must outlive the stop of everything
    // else, or no request would be sent.
    EXPECT_EQ(game()->runningActionCount(), 1) << "only the finish's wait";
    skel::SkeletonNode* k = game()->GetDragon()->GetSkeleton();
    ASSERT_NE(k, nullptr);
    ASSERT_NE(k->current(0), nullptr);
    EXPECT_EQ(k->current(0)->name, "click");
    // The animation plays once and does not repeat, so the dragon does not go on flapping after
    // the end.
    EXPECT_FALSE(k->current(0)->loop);
    bool effect = false, musicStopped = false;
    for (const auto& call : t.h().audio().calls()) {
        effect |= call.op == "play" && call.file == t.sound("SOUND_EFFECT_MINIGAME_FLAPPY_DRAGON_GAMEOVER");
        // The music is found by its stop call. Its play call at the opening is in the same log, so
        // the file name alone would not be enough.
        musicStopped |= call.op == "stop" && call.file == t.sound("SOUND_BGM_MINIGAME_FLAPPY_BIRD");
    }
    EXPECT_TRUE(effect);
    EXPECT_TRUE(musicStopped);
    // 1.95 and 2.1 s after the end enclose the two seconds of the wait.
    runTo(over + 1.95f);
    EXPECT_TRUE(finishes().empty());
    runTo(over + 2.1f);
    EXPECT_EQ(finishes(), Lines({finishRequest(1, 0)}));
    EXPECT_EQ(CurrentStoredData()->GetSettings().minigameFlappyBirdBestScore, 0) << "0 is no new best";
}

TEST_F(Flappy, TheFinishAnswerOfItsOwnGameShowsTheResultAndItsGoBackFreesThePanel) {
    RankMiniGameOverPanel* result = game()->GetResultDialog();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->isVisible());
    // Counted before the packet, since the log may hold the same line from earlier.
    const size_t shortLines = eng::test::logCount("finish answer without its game", eng::test::Match::Part);
    // A body without even the game byte is logged and leaves the dialog alone. This comes before
    // the full answers, so it also shows that the panel still works afterwards.
    PacketBase empty(GameMessage::FinishMiniGameRes, nullptr, 0);
    game()->ProcessPacket(&empty);
    EXPECT_EQ(eng::test::logCount("finish answer without its game", eng::test::Match::Part), shortLines + 1);
    // The other mini-games share the message number, so the panel has to go by the first byte;
    // each of these answers must pass without a trace.
    for (int8_t other : {2, 3, 4, 0}) {
        const std::vector<uint8_t> body = finishAnswer(other);
        PacketBase p(GameMessage::FinishMiniGameRes, body.data(), body.size());
        game()->ProcessPacket(&p);
        EXPECT_FALSE(result->isVisible()) << int(other);
    }
    const std::vector<uint8_t> body = finishAnswer(1);
    PacketBase mine(GameMessage::FinishMiniGameRes, body.data(), body.size());
    game()->ProcessPacket(&mine);
    t.frame();
    ASSERT_TRUE(result->isVisible());
    // No column was passed, so the message shows the score 0.
    EXPECT_EQ(result->Named<eng::Label>("message")->text(), "0");
    t.mark();
    ASSERT_TRUE(t.tap("confirm"));
    t.frame();
    // The panel is looked up again through the fixture. The frame after the tap comes first, and
    // the lobby music below is the other sign that the game was left.
    EXPECT_EQ(game(), nullptr) << "the go-back frees the game";
    bool lobby = false;
    for (const auto& call : t.h().audio().calls())
        lobby |= call.op == "play" && call.file == t.sound("SOUND_BGM_LOBBY");
    EXPECT_TRUE(lobby);
}

}  // namespace flappy_game_test
