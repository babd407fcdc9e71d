// The dice board on the world scene of a logged-in player, on the virtual
// clock: the board read from its tile map, throws answered by the test (the
// signed low byte, the walk clamped to the board), the doll's timing and
// turns, the events that return the buttons, the fall and the arrival, the
// finish answer's table and the best score.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Dialogs/MiniGameResultPanels.h"
#include "Classes/MiniGame/DiceDoll.h"
#include "Classes/MiniGame/DiceGameMapPanel.h"
#include "Classes/MiniGame/MiniGameOpeners.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Button.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TileMap.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelTest.h"

namespace dice_game_test {

using eng::test::PanelTest;
using Lines = std::vector<std::string>;

// One frame in seconds. The walk times used below are whole frames: 0.8 s is 48 and 0.4 s is 24.
constexpr float kFrame = 1.0f / 60;

struct DiceGame : ::testing::Test {
    PanelTest<DiceGameMapPanel> t{PanelType::DiceGameMapPanel, [](PanelManager&) { ShowDiceGame(); }};

    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    DiceGameMapPanel* board() const { return t.panel(); }
    bool enabled(const char* name) const { return board()->Named<eng::ui::Button>(name)->isEnabled(); }
    // The value is four bytes, low byte first, with 0x12 in the second. Read as a whole, a 3 would
    // be 0x1203 = 4611 and run to the end of the board, so a walk of 3 shows that the low byte
    // alone counts.
    void answer(uint8_t low, uint8_t game = 2) {
        const uint8_t body[5] = {game, low, 0x12, 0, 0};
        PacketBase p(GameMessage::GetMiniGameRandomValueRes, body, sizeof body);
        // Goes through the panel manager, so these answers also cover the way from there to the
        // board, which finish() below skips.
        PanelManager::GetInstance()->ProcessPacket(&p);
    }
    void finish(uint8_t rewardByte) {
        // The full length of a finish answer: the game byte and 240 more. Apart from the game, the
        // tests vary only the byte after it, the first of the first record.
        uint8_t body[241] = {};
        body[0] = 2;
        body[1] = rewardByte;
        PacketBase p(GameMessage::FinishMiniGameRes, body, sizeof body);
        board()->ProcessPacket(&p);
    }
    // Frames until seconds have passed.
    void run(float seconds) { t.frame(int(seconds / kFrame + 0.5f)); }
    Lines finishes() const {
        Lines out;
        for (const std::string& r : t.requests())
            if (r.rfind("422 ", 0) == 0) out.push_back(r);
        return out;
    }
};

TEST_F(DiceGame, TheBoardIsWalkedInFiveRowsOfSevenWithItsTraps) {
    // Column and row of each tile in walking order. Seven entries make one row of the board, so
    // the row ends are tiles 6, 13, 20, 27 and 34.
    const std::pair<int, int> want[kDiceTileCount] = {
        {4, 0},  {4, 1},  {5, 2},  {5, 3},  {6, 4}, {6, 5}, {7, 6}, {6, 8},  {5, 7},  {5, 6},  {4, 5},  {4, 4},
        {3, 3},  {3, 2},  {2, 4},  {2, 5},  {3, 6}, {3, 7}, {4, 8}, {4, 9},  {5, 10}, {4, 12}, {3, 11}, {3, 10},
        {2, 9},  {2, 8},  {1, 7},  {1, 6},  {0, 8}, {0, 9}, {1, 10}, {1, 11}, {2, 12}, {2, 13}, {3, 14}};
    ASSERT_NE(board()->GetTileMap(), nullptr);
    std::vector<int> traps;
    for (int i = 0; i < kDiceTileCount; ++i) {
        const TileInfo& tile = board()->GetTiles()[size_t(i)];
        EXPECT_EQ(std::make_pair(int(tile.column), int(tile.row)), want[i]) << i;
        EXPECT_NE(tile.gid, 0) << i;
        if (tile.gid == kDiceTrapGid) traps.push_back(i);
    }
    EXPECT_EQ(traps, (std::vector<int>{9, 17, 24, 30}));
    EXPECT_TRUE(enabled("throw"));
    EXPECT_FALSE(enabled("stop"));
}

TEST_F(DiceGame, AThrowSendsTheRequestAndTheDollWalksPointFourSecondsATileAfterPointEight) {
    // Checked first because the resting place is read from the skeleton at the end.
    ASSERT_NE(board()->GetDoll()->GetSkeleton(), nullptr);
    t.mark();
    ASSERT_TRUE(t.tap("throw"));
    EXPECT_EQ(t.requests(), Lines({"425 02"}));
    answer(3);
    EXPECT_EQ(board()->GetCurrentIndex(), 3) << "the index moves before the walk";
    EXPECT_FALSE(enabled("throw"));
    EXPECT_FALSE(enabled("stop"));
    // The walk of three tiles takes 0.8 + 1.2 = 2.0 s. The two checks stand at 1.9 and 2.1 s.
    run(0.8f + 3 * 0.4f - 0.1f);
    EXPECT_FALSE(enabled("throw")) << "still walking";
    run(0.2f);
    EXPECT_TRUE(enabled("throw"));
    // At the opening, on tile 0, this button was off. Away from the start both are offered.
    EXPECT_TRUE(enabled("stop"));
    const eng::Vec2 at = board()->GetDoll()->GetSkeleton()->position();
    EXPECT_FLOAT_EQ(at.x, board()->GetTiles()[3].x);
    EXPECT_FLOAT_EQ(at.y, board()->GetTiles()[3].y);
}

TEST_F(DiceGame, ThrownBytesWalkBySignedLowByteClampedToTheBoard) {
    const struct {
        uint8_t low;
        int from, to;
        // 0x7f is 127, and 3 + 127 is cut to the last tile, 34, as is 31 + 5. 0x80 and 0xff are
        // -128 and -1 when signed: they are logged and move nothing. Zero moves nothing either but
        // is a valid throw and logs no line.
        bool logged;
    } cases[] = {{0x00, 0, 0, false}, {0x01, 0, 1, false}, {0x06, 2, 8, false}, {0x7f, 3, 34, false},
                 {0x80, 5, 5, true},  {0xff, 4, 4, true},  {0x05, 31, 34, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.low));
        // Each case gets a fresh board, and the frame after the hide comes before the new one is
        // shown.
        PanelManager::GetInstance()->HidePanel(PanelType::DiceGameMapPanel);
        t.frame();
        ShowDiceGame();
        t.frame();
        // Put the doll on its start tile by a walk of the right length.
        if (c.from > 0) {
            // None of the start tiles 2, 3, 4, 5 and 31 is a trap or the last tile, so the doll
            // rests there and can take the next throw.
            answer(uint8_t(c.from));
            run(0.8f + 0.4f * float(c.from) + 0.2f);
        }
        ASSERT_EQ(board()->GetCurrentIndex(), c.from);
        const size_t before = eng::test::logCount("ERROR,dice", eng::test::Match::Part);
        answer(c.low);
        EXPECT_EQ(board()->GetCurrentIndex(), c.to);
        EXPECT_EQ(eng::test::logCount("ERROR,dice", eng::test::Match::Part) > before, c.logged);
        if (c.to == c.from) {
            // A walk of no tiles still has the 0.8 s before it, so the button is looked at after
            // 0.9 s.
            run(0.9f);
            EXPECT_TRUE(enabled("throw")) << "a walk of no tiles gives the buttons back";
        }
    }
}

