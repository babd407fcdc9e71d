// The attendance boards of a logged-in player: the daily and newbie boards'
// ticks on the virtual clock, opened by the lobby's answer and from the
// option panel or menu; the mini popup on its notices; the week board; and
// the lobby road: arriving asks for attendance (298) and the answer (299)
// opens the daily board and then the newbie board.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Events/AttendancePanel.h"
#include "Classes/Events/EventsOpeners.h"
#include "Classes/Events/MiniAttendancePanel.h"
#include "Classes/Events/NewbieAttendancePanel.h"
#include "Classes/Panels/PanelManager.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Events/AttendanceTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelTest.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace attendance_test {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;
using eng::test::TextLanguage;
using Cells = std::set<size_t>;
namespace at = attendance_tables;

// For the boards that tell their checks themselves, the mini popup and the week board. The daily
// and newbie boards take the overloads below, which win over a template. A null board gives the
// empty set, the same as a board without checks, so the tests check the pointer first.
template <class P>
Cells checked(const P* board) {
    Cells out;
    for (size_t i = 0; board && i < board->CellCount(); ++i)
        if (board->IsChecked(i)) out.insert(i);
    return out;
}

// The daily and the newbie boards' check marks by their rows' names
// ("cell0Check" on, "day1Check" on), up to the first cell not built.
std::vector<const eng::Node*> marksNamed(const PanelBase* board, const std::string& prefix, int first) {
    // The number of marks found so far gives the next name to ask for: with prefix "day", first 1
    // and two marks found, the next is "day3Check". The cells must therefore be numbered without a
    // gap. A null board gives an empty list.
    std::vector<const eng::Node*> out;
    const auto mark = [&] { return board->Named(prefix + std::to_string(first + int(out.size())) + "Check"); };
    while (const eng::Node* m = board ? mark() : nullptr) out.push_back(m);
    return out;
}
std::vector<const eng::Node*> checkMarks(const AttendancePanel* board) { return marksNamed(board, "cell", 0); }
std::vector<const eng::Node*> checkMarks(const NewbieAttendancePanel* board) { return marksNamed(board, "day", 1); }

// Turns marks into their places in the list, counted from 0 for either board, so the newbie
// board's "day1Check" is 0 as "cell0Check" is on the daily one. A mark that is built but hidden is
// left out.
Cells shownOf(const std::vector<const eng::Node*>& marks) {
    Cells out;
    for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i]->isVisible()) out.insert(i);
    return out;
}
Cells checked(const AttendancePanel* board) { return shownOf(checkMarks(board)); }
Cells checked(const NewbieAttendancePanel* board) { return shownOf(checkMarks(board)); }

// The first n cells as a set: upTo(3) is {0, 1, 2} and upTo(0) is empty.
Cells upTo(size_t n) {
    Cells out;
    for (size_t i = 0; i < n; ++i) out.insert(i);
    return out;
}

// Null for an empty slot and also for a panel of another class, so a null check on the result
// covers both.
template <class P>
P* slot(PanelType t) {
    return dynamic_cast<P*>(PanelManager::GetInstance()->GetPanel(t));
}

// One opening of a board: the day the player has reached, the road it is opened by, the rows in
// the table, and the checked cells right after the first frame and again once the delay has
// passed. Days count from 1, cells from 0.
struct TickCase {
    int32_t day;
    bool fromButton;
    int rows;
    Cells atOnce;
    Cells afterDelay;
};

