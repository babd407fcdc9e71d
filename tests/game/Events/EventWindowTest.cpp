// The event window's tabs (the daily rotation with its bonus, fever and stamp
// texts, the weekly rotation, the countdowns), the event picture's info file
// and end-day rule at TZ=UTC, its downloads answered by hand, and the popup,
// on the world scene of a logged-in player.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Events/EventImage.h"
#include "Classes/Events/EventImagePanel.h"
#include "Classes/Events/EventTabPanel.h"
#include "Classes/Events/EventsOpeners.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/ScarecrowFeverTables.h"
#include "framework/Base/Clock.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"
#include "platform/app/Platform.h"
#include "platform/engine/FileUtilities.h"
#include "platform/engine/HttpClient.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Events/EventWindowTables.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldFixture.h"

namespace event_window_test {

using eng::test::logCount;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;

// A file that cannot be opened reads as an empty string, so the tests ask exists() as well where a
// missing file and an empty one must be told apart.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
// Truncates what was there. The stream closes at the end of the function, so the bytes are in the
// file before the caller goes on.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}
std::string logoPng() { return fileText(eng::test::engineFixtures() + "logo.png"); }
bool exists(const std::string& path) { return eng::FileUtilities::get().exists(path); }

// --- pure rules ---

TEST(EventRotation, DaysRunFromTodaysScheduleAndWeeksFromThisWeeksRanking) {
    // Schedule ids run from 1 to 7 and wrap to 1, not 0: from schedule 5 the day at n = 3 would be
    // 8 and is 1.
    struct Case {
        int16_t current;
        std::vector<int16_t> days;
    } cases[] = {{5, {5, 6, 7, 1, 2, 3, 4}}, {7, {7, 1, 2, 3, 4, 5, 6}}, {1, {1, 2, 3, 4, 5, 6, 7}}};
    for (const Case& c : cases) {
        std::vector<int16_t> got;
        for (int n = 0; n < EventDailyPanel::kDayCount; ++n) got.push_back(EventDailyPanel::ScheduleOfDay(c.current, n));
        EXPECT_EQ(got, c.days) << c.current;
    }
    // Four rankings from the third: 3, 4, 1, 2; three from the third: 3, 1, 2.
    struct Week {
        int count, current;
        std::vector<int> ids;
    } weeks[] = {{4, 3, {3, 4, 1, 2}}, {3, 3, {3, 1, 2}}, {1, 1, {1}}};
    for (const Week& w : weeks) {
        // The current ranking is the first entry and each next one is asked from the last, so a
        // count of 4 takes three calls and a count of 1 takes none.
        std::vector<int> got{w.current};
        while (int(got.size()) < w.count) got.push_back(EventWeeklyPanel::NextRanking(got.back(), w.count));
        EXPECT_EQ(got, w.ids) << w.count << " from " << w.current;
    }
}

TEST(EventFever, TheTextNamesThePlaceTheKindsAndTheLastKindsAmountInSinglePrecision) {
    // Stands in for the text table. An alias becomes its last word in angle brackets, so
    // TEXT_CONSUME_AMOUNT gives <AMOUNT> and the expected strings show which alias was used and
    // where. Two aliases need real text: the format the hunting amount is printed with and the
    // word after a discount.
    auto text = [](const char* alias) -> std::string {
        const std::string a = alias;
        if (a == "VIP_DESC_DAILY_HUNT_RIGHT") return "x%.1f";
        if (a == "COMMON_REDUCE_BUTTON") return "off";
        return "<" + a.substr(a.rfind('_') + 1) + ">";
    };
    // The ratios come in the order in which the text names the kinds. That order matters, because
    // the last positive one decides the amount and whether it reads as a multiplier or a
    // percentage.
    auto fever = [](int type, float gold, float item, float scroll, float exp, float grocery, float craftGold) {
        FeverData f;
        f.gameType = type;
        f.goldRatio = gold;
        f.itemRatio = item;
        f.enhanceScrollRatio = scroll;
        f.expRatio = exp;
        f.craftGroceryRatio = grocery;
        f.craftGoldRatio = craftGold;
        return f;
    };
    // The text is place, kinds and amount with a space between, and the spaces stay when a part is
    // empty: type 4 has no place, so its text starts with a space, and a fever with nothing
    // positive ends in two. With gold 1 and crafting gold 0.55 both kinds are named <GOLD>, and
    // the amount is the crafting one, 55% off.
    struct Case {
        const char* what;
        FeverData f;
        const char* text;
    } cases[] = {
        {"two hunting kinds, the item ratio decides", fever(2, 1.5f, 2.5f, 0, 0, 0, 0),
         "<TRAINING> <GOLD> & <ITEM> <AMOUNT> x2.5"},
        {"crafting gold", fever(1, 0, 0, 0, 0, 0, 0.2f), "<DETAIL> <GOLD> <AMOUNT> 20% off"},
        // 0.29f x 100 is 29 in single precision (28.999... in double).
        {"crafting materials", fever(1, 0, 0, 0, 0, 0.29f, 0), "<DETAIL> <GROCERY> <AMOUNT> 29% off"},
        {"a field fever has no place; 1.25 rounds to even", fever(4, 0, 0, 0, 1.25f, 0, 0), " <EXP> <AMOUNT> x1.2"},
        {"regions, enhance scrolls", fever(7, 0, 0, 3, 0, 0, 0), "<REGION> <SCROLL> <AMOUNT> x3.0"},
        {"a hunting kind then a crafting one", fever(1, 1, 0, 0, 0, 0, 0.55f), "<DETAIL> <GOLD> & <GOLD> <AMOUNT> 55% off"},
        {"nothing positive", fever(2, 0, -1, 0, 0, 0, 0), "<TRAINING>  "},
    };
    for (const Case& c : cases) EXPECT_EQ(EventDailyPanel::FeverText(c.f, text), c.text) << c.what;
}

// Numbers read as atoi reads them: no digits give 0, and a date part the
// text leaves out reads 0.
TEST(EventInfo, TheVersionAndTheLastDayAreReadOnlyWhenTheirCommasAreThere) {
    using I = EventImage::Info;
    // The first comma ends the version and the second ends the date; what follows is ignored, be
    // it a line break or more fields. "7,2017.6.30" has one comma, so its version counts and its
    // date does not. A date may have one to three parts or be empty, but a fourth part makes the
    // whole text malformed. A version too large for 32 bits stops at INT32_MAX.
    struct Case {
        const char* text;
        I::Status status;
        int32_t version, year, month, day;
    } cases[] = {
        {"7,2017.6.30,", I::kGood, 7, 2017, 6, 30},
        {"7,2017.6.30,\r\n \t", I::kGood, 7, 2017, 6, 30},
        {"  +12,2020.02.29,extra,fields,", I::kGood, 12, 2020, 2, 29},
        {"7,2017.6.30", I::kNoDate, 7, 0, 0, 0},
        {"-3,", I::kNoDate, -3, 0, 0, 0},
        {"7,2017.6,", I::kGood, 7, 2017, 6, 0},
        {"7,2017,", I::kGood, 7, 2017, 0, 0},
        {"7,,", I::kGood, 7, 0, 0, 0},
        {"7", I::kMalformed, 0, 0, 0, 0},
        {"", I::kMalformed, 0, 0, 0, 0},
        {"abc,2017.6.30,", I::kGood, 0, 2017, 6, 30},
        {",2017.x.30,", I::kGood, 0, 2017, 0, 30},
        {"7,2017.6.30.1,", I::kMalformed, 7, 0, 0, 0},
        {"99999999999,2017.6.30,", I::kGood, INT32_MAX, 2017, 6, 30},
    };
    for (const Case& c : cases) {
        const I info = EventImage::ParseInfo(c.text);
        EXPECT_EQ(info.status, c.status) << c.text;
        // The numbers of a malformed text carry no promise, so they are not compared; the 7 in the
        // row with four date parts is not checked.
        if (info.status == I::kMalformed) continue;
        EXPECT_EQ(info.version, c.version) << c.text;
        EXPECT_EQ(info.year, c.year) << c.text;
        EXPECT_EQ(info.month, c.month) << c.text;
        EXPECT_EQ(info.day, c.day) << c.text;
    }
    // The length 13 is given because the text has 12 characters before the NUL; without it the
    // string would end there and the text would be a good one.
    EXPECT_EQ(EventImage::ParseInfo(std::string("7,2017.6.30,\0", 13)).status, I::kMalformed) << "a NUL byte";
}

TEST(EventInfo, TheLastDayEndsAt235959UtcAndADayPastTheMonthRunsIntoTheNext) {
    // The expected seconds below are UTC, so the process's zone must be set first, and tzset()
    // makes the C library take it up.
    ASSERT_EQ(setenv("TZ", "UTC", 1), 0);
    tzset();
    const int64_t midsummer = 1498824000;  // 2017-06-30 12:00:00 UTC
    // midsummer is noon of the first row's day, and 43199 seconds (11:59:59) later is the expected
    // 1498867199. Day 31 of June adds one day of 86400 seconds to that; day 0 takes off thirty and
    // lands on the last of May.
    struct Case {
        int32_t y, m, d;
        int64_t last;
    } cases[] = {
        {2017, 6, 30, 1498867199},  // 2017-06-30 23:59:59
        {2017, 6, 31, 1498953599},  // 2017-07-01 23:59:59
        {2017, 6, 0, 1496275199},   // 2017-05-31 23:59:59: a missing day reads 0
        {2017, 13, 1, 1514851199},  // 2018-01-01 23:59:59
        {2020, 2, 29, 1583020799},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventImage::LastSecondOf(c.y, c.m, c.d, midsummer), c.last) << c.y << "." << c.m << "." << c.d;
    // No result is expected for such a date, just that the call comes back: the numbers come from
    // a downloaded file and can be anything an int32_t holds.
    EXPECT_NO_FATAL_FAILURE(EventImage::LastSecondOf(INT32_MAX, INT32_MIN, INT32_MAX, midsummer));
}

// --- on the world scene ---

struct EventWindowWorld : ::testing::Test {
    // Each test builds its own world and drops it with the fixture. The panel manager below is
    // borrowed, not owned.
    std::unique_ptr<WorldFixture> w;
    PanelManager* pm = nullptr;
    void SetUp() override {
        w = std::make_unique<WorldFixture>(WorldPlayer::Default(), eng::test::WorldStage::InWorld);
        // A failed ASSERT leaves this function alone, so a derived SetUp has to look at
        // HasFatalFailure() before it uses the world.
        ASSERT_TRUE(w->ready()) << w->error();
        pm = PanelManager::GetInstance();
        // After the world, because these calls replace the rows the fixture has loaded.
        eng::test::AddEventScheduleTables();
        eng::test::AddEventRankingTables();
    }
    // Hands the packet to the world and then to the game controller, and runs one frame so that
    // the panels have taken up the change when the caller looks at them.
    void deliver(uint16_t type, const std::vector<uint8_t>& body) {
        PacketBase p(type, body.data(), body.size());
        World::GetInstance()->ProcessPacket(&p);
        GameController::GetInstance()->ProcessPacket(&p);
        w->frame();
    }
    // Sends the schedule notice: two bytes of id and four of end time, low byte first. A negative
    // id keeps its bits, so -32640 goes out as 80 80. The end is counted from the server's clock
    // at the call.
    void schedule(int16_t id, int64_t endsIn) {
        const int32_t end = int32_t(CurrentServerTime() + endsIn);
        std::vector<uint8_t> b;
        for (int i = 0; i < 2; ++i) b.push_back(uint8_t(id >> (8 * i)));
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(uint32_t(end) >> (8 * i)));
        deliver(GameMessage::EnhancementBonusNotify, b);
    }
    // Looked up anew at each call, since the panel can leave its slot; the tests assert it is not
    // null before they go through it.
    EventTabPanel* window() { return dynamic_cast<EventTabPanel*>(pm->GetPanel(PanelType::EventTabPanel)); }
    std::string text(PanelBase* under, const std::string& row, const std::string& name) {
        eng::Node* r = under ? under->Named(row) : nullptr;
        auto* l = r ? FindNamed<eng::Label>(r, name) : nullptr;
        return l ? l->text() : "<none>";
    }
    // Expected texts come from the same table the window reads, so they hold whatever the wording
    // of the language is.
    static std::string alias(const std::string& a) { return TextManager::GetInstance()->GetTextData(a); }
};

