// The bingo board as the server's board value sets it: open cells, the
// complete rows, columns and diagonals and their count, the finished board,
// the questions asked off the board, and the login and draw answers that
// carry the value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Events/Bingo.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "framework/Network/MessageDispatch.h"
#include "tests/support/RowKit.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::logCount;
using eng::test::Match;

// Checks the 25-cell board in two ways: by loading values straight into a Bingo, and by delivering
// message bodies to the one a logged-in user holds. Bit i of a value is cell i, at row i / 5 and
// column i % 5. cells() builds such values, while lines() and only() put the observed and the
// expected lines into the same twelve slots, so one comparison covers them all. The tests that
// count error lines share one platform log and must clear it before each question.
int64_t cells(std::initializer_list<int> open) {
    uint64_t v = 0;
    // The shift is done in 64 unsigned bits because a plain int could not reach the high ones; an
    // index has to be 0 to 63. For {0, 5} the loop gives 1 | 32 = 33.
    for (int i : open) v |= uint64_t(1) << i;
    return int64_t(v);
}

// kind is 0 for a row, 1 for a column and 2 for a diagonal; index counts from 0 within its kind,
// up to 4 for rows and columns but only 1 for diagonals.
struct Line {
    int kind;
    int index;
};

// Every line's state by kind and index, in the order rows, columns, diagonals.
std::vector<bool> lines(const Bingo& b) {
    std::vector<bool> out;
    for (int r = 0; r < 5; ++r) out.push_back(b.IsBingoLine(0, r));
    for (int c = 0; c < 5; ++c) out.push_back(b.IsBingoLine(1, c));
    for (int d = 0; d < 2; ++d) out.push_back(b.IsBingoLine(2, d));
    return out;
}

// Slot kind * 5 + index follows the push order of lines(): rows take 0 to 4, columns 5 to 9,
// diagonals 10 and 11, so {2, 1} lands at 11. A diagonal index of 2 would write past the end.
std::vector<bool> only(std::initializer_list<Line> complete) {
    std::vector<bool> out(12, false);
    for (const Line& l : complete) out[size_t(l.kind * 5 + l.index)] = true;
    return out;
}