TEST(AttendanceBoard, TicksTheEarlierDaysAtOnceAndTodayAfterItsDelay) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    // From the lobby the earlier days are ticked at once and today follows: day 3 has cells 0 and
    // 1, then 2 as well. From the option panel today is ticked with the others, so day 8 has all
    // eight at once. Day 21 on a table of 20 would need cell 20, which does not exist, so there is
    // nothing left to tick later.
    const TickCase cases[] = {
        {1, false, 28, {}, {0}},
        {3, false, 28, {0, 1}, {0, 1, 2}},
        {8, true, 28, upTo(8), upTo(8)},  // the second row's first cell too
        {0, false, 28, {}, {}},
        {21, false, 20, upTo(20), upTo(20)},  // no today cell past the built ones
        {28, true, 28, upTo(28), upTo(28)},
    };
    // The cases share one world and so one table; this remembers its size. The table is filled at
    // the first case, again for the 20 rows, and once more when the last case goes back to 28.
    int rowsAdded = 0;
    for (const TickCase& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day) + (c.fromButton ? " from the option panel" : " from the lobby"));
        // A table of the case's size: the rows are added once, in order.
        if (c.rows != rowsAdded) {
            // Loading adds to what is there, so the old rows are cleared first; otherwise the case
            // with 20 rows would find them behind the 28.
            GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_ATTENDANCE);
            at::addBasicRows(c.rows);
            rowsAdded = c.rows;
        }
        // The days go in before the board is opened, because the ticks are worked out from them
        // when it is shown.
        at::setDays(c.day, 0);
        ShowAttendance(c.fromButton);
        w.frame();
        auto* board = slot<AttendancePanel>(PanelType::AttendancePanel);
        ASSERT_NE(board, nullptr);
        EXPECT_TRUE(board->isVisible());
        EXPECT_EQ(checkMarks(board).size(), size_t(c.rows));
        // Read after a single frame and before the clock is moved on, while today's tick is still
        // waiting.
        EXPECT_EQ(checked(board), c.atOnce);
        // Moves the virtual clock past the delay of today's tick; a longer delay in the board
        // would need a longer step here.
        w.h().advance(0.6f);
        EXPECT_EQ(checked(board), c.afterDelay);
        // Showing again runs the ticks again to the same end.
        ShowAttendance(c.fromButton);
        w.h().advance(0.6f);
        EXPECT_EQ(checked(board), c.afterDelay);
        // Ends the board through its slot, so the next case builds one with its own number of
        // cells.
        PanelManager::GetInstance()->HidePanel(PanelType::AttendancePanel);
        w.frame();
    }
}

TEST(AttendanceBoard, StopsBuildingAtARowWithoutARewardItShows) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    at::addBasicRows(3);
    // Gold alone is not shown on this board.
    eng::test::AddTableRows(&CommonData::LoadAttendance,
                            eng::test::OneRecord({{"attendance_type", "ATTENDANCE_BASIC"}, {"data_id", "4"}, {"gold", "500"}}));
    // Two good rows follow the one that cannot be shown. The board still has three cells, so it
    // ends at the bad row instead of skipping it.
    at::addBasicRows(2);
    at::setDays(2, 0);
    ShowAttendance(true);
    w.frame();
    auto* board = slot<AttendancePanel>(PanelType::AttendancePanel);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(checkMarks(board).size(), 3u);
    // The index in the log counts from 0: the fourth row, with data_id 4, is reported as 3.
    EXPECT_TRUE(eng::test::logged("ERROR,invalid attendance reward, dataIndex:3", eng::test::Match::Part));
    EXPECT_EQ(board->Named<eng::Label>("cell0Amount")->text(), "x 1");
}

// The close button stands aside where the texts run long; the Japanese title
// and close text sit a little off their middles.
TEST(AttendanceBoard, PlacesItsCloseButtonAndTextsByTheTextLanguage) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    at::addBasicRows(7);
    at::setDays(1, 0);
    TextLanguage language;
    // The places are shares of a size and not pixels: the button's and the title's of their
    // parents, the close text's of the button it lies on.
    const struct {
        int8_t language;
        float closeX, titleY, closeTextX;
    } cases[] = {
        {TEXT_LANGUAGE_ENGLISH, 0.85f, 0.5f, 0.49f},
        {TEXT_LANGUAGE_THAI, 0.85f, 0.5f, 0.49f},
        {TEXT_LANGUAGE_KOREAN, 0.5f, 0.5f, 0.49f},
        {TEXT_LANGUAGE_JAPANESE, 0.5f, 0.51f, 0.51f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.language));
        // The language is set before the board is opened, and the board of the case before has
        // been closed, so each one is laid out under its own language.
        language.Set(c.language);
        ShowAttendance(true);
        w.frame();
        auto* board = slot<AttendancePanel>(PanelType::AttendancePanel);
        ASSERT_NE(board, nullptr);
        const eng::Node* close = board->Named("close");
        const eng::Node* title = board->Named("title");
        ASSERT_NE(close, nullptr);
        ASSERT_NE(title, nullptr);
        // The close text has no name to ask for and is taken as the button's first child, so the
        // list must not be empty.
        ASSERT_FALSE(close->children().empty());
        const eng::Node* closeText = close->children()[0];
        EXPECT_FLOAT_EQ(close->position().x, c.closeX * close->parent()->contentSize().width);
        EXPECT_FLOAT_EQ(close->position().y, 0.11f * close->parent()->contentSize().height);
        EXPECT_FLOAT_EQ(title->position().y, c.titleY * title->parent()->contentSize().height);
        EXPECT_FLOAT_EQ(closeText->position().x, c.closeTextX * close->contentSize().width);
        PanelManager::GetInstance()->HidePanel(PanelType::AttendancePanel);
        w.frame();
    }
}

