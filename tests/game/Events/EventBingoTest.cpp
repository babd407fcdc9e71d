// The bingo board of a logged-in player holding event items and draws: the
// board, line marks, reward tiers and gauge drawn from the player's Bingo;
// the draw through the action confirmation (551, an empty body); the answer
// (552) turning the cell over and redrawing the board 0.2 s later, or not at
// all when the board is closed first.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/ConfirmActionPanel.h"
#include "Classes/Events/Bingo.h"
#include "Classes/Events/EventBingoPanel.h"
#include "Classes/Events/EventsOpeners.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Label.h"
#include "tests/game/Dialogs/DialogTexts.h"
#include "tests/game/Events/BingoTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace event_bingo_test {

using eng::test::WorldFixture;
using eng::test::WorldStage;
namespace bt = bingo_tables;

// Null when no bingo board is open, since dynamic_cast passes a null pointer through. Callers
// fetch it again after each reopen instead of keeping the pointer from an earlier opening.
EventBingoPanel* board() {
    return dynamic_cast<EventBingoPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::EventBingoPanel));
}

// Hiding first makes the next opening draw the board anew from the player's current Bingo, which a
// test may have changed with Load. It also serves for a first opening, when there is nothing to
// hide. A frame runs after each of the two steps so that it takes effect before the caller looks.
void reopen(WorldFixture& w) {
    PanelManager::GetInstance()->HidePanel(PanelType::EventBingoPanel);
    w.frame();
    ShowEventBingoPanel();
    w.frame();
}

// The board opened on a ready world with the bingo tables; null when
// either is missing.
EventBingoPanel* openedBoard(WorldFixture& w) {
    // The order matters: the tables are loaded only once the world is ready, and the board opens
    // only with both in place.
    if (!w.ready() || !bt::loadBingoTables()) return nullptr;
    reopen(w);
    return board();
}

TEST(BingoGauge, FollowsTheCompletedLines) {
    // Indexed by the number of completed lines, 0 to 12: five rows, five columns and two
    // diagonals. The steps are uneven (5 lines give 50, 6 give 55, 11 give 85, 12 give 100), so
    // each count is listed instead of calculated.
    const float want[] = {0, 10, 20, 30, 40, 50, 55, 63, 69, 73, 80, 85, 100};
    for (int count = 0; count <= 12; ++count) EXPECT_EQ(EventBingoPanel::GaugePercent(count), want[count]) << count;
    // A count outside 0 to 12 gives an empty gauge; 13 is not clamped to the full 100.
    for (int count : {-1, 13, 99}) EXPECT_EQ(EventBingoPanel::GaugePercent(count), 0) << count;
}

// One board and what it must show. Bit n of the value is cell n, counted row by row from 0 to 24,
// so cell = row * 5 + column. A column's mark is 5 plus its index: column 2 (cells 2, 7, 12, 17,
// 22) has mark 7.
struct BoardCase {
    const char* what;
    int64_t value;
    std::set<int> marks;       // rows 0-4, columns 5-9, diagonals 10-11
    std::set<int> noCircles;   // open cells whose circle a line hid
    float gauge;
    std::set<size_t> tiers;    // needing 1, 2, 3, 5 and 12 lines
    bool drawEnabled;
};

// Builds the board value from its open cells: cells({0, 1, 2, 3, 4}) is 31 and cells({7}) is 128.
// A cell named twice changes nothing, because the bits are OR-ed.
uint64_t cells(std::initializer_list<int> open) {
    uint64_t v = 0;
    // Widened before the shift, so the shift is done in 64 bits, the width of the board value.
    for (int c : open) v |= uint64_t(1) << c;
    return v;
}