TEST(Bingo, TheBoardValueOpensCellsAndCompletesLines) {
    // Lines may share cells: in the centre case 17 open cells complete four lines, since cell 12
    // belongs to each of them. The last two cases set bits from 25 up, which must survive in
    // GetEventValue() but add no line.
    struct Case {
        const char* what;
        int64_t value;
        int count;
        std::vector<bool> complete;
        bool finished;
    } cases[] = {
        {"empty", 0, 0, only({}), false},
        {"row 0", 31, 1, only({{0, 0}}), false},
        {"row 4", cells({20, 21, 22, 23, 24}), 1, only({{0, 4}}), false},
        {"column 0", cells({0, 5, 10, 15, 20}), 1, only({{1, 0}}), false},
        {"column 3", cells({3, 8, 13, 18, 23}), 1, only({{1, 3}}), false},
        {"diagonal 0", cells({0, 6, 12, 18, 24}), 1, only({{2, 0}}), false},
        {"diagonal 1", cells({4, 8, 12, 16, 20}), 1, only({{2, 1}}), false},
        {"four of a row", cells({0, 1, 2, 3}), 0, only({}), false},
        {"row 2, column 2 and both diagonals through the centre",
         cells({10, 11, 12, 13, 14, 2, 7, 17, 22, 0, 6, 18, 24, 4, 8, 16, 20}), 4,
         only({{0, 2}, {1, 2}, {2, 0}, {2, 1}}), false},
        {"full", (int64_t(1) << 25) - 1, 12, std::vector<bool>(12, true), true},
        {"only bits past the board", int64_t(~uint64_t(0) << 25), 0, only({}), false},
        {"full with high bits", -1, 12, std::vector<bool>(12, true), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bingo b;
        EXPECT_TRUE(b.Load(c.value));
        EXPECT_EQ(b.GetEventValue(), c.value);
        EXPECT_EQ(b.GetBingoCount(), c.count);
        EXPECT_EQ(lines(b), c.complete);
        EXPECT_EQ(b.IsBingoFinished(), c.finished);
        for (int i = 0; i < 25; ++i) EXPECT_EQ(b.IsOpenIndex(i), ((uint64_t(c.value) >> i) & 1) != 0) << i;
    }
}

TEST(Bingo, ASmallerBoardAfterALargerOneClosesItsLines) {
    Bingo b;
    EXPECT_EQ(b.GetBingoCount(), 0);
    EXPECT_FALSE(b.IsOpenIndex(0));
    // All twelve lines are complete first, so the 31 loaded next gives a count of 1 only if Load()
    // replaces the old state instead of adding to it.
    b.Load((int64_t(1) << 25) - 1);
    b.Load(31);
    EXPECT_EQ(b.GetBingoCount(), 1);
    EXPECT_EQ(lines(b), only({{0, 0}}));
    EXPECT_FALSE(b.IsOpenIndex(5));
    b.Load(0);
    EXPECT_EQ(b.GetBingoCount(), 0);
    EXPECT_FALSE(b.IsBingoFinished());
}

TEST(Bingo, QuestionsOffTheBoardAreNoWithALine) {
    Bingo b;
    // With every cell open, a false answer below can come only from the range check, not from an
    // incomplete line.
    b.Load(-1);
    // The index limit depends on the kind: 2 is too high for a diagonal though fine for a row.
    // When both arguments are bad, as in {3, -1}, the index is the one reported.
    struct Case {
        int kind;
        int index;
        const char* line;
    } cases[] = {
        {0, 5, "ERROR,invalid index: 5"},  {2, 2, "ERROR,invalid index: 2"},  {1, -1, "ERROR,invalid index: -1"},
        {3, 0, "ERROR,invalid type: 3"},   {-1, 0, "ERROR,invalid type: -1"}, {3, -1, "ERROR,invalid index: -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        plat::state().platformLog.clear();
        EXPECT_FALSE(b.IsBingoLine(c.kind, c.index));
        EXPECT_EQ(logCount(c.line), 1u);
        // The exact match alone would miss a second, different error; the prefix count shows there
        // was just one.
        EXPECT_EQ(logCount("ERROR,", Match::Prefix), 1u);
    }
    // A cell off the board is closed, never read past the cells.
    for (int index : {-1, 25, 1000}) {
        plat::state().platformLog.clear();
        EXPECT_FALSE(b.IsOpenIndex(index)) << index;
        EXPECT_EQ(logCount("ERROR,invalid index: " + std::to_string(index)), 1u);
    }
}

struct BingoRoad : ::testing::Test {
    eng::test::WorldTablesGame game;
    void SetUp() override { ASSERT_TRUE(game.ready()); }
    Bingo* bingo() const { return game.user()->GetBingo(); }
    void deliver(uint16_t id, const std::vector<uint8_t>& body) {
        NetworkConnector* net = GameManager::GetInstance()->GetNetworkConnector();
        DispatchMessage(net->GetGameTable(), id, body.data(), body.size(), nullptr, *net, nullptr);
    }
    // Twelve bytes: eight of board, two of number, two of line count. It is static so that the
    // plain BingoRows test can use it without building a world.
    static std::vector<uint8_t> drawBody(int64_t board, int16_t number, int16_t lines) {
        return rowkit::bytesOf(PacketBuilder(GameMessage::DrawRandomBingoRes).i64(board).i16(number).i16(lines));
    }
};

TEST_F(BingoRoad, TheLoginRecordAndEachDrawSetTheBoard) {
    ASSERT_NE(bingo(), nullptr);
    EXPECT_EQ(bingo()->GetBingoCount(), 0);
    // The board lies at byte 190 of the player record that opens the login body.
    std::vector<uint8_t> login(4607, 0);
    // Row 0 and cell 7 make one line. Bit 40 is no cell, but it shows that the value is carried
    // whole.
    const uint64_t board = uint64_t(cells({0, 1, 2, 3, 4, 7})) | (uint64_t(1) << 40);
    // Lowest byte first: 31 + 128 = 159 goes to byte 190, and bit 40 becomes a 1 in byte 195.
    for (int i = 0; i < 8; ++i) login[size_t(190 + i)] = uint8_t(board >> (8 * i));
    deliver(GameMessage::ConnectServerRes, login);
    EXPECT_EQ(bingo()->GetEventValue(), int64_t(board));
    EXPECT_EQ(bingo()->GetBingoCount(), 1);
    EXPECT_TRUE(bingo()->IsOpenIndex(7));

    deliver(GameMessage::DrawRandomBingoRes, drawBody(cells({0, 5, 10, 15, 20, 1}), 21, 1));
    EXPECT_EQ(bingo()->GetEventValue(), cells({0, 5, 10, 15, 20, 1}));
    EXPECT_TRUE(bingo()->IsBingoLine(1, 0));
    EXPECT_FALSE(bingo()->IsBingoLine(0, 0));
    EXPECT_FALSE(bingo()->IsOpenIndex(7));

    // A draw answer of another length leaves the board.
    std::vector<uint8_t> longer = drawBody(-1, 1, 12);
    // Thirteen bytes instead of twelve. Its board of -1 would complete twelve lines, so a count
    // still at 1 proves the body was not used.
    longer.push_back(0);
    deliver(GameMessage::DrawRandomBingoRes, longer);
    EXPECT_EQ(bingo()->GetBingoCount(), 1);
}

TEST(BingoRows, TheDrawAnswersEndTheWaitAndCloseTheConfirmation) {
    using namespace rowkit;
    struct Case {
        const char* what;
        uint16_t id;
        std::vector<uint8_t> body;
        // Bodies are spelled in hex, lowest byte first, so number 5 reads 0500. Bodies of the
        // wrong length still expect the unwait, but no panel is hidden.
        std::vector<std::string> calls;
        const char* line;
    } cases[] = {
        {"drawn", GameMessage::DrawRandomBingoRes, BingoRoad::drawBody(31, 5, 1),
         {"world 552 1f00000000000000" "0500" "0100", "controller 552 1f00000000000000" "0500" "0100", "unwait",
          "hide panel 0"},
         nullptr},
        {"drawn, one byte short", GameMessage::DrawRandomBingoRes, std::vector<uint8_t>(11), {"unwait"},
         "ERROR,invalid body, packetBodySize:12, receivedBodySize:11"},
        {"failed", GameMessage::DrawRandomBingoFail, code32(70000),
         {"unwait", "hide panel 0", "text error code 70000 0 0.85"}, "ERROR,errorCode:70000"},
        {"failed with a two-byte code", GameMessage::DrawRandomBingoFail, code16(7), {"unwait"},
         "ERROR,inalid body, packetBodySize:4, receivedBodySize:2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectArrival(c.id, c.body, c.calls, c.line ? c.line : "");
    }
}

}  // namespace