// Both boards show a day's reward by its icon at the icon's scale, in the
// middle of the cell but for the energy stone, which stands a little higher;
// on the daily board any row with energy raises its icon.
TEST(AttendanceBoards, ShowEachRewardsIconAtItsScaleAndPlace) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    // Both boards get the same three days: rubies alone, energy alone, and both together. On the
    // daily board the third shows how the two mix: the picture is the ruby at full scale, but the
    // energy still lifts it to 0.55 of the height.
    for (const char* type : {"ATTENDANCE_BASIC", "ATTENDANCE_NEWBIE"}) {
        fixtures::XmlTable t;
        t.record({{"attendance_type", type}, {"data_id", "1"}, {"diamond", "5"}});
        t.record({{"attendance_type", type}, {"data_id", "2"}, {"energy", "3"}});
        t.record({{"attendance_type", type}, {"data_id", "3"}, {"diamond", "2"}, {"energy", "4"}});
        eng::test::AddTableRows(&CommonData::LoadAttendance, t);
    }
    // Both days must be at least 1 here, since the newbie board closes itself on day 0.
    at::setDays(1, 1);
    ShowAttendance(true);
    ShowNewbieAttendance(true);
    w.frame();
    const struct {
        PanelType board;
        const char* icon;
        const char* picture;
        float scale, y;
    } cases[] = {
        {PanelType::AttendancePanel, "cell0Icon", "ingame_ruby.png", 1, 0.5f},
        {PanelType::AttendancePanel, "cell1Icon", "dimension_stone.png", 0.65f, 0.55f},
        {PanelType::AttendancePanel, "cell2Icon", "ingame_ruby.png", 1, 0.55f},
        {PanelType::NewbieAttendancePanel, "day1Icon", "ingame_ruby.png", 1, 0.5f},
        {PanelType::NewbieAttendancePanel, "day2Icon", "dimension_stone.png", 0.65f, 0.55f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        const PanelBase* board = PanelManager::GetInstance()->GetPanel(c.board);
        ASSERT_NE(board, nullptr);
        const auto* icon = board->Named<eng::Sprite>(c.icon);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->frameName(), c.picture);
        EXPECT_FLOAT_EQ(icon->scale(), c.scale);
        // The height is checked as a share of the icon's parent, so it holds for the cells of
        // either board, whatever their size.
        EXPECT_FLOAT_EQ(icon->position().y, c.y * icon->parent()->contentSize().height);
    }
    const auto* daily = slot<AttendancePanel>(PanelType::AttendancePanel);
    // The amount belongs to the reward shown: the second day gives three of the energy and reads
    // "x 3".
    EXPECT_EQ(daily->Named<eng::Label>("cell1Amount")->text(), "x 3");
}

