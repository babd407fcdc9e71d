// The duel league page and its league popup on the logged-in player in the
// world scene, as the arena holds the page: the list request rule on the
// server clock, the answers it takes, the player's standing, the season
// rewards and the season countdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/ScreenServices.h"
#include "Classes/App/TextManager.h"
#include "Classes/Arena/DuelLeagueInfoPanel.h"
#include "Classes/Arena/DuelLeaguePanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Main/NetworkConnector.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Arena/LeagueFixture.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"

namespace duel_league_test {

using namespace league_fixture;
using eng::test::Match;
using Lines = std::vector<std::string>;

std::string text(const std::string& alias) { return TextManager::GetInstance()->GetTextData(alias); }
std::string labelOf(const eng::Node* root, const char* name) {
    auto* l = eng::test::FindNode<eng::Label>(root, name);
    return l ? l->text() : "<none>";
}
// Ids, points and names all follow from the index, so a row can be checked without looking the
// entry up: index 11 is id 7011 with 1011 points, named "p12".
std::vector<Entry> entries(size_t n) {
    std::vector<Entry> out;
    for (size_t i = 0; i < n; ++i) out.push_back({int64_t(7000 + i), int16_t(1000 + i), "p" + std::to_string(i + 1)});
    return out;
}

// The setup callback supplies the texts and arena tables the page's labels are written from and
// puts the player in league 5. The formats are short stand-alone texts, so the expected strings
// below don't depend on the shipped translations.
struct LeaguePage : ::testing::Test {
    eng::test::PanelTest<DuelLeaguePanel> t{[] {
        TextManager* tm = TextManager::GetInstance();
        tm->Add({"RANK_INFO", "R"});
        tm->Add({"RANKING_HIGE_RATE", "Top"});
        tm->Add({"DUEL_LEAGUE_WINNING_LOSE", "%dW %dL"});
        loadArenaTables();
        setStanding(5);
    }};
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use page()
    // without checking it.
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    DuelLeaguePanel* page() const { return t.panel(); }
    // Hands the answer straight to the page instead of through the connection, which lets a test
    // deliver bodies of another type, another league or a cut length at a chosen moment.
    void deliver(const std::vector<uint8_t>& body) {
        PacketBase p(GameMessage::GetRankingListRes, body.data(), body.size());
        page()->ProcessPacket(&p);
    }
    void serverTime(int64_t s) { eng::test::WorldFixture::net()->UpdateServerTime(s); }
    // Ends the waiting state of the previous request, then hides and shows the page, since the
    // request rule is applied on showing. The frame at the end lets a request that was sent reach
    // the peer's record before it is counted.
    void reshow() {
        GameController::GetInstance()->HideResponseWaiting();
        page()->HidePanel(false);
        page()->ShowPanel();
        t.frame();
    }
};

TEST_F(LeaguePage, AsksOnceInSixHundredServerSecondsUnlessTheLeagueChanged) {
    // Shown before any list: league 0 on screen against league 5.
    EXPECT_EQ(t.requests(), Lines({"82 030500"})) << "league index 4 of user level 40, asked as 5";
    deliver(rankingListBody(9, 5, entries(3)));
    // The steps are offsets from the page's own request time, not from the test's clock, so the
    // boundary is exact: 600 seconds later sends nothing, 601 does.
    const int64_t first = page()->GetLastRequestTime();
    struct Step {
        int64_t after;     // server seconds after the first request
        int8_t league;     // the player's league by then
        size_t requests;   // sent by this show
    } steps[] = {{600, 5, 0}, {601, 5, 1}, {610, 6, 1}, {620, 6, 1}};
    // No list is delivered inside the loop, so the list held stays league 5's. That is why the
    // steps at 610 and 620 both send, though just 9 and 10 seconds after the one before: the
    // player is in league 6 and the mismatch outweighs the wait.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.after);
        setStanding(s.league);
        serverTime(first + s.after);
        t.mark();
        reshow();
        EXPECT_EQ(t.requests().size(), s.requests);
    }
    EXPECT_TRUE(eng::test::logged("DEBUG,league changed, prevLeagueId:5, curLeagueId:6", Match::Part));
}