TEST_F(DiceGame, AWalkEndingOnARowEndTurnsTheDollAndTileThirtyFourWinsAtOnce) {
    answer(6);
    run(0.8f + 6 * 0.4f + 0.1f);
    EXPECT_FLOAT_EQ(board()->GetDoll()->GetSkeleton()->scaleX(), 1.0f) << "turned on tile 6";
    // Tiles 7 and 8 are plain, so 6 + 2 = 8 rests; then 26 tiles to 34.
    answer(2);
    run(0.8f + 2 * 0.4f + 0.1f);
    t.mark();
    // The way from 8 to 34 leads over the traps 9, 17, 24 and 30. They do nothing in passing; the
    // tile where the walk ends decides.
    answer(26);
    run(0.8f + 26 * 0.4f + 5 * 0.01f + 0.2f);
    EXPECT_EQ(board()->GetDoll()->IsWin(), 1);
    EXPECT_EQ(finishes(), Lines({"422 0200000000" + std::string(480, '0')}));
    // The stored best is lower than the result, so the 35 below is the new one: the tile index 34
    // plus one.
    CurrentStoredData()->SaveMinigameDiceGameBestScore(3);
    finish(1);
    ASSERT_NE(board(), nullptr);
    EXPECT_TRUE(board()->GetCongratulationDialog()->isVisible());
    EXPECT_EQ(CurrentStoredData()->GetSettings().minigameDiceGameBestScore, 35);
}