TEST_F(EventWindowWorld, TheDailyTabFollows418EvenHiddenAndStopsAtTheFirstMissingRow) {
    ShowEventTabPanel();
    w->frame();
    ASSERT_NE(window(), nullptr);
    EventDailyPanel* daily = window()->DailyTab();
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(text(daily, "dailyRow0", "dailyStamp"), "Stamp bonus (50%)") << "no schedule yet";
    EXPECT_EQ(text(daily, "dailyRow0", "dailyName"), "");
    window()->HidePanel(false);  // the back key's way: hidden, still in its slot
    // The pointer taken above is still used after this: the hidden window stays in its slot, and
    // its daily tab must take the notice while nobody sees it.
    schedule(5, 59);
    ASSERT_NE(window(), nullptr);
    // The order from schedule 5, past 7 back to 1. Row n must show the bonus 10 x days[n], so row
    // 3, on schedule 1, shows +10%.
    const int16_t days[] = {5, 6, 7, 1, 2, 3, 4};
    for (int n = 0; n < 7; ++n) {
        const std::string row = "dailyRow" + std::to_string(n);
        EXPECT_EQ(text(daily, row, "dailyName"), alias("TEXT_ENHANCE_BONUS_SCHEDULE_" + std::to_string(days[n]))) << n;
        EXPECT_EQ(text(daily, row, "dailyBonus"), "+" + std::to_string(10 * days[n]) + "%") << n;
        EXPECT_NE(text(daily, row, "dailyFever"), "") << n;
    }
    // Today is schedule 5, whose fever 105 has a single positive ratio, 0.29 on crafting
    // materials, in the lobby. That gives the crafting place, one kind and 29% off.
    EXPECT_EQ(text(daily, "dailyRow0", "dailyFever"),
              alias("EVENT_DAILY_FEVER_CRAFT_DETAIL") + " " + alias("COMMON_TEXT_GROCERY") + " " +
                  alias("TEXT_CONSUME_AMOUNT") + " 29% " + alias("COMMON_REDUCE_BUTTON"));
    ShowEventTabPanel();
    w->frame();
    EXPECT_EQ(text(daily, "dailyTime", "dailyTime"), "00:00:59");
    // Bonus rows at positions 0 to 5 only: from schedule 3 the days 3, 4, 5
    // are filled, the fourth day (6) is logged and it and the rest keep theirs.
    eng::test::AddEventScheduleTables(6);
    // Counted before the notice, so the check below sees this notice's lines alone. One more line,
    // not one per remaining day, shows that the loop stops at the first missing row.
    const size_t lines = logCount("ERROR,Event Daily Panel - groupData is NULL", eng::test::Match::Part);
    schedule(3, 59);
    EXPECT_EQ(logCount("ERROR,Event Daily Panel - groupData is NULL", eng::test::Match::Part), lines + 1);
    EXPECT_EQ(text(daily, "dailyRow2", "dailyBonus"), "+50%");
    EXPECT_EQ(text(daily, "dailyRow2", "dailyName"), alias("TEXT_ENHANCE_BONUS_SCHEDULE_5"));
    EXPECT_EQ(text(daily, "dailyRow3", "dailyName"), alias("TEXT_ENHANCE_BONUS_SCHEDULE_6"))
        << "the row without its bonus row is named before the stop";
    // Row 3 now carries the name of schedule 6 over the bonus of schedule 1, because the name is
    // set before the bonus row is looked up.
    EXPECT_EQ(text(daily, "dailyRow3", "dailyBonus"), "+10%") << "day 3 showed schedule 1 before";
    EXPECT_EQ(text(daily, "dailyRow4", "dailyName"), alias("TEXT_ENHANCE_BONUS_SCHEDULE_2"));
}