TEST(NewbieAttendanceBoard, MarksTheDaysOrClosesOnDayZero) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    at::addNewbieRows(7);
    // Day 3 from the lobby ticks cells 0 and 1 and then 2, but from the menu all three at once.
    // Day 9 is past the board, so its seven cells are ticked with nothing left for later. Day 253
    // is kept in a signed byte as 253 - 256 = -3 and ticks nothing, yet the board stays open,
    // unlike on day 0.
    const TickCase cases[] = {
        {3, false, 7, {0, 1}, {0, 1, 2}},
        {3, true, 7, {0, 1, 2}, {0, 1, 2}},
        {1, false, 7, {}, {0}},
        {9, false, 7, upTo(7), upTo(7)},  // past the seventh: no today cell
        {253, false, 7, {}, {}},          // the low byte, -3: no cell
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day));
        // Only the newbie day varies; the daily one stays at 1 and has no part in this board.
        at::setDays(1, c.day);
        ShowNewbieAttendance(c.fromButton);
        w.frame();
        auto* board = slot<NewbieAttendancePanel>(PanelType::NewbieAttendancePanel);
        ASSERT_NE(board, nullptr);
        EXPECT_TRUE(board->isVisible());
        EXPECT_EQ(checkMarks(board).size(), 7u);
        EXPECT_EQ(checked(board), c.atOnce);
        w.h().advance(0.6f);
        EXPECT_EQ(checked(board), c.afterDelay);
        PanelManager::GetInstance()->HidePanel(PanelType::NewbieAttendancePanel);
        w.frame();
    }
    // Day 0 from either road: closed at once, never shown.
    for (bool fromMenu : {false, true}) {
        // A board is opened on day 3 first, so that day 0 meets a filled slot. The opening on day
        // 0 then has to empty it, and not merely refrain from making a new board.
        at::setDays(1, 3);
        ShowNewbieAttendance(fromMenu);
        at::setDays(1, 0);
        ShowNewbieAttendance(fromMenu);
        w.frame();
        w.frame();
        EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::NewbieAttendancePanel), nullptr) << fromMenu;
    }
}

// The seventh day's reward line takes its size from the text language.
TEST(NewbieAttendanceBoard, TheSeventhRewardIsSizedByTheTextLanguage) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    at::addNewbieRows(7);
    // Any day that keeps the board open would do, as only the text sizes are looked at.
    at::setDays(1, 2);
    TextLanguage language;
    const struct {
        int8_t language;
        float size;
    } cases[] = {{TEXT_LANGUAGE_JAPANESE, 23}, {TEXT_LANGUAGE_KOREAN, 28}, {TEXT_LANGUAGE_ENGLISH, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.language));
        language.Set(c.language);
        ShowNewbieAttendance(true);
        w.frame();
        auto* board = slot<NewbieAttendancePanel>(PanelType::NewbieAttendancePanel);
        ASSERT_NE(board, nullptr);
        ASSERT_NE(board->Named<eng::Label>("day7Reward"), nullptr);
        EXPECT_EQ(board->Named<eng::Label>("day7Reward")->fontSize(), c.size);
        // The sixth day is checked beside the seventh to show that the language changes the large
        // last cell only; the size here is 20 in all three languages.
        EXPECT_EQ(board->Named<eng::Label>("day6Reward")->fontSize(), 20);
        PanelManager::GetInstance()->HidePanel(PanelType::NewbieAttendancePanel);
        w.frame();
    }
}

TEST(NewbieAttendanceBoard, StopsTheDaysAtAMissingRowOrReward) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    // With five rows, the sixth day is the first one without data. The log counts from 0 and names
    // it 5, and the seventh cell is not reached.
    at::addNewbieRows(5);
    at::setDays(1, 2);
    ShowNewbieAttendance(true);
    w.frame();
    auto* board = slot<NewbieAttendancePanel>(PanelType::NewbieAttendancePanel);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(checkMarks(board).size(), 5u);
    EXPECT_TRUE(eng::test::logged("ERROR,invalid newbie attendance data, dataIndex:5", eng::test::Match::Part));
    EXPECT_EQ(board->Named("day7"), nullptr) << "no large seventh cell";
    // The first newbie row gives one gold, and this board puts the reward's name before the
    // amount, where the daily board writes just "x 1".
    EXPECT_EQ(board->Named<eng::Label>("day1Reward")->text(), "Gold x1");
    PanelManager::GetInstance()->HidePanel(PanelType::NewbieAttendancePanel);
    w.frame();

    // A grocery the tables lack stops the days as an empty row does.
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_ATTENDANCE);
    // Days 1 and 2 are good and the third names a grocery the tables do not have. The row itself
    // exists this time, so the log speaks of an invalid reward at index 2 and two cells remain.
    at::addNewbieRows(2);
    eng::test::AddTableRows(&CommonData::LoadAttendance,
                            eng::test::OneRecord({{"attendance_type", "ATTENDANCE_NEWBIE"}, {"data_id", "3"},
                                                  {"grocery_id", "31999"}, {"grocery_count", "4"}}));
    ShowNewbieAttendance(true);
    w.frame();
    board = slot<NewbieAttendancePanel>(PanelType::NewbieAttendancePanel);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(checkMarks(board).size(), 2u);
    EXPECT_TRUE(eng::test::logged("ERROR,invalid attendance reward, dataIndex:2", eng::test::Match::Part));
}