TEST_F(DiceGame, ATrapCracksHidesItsTileAndFinishesTwoSecondsLater) {
    t.mark();
    answer(9);  // tile 9 is a trap
    run(0.8f + 9 * 0.4f + 0.05f);
    EXPECT_EQ(board()->GetDoll()->IsDead(), 1);
    EXPECT_FALSE(enabled("throw"));
    eng::TileLayer* layer = board()->GetTileMap()->layer("Tile Layer 1");
    const TileInfo& trap = board()->GetTiles()[9];
    // The sprite is asked for by column and row. The pointer is used again after the reset, which
    // therefore has to show the same sprite and not make a new one.
    eng::Sprite* tile = layer->madeTileAt(eng::Vec2(float(trap.column), float(trap.row)));
    ASSERT_NE(tile, nullptr);
    EXPECT_FALSE(tile->isVisible());
    // The check above was 0.05 s after the landing, so this one is at 1.95 s and the next at 2.15
    // s, on either side of the two seconds.
    run(1.9f);
    EXPECT_TRUE(finishes().empty());
    run(0.2f);
    EXPECT_EQ(finishes().size(), 1u);
    CurrentStoredData()->SaveMinigameDiceGameBestScore(0);
    // The same message as after a win, but the doll is dead, so the game over dialog opens and the
    // board stays behind it.
    finish(0);
    ASSERT_NE(board(), nullptr);
    EXPECT_TRUE(board()->GetGameOverDialog()->isVisible());
    EXPECT_EQ(CurrentStoredData()->GetSettings().minigameDiceGameBestScore, 0) << "game over keeps no best";
    board()->resetGame();
    EXPECT_TRUE(tile->isVisible()) << "the reset shows the fallen tile again";
    EXPECT_EQ(board()->GetCurrentIndex(), 0);
}

TEST_F(DiceGame, TheFinishAnswerOnTileZeroOrWithARewardClosesTheBoardSavingTheBest) {
    const struct {
        int walk;
        uint8_t reward;
        int best;
    } cases[] = {{0, 0, 1}, {0, 1, 1}, {4, 1, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.walk);
        // The case before closed the board, so a new one is opened. The first case uses the one
        // from the fixture.
        if (!board()) {
            ShowDiceGame();
            t.frame();
        }
        ASSERT_NE(board(), nullptr);
        if (c.walk) {
            answer(uint8_t(c.walk));
            run(0.8f + 0.4f * float(c.walk) + 0.2f);
        }
        // Cleared just before the answer, so the value read back was stored by this answer.
        CurrentStoredData()->SaveMinigameDiceGameBestScore(0);
        finish(c.reward);
        t.frame();
        EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::DiceGameMapPanel), nullptr);
        EXPECT_EQ(CurrentStoredData()->GetSettings().minigameDiceGameBestScore, c.best);
    }
}

TEST_F(DiceGame, ADollWalkBackwardsOrOffTheBoardIsLoggedAndStandsStill) {
    Doll* doll = board()->GetDoll();
    const eng::Vec2 start = doll->GetSkeleton()->position();
    const size_t before = eng::test::logCount("ERROR,doll walk off the board", eng::test::Match::Part);
    // Calls the doll directly, as the board clamps its throws and would not ask for such a walk.
    // First the end lies before the start, then both ends lie off the board.
    doll->SetMoveAnimation(5, 2, board()->GetTiles());
    EXPECT_EQ(eng::test::logCount("ERROR,doll walk off the board", eng::test::Match::Part), before + 1);
    // Longer than the 0.8 s before a walk, so a walk that had been accepted would have moved the
    // doll by now.
    run(1.0f);
    EXPECT_EQ(doll->GetSkeleton()->position(), start);
    EXPECT_EQ(doll->IsIdle(), 0) << "rested and handled by the board";
    doll->SetMoveAnimation(-3, 40, board()->GetTiles());
    EXPECT_EQ(eng::test::logCount("ERROR,doll walk off the board", eng::test::Match::Part), before + 2);
}

}  // namespace dice_game_test