// Below the growing support level the box tells the all-day buff in gold
// where the time would be; at it the time comes back after its caption.
TEST_F(EventWindowWorld, BelowTheGrowingSupportLevelTheTimeBoxTellsTheAllDayBuff) {
    schedule(1, 90061);
    // A level above the player's own, so the buff text applies although a schedule with time left
    // is known.
    eng::test::SetRules({{"growing_support_level", "100000"}});
    ShowEventTabPanel();
    w->frame();
    ASSERT_NE(window(), nullptr);
    EventDailyPanel* daily = window()->DailyTab();
    auto* caption = eng::test::FindNode<eng::Label>(daily, "dailyTimeCaption");
    auto* time = eng::test::FindNode<eng::Label>(daily, "dailyTime");
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(caption->text(), alias("TEXT_MILLION_LEVEL_ALL_DAY_BUFF"));
    EXPECT_EQ(caption->textColor(), eng::Color4B(255, 215, 0, 255));
    EXPECT_EQ(caption->position(), FractionOf(caption->parent(), 0.5f, 0.5f));
    EXPECT_FALSE(time->isVisible());

    // Changed while the window is open: one frame is enough for the box to turn back, without
    // showing the window again.
    eng::test::SetRules({{"growing_support_level", "0"}});
    w->frame();
    EXPECT_EQ(caption->text(), alias("LEFT_TIME"));
    EXPECT_EQ(caption->textColor(), eng::Color4B(255, 255, 255, 255));
    // The caption moves left of the middle to make room for the time, which stands beside it.
    EXPECT_EQ(caption->position(), FractionOf(caption->parent(), 0.45f, 0.5f));
    EXPECT_TRUE(time->isVisible());
    EXPECT_EQ(time->position(), FractionOf(caption, 1.05f, 0.5f)) << "the time follows the caption's new length";
}