// Each board's close button ends it through its slot.
TEST(AttendanceBoards, TheirCloseButtonsCloseThem) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    at::addBasicRows(7);
    at::addNewbieRows(7);
    // The newbie day has to be 1 or more, or that board would be gone before its button could be
    // tapped.
    at::setDays(1, 1);
    // The openers are plain function pointers, so these lambdas cannot capture anything. The week
    // board has to be made before it can be shown and therefore needs two calls.
    const struct {
        PanelType slot;
        void (*show)();
    } cases[] = {
        {PanelType::AttendancePanel, [] { ShowAttendance(true); }},
        {PanelType::NewbieAttendancePanel, [] { ShowNewbieAttendance(true); }},
        {PanelType::MiniAttendanceWeekPanel, [] {
             InitMiniAttendanceWeek();
             ShowMiniAttendanceWeek();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.slot));
        c.show();
        w.frame();
        const PanelBase* board = PanelManager::GetInstance()->GetPanel(c.slot);
        ASSERT_NE(board, nullptr);
        ASSERT_TRUE(board->isVisible());
        ASSERT_TRUE(w.h().tap(board->Named("close")));
        w.frame();
        // The slot itself has to be empty; a board that was only hidden would still be found in
        // it.
        EXPECT_EQ(PanelManager::GetInstance()->GetPanel(c.slot), nullptr);
    }
}

using attendance_tables::addMiniRows;
void notice(int8_t day) { attendance_tables::miniNotice(day); }

TEST(MiniAttendancePopup, ShowsOnANoticeInTheLobbyAfterTheRegionSelection) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    // Leaving out day 4 must not break the popup. Its cell is still built, and day 9 checks it
    // with the others; the gap shows up only as the log line looked for further down.
    addMiniRows("DUEL_GROUP_BEGINNER", 5, 4);  // day 4's row missing
    addMiniRows("DUEL_GROUP_ADVANCED", 5);
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    const bool selected = stored->IsTutorialDone(MiniAttendancePanel::kRegionSelectionTutorial);
    // The stored data may already have the region selection done. The part about the hidden popup
    // can run only while it is not, and it stores the tutorial at its end so that the cases below
    // may show the popup.
    if (!selected) {
        notice(3);
        auto* popup = slot<MiniAttendancePanel>(PanelType::MiniAttendancePanel);
        ASSERT_NE(popup, nullptr) << "made on the notice";
        EXPECT_FALSE(popup->isVisible()) << "not before the region selection";
        stored->SaveTutorial(MiniAttendancePanel::kRegionSelectionTutorial);
    }
    // Day 3 checks the first three cells, and day 9 is cut to the five there are. A day of 0 or
    // less still makes the popup but leaves it hidden and logs the day it was given.
    struct Case {
        int8_t day;
        bool shown;
        Cells checks;
    } cases[] = {
        {3, true, {0, 1, 2}},
        {9, true, upTo(5)},  // held to the five cells
        {0, false, {}},
        {-2, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.day));
        notice(c.day);
        w.frame();
        auto* popup = slot<MiniAttendancePanel>(PanelType::MiniAttendancePanel);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(checked(popup), c.checks);
        } else {
            EXPECT_TRUE(eng::test::logged("ERROR,invalid day, day: " + std::to_string(c.day), eng::test::Match::Part));
        }
        // Emptying the slot makes the next notice build its own popup, so no checks are carried
        // over from the day before.
        PanelManager::GetInstance()->HidePanel(PanelType::MiniAttendancePanel);
        w.frame();
    }
    EXPECT_TRUE(eng::test::logged("ERROR,mini attendance data is null, day:4", eng::test::Match::Part));
    // The packet is given the length 0; the one byte is there only because an array needs an
    // element. The log then reports 4, so the length it counts is more than the body.
    const uint8_t empty[1] = {0};
    const PacketBase shortNotice(GameMessage::MiniAttendanceRewardNotify, empty, 0);
    PanelManager::GetInstance()->ProcessPacket(&shortNotice);
    EXPECT_TRUE(eng::test::logged("ERROR,short mini attendance notice, length:4", eng::test::Match::Part));
}