// One page takes the cases in order, so each starts from what the last one left. Going from 50
// entries to 12 must clear 38 places, and the two foreign types arrive at an empty list, where
// their 7 and 5 entries must not appear. The last case shows that the page still fills after them.
TEST_F(LeaguePage, TakesFullPartialAndEmptyAnswersOfTheDuelTypeOnly) {
    const struct {
        int8_t type;
        size_t entries;
        size_t rows;  // shown afterwards
        bool emptyShown;
    } cases[] = {
        {9, 50, 50, false}, {9, 12, 12, false}, {9, 0, 0, true}, {3, 7, 0, true}, {1, 5, 0, true}, {9, 50, 50, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.entries));
        deliver(rankingListBody(c.type, 5, entries(c.entries)));
        EXPECT_EQ(page()->RankingRows().Filled(), c.rows);
        EXPECT_EQ(page()->Named("emptyList")->isVisible(), c.emptyShown);
        // Checks all 50 places and not just the filled ones: an id left over from a longer list
        // would let a hidden row's place still ask for its old ranker.
        for (size_t i = 0; i < 50; ++i) ASSERT_EQ(page()->RankerId(i), i < c.rows ? int64_t(7000 + i) : 0) << i;
    }
}

// The list is league 6's while the player stands in league 5, so the 06 in the request can come
// from the list alone. Player 7011 is 0x1b63, sent as eight bytes with the lowest first: 63 1b and
// six zeros.
TEST_F(LeaguePage, ARowsDetailButtonAsksForItsRankerInTheListsLeague) {
    deliver(rankingListBody(9, 6, entries(12)));
    eng::Node* row = page()->RankingRows().At(11);
    EXPECT_EQ(labelOf(row, "name"), "p12");
    EXPECT_EQ(labelOf(row, "points"), "1,011pt");
    EXPECT_EQ(labelOf(page()->RankingRows().At(3), "rankLabel"), "Rank 4");
    // The page's first request is still waiting for its answer, so that state is ended before the
    // tap. Row 12 is the last filled one and has to be scrolled into view, with a frame for the
    // list to settle.
    GameController::GetInstance()->HideResponseWaiting();
    page()->Named<eng::ui::ListView>("rankingList")->jumpToBottom();
    t.frame();
    t.mark();
    ASSERT_TRUE(t.world().h().tap(eng::test::FindNode(row, "detail")));
    t.frame();
    // 85: type 3, league 6, player 7011.
    EXPECT_EQ(t.requests(), Lines({"85 030600" "631b000000000000"}));
    // A place without a ranker asks nothing.
    t.mark();
    // Three kinds of empty place, counted from 0: 12 is the first one after the twelve rankers, 50
    // lies past the last place and -1 before the first.
    page()->TapDetail(12);
    page()->TapDetail(50);
    page()->TapDetail(-1);
    EXPECT_TRUE(t.requests().empty());
}