// The captions of the days and the weeks, bold on every row.
TEST_F(EventWindowWorld, TheDayAndWeekCaptionsAreBold) {
    ShowEventTabPanel();
    w->frame();
    ASSERT_NE(window(), nullptr);
    // One row per tab. The three texts are those of the first, the second and the last row; the
    // last is row 6 of the days and row 3 of the weeks, as four rankings are loaded.
    const struct {
        PanelBase* tab;
        const char* row;
        const char* caption;
        int rows;
        std::vector<std::string> texts;
    } tabs[] = {
        {window()->DailyTab(), "dailyRow", "dailyDay", 7, {"D-DAY", "D-1", "D-6"}},
        {window()->WeeklyTab(), "weeklyRow", "weeklyWeek", 4, {"This Week", "+1 week", "+3 week"}},
    };
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.caption);
        ASSERT_NE(t.tab, nullptr);
        for (int n = 0; n < t.rows; ++n) {
            eng::Node* row = t.tab->Named(t.row + std::to_string(n));
            auto* caption = row ? FindNamed<eng::Label>(row, t.caption) : nullptr;
            // An assert, since the checks after it go through the pointer, and a row missing from
            // the panel leaves it null.
            ASSERT_NE(caption, nullptr) << n;
            EXPECT_TRUE(caption->isBold()) << n;
            EXPECT_EQ(caption->fontSize(), 42) << n;
        }
        EXPECT_EQ(text(t.tab, t.row + std::string("0"), t.caption), t.texts[0]);
        EXPECT_EQ(text(t.tab, t.row + std::string("1"), t.caption), t.texts[1]);
        EXPECT_EQ(text(t.tab, t.row + std::to_string(t.rows - 1), t.caption), t.texts[2]);
    }
}

// A schedule the tables do not know (garbage off the wire) names today's row
// and changes nothing else: the rest keep the schedule last shown, and the
// stop is logged.
TEST_F(EventWindowWorld, AnUnknownScheduleNamesTodaysRowAndChangesNothingElse) {
    ShowEventTabPanel();
    w->frame();
    ASSERT_NE(window(), nullptr);
    EventDailyPanel* daily = window()->DailyTab();
    ASSERT_NE(daily, nullptr);
    // Reads the seven rows into one list, four labels a row, so that a single comparison covers
    // the tab. Entry 0 is the name in today's row.
    auto rows = [&] {
        std::vector<std::string> all;
        for (int n = 0; n < 7; ++n)
            for (const char* label : {"dailyName", "dailyBonus", "dailyStamp", "dailyFever"})
                all.push_back(text(daily, "dailyRow" + std::to_string(n), label));
        return all;
    };
    schedule(2, 59);
    const std::vector<std::string> before = rows();
    ASSERT_EQ(before[0], alias("TEXT_ENHANCE_BONUS_SCHEDULE_2"));
    // The first two are negative and the third is past the last schedule, so a lookup by position
    // has to refuse both ends of the range.
    for (int16_t unknown : {int16_t(-32640), int16_t(-1), int16_t(99)}) {
        const size_t bonusLines = logCount("ERROR,Event Daily Panel - groupData is NULL", eng::test::Match::Part);
        const size_t feverLines = logCount(
            "ERROR,Event Daily Panel - updateEventFever() : Enhance Bonus Schedule Data is NULL", eng::test::Match::Part);
        schedule(unknown, 59);
        // Built from the texts of schedule 2 each time, not from the round before: the name in row
        // 0 is the one thing an unknown schedule may change.
        std::vector<std::string> expected = before;
        // There is no text for such an id; both sides ask the table for the same alias, so the
        // check holds whatever it answers.
        expected[0] = alias("TEXT_ENHANCE_BONUS_SCHEDULE_" + std::to_string(unknown));
        EXPECT_EQ(rows(), expected) << unknown;
        // The bonus and the fever are looked up apart, and each logs its own line once.
        EXPECT_EQ(logCount("ERROR,Event Daily Panel - groupData is NULL", eng::test::Match::Part), bonusLines + 1)
            << unknown;
        EXPECT_EQ(logCount("ERROR,Event Daily Panel - updateEventFever() : Enhance Bonus Schedule Data is NULL",
                           eng::test::Match::Part),
                  feverLines + 1)
            << unknown;
    }
}