TEST(WeekAttendanceBoard, ChecksTheAttendedDaysHeldToItsSevenCells) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    // Makes the board in its slot without showing it, which gives the test a board to set a count
    // on before the first showing.
    InitMiniAttendanceWeek();
    auto* board = slot<MiniAttendanceWeekPanel>(PanelType::MiniAttendanceWeekPanel);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->CellCount(), 7u);
    EXPECT_FALSE(board->isVisible());
    // A count of 12 is held to the seven cells. The counts only rise, because the same board is
    // used throughout and is not closed between them.
    const std::pair<int8_t, Cells> cases[] = {{0, {}}, {3, {0, 1, 2}}, {12, upTo(7)}};
    for (const auto& [count, checks] : cases) {
        board->SetAttendedCount(count);
        ShowMiniAttendanceWeek();
        EXPECT_TRUE(board->isVisible());
        EXPECT_EQ(checked(board), checks) << int(count);
    }
}

// The lobby road: the region selection done, arriving asks for attendance
// and the answer opens the daily board, then the newbie board over it.
TEST(AttendanceRoad, TheLobbysAnswerOpensTheDailyThenTheNewbieBoard) {
    WorldPlayer p = WorldPlayer::Default();
    // The script waits for the attendance request, whatever its body, and answers with the daily
    // day 4 and the newbie day 2, in the order setDays() writes them too.
    p.afterLists = "expect 298 any\nsend 299 i32:4 i32:2\n";
    eng::test::WorldOptions options;
    // All this has to stand before the player enters the world: arriving sends the request at
    // once, but only with the region selection done, and the answer opens the boards from these
    // rows.
    options.beforeWorld = [](eng::test::Headless&) {
        GameManager::GetInstance()->GetStoredData()->SaveTutorial(MiniAttendancePanel::kRegionSelectionTutorial);
        at::addBasicRows(28);
        at::addNewbieRows(7);
    };
    WorldFixture w(p, WorldStage::InWorld, options);
    ASSERT_TRUE(w.ready()) << w.error();
    // The newbie board is the last to open, so once it is there the daily one must be there as
    // well.
    ASSERT_TRUE(w.until([] { return slot<NewbieAttendancePanel>(PanelType::NewbieAttendancePanel) != nullptr; }))
        << "the peer waits at " << w.peer().where();
    auto* daily = slot<AttendancePanel>(PanelType::AttendancePanel);
    auto* newbie = slot<NewbieAttendancePanel>(PanelType::NewbieAttendancePanel);
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(daily->isVisible());
    EXPECT_TRUE(newbie->isVisible());
    EXPECT_GT(newbie->localZOrder(), daily->localZOrder()) << "the newbie board opens over the daily one";
    // The ticks of the lobby's road (their clock is tested above).
    w.h().advance(0.6f);
    // From the lobby today's cell comes late, so the clock is moved on first; then day 4 has cells
    // 0 to 3 and day 2 has cells 0 and 1.
    EXPECT_EQ(checked(daily), upTo(4));
    EXPECT_EQ(checked(newbie), upTo(2));
    // Counts over all requests sent to the game server. "298 " with nothing after the space is the
    // request without a body, so a second one, or one with a body, makes the count differ from 1.
    int asked = 0;
    for (const std::string& r : eng::test::SentRequests(w, "game"))
        if (r == "298 ") ++asked;
    EXPECT_EQ(asked, 1) << "one empty attendance request";
}

}  // namespace attendance_test