// All cases share one player with 3 draws and 10 items, enough to draw. The disabled button in the
// last case therefore comes from the full board and not from a lack of either.
TEST(BingoBoard, ShowsTheCellsMarksTiersAndGaugeOfTheBoard) {
    WorldFixture w(bt::player(3, 10), WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    ASSERT_TRUE(bt::loadBingoTables());
    const BoardCase cases[] = {
        {"empty", 0, {}, {}, 0, {}, true},
        {"one cell", int64_t(cells({7})), {}, {}, 0, {}, true},
        {"the top row", int64_t(cells({0, 1, 2, 3, 4})), {0}, {0, 1, 2, 3, 4}, 10, {0}, true},
        {"the centre closes a row and a column", int64_t(cells({10, 11, 12, 13, 14, 2, 7, 17, 22})), {2, 7},
         {10, 11, 12, 13, 14, 2, 7, 17, 22}, 20, {0, 1}, true},
        {"both diagonals", int64_t(cells({0, 6, 12, 18, 24, 4, 8, 16, 20})), {10, 11}, {0, 6, 12, 18, 24, 4, 8, 16, 20},
         20, {0, 1}, true},
        {"all open", int64_t((uint64_t(1) << 25) - 1), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {}, 100,
         {0, 1, 2, 3, 4}, false},
    };
    for (const BoardCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Load changes only the player's Bingo; the reopen that follows is what brings the new
        // value onto the board.
        w.user()->GetBingo()->Load(c.value);
        reopen(w);
        EventBingoPanel* b = board();
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible());
        for (int cell = 0; cell < 25; ++cell) {
            const bool open = (uint64_t(c.value) >> cell) & 1;
            EXPECT_EQ(b->IsCellOpen(cell), open) << "cell " << cell;
            // On a full board no cell shows its circle. Its case leaves noCircles empty, so it is
            // told apart by name here.
            const bool allOpen = std::string(c.what) == "all open";
            if (open) {
                EXPECT_EQ(b->IsCircleShown(cell), !allOpen && !c.noCircles.count(cell)) << "circle " << cell;
            }
        }
        for (int line = 0; line < 12; ++line) EXPECT_EQ(b->IsLineMarkShown(line), c.marks.count(line) > 0) << line;
        EXPECT_EQ(b->GaugePercentShown(), c.gauge);
        // Tiers are counted from 0 and checked both ways: with two lines, tiers 0 and 1 must be
        // complete and the others must not.
        for (size_t t = 0; t < b->TierCount(); ++t) EXPECT_EQ(b->IsTierComplete(t), c.tiers.count(t) > 0) << t;
        EXPECT_EQ(b->IsDrawEnabled(), c.drawEnabled);
        EXPECT_EQ(b->Named<eng::Label>("itemCount")->text(), "10");
    }
}

// The time to the weekly reset is written once a whole second has gathered,
// and only the time: the other labels keep what the board last wrote.
TEST(BingoBoard, TheTimeLabelTicksBySecondsAndLeavesTheOtherLabels) {
    WorldFixture w(bt::player(3, 10), WorldStage::InWorld);
    EventBingoPanel* b = openedBoard(w);
    ASSERT_NE(b, nullptr) << w.error();
    auto* time = b->Named<eng::Label>("time");
    ASSERT_NE(time, nullptr);
    const std::string before = time->text();
    b->UpdateUi(0.25f);
    EXPECT_EQ(time->text(), before) << "a quarter second writes nothing";
    // Together with the earlier 0.25 this makes 1.25 seconds, past the whole second that triggers
    // a write.
    b->UpdateUi(1.0f);
    const int64_t left = World::GetInstance()->GetResetCountdown(World::RESET_WEEKLY);
    const std::string caption = TextManager::GetInstance()->GetTextData("TEXT_LEFT_TIME_REFRESH");
    EXPECT_EQ(time->text(), TextFormat::Format("%s : %s", caption, GameLogic::GetTimeInfo(left)));
    EXPECT_EQ(b->Named<eng::Label>("quota")->text(), "(3/5)");
    EXPECT_EQ(b->Named<eng::Label>("itemCount")->text(), "10");
    EXPECT_TRUE(b->IsDrawEnabled());
}

TEST(BingoBoard, TheDrawButtonNeedsDrawsAndItems) {
    struct Case {
        int16_t remaining;
        int32_t items;
        bool enabled;
        std::string quota;
    } cases[] = {{3, 10, true, "(3/5)"}, {0, 10, false, "(0/5)"}, {3, 1, false, "(3/5)"}, {3, 0, false, "(3/5)"}};
    // Each case needs its own world, because the draws and items are given to the player at login.
    // One item is too few for a draw and ten are enough.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.remaining) + " draws, " + std::to_string(c.items) + " items");
        WorldFixture w(bt::player(c.remaining, c.items), WorldStage::InWorld);
        ASSERT_TRUE(w.ready()) << w.error();
        ASSERT_TRUE(bt::loadBingoTables());
        reopen(w);
        EventBingoPanel* b = board();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->IsDrawEnabled(), c.enabled);
        EXPECT_EQ(b->Named<eng::Label>("quota")->text(), c.quota);
        EXPECT_EQ(b->Named<eng::Label>("itemCount")->text(), std::to_string(c.items));
        // A press that cannot draw opens no confirmation.
        b->draw();
        w.frame();
        // draw() was called directly, not by a tap, so this checks that the method itself refuses
        // when draws or items are lacking, whatever the button's state.
        EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel) != nullptr, c.enabled);
    }
}