TEST_F(EventWindowWorld, TheWindowOpensOnTheDailyTabAndARandomQuestLinkBringsItBack) {
    // 90061 seconds are 86400 + 3600 + 60 + 1, one of each unit, so a unit that is dropped or
    // swapped shows in the text "1d 01:01:01".
    schedule(1, 90061);
    ShowEventTabPanel();
    w->frame();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->CurrentTab(), EventTabPanel::kTabDaily);
    EXPECT_TRUE(window()->DailyTab()->isVisible());
    EXPECT_FALSE(window()->WeeklyTab()->isVisible());
    EXPECT_EQ(text(window(), "dailyTime", "dailyTime"), "1d 01:01:01");
    window()->changeTab(EventTabPanel::kTabWeekly);
    EXPECT_TRUE(window()->WeeklyTab()->isVisible());
    EXPECT_FALSE(window()->DailyTab()->isVisible());
    EXPECT_NE(eng::test::FindNode(window()->WeeklyTab(), "weeklyRanking"), nullptr) << "the rewards are built";
    EXPECT_EQ(text(window(), "weeklyCount0", "weeklyCount0"), "1500");
    // The body is the number 28 in four bytes, low byte first. It goes to the panel manager
    // directly and not through deliver(), while the weekly tab is open, so a link that did nothing
    // would leave that tab in place.
    const uint8_t quest[4] = {28, 0, 0, 0};
    PacketBase go(10055, quest, sizeof quest);
    pm->ProcessPacket(&go);
    EXPECT_EQ(window()->CurrentTab(), EventTabPanel::kTabDaily);
    EXPECT_TRUE(window()->DailyTab()->isVisible());
}

// The open tab's caption is gold, its icon shown and its button disabled; a
// tap on the other tab moves all three there.
TEST_F(EventWindowWorld, TheOpenTabIsGoldWithItsIconAndItsButtonDisabled) {
    ShowEventTabPanel();
    w->frame();
    ASSERT_NE(window(), nullptr);
    struct Tab {
        eng::ui::Button* button;
        eng::Label* caption;
        eng::Node* icon;
    };
    // Finds the three nodes of one tab by its index. They are looked up again for each check and a
    // missing one comes back null, which expectOpen asserts first.
    auto tab = [this](int i) {
        const std::string n = std::to_string(i);
        return Tab{eng::test::FindNode<eng::ui::Button>(window(), "eventTab" + n),
                   eng::test::FindNode<eng::Label>(window(), "eventTabCaption" + n),
                   eng::test::FindNode(window(), "eventTabOpen" + n)};
    };
    const eng::Color4B gold(255, 215, 0, 255), grey(166, 166, 166, 255);
    // Checks every tab and not just the open one, so a tab left gold or disabled after a change is
    // caught too.
    auto expectOpen = [&](int open) {
        for (int i = 0; i < EventTabPanel::kTabCount; ++i) {
            SCOPED_TRACE(i);
            const Tab t = tab(i);
            ASSERT_TRUE(t.button && t.caption && t.icon);
            EXPECT_EQ(t.button->isEnabled(), i != open);
            // Both states use one picture, so the caption's colour and the icon are what tell the
            // open tab from the other.
            EXPECT_EQ(t.button->normalImage(), "button_select3.png");
            EXPECT_EQ(t.button->disabledImage(), "button_select3.png");
            EXPECT_EQ(t.caption->textColor(), i == open ? gold : grey);
            EXPECT_EQ(t.icon->isVisible(), i == open);
        }
    };
    expectOpen(EventTabPanel::kTabDaily);
    ASSERT_TRUE(w->h().tap(tab(1).button));
    w->frame();
    EXPECT_EQ(window()->CurrentTab(), EventTabPanel::kTabWeekly);
    EXPECT_TRUE(window()->WeeklyTab()->isVisible());
    expectOpen(EventTabPanel::kTabWeekly);
}

// Each tab's showing reports the daily-fever look to the held random quest,
// which sends its completion then; the ranking button opens the ranking
// window over the event window, which stays.
TEST_F(EventWindowWorld, EachTabShownReportsTheFeverCheckAndTheRankingButtonOpensTheRankingOnce) {
    eng::test::AddTableRow(COMMON_DATA_TYPE_RANDOM_QUEST, {{"data_id", "9"}, {"quest_type", "RANDOM_QUEST_CHECK_DAILY_FEVER"},
                                                           {"npc_type", "NPC_SARA"}, {"repeat_count", "1"},
                                                           {"client_completion", "y"}});
    // The quest notice is 15 bytes long: the id 9 in the first two, low byte first, and zeros in
    // the rest. The id matches the row added above.
    uint8_t body[15] = {9, 0};
    RandomQuestProperty quest;
    ASSERT_TRUE(quest.Load(PacketBase(GameMessage::RandomQuestNotify, body, sizeof body)));
    ASSERT_TRUE(w->user()->GetRandomQuest()->Load(quest));
    // Requests sent before this point, while the world was set up, are left out of the count.
    const size_t mark = w->sent("game").size();
    // Runs two frames and then counts the completions sent since the mark; "0900" is quest 9, low
    // byte first. The count is a running total, so the second tab brings it to 2 and not to 1
    // again.
    auto completions = [&] {
        w->frame();
        w->frame();
        size_t n = 0;
        for (const std::string& r : eng::test::SentRequests(*w, "game", mark)) n += r == "545 0900";
        return n;
    };
    ShowEventTabPanel();
    w->frame();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(completions(), 1u) << "the daily tab, shown with the window";
    window()->changeTab(EventTabPanel::kTabWeekly);
    EXPECT_EQ(completions(), 2u) << "the weekly tab, shown by its button";

    // Shows that the tap below is what opens the ranking window.
    ASSERT_EQ(pm->GetPanel(PanelType::RankingTabMenuPanel), nullptr);
    // The completions wait for the server's answer, which would lift the overlay.
    GameController::GetInstance()->HideResponseWaiting();
    ASSERT_TRUE(eng::test::TapShownAndStep(*w, window()->WeeklyTab(), "weeklyRanking"));
    EXPECT_NE(pm->GetPanel(PanelType::RankingTabMenuPanel), nullptr);
    EXPECT_TRUE(window()->isVisible()) << "the event window does not close itself";
}