// The second entry's id consists of eight 0x41 bytes, the letter A. A read running past the 26
// letters would therefore show a tail of A's, where an id with a zero byte in it could hide the
// overrun.
TEST_F(LeaguePage, ANameFillingItsFieldEndsAtTheEntrysEnd) {
    // 26 letters and no terminator; the next entry's id follows at once.
    std::vector<Entry> rows = {{7000, 10, "abcdefghijklmnopqrstuvwxyz"}, {0x4141414141414141, 20, "next"}};
    deliver(rankingListBody(9, 5, rows));
    EXPECT_EQ(labelOf(page()->RankingRows().At(0), "name"), "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(labelOf(page()->RankingRows().At(1), "name"), "next");
}

// The arguments after the entries are rank, wins, losses and points. The rank counts from 0 in the
// message and from 1 on the page, so 0 reads "R 1". Points may be negative and keep their sign.
TEST_F(LeaguePage, ShowsThePlayersStandingFromTheAnswer) {
    deliver(rankingListBody(9, 5, entries(2), 0, 7, 3, -12));
    EXPECT_EQ(labelOf(page(), "playerName"), "Hero");
    EXPECT_EQ(labelOf(page(), "rankValue"), "R 1") << "the English family writes the text first";
    EXPECT_EQ(labelOf(page(), "pointsValue"), "-12pt");
    EXPECT_EQ(labelOf(page(), "resultValue"), "7W 3L");
    EXPECT_EQ(labelOf(page(), "leagueName"), GameLogic::GetLeagueNameByLeagueId(5));
    auto* icon = eng::test::FindNode<eng::Sprite>(page(), "leagueIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->frameName(), "pvp_league5.png");
}

// The ranges and the amounts have different sources. The ranges are written from group 1 and stay,
// while the amounts are rewritten from the group of the league in the delivered list.
TEST_F(LeaguePage, SeasonRewardsAreGroupOnesRangesWithTheShownGroupsAmounts) {
    ASSERT_EQ(page()->RewardRows().Size(), 6u);
    const char* ranges[] = {"Rank 4~10", "11~Top 10%", "Top 11~30%"};
    // The first three rows carry a rank icon, the other three a range text; hence the offset of 3
    // into the expected ranges.
    for (size_t i = 0; i < 6; ++i) {
        eng::Node* row = page()->RewardRows().At(i);
        EXPECT_EQ(eng::test::FindNode(row, "rankIcon") != nullptr, i < 3) << i;
        if (i >= 3) {
            EXPECT_EQ(labelOf(row, "range"), ranges[i - 3]);
        }
    }
    // League 5 is group 1: six rows; league 6 is group 2 with three.
    deliver(rankingListBody(9, 5, entries(1)));
    EXPECT_EQ(labelOf(page()->RewardRows().At(3), "ruby"), "1,004");
    EXPECT_EQ(labelOf(page()->RewardRows().At(5), "gold"), "10,052");
    // Counted before and after, because the log may already hold this line and just the difference
    // belongs to the league 6 answer. Group 2 ends after index 2, so index 3 is the first row
    // without data.
    const size_t before = eng::test::logCount("ERROR,invalid duel reward data, leagueId:6, index:3", Match::Part);
    deliver(rankingListBody(9, 6, entries(1)));
    EXPECT_EQ(labelOf(page()->RewardRows().At(2), "ruby"), "2,003");
    EXPECT_EQ(labelOf(page()->RewardRows().At(3), "ruby"), "1,004") << "rows past the group's keep their amounts";
    EXPECT_EQ(eng::test::logCount("ERROR,invalid duel reward data, leagueId:6, index:3", Match::Part), before + 1);
    EXPECT_EQ(labelOf(page()->RewardRows().At(3), "range"), "Rank 4~10") << "the ranges stay group 1's";
}

// An unknown league is no reason to refuse the list: the page takes its id and its four rows and
// leaves the league name as it was.
TEST_F(LeaguePage, ALeagueWithoutARowKeepsNameAndIconAndTakesTheRows) {
    deliver(rankingListBody(9, 5, entries(1)));
    const std::string name = labelOf(page(), "leagueName");
    deliver(rankingListBody(9, 9, entries(4)));
    EXPECT_TRUE(eng::test::logged("ERROR,invalid duel league data, leagueId:9", Match::Part));
    EXPECT_EQ(labelOf(page(), "leagueName"), name);
    EXPECT_EQ(page()->RankingRows().Filled(), 4u);
    EXPECT_EQ(page()->GetLeagueId(), 9);
    // A body cut short, as a caller could hand it: logged and dropped.
    std::vector<uint8_t> cut = rankingListBody(9, 5, entries(8));
    // The cut body names league 5 and 8 entries, so the league id 9 and the 4 rows checked
    // afterwards show that the length is tested before anything is taken over.
    cut.resize(400);
    deliver(cut);
    EXPECT_TRUE(eng::test::logged("ERROR,short ranking list, length:400", Match::Part));
    EXPECT_EQ(page()->RankingRows().Filled(), 4u);
    EXPECT_EQ(page()->GetLeagueId(), 9);
}

TEST_F(LeaguePage, TheSeasonCountdownRefreshesOnceASecondAndWaitsOutAnEmptySeason) {
    // Sends the season end through the world, where the page reads it, instead of setting it on
    // the page. The time goes in as four bytes, lowest first.
    auto season = [&](int32_t secondsLeft) {
        // ContentsResetTimeNotify: the season end at offset 12, on the server clock.
        std::vector<uint8_t> body(48, 0);
        const int64_t end = CurrentServerTime() + secondsLeft;
        for (int i = 0; i < 4; ++i) body[12 + size_t(i)] = uint8_t(uint32_t(end) >> (8 * i));
        PacketBase p(GameMessage::ContentsResetTimeNotify, body.data(), body.size());
        World::GetInstance()->ProcessPacket(&p);
    };
    // 3723 seconds are 1 hour, 2 minutes and 3 seconds.
    season(3723);
    const struct {
        float frame;
        std::string shown;
    } steps[] = {{0.5f, ""}, {0.4f, ""}, {0.2f, "01:02:03"}, {0.99f, "01:02:03"}};
    // The frame times add up: 0.5 and 0.4 make 0.9 and show nothing yet, the next 0.2 passes a
    // full second and writes the text.
    for (const auto& s : steps) {
        page()->UpdateUi(s.frame);
        EXPECT_EQ(labelOf(page(), "leftTime"), s.shown) << s.frame;
    }
    season(0);
    page()->UpdateUi(1.5f);
    EXPECT_EQ(labelOf(page(), "leftTime"), "01:02:03") << "an ended season keeps its last text";
    season(90000);
    // Far less than a second passes here, so the new text can't be the result of another full
    // wait. 90000 seconds are one day and one hour.
    page()->UpdateUi(0.01f);
    EXPECT_EQ(labelOf(page(), "leftTime"), "1d 01:00:00") << "a new season shows at the next update";
}

// The popup hangs on the UI root and not on the page, so hiding the page doesn't hide it by
// parentage; the page has to do that itself. It keeps the popup it made and shows the same one the
// next time.
TEST_F(LeaguePage, TheLeagueInfoButtonStaysHiddenAndItsPopupHidesWithThePage) {
    auto* button = page()->Named("infoButton");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible());
    page()->OpenLeagueInfo();
    t.frame();
    DuelLeagueInfoPanel* info = page()->InfoPanel();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(t.world().h().isShown(info));
    EXPECT_EQ(info->parent(), CurrentUiRoot());
    page()->HidePanel(false);
    EXPECT_FALSE(info->isVisible());
    page()->OpenLeagueInfo();
    EXPECT_EQ(page()->InfoPanel(), info) << "made once";
    EXPECT_TRUE(info->isVisible());
}

// The page built in Korean: ranks and ranges with the rank text after the number.
TEST(LeaguePageKorean, RowsAndRangesWriteTheRankTextAfterTheNumber) {
    // The language is set in the setup callback because the rank labels and ranges are checked
    // before any list arrives: they are written when the page is made, and a later change of
    // language would come too late for them.
    eng::test::PanelTest<DuelLeaguePanel> t([] {
        TextManager* tm = TextManager::GetInstance();
        tm->Init(TEXT_LANGUAGE_KOREAN);
        tm->Add({"RANK_INFO", "R"});
        tm->Add({"RANKING_HIGE_RATE", "Top"});
        loadArenaTables();
    });
    ASSERT_TRUE(t.ready()) << t.error();
    DuelLeaguePanel* page = t.panel();
    EXPECT_EQ(labelOf(page->RankingRows().At(3), "rankLabel"), "4R");
    // Where the English second range leaves its 11 bare, the Korean one puts the rank text after
    // it. The percent range reads the same in both.
    const char* ranges[] = {"4~10R", "11R~Top 10%", "Top 11~30%"};
    for (size_t i = 3; i < 6; ++i) EXPECT_EQ(labelOf(page->RewardRows().At(i), "range"), ranges[i - 3]);
    const std::vector<uint8_t> body = rankingListBody(9, 5, entries(1), 4);
    PacketBase p(GameMessage::GetRankingListRes, body.data(), body.size());
    page->ProcessPacket(&p);
    EXPECT_EQ(labelOf(page, "rankValue"), "5R");
}

// The league popup over its own league tables.
struct LeagueLevels : ::testing::Test {
    // The first format takes just an end, the second a start and an end, the third just a start.
    // They belong to the first league, the ones between and the last.
    eng::test::PanelTest<DuelLeagueInfoPanel> t{[] {
        TextManager* tm = TextManager::GetInstance();
        tm->Add({"DUEL_LEAGUE_LEVEL_INFO_1", "Lv.1~%d"});
        tm->Add({"DUEL_LEAGUE_LEVEL_INFO_2", "Lv.%d~%d"});
        tm->Add({"DUEL_LEAGUE_LEVEL_INFO_3", "Lv.%d~"});
        tm->Add({"DUEL_LEAGUE_LEVEL_QUESTION", "???"});
    }};
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
};

// A range ends one below the next league's start, so starts of 1, 30 and 50 give 1~29 and 30~49. A
// start equal to the player's level is open: 40 at level 40 shows "Lv.40~". The first league is
// written from 1 and isn't locked even when its start is 60, and as the sole league it gets a huge
// end in place of an open one.
TEST_F(LeagueLevels, RangesEndBelowTheNextLeagueAndLeaguesAboveTheLevelAreLocked) {
    // The player stands at user level 40.
    const struct {
        // Pairs of league id and the user level it starts at.
        std::vector<League> leagues;
        std::vector<std::string> want;
    } cases[] = {
        {{{1, 1}, {2, 30}, {3, 50}}, {"Lv.1~29", "Lv.30~49", "???"}},
        {{{1, 1}, {2, 20}, {3, 40}}, {"Lv.1~19", "Lv.20~39", "Lv.40~"}},
        {{{1, 1}}, {"Lv.1~9999999"}},
        {{{1, 60}, {2, 70}}, {"Lv.1~69", "???"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want.empty() ? "none" : c.want[0]);
        // The table is loaded before the popup is made, and every case makes its own popup, so no
        // row of the previous case remains. The frame at the loop's end carries out the release
        // before the next table replaces this one.
        ASSERT_TRUE(load(COMMON_DATA_TYPE_DUEL_LEAGUE, leagueTable(c.leagues)));
        DuelLeagueInfoPanel* info = eng::create<DuelLeagueInfoPanel>();
        ASSERT_NE(info, nullptr);
        info->Init(t.world().scene());
        info->ShowPanel();
        std::vector<std::string> got;
        for (size_t i = 0; i < info->Rows().Filled(); ++i) got.push_back(labelOf(info->Rows().At(i), "range"));
        EXPECT_EQ(got, c.want);
        eng::releaseAtFrameEnd(info);
        t.frame();
    }
}

// League 3 starts at 41, one above the player's level, so a single level-up decides between the
// locked text and the range. The same popup is hidden and shown again, which proves that showing
// rewrites the rows and not just making them.
TEST_F(LeagueLevels, ShowingAgainRewritesTheRangesFromTheCurrentLevel) {
    ASSERT_TRUE(load(COMMON_DATA_TYPE_DUEL_LEAGUE, leagueTable({{1, 1}, {2, 30}, {3, 41}})));
    DuelLeagueInfoPanel* info = eng::create<DuelLeagueInfoPanel>();
    info->Init(t.world().scene());
    info->ShowPanel();
    EXPECT_EQ(labelOf(info->Rows().At(2), "range"), "???");
    // LevelUpNotify: the character level and the user level 41.
    std::vector<uint8_t> level(64, 0);
    // The user level is at byte 0 and the character level at byte 4. The leagues go by the former:
    // 32 would leave league 3 locked.
    level[0] = 41;
    level[4] = 32;
    PacketBase up(GameMessage::LevelUpNotify, level.data(), level.size());
    World::GetInstance()->GetUser()->ProcessPacket(&up);
    info->HidePanel(false);
    info->ShowPanel();
    EXPECT_EQ(labelOf(info->Rows().At(2), "range"), "Lv.41~");
    eng::releaseAtFrameEnd(info);
    t.frame();
}

}  // namespace duel_league_test