// The cells' numbers and the tiers' line counts are in the name font of the
// text language, which is not the global one in Korean and Japanese.
TEST(BingoBoard, TheNumbersAndLineCountsAreInTheNameFont) {
    WorldFixture w(bt::player(3, 10), WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    ASSERT_TRUE(bt::loadBingoTables());
    eng::test::TextLanguage textLanguage;
    for (int8_t language : {TEXT_LANGUAGE_KOREAN, TEXT_LANGUAGE_JAPANESE, TEXT_LANGUAGE_ENGLISH}) {
        SCOPED_TRACE(int(language));
        TextManager* tm = TextManager::GetInstance();
        // Set before the reopen, so that the board is drawn under this language.
        textLanguage.Set(language);
        reopen(w);
        EventBingoPanel* b = board();
        ASSERT_NE(b, nullptr);
        // Finds the first label among a node's direct children, not deeper. A null node is treated
        // as childless and gives null, so a missing cell or tier fails the caller's assertion
        // instead of crashing.
        const auto labelIn = [](const eng::Node* n) -> const eng::Label* {
            for (const eng::Node* c : n ? n->children() : std::vector<eng::Node*>{})
                if (const auto* l = dynamic_cast<const eng::Label*>(c)) return l;
            return nullptr;
        };
        for (int cell = 0; cell < 25; ++cell) {
            const eng::Label* number = labelIn(b->Named("cell" + std::to_string(cell)));
            ASSERT_NE(number, nullptr) << cell;
            // Cells count from 0 but show numbers from 1: cell 0 reads "1" and cell 24 reads "25".
            EXPECT_EQ(number->text(), std::to_string(cell + 1));
            EXPECT_EQ(number->fontFile(), tm->GetNameFont()) << cell;
        }
        // Without this check a board with no tiers would pass the loop below untested.
        ASSERT_GT(b->TierCount(), 0u);
        for (size_t t = 0; t < b->TierCount(); ++t) {
            const eng::Label* lines = labelIn(b->Named("tier" + std::to_string(t)));
            ASSERT_NE(lines, nullptr) << t;
            EXPECT_EQ(lines->fontFile(), tm->GetNameFont()) << t;
            EXPECT_EQ(lines->fontSize(), language == TEXT_LANGUAGE_JAPANESE ? 27 : 30) << t;
        }
    }
}

// The whole draw: confirmation, the empty request, the answer's turnover
// and the redraw after its delay.
TEST(BingoBoard, ADrawConfirmedSendsTheRequestAndTheAnswerRedrawsTheBoard) {
    eng::test::WorldPlayer p = bt::player(3, 10);
    // The centre closes the third row: one line before, two after.
    p.afterLists = "expect 551 any\nsend 552 i64:" + std::to_string(cells({0, 1, 2, 3, 4, 10, 11, 12, 13, 14})) +
                   " i16:13 i16:2\n";
    // The peer's script is handed over here, so it must be complete by now. Its answer names
    // number 13, which is cell 12, and 2 lines.
    WorldFixture w(p, WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    ASSERT_TRUE(bt::loadBingoTables());
    // The same board as in the answer but without cell 12: the top row is complete and the third
    // row lacks only its centre.
    w.user()->GetBingo()->Load(int64_t(cells({0, 1, 2, 3, 4, 10, 11, 13, 14})));
    reopen(w);
    EventBingoPanel* b = board();
    ASSERT_NE(b, nullptr);
    // Marks the end of the login traffic, so that only later requests are examined.
    const size_t before = w.sent("game").size();
    ASSERT_TRUE(w.h().tap(b->Named("draw")));
    w.frame();
    EXPECT_EQ(b->CountBeforeDraw(), 1);
    auto* confirm = dynamic_cast<ConfirmActionPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel));
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), confirm, "confirm")));
    // Mark 2 belongs to the third row, which was incomplete until the answer, so its appearance
    // shows that the redraw has run. The checks on cells and gauge below depend on this wait.
    ASSERT_TRUE(w.until([&] { return b->IsLineMarkShown(2); })) << "the peer waits at " << w.peer().where();
    const std::vector<std::string> sent = eng::test::SentRequests(w, "game", before);
    std::vector<std::string> draws;
    for (const std::string& r : sent)
        if (r.rfind("551", 0) == 0) draws.push_back(r);
    // A request is recorded as its id, a space and its body, so an empty body leaves "551 ".
    // Comparing the whole list also catches a second draw.
    EXPECT_EQ(draws, std::vector<std::string>{"551 "}) << "one draw, its body empty";
    EXPECT_TRUE(b->IsCellOpen(12));
    EXPECT_FALSE(b->IsCircleShown(12));
    EXPECT_EQ(b->GaugePercentShown(), 20);
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel), nullptr) << "the dialog closed";
}