// --- the picture and its downloads ---

struct EventPictures : EventWindowWorld {
    // Borrowed from the world's harness. Requests wait here until a test answers them, so a test
    // decides the order in which downloads end.
    eng::HttpManualResponder* http = nullptr;
    void SetUp() override {
        EventWindowWorld::SetUp();
        // Without a ready world the harness below must not be touched.
        if (HasFatalFailure()) return;
        // The requests go to this host; answer() and asked() compare whole addresses built from
        // the same name.
        plat::setSetting("image_host", "images.test");
        http = &w->h().http();
        // Both files outlive a test, so they are removed to start each one with an empty cache.
        eng::FileUtilities::get().remove(EventImage::InfoPath());
        eng::FileUtilities::get().remove(EventImage::PicturePath());
    }
    // Runs even when SetUp failed, so the host name does not stay behind for other tests.
    void TearDown() override { plat::setSetting("image_host", ""); }
    // The last request for that path answered.
    bool answer(const std::string& path, int code, const std::string& body) {
        // Searched from the end, because several fetchers can have the same path waiting and the
        // newest is meant. The function returns right after responding and does not go on through
        // a list the response may have changed. False means nobody asked for the path, so
        // asserting the result also proves the request was made.
        const auto& p = http->pending();
        for (size_t i = p.size(); i-- > 0;) {
            if (p[i].url != "http://images.test:35100" + path) continue;
            http->respond(i, code, body);
            w->frame();
            w->frame();
            return true;
        }
        return false;
    }
    // Counts requests by their whole address. Tests compare it with an earlier count, since
    // pictures nobody answered are still in the list.
    size_t asked(const std::string& path) const {
        size_t n = 0;
        for (const auto& p : http->pending()) n += p.url == "http://images.test:35100" + path;
        return n;
    }
    // Does what a region entry does: the world takes the new fetcher in place of the old, then
    // Init() reads the cached info and asks for the current one. The world has to hold a fetcher
    // when the answer comes, or the answer is saved but not read.
    std::shared_ptr<EventImage> fresh() {
        auto f = std::make_shared<EventImage>();
        World::GetInstance()->SetEventImage(f);
        f->Init();
        return f;
    }
    // A date far ahead with the closing comma, without which the info would count as having no
    // date. The caller puts the version and its comma in front.
    static std::string future() { return "2099.12.31,"; }
};

TEST_F(EventPictures, ANewVersionFetchesThePictureAndTheSameVersionFetchesNothing) {
    auto f = fresh();
    // With no cached file the version is 0, so any other version in the answer is new and fetches
    // the picture.
    EXPECT_EQ(f->GetEventVersion(), 0);
    EXPECT_FALSE(f->IsShow());
    EXPECT_GE(logCount("ERROR,file not exists", eng::test::Match::Part), 1u);
    ASSERT_TRUE(answer("/image/info", 200, "3," + future()));
    EXPECT_EQ(f->GetEventVersion(), 3);
    EXPECT_TRUE(f->IsShow());
    EXPECT_EQ(fileText(EventImage::InfoPath()), "3," + future());
    ASSERT_TRUE(answer("/image/" + EventImage::PictureName(), 200, logoPng()));
    EXPECT_EQ(fileText(EventImage::PicturePath()), logoPng());
    // The next region entry reads the cache; the same version again fetches no picture.
    auto g = fresh();
    // Known before any answer: version 3 comes from the file the first fetcher saved.
    EXPECT_EQ(g->GetEventVersion(), 3);
    EXPECT_TRUE(g->IsShow());
    const size_t before = asked("/image/" + EventImage::PictureName());
    ASSERT_TRUE(answer("/image/info", 200, "3," + future()));
    EXPECT_EQ(asked("/image/" + EventImage::PictureName()), before);
}

// Every answer is saved over the cached info as it came; what it says is
// read as far as it goes.
TEST_F(EventPictures, AnInfoAnswerIsReadAsFarAsItGoesAndReplacesTheCachedFile) {
    // The past date has no day, which reads as 0 and means the last day of the month before. Run
    // in June 2024 it would be "2023.6," and end on 31 May 2023, long over on any day of the
    // month.
    const struct tm now = Clock::GetTimeSt(CurrentServerTime());
    const std::string pastMonth = std::to_string(now.tm_year + 1900 - 1) + "." + std::to_string(now.tm_mon + 1) + ",";
    // Each case starts from version 4 with a picture in place. Text without a comma changes
    // neither, and is logged with its 16 bytes. A version without digits reads 0, which differs
    // from 4, so a picture is fetched. An event that is over still asks for its picture, yet the
    // one in place is deleted.
    struct Case {
        const char* what;
        std::string body;
        int32_t version;
        bool show, pictureAsked, pictureKept;
        const char* line;
    } cases[] = {
        {"no comma: nothing read", "not an info file", 4, true, false, true, "malformed event info, size:16"},
        {"a date of two parts, its day 0", "9,2099.12,", 9, true, true, true, nullptr},
        {"a date of two parts that is over", "9," + pastMonth, 9, false, true, false, nullptr},
        {"a version without digits", "v9," + future(), 0, true, true, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written again for every case, since the case before replaced the info and may have
        // deleted the picture.
        writeFile(EventImage::InfoPath(), "4," + future());
        writeFile(EventImage::PicturePath(), logoPng());
        auto f = fresh();
        ASSERT_EQ(f->GetEventVersion(), 4);
        // The picture requests of earlier cases are left unanswered, so the check below is on the
        // difference.
        const size_t pictures = asked("/image/" + EventImage::PictureName());
        const size_t lines = c.line ? logCount(c.line, eng::test::Match::Part) : 0;
        ASSERT_TRUE(answer("/image/info", 200, c.body));
        if (c.line) {
            EXPECT_EQ(logCount(c.line, eng::test::Match::Part), lines + 1);
        }
        EXPECT_EQ(f->GetEventVersion(), c.version);
        EXPECT_EQ(f->IsShow(), c.show);
        EXPECT_EQ(asked("/image/" + EventImage::PictureName()), pictures + (c.pictureAsked ? 1 : 0));
        EXPECT_EQ(exists(EventImage::PicturePath()), c.pictureKept);
        EXPECT_EQ(fileText(EventImage::InfoPath()), c.body);
    }
    // An empty body is no answer to read, yet it replaces the cached file.
    writeFile(EventImage::InfoPath(), "4," + future());
    // The running fetcher keeps version 4 from the cache, while the emptied file makes the next
    // one, g, start from version 0.
    auto f = fresh();
    ASSERT_TRUE(answer("/image/info", 200, ""));
    EXPECT_EQ(f->GetEventVersion(), 4);
    EXPECT_TRUE(f->IsShow());
    ASSERT_TRUE(exists(EventImage::InfoPath()));
    EXPECT_EQ(fileText(EventImage::InfoPath()), "");
    auto g = fresh();
    EXPECT_EQ(g->GetEventVersion(), 0);
    EXPECT_FALSE(g->IsShow());
    // A failed answer leaves the cached file.
    writeFile(EventImage::InfoPath(), "4," + future());
    auto e = fresh();
    // The body is a good one with a newer version, so it is the status code alone that keeps it
    // from being read and saved.
    ASSERT_TRUE(answer("/image/info", 404, "9," + future()));
    EXPECT_EQ(e->GetEventVersion(), 4);
    EXPECT_EQ(fileText(EventImage::InfoPath()), "4," + future());
}

// The picture of a new version takes the place of the one before, so a
// body that does not decode leaves the popup with nothing to show.
TEST_F(EventPictures, ANewPictureReplacesThePictureBeforeWhateverItHolds) {
    // The first body is 26 bytes long, the number its log line ends in. The empty body has no line
    // to look for; the deleted file shows its outcome instead.
    struct Case {
        const char* what;
        std::string body;
        const char* line;
    } cases[] = {
        {"not a picture", "<html>not a picture</html>", "ERROR,Event Image nLen : 26"},
        {"an empty body", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A popup that failed once stays hidden, so the one from the case before must leave its
        // slot for this case to get a new one.
        pm->HidePanel(PanelType::EventImagePanel);
        w->frame();
        writeFile(EventImage::InfoPath(), "4," + future());
        writeFile(EventImage::PicturePath(), logoPng());
        auto f = fresh();
        ASSERT_TRUE(answer("/image/info", 200, "5," + future()));
        ASSERT_EQ(f->GetEventVersion(), 5);
        ASSERT_TRUE(answer("/image/" + EventImage::PictureName(), 200, c.body));
        ASSERT_TRUE(exists(EventImage::PicturePath()));
        EXPECT_EQ(fileText(EventImage::PicturePath()), c.body) << "the picture before is gone";
        const size_t lines = c.line ? logCount(c.line, eng::test::Match::Part) : 0;
        ShowEventPopup();
        auto* popup = dynamic_cast<EventImagePanel*>(pm->GetPanel(PanelType::EventImagePanel));
        ASSERT_NE(popup, nullptr);
        // The popup is in its slot but hidden, so a null check alone would not tell that nothing
        // is shown.
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(popup->Picture(), nullptr);
        if (c.line) {
            EXPECT_EQ(logCount(c.line, eng::test::Match::Part), lines + 1);
        } else {
            EXPECT_FALSE(exists(EventImage::PicturePath())) << "an empty picture is deleted at the show";
        }
    }
}

TEST_F(EventPictures, AnEventPastItsLastDayDeletesThePictureOfTheLanguage) {
    writeFile(EventImage::PicturePath(), logoPng());
    const struct tm now = Clock::GetTimeSt(CurrentServerTime());
    std::ostringstream today, yesterday;
    today << now.tm_year + 1900 << "." << now.tm_mon + 1 << "." << now.tm_mday;
    // On the first of a month this gives day 0, which is read as the last day of the month before,
    // so it is yesterday there too.
    yesterday << now.tm_year + 1900 << "." << now.tm_mon + 1 << "." << now.tm_mday - 1;
    auto f = fresh();
    // Today comes first because the check for yesterday deletes the picture that this one must
    // leave alone.
    EXPECT_TRUE(f->CheckDate(today.str())) << "the last day still runs";
    EXPECT_TRUE(exists(EventImage::PicturePath()));
    EXPECT_FALSE(f->CheckDate(yesterday.str()));
    EXPECT_FALSE(exists(EventImage::PicturePath()));
}

TEST_F(EventPictures, ADownloadEndingAfterItsFetcherWasReplacedOrTheWorldReleasedDoesNothing) {
    // A weak pointer, so the test itself does not keep the fetcher alive. Once the second has
    // taken its place in the world, its waiting download is what still holds it.
    std::weak_ptr<EventImage> first = fresh();
    fresh();  // the next region entry: the first lives on with its download
    EXPECT_FALSE(first.expired());
    World::GetInstance()->SetEventImage(nullptr);  // as after a restart
    const size_t lines = logCount("event info with no fetcher", eng::test::Match::Part);
    // Two info requests wait, one per fetcher. answer() takes the newest first, so the second call
    // ends the download of the first fetcher.
    ASSERT_TRUE(answer("/image/info", 200, "6," + future()));
    ASSERT_TRUE(answer("/image/info", 200, "6," + future()));
    EXPECT_EQ(logCount("event info with no fetcher", eng::test::Match::Part), lines + 2);
    EXPECT_TRUE(first.expired()) << "freed once its download ended";
    EXPECT_EQ(fileText(EventImage::InfoPath()), "6," + future()) << "saved as it came, for the next fetcher";
}

TEST_F(EventPictures, ThePopupShowsOnlyADecodablePictureAndATapClosesIt) {
    ShowEventPopup();
    auto* popup = dynamic_cast<EventImagePanel*>(pm->GetPanel(PanelType::EventImagePanel));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isVisible()) << "no file";
    writeFile(EventImage::PicturePath(), "");
    ShowEventPopup();
    // The same pointer as before: the failed popup kept its slot, and showing it again does not
    // make a new one.
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(exists(EventImage::PicturePath())) << "an empty picture is deleted";
    // Empties the slot, so the pointer is fetched again below.
    pm->HidePanel(PanelType::EventImagePanel);
    w->frame();
    writeFile(EventImage::PicturePath(), "GIF89a not a png");
    ShowEventPopup();
    popup = dynamic_cast<EventImagePanel*>(pm->GetPanel(PanelType::EventImagePanel));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isVisible());
    // The bytes are there but do not decode, so the file's length, 16, is logged.
    EXPECT_EQ(logCount("ERROR,Event Image nLen : 16", eng::test::Match::Part), 1u);
    writeFile(EventImage::PicturePath(), logoPng());
    ShowEventPopup();
    EXPECT_FALSE(popup->isVisible()) << "a popup that failed once stays hidden";
    pm->HidePanel(PanelType::EventImagePanel);
    w->frame();
    // The file is the same as for the show before; a new popup is all it takes for the picture to
    // appear.
    ShowEventPopup();
    popup = dynamic_cast<EventImagePanel*>(pm->GetPanel(PanelType::EventImagePanel));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    ASSERT_NE(popup->Picture(), nullptr);
    // Hidden but kept in its slot, so the next show meets a popup that already has its picture.
    popup->HidePanel(false);
    ShowEventPopup();
    size_t pictures = 0;
    // Counts the picture's siblings by name, as a second picture laid over the first would not
    // show in Picture().
    for (eng::Node* c : popup->Picture()->parent()->children()) pictures += c->name() == "eventPopupPicture";
    EXPECT_EQ(pictures, 1u) << "shown again, one picture";
    ASSERT_TRUE(w->h().tap(popup->Named("eventPopupTap")));
    w->frame();
    EXPECT_EQ(pm->GetPanel(PanelType::EventImagePanel), nullptr);
}