// The answer's body: the board value, the drawn number, the count after.
std::vector<uint8_t> drawAnswer(int64_t value, int16_t number, int16_t count) {
    // 8 + 2 + 2 bytes, each value with its low byte first: number 6 is stored as 06 00.
    std::vector<uint8_t> body(12);
    for (int i = 0; i < 8; ++i) body[size_t(i)] = uint8_t(uint64_t(value) >> (8 * i));
    body[8] = uint8_t(number);
    body[9] = uint8_t(uint16_t(number) >> 8);
    body[10] = uint8_t(count);
    body[11] = uint8_t(uint16_t(count) >> 8);
    return body;
}

// Hands the answer straight to the panels, bypassing the world, so the player's Bingo must be
// loaded by the test beforehand. The body has to outlive the call.
void hear(const std::vector<uint8_t>& body) {
    const PacketBase p(GameMessage::DrawRandomBingoRes, body.data(), body.size());
    PanelManager::GetInstance()->ProcessPacket(&p);
}

TEST(BingoBoard, TheAnswerRedrawsAfterItsDelayUnlessTheBoardClosesFirst) {
    WorldFixture w(bt::player(3, 10), WorldStage::InWorld);
    EventBingoPanel* b = openedBoard(w);
    ASSERT_NE(b, nullptr) << w.error();
    const int64_t value = int64_t(cells({5}));
    // Loaded while the board is already open, so the board still shows cell 5 closed until the
    // answer's refresh.
    w.user()->GetBingo()->Load(value);
    hear(drawAnswer(value, 6, 0));
    EXPECT_FALSE(b->IsCellOpen(5)) << "not before the delay";
    w.h().advance(0.3f);
    EXPECT_TRUE(b->IsCellOpen(5));
    EXPECT_EQ(b->Named("celebration"), nullptr) << "no line: no celebration";

    // Closed within the delay: the refresh is dropped with the board, and
    // the next opening shows the new board.
    w.user()->GetBingo()->Load(int64_t(cells({5, 6})));
    hear(drawAnswer(int64_t(cells({5, 6})), 7, 0));
    PanelManager::GetInstance()->HidePanel(PanelType::EventBingoPanel);
    // Runs past the 0.2 s delay with the board gone; the pending refresh must neither fail nor
    // bring the board back.
    w.h().advance(0.3f);
    EXPECT_EQ(board(), nullptr);
    ShowEventBingoPanel();
    w.frame();
    ASSERT_NE(board(), nullptr);
    EXPECT_TRUE(board()->IsCellOpen(6));

    // A short or out-of-range answer is logged; the board stays.
    const uint8_t shortBody[4] = {};
    const PacketBase shortAnswer(GameMessage::DrawRandomBingoRes, shortBody, sizeof shortBody);
    PanelManager::GetInstance()->ProcessPacket(&shortAnswer);
    // The logged length is 8 for a body of 4 bytes, so it counts four bytes more than the body.
    EXPECT_TRUE(eng::test::logged("ERROR,short bingo draw answer, length:8", eng::test::Match::Part));
    // This body has its full length, so it reaches the number check; 26 is one past the last
    // cell's number, 25.
    hear(drawAnswer(int64_t(cells({5, 6})), 26, 0));
    EXPECT_TRUE(eng::test::logged("ERROR,invalid bingo number, number:26", eng::test::Match::Part));
}

}  // namespace event_bingo_test