TEST_F(EventPictures, EnteringTheLobbyDownloadsStoresAndShowsThePopupOncePerVersion) {
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    ASSERT_NE(stored, nullptr);
    stored->SaveTutorial(14);
    // Version 0 is stored as the last one shown, so version 3 counts as new.
    stored->SaveUpdateEventVersionNo(0);
    eng::test::TextLanguage textLanguage(1);
    const std::vector<uint8_t> lobby = {7, 0, 0};
    // The popup is decided on the version known at the entry. The cache is empty here, so this
    // entry only starts the downloads.
    deliver(2011, lobby);
    ASSERT_TRUE(answer("/image/info", 200, "3," + future()));
    ASSERT_TRUE(answer("/image/" + EventImage::PictureName(), 200, logoPng()));
    EXPECT_EQ(fileText(EventImage::PicturePath()), logoPng());
    EXPECT_EQ(pm->GetPanel(PanelType::EventImagePanel), nullptr) << "the first entry knew no version yet";
    // Now version 3 is read from the cache and differs from the stored 0, so the popup opens and 3
    // is stored.
    deliver(2011, lobby);
    auto* popup = pm->GetPanel(PanelType::EventImagePanel);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(stored->GetSettings().updateEventVersionNo, 3);
    // Cached and stored version are both 3, so no popup opens, and the one from the entry before
    // is gone as well.
    deliver(2011, lobby);
    EXPECT_EQ(pm->GetPanel(PanelType::EventImagePanel), nullptr) << "the same version again";
}

}  // namespace event_window_test
