// The ranking lists in the main ranking window and on their own, on the
// logged-in player in the world scene: the request rule on the server clock,
// each answer family's rows and bar, the row taps, and the guild member
// popup's order.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/TextManager.h"
#include "Classes/Arena/ArenaOpeners.h"
#include "Classes/Arena/RankingListPanel.h"
#include "Classes/Arena/RankingTabMenuPanel.h"
#include "Classes/Arena/SimpleGuildMemberListPanel.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Main/NetworkConnector.h"
#include "Server/CommonData/LeagueTables.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"

namespace ranking_list_test {

using eng::test::Match;
using Lines = std::vector<std::string>;

// --- bodies, laid out byte by byte as the server writes them ---

struct Body {
    // Starts as zeros, so a field a test does not set arrives as 0. Several lists depend on this,
    // because an unset row is what ends them.
    std::vector<uint8_t> b;
    explicit Body(size_t n) : b(n, 0) {}
    // Writes the low n bytes of v, lowest first, so 258 in two bytes becomes 02 01 and -1 becomes
    // ff ff. The offset is not checked against the size, so off + n must stay within the body.
    // Returning the body lets calls be chained.
    Body& put(size_t off, int64_t v, size_t n) {
        for (size_t i = 0; i < n; ++i) b[off + i] = uint8_t(uint64_t(v) >> (8 * i));
        return *this;
    }
    // Copies the characters without a closing zero or a length limit. A short name is ended by the
    // zeros already there, and one as long as its field runs right up to the next field.
    Body& text(size_t off, const std::string& s) {
        std::memcpy(b.data() + off, s.data(), s.size());
        return *this;
    }
    // Callers keep the body alive while the packet built from its bytes is being handled.
    PacketBase packet(uint16_t type) const { return PacketBase(type, b.data(), b.size()); }
};

// An aggregate filled by position in the tests, so the order of the fields matters: {41, 50, 0,
// 17, 0, 0, "fay"} is user 41 with value 50 and floor 17.
struct RankRow {
    int64_t userNo;
    int32_t value;
    // Each ranking type shows its own field: the duel list duelPoints, the tower list floor, the
    // ranker cut cutCount and, on its total list, clearTime.
    int16_t duelPoints = 0, floor = 0, cutCount = 0;
    int32_t clearTime = 0;
    std::string name;
};

// 83: type, sub-key, 50 rows of 49 bytes, the player's record, rank, a
// word, the event value.
Body rankingList(int8_t type, int16_t subKey, const std::vector<RankRow>& rows, int64_t playerRank = 0,
                 int16_t ownDuelPoints = 0) {
    // 3 lead bytes and 50 rows of 49 end at 2453, where the player's 25-byte record starts; the
    // rank follows at 2478. deliverTo recognises this answer by the total of 2498 bytes.
    Body body(2498);
    body.put(0, type, 1).put(1, subKey, 2);
    for (size_t k = 0; k < rows.size(); ++k) {
        // Row 2, for example, starts at 3 + 98 = 101.
        const size_t at = 3 + 49 * k;
        const RankRow& r = rows[k];
        // Byte 14 of the row is skipped and stays 0. The name at 23 has the remaining 26 bytes of
        // the row, so a name of 26 characters touches the next row.
        body.put(at, r.userNo, 8).put(at + 8, r.value, 4).put(at + 12, r.duelPoints, 2).put(at + 15, r.floor, 2)
            .put(at + 17, r.cutCount, 2).put(at + 19, r.clearTime, 4).text(at + 23, r.name);
    }
    // The duel points lie 16 bytes into the player's record, at 2469.
    body.put(2453 + 16, ownDuelPoints, 2).put(2478, playerRank, 8);
    return body;
}

// 269: raid, group, 50 rows of 34 bytes, the last attacker, the score.
Body raidList(int8_t group, const std::vector<std::pair<std::string, int64_t>>& rows,
              const std::string& lastAttacker, int64_t playerScore) {
    // The rows end at 3 + 50 * 34 = 1703. The last attacker takes another 34 bytes up to 1737, and
    // the score ends at 1745.
    Body body(1749);
    // The raid number in the first two bytes stays 0.
    body.put(2, group, 1);
    for (size_t k = 0; k < rows.size(); ++k)
        body.put(3 + 34 * k, 1, 1).text(3 + 34 * k + 1, rows[k].first).put(3 + 34 * k + 26, rows[k].second, 8);
    // The last attacker is laid out like a rank row: a leading 1, the name at 1 and the value at
    // 26.
    body.put(1703, 1, 1).text(1704, lastAttacker).put(1703 + 26, 999, 8).put(1737, playerScore, 8);
    return body;
}

// 379: 50 guild rows of 368 bytes.
Body guildList(const std::vector<std::pair<int64_t, std::string>>& rows) {
    // 50 * 368 bytes with no lead and no part for the player. The fixed 1250 at offset 334 is the
    // points field.
    Body body(18400);
    for (size_t k = 0; k < rows.size(); ++k)
        body.put(368 * k, rows[k].first, 8).text(368 * k + 52, rows[k].second).put(368 * k + 334, 1250, 8);
    return body;
}

// 429: kind, 50 rows of 30 bytes, the player's score and rank.
Body miniGameList(const std::vector<std::pair<std::string, int32_t>>& rows, int32_t score, int64_t rank) {
    // One kind byte and 50 rows of 30 end at 1501, then 4 bytes of score and 8 of rank make 1513.
    // The kind stays 0.
    Body body(1513);
    // The name has the bytes 1 to 25 of its row and the score follows directly at 26.
    for (size_t k = 0; k < rows.size(); ++k) body.text(1 + 30 * k + 1, rows[k].first).put(1 + 30 * k + 26, rows[k].second, 4);
    body.put(1501, score, 4).put(1505, rank, 8);
    return body;
}

// 385 as its handler hands it on: name length, name field, 30 members of 31.
struct Member {
    // A member with level 0, grade 0 and an empty name stands for an unused place in the answer.
    int32_t level;
    int8_t grade;
    std::string name;
};
// The name field covers the 37 bytes from 2 to 38, so the members start at 39, and 39 + 30 * 31
// gives 969.
Body guildMembers(const std::string& guild, const std::vector<Member>& members) {
    Body body(969);
    body.put(0, int16_t(guild.size()), 2).text(2, guild);
    for (size_t i = 0; i < members.size(); ++i)
        body.put(39 + 31 * i, members[i].level, 4).put(39 + 31 * i + 4, members[i].grade, 1).text(39 + 31 * i + 5, members[i].name);
    return body;
}

// Spells a 16-bit value as it appears in a recorded request, low byte first: 3 gives "0300".
std::string hex16(int16_t v) {
    char s[8];
    std::snprintf(s, sizeof s, "%02x%02x", unsigned(uint16_t(v) & 0xff), unsigned(uint16_t(v) >> 8));
    return s;
}
// The same order over eight bytes, so 0x22 gives "2200000000000000".
std::string hex64(int64_t v) {
    std::string out;
    for (int i = 0; i < 8; ++i) {
        char s[4];
        std::snprintf(s, sizeof s, "%02x", unsigned((uint64_t(v) >> (8 * i)) & 0xff));
        out += s;
    }
    return out;
}

eng::Label* label(eng::Node* row, const char* name) { return eng::test::FindNode<eng::Label>(row, name); }
std::string textOf(eng::Node* row, const char* name) {
    eng::Label* l = label(row, name);
    return l ? l->text() : "<none>";
}
std::string text(const std::string& alias) { return TextManager::GetInstance()->GetTextData(alias); }

// The main window open on the player in the world.
struct Rankings : ::testing::Test {
    eng::test::PanelTest<RankingTabMenuPanel> t{PanelType::RankingTabMenuPanel, [](PanelManager&) { ShowRanking(); }};
    // The lists made by list() are not the window's own, so the fixture keeps them here and
    // TearDown releases them.
    std::vector<RankingListPanel*> made;
    int16_t league = 0;

    void SetUp() override {
        ASSERT_TRUE(t.ready()) << t.error();
        // Read only after the ready check, because the sub-key belongs to the logged-in player.
        league = LeagueSubKey();
    }
    // The release is put off to the end of a frame, so one more frame is run to let it happen.
    // That needs a world, which is missing when the start failed.
    void TearDown() override {
        for (RankingListPanel* l : made) eng::releaseAtFrameEnd(l);
        if (t.world().ready()) t.frame();
    }
    // A list of its own on the scene, shown.
    RankingListPanel* list(RankingType type, int16_t subKey, bool show = true) {
        // The result may be null, so nothing is initialised or recorded before the check. With
        // show set to false the list is set up but has not been shown, which lets a test answer it
        // first.
        RankingListPanel* l = MakeRankingList(type, subKey);
        if (!l) return nullptr;
        l->Init(t.world().scene());
        made.push_back(l);
        if (show) {
            l->ShowPanel();
            t.frame();  // its request reaches the peer
            answered();
        }
        return l;
    }
    // Goes through the panel manager, so this exercises the window's routing. deliverTo bypasses
    // it and feeds one list directly.
    void deliver(const Body& body, uint16_t type) {
        PacketBase p = body.packet(type);
        PanelManager::GetInstance()->ProcessPacket(&p);
        t.frame();
    }
    // The waiting overlay a request shows goes with its answer.
    void answered() { GameController::GetInstance()->HideResponseWaiting(); }
    // Lets server time pass to `seconds` after the list's last request.
    // The server's clock set to `seconds` after the list's last request.
    void passTo(const RankingListPanel* l, int64_t seconds) {
        // Measured from the list's own last request and not from now, so a step of 601 means the
        // same however long the test has been running.
        eng::test::WorldFixture::net()->UpdateServerTime(l->GetLastRequestTime() + seconds);
    }
    eng::Node* row(const RankingListPanel* l, size_t i) const { return l->Rows().At(i); }
    // The message is chosen by the size of the body: 2498, 1749 and 18400 bytes are told apart,
    // and any other size is sent as a mini-game list. A new kind of body needs its own case here.
    void deliverTo(RankingListPanel* l, const Body& body) {
        const uint16_t type = body.b.size() == 2498 ? GameMessage::GetRankingListRes
                              : body.b.size() == 1749 ? GameMessage::GetRaidRankingListRes
                              : body.b.size() == 18400 ? GameMessage::GetGuildRankingListRes
                                                       : GameMessage::GetMiniGameRankingListRes;
        PacketBase p = body.packet(type);
        l->ProcessPacket(&p);
        t.frame();
    }
};

TEST_F(Rankings, OpeningAsksForTheLevelListOfThePlayersLeagueOnce) {
    // Type 01 is the level list, followed by the league's id as the sub-key.
    EXPECT_EQ(t.requests(), Lines({"82 01" + hex16(league)}));
    RankingTabMenuPanel* w = t.panel();
    EXPECT_EQ(w->CurrentTab(), 0);
    auto* tab0 = t.node<eng::ui::Button>("tab0");
    ASSERT_NE(tab0, nullptr);
    EXPECT_FALSE(tab0->isEnabled()) << "the selected tab shows its disabled picture";
    for (const char* help : {"guildHelp", "duelHelp", "eventHelp"}) EXPECT_EQ(t.node(help), nullptr) << help;
    ASSERT_NE(w->List(0), nullptr);
    EXPECT_EQ(w->List(1), nullptr) << "a tab's list is made on its first use";
    // 52 is enough for the fullest list: 50 ranks plus the raid list's header and last attacker.
    EXPECT_EQ(w->List(0)->Rows().Filled(), RankingListPanel::kRowCount) << "52 rows before the first answer";
}

TEST_F(Rankings, TabsAskOncePerListWithinTheirTimeAndGreyOnlyVisitedOnes) {
    // Five taps over three tabs. Tab 0 asked on opening, so only the first visits to tab1 and tab2
    // add a request.
    for (const char* tab : {"tab1", "tab2", "tab0", "tab1", "tab0"}) {
        answered();
        ASSERT_TRUE(t.tap(tab)) << tab;
    }
    t.frame();
    EXPECT_EQ(t.requests(), Lines({"82 01" + hex16(league), "82 09" + hex16(league), "378 "}));
    // Gives the colour of the first label under the tab. Without one it returns a default colour,
    // which matches neither of the expected ones.
    auto caption = [&](const char* tab) {
        for (eng::Node* c : t.panel()->Named(tab)->children())
            if (auto* l = dynamic_cast<eng::Label*>(c)) return l->textColor();
        return eng::Color4B();
    };
    const eng::Color4B grey(166, 166, 166, 255);
    EXPECT_EQ(caption("tab1"), grey);
    EXPECT_EQ(caption("tab2"), grey);
    EXPECT_EQ(caption("tab3"), eng::Color4B::WHITE) << "a tab without a list keeps its white caption";
    EXPECT_EQ(caption("tab0"), eng::Color4B::WHITE);
    answered();
    ASSERT_TRUE(t.tap("tab2"));
    // The help button belongs to the selected tab: on tab2 the guild help is there and the duel
    // help is not.
    EXPECT_NE(t.node("guildHelp"), nullptr);
    EXPECT_EQ(t.node("duelHelp"), nullptr);
}

TEST_F(Rankings, TheRequestRuleCountsServerSecondsPerList) {
    RankingListPanel* l = list(RANKING_TYPE_CHALLENGE_TOWER, 1);
    ASSERT_NE(l, nullptr);
    t.frame();
    t.mark();
    struct Step {
        int64_t after;  // server seconds after the first request
        size_t requests;
    };
    // The limit lies between the two steps: 600 seconds after the request the list stays quiet, at
    // 601 it asks again. Both steps count from the same request, since the first one must leave
    // the request time alone.
    for (const Step& s : {Step{600, 0}, Step{601, 1}}) {
        // The rule is applied when a list is shown, so it is hidden before the clock moves and
        // shown again afterwards.
        l->HidePanel(false);
        passTo(l, s.after);
        const int64_t before = l->GetLastRequestTime();
        // Makes sure the clock really moved, so a missing request can be blamed on the rule.
        EXPECT_EQ(CurrentServerTime() - before, s.after);
        l->ShowPanel();
        t.frame(2);
        EXPECT_EQ(t.requests().size(), s.requests) << s.after;
        if (s.requests) EXPECT_EQ(t.requests().back(), "82 02" + hex16(1));
        else EXPECT_EQ(l->GetLastRequestTime(), before);
        t.mark();
    }
}

TEST_F(Rankings, EachTypeAsksWithItsOwnRequest) {
    // The sub-key is used differently by each type. For the mini game only the low byte of 258
    // (0x0102) goes out, as 02; the guild list ignores 77 and sends no body; the raid sends its
    // two bytes without a type.
    const struct {
        RankingType type;
        int16_t subKey;
        std::string request;
    } cases[] = {
        {RANKING_TYPE_MINI_GAME, 258, "428 02"},
        {RANKING_TYPE_GUILD, 77, "378 "},
        {RANKING_TYPE_RAID, 3, "268 0300"},
        {RANKING_TYPE_RANKER_CUT, 2, "82 080200"},
        {RANKING_TYPE_BOSS_CHALLENGE, 0, "82 0a0000"},
    };
    for (const auto& c : cases) {
        // list() sends the request itself, so the mark has to come before it.
        t.mark();
        ASSERT_NE(list(c.type, c.subKey), nullptr);
        EXPECT_EQ(t.requests(), Lines({c.request})) << int(c.type);
    }
}

TEST_F(Rankings, ARaidListRepointedAfterInitAsksForTheNewRaidOnlyWhenItsTimeHasCome) {
    RankingListPanel* l = list(RANKING_TYPE_RAID, 0);
    t.frame();
    // Pointing the list at raid 3 does not reset its request time. The first showing therefore
    // stays quiet, and the one after 601 seconds asks for raid 3, not raid 0.
    l->SetRankingType(RANKING_TYPE_RAID, 3);
    l->HidePanel(false);
    t.mark();
    l->ShowPanel();
    t.frame();
    EXPECT_TRUE(t.requests().empty());
    l->HidePanel(false);
    passTo(l, 601);
    l->ShowPanel();
    t.frame();
    EXPECT_EQ(t.requests(), Lines({"268 0300"}));
}

TEST_F(Rankings, LeagueListsPutTheHeaderOverTheRanksAndTheBarByType) {
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    // The league is taken from the loaded table by index, so its id is one that the list accepts.
    const DuelLeagueData* anyLeague = GetDuelLeagueDataByIndex(*tables, 0);
    ASSERT_NE(anyLeague, nullptr);
    const int16_t id = anyLeague->dataId;
    RankingListPanel* pvp = list(RANKING_TYPE_PVP, id);
    // Three rows and the rank 4 with 1,250 points for the player. The duel list fills its bar with
    // the points but leaves the rank empty.
    deliverTo(pvp, rankingList(9, id, {{11, 30, 1250, 0, 0, 0, "ann"}, {12, 29, 900, 0, 0, 0, "bob"}, {13, 28, 10, 0, 0, 0, "cy"}},
                               4, 1250));
    EXPECT_EQ(pvp->Rows().Filled(), 4u) << "the header and three ranks";
    EXPECT_EQ(textOf(row(pvp, 0), "name"), "[" + GameLogic::GetLeagueNameByLeagueId(id) + "]");
    EXPECT_EQ(textOf(row(pvp, 1), "name"), "ann");
    EXPECT_EQ(textOf(row(pvp, 1), "value2"), "1,250pt");
    EXPECT_EQ(textOf(pvp, "ownRank"), "");
    EXPECT_EQ(textOf(pvp, "ownValue"), "1,250pt");
    // Ranked places do not count the header: place 0 is the player in row 1.
    EXPECT_EQ(pvp->RankedId(0), 11);
    EXPECT_EQ(eng::test::FindNode(row(pvp, 0), "detail")->isVisible(), false) << "the header has no detail";

    RankingListPanel* level = list(RANKING_TYPE_HERO_LEVEL, id);
    // The rank defaults to 0 and is shown one higher, unlike the mini-game rank, which is shown
    // unchanged.
    deliverTo(level, rankingList(1, id, {{21, 40, 0, 0, 0, 0, "dee"}}, 0));
    EXPECT_EQ(textOf(level, "ownRank"), "1") << "rank 0 is the first place";
    EXPECT_EQ(textOf(row(level, 1), "value"), text("USER_HERO_LEVEL") + " 40");

    // Earlier lines may already match, so the count is compared before and after instead of only
    // looking for the line.
    const size_t before = eng::test::logCount("invalid duel league data, leagueId:32000", Match::Part);
    deliverTo(level, rankingList(1, 32000, {{31, 1, 0, 0, 0, 0, "eve"}}));
    EXPECT_EQ(eng::test::logCount("invalid duel league data, leagueId:32000", Match::Part), before + 1);
    EXPECT_EQ(textOf(row(level, 1), "name"), "dee") << "a list of no league changes nothing";
}

// A list answered before it shows makes only the rows the answer fills and
// keeps them when shown; one shown first shows its 52 empty rows, each with
// the rank cell of its place.
TEST_F(Rankings, AListAnsweredBeforeItShowsMakesOnlyTheAnswersRows) {
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    const DuelLeagueData* anyLeague = GetDuelLeagueDataByIndex(*tables, 0);
    ASSERT_NE(anyLeague, nullptr);
    const int16_t id = anyLeague->dataId;
    RankingListPanel* early = list(RANKING_TYPE_PVP, id, false);
    // Setting up a list makes no rows; that is left to the first answer or the first showing,
    // whichever comes first.
    EXPECT_EQ(early->Rows().Made(), 0u);
    deliverTo(early, rankingList(9, id, {{11, 30, 1250, 0, 0, 0, "ann"}, {12, 29, 900, 0, 0, 0, "bob"}}));
    EXPECT_EQ(early->Rows().Made(), 3u) << "the header and two ranks";
    // Showing sends the list's request but must not replace the three answered rows with the 52
    // empty ones.
    early->ShowPanel();
    t.frame();
    EXPECT_EQ(early->Rows().Filled(), 3u) << "showing keeps the answer's rows";
    EXPECT_EQ(textOf(row(early, 2), "name"), "bob");
    auto* first = eng::test::FindNode<eng::Sprite>(row(early, 1), "rankIcon");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->frameName(), "ranking_icon1.png");
    // Row 2 minus the header gives place 1, the index that a tap on the button has to refer to.
    EXPECT_EQ(eng::test::FindNode(row(early, 2), "detail")->tag(), 1) << "tagged by its ranked place";

    // The opposite order: this list is shown without an answer, so it has its 52 rows with their
    // ranks already in place.
    RankingListPanel* shown = list(RANKING_TYPE_PVP, id);
    EXPECT_EQ(shown->Rows().Filled(), RankingListPanel::kRowCount);
    EXPECT_EQ(textOf(row(shown, 51), "rankLabel"), "51") << "a league list's places start under its header";
    // Place 4 is the first without an icon and shows its number instead.
    EXPECT_EQ(eng::test::FindNode(row(shown, 4), "rankIcon"), nullptr);
    EXPECT_EQ(textOf(row(shown, 4), "rankLabel"), "4");
}

TEST_F(Rankings, OtherListsFillTheirValueColumnsAndTheBar) {
    RankingListPanel* tower = list(RANKING_TYPE_CHALLENGE_TOWER, 1);
    // This type has no header, so the single rank is row 0. Its second column comes from the floor
    // 17, not from the value 50.
    deliverTo(tower, rankingList(2, 1, {{41, 50, 0, 17, 0, 0, "fay"}}));
    EXPECT_EQ(tower->Rows().Filled(), 1u);
    EXPECT_EQ(textOf(row(tower, 0), "value2"), "17" + text("TOWER_FLOOR"));
    EXPECT_TRUE(label(row(tower, 0), "value2")->isVisible());

    RankingListPanel* cutAll = list(RANKING_TYPE_RANKER_CUT, 0);
    // Sub-key 0 shows cutCount as points with the clear time beside it. Sub-key 2 below shows the
    // same field as kills, and the value 60 appears in neither column.
    deliverTo(cutAll, rankingList(8, 0, {{51, 60, 0, 0, 340, 75, "gus"}}));
    EXPECT_EQ(textOf(row(cutAll, 0), "value"), "340pt");
    EXPECT_EQ(textOf(row(cutAll, 0), "value2"), text("TEXT_RANKER_CUT_CLEAR_TIME") + " 75 s");

    RankingListPanel* cutHard = list(RANKING_TYPE_RANKER_CUT, 2);
    deliverTo(cutHard, rankingList(8, 2, {{52, 61, 0, 0, 9, 0, "hal"}}));
    EXPECT_EQ(textOf(row(cutHard, 0), "value2"), "9 " + text("TEXT_KILL"));
    EXPECT_EQ(textOf(cutHard, "ownValue"), "0 " + text("TEXT_KILL")) << "the player has no kills";

    RankingListPanel* boss = list(RANKING_TYPE_BOSS_CHALLENGE, 0);
    // The value is shown without a thousands separator, unlike the mini-game's 1,500. The bar
    // holds a description in place of the player's name and score.
    deliverTo(boss, rankingList(10, 0, {{61, 4321, 0, 0, 0, 0, "ivy"}}));
    EXPECT_EQ(textOf(row(boss, 0), "value"), "4321 pt");
    EXPECT_FALSE(label(row(boss, 0), "value2")->isVisible());
    EXPECT_EQ(textOf(boss, "ownName"), "");
    EXPECT_EQ(textOf(boss, "ownValue"), text("TEXT_BOSS_CHALLENGE_RANKING_DESC"));

    RankingListPanel* mini = list(RANKING_TYPE_MINI_GAME, 1);
    deliverTo(mini, miniGameList({{"jo", 1500}, {"kay", 1}, {"nil", 0}}, 77, 7));
    EXPECT_EQ(mini->Rows().Filled(), 2u) << "a score below 1 ends the list";
    EXPECT_EQ(textOf(row(mini, 0), "value"), "1,500 pt");
    EXPECT_EQ(textOf(mini, "ownRank"), "7") << "the mini-game rank is shown as it comes";
    EXPECT_EQ(textOf(mini, "ownValue"), "77");
}

TEST_F(Rankings, AFullListStopsAtTheFiftiethRow) {
    std::vector<RankRow> rows;
    // All 50 rows are filled, so no empty row ends the list and the row count has to. Reading one
    // row further would take the player's record at byte 2453 for a rank.
    for (int k = 0; k < 50; ++k) rows.push_back({100 + k, k, 0, 0, 0, 0, "p" + std::to_string(k)});
    RankingListPanel* tower = list(RANKING_TYPE_CHALLENGE_TOWER, 1);
    deliverTo(tower, rankingList(2, 1, rows));
    EXPECT_EQ(tower->Rows().Filled(), 50u);
    EXPECT_EQ(textOf(row(tower, 49), "name"), "p49");
    EXPECT_EQ(tower->RankedId(49), 149);
}

TEST_F(Rankings, TheRaidListShowsItsGroupAndLastAttackerAndOnlyIconsForTheTopThree) {
    RankingListPanel* raid = list(RANKING_TYPE_RAID, 0);
    // Four ranks, one more than there are icons, so the change from icon to number falls inside
    // the list.
    std::vector<std::pair<std::string, int64_t>> rows;
    for (int k = 0; k < 4; ++k) rows.push_back({"r" + std::to_string(k), 1000 * (k + 1)});
    deliverTo(raid, raidList(2, rows, "last", 5000));
    EXPECT_EQ(raid->Rows().Filled(), 6u) << "header, last attacker, four ranks";
    EXPECT_EQ(textOf(row(raid, 0), "groupName"), "[" + text("LEAGUE_SILVER") + "]");
    EXPECT_EQ(textOf(row(raid, 1), "rankLabel"), text("RAID_LAST_ATTACK"));
    EXPECT_EQ(textOf(row(raid, 1), "name"), "last");
    // Rows 2 to 4 hold the ranks 1 to 3, behind the header and the last attacker.
    for (size_t n = 2; n <= 4; ++n) {
        eng::Node* r = row(raid, n);
        auto* icon = eng::test::FindNode<eng::Sprite>(r, "rankIcon");
        ASSERT_NE(icon, nullptr) << n;
        EXPECT_TRUE(icon->isVisible());
        eng::Label* rank = label(r, "rankLabel");
        // Either no label was made or it is hidden; both leave the icon alone in the cell.
        EXPECT_TRUE(!rank || !rank->isVisible()) << "row " << n << " shows no number beside its icon";
    }
    EXPECT_EQ(textOf(row(raid, 5), "rankLabel"), "4");
    EXPECT_EQ(eng::test::FindNode<eng::Sprite>(row(raid, 5), "rankIcon"), nullptr);
    EXPECT_EQ(textOf(raid, "ownValue"), text("HELP_EVENT_RAID_TITLE_01") + " 5,000");

    deliverTo(raid, raidList(5, rows, "last", 1));
    // The second answer refills the same header row. Counting the labels shows that the group name
    // was replaced and no second label was laid over it.
    size_t groupLabels = 0;
    for (eng::Node* c : row(raid, 0)->children())
        if (c->name() == "groupName") ++groupLabels;
    EXPECT_EQ(groupLabels, 1u);
    EXPECT_EQ(textOf(row(raid, 0), "groupName"), "[" + text("LEAGUE_DIAMOND") + "]");
    for (size_t n = 0; n < raid->Rows().Filled(); ++n)
        EXPECT_FALSE(eng::test::FindNode(row(raid, n), "detail")->isVisible()) << n;
}

TEST_F(Rankings, UnterminatedNamesStayInsideTheirFields) {
    // Each name is exactly as long as its field in the ranking, mini-game and guild rows, so none
    // of them has room for a closing zero.
    const std::string full26(26, 'n'), full25(25, 'm'), full37(37, 'g');
    RankingListPanel* tower = list(RANKING_TYPE_CHALLENGE_TOWER, 1);
    Body body = rankingList(2, 1, {{71, 1, 0, 0, 0, 0, full26}});
    body.b[3 + 49 + 0] = 0;  // the next row's user number stays 0
    deliverTo(tower, body);
    EXPECT_EQ(textOf(row(tower, 0), "name"), full26);

    RankingListPanel* mini = list(RANKING_TYPE_MINI_GAME, 1);
    // The score directly behind the name has no zero byte, so a read that looked only for a zero
    // would run on into it.
    deliverTo(mini, miniGameList({{full25, 0x7f7f7f7f}}, 1, 1));
    EXPECT_EQ(textOf(row(mini, 0), "name"), full25);

    RankingListPanel* guild = list(RANKING_TYPE_GUILD, 0);
    Body g = guildList({{81, ""}});
    // Fills 282 bytes with letters, of which the row may show the first 37.
    std::memset(g.b.data() + 52, 'g', 334 - 52);  // no zero up to the points
    deliverTo(guild, g);
    EXPECT_EQ(textOf(row(guild, 0), "name"), full37) << "held to the guild name's field";
}

TEST_F(Rankings, TapsAskForTheRankedPlayerOrGuildAndIgnorePlacesWithoutOne) {
    RankingListPanel* tower = list(RANKING_TYPE_CHALLENGE_TOWER, 1);
    deliverTo(tower, rankingList(2, 1, {{0x0102030405, 1, 0, 0, 0, 0, "a"}, {0x22, 1, 0, 0, 0, 0, "b"}}));
    t.mark();
    // The indices cover each side of the list: one below the first, the first unfilled place, the
    // last place, and the two rows beyond the 50 ranks.
    for (int index : {-1, 2, 49, 50, 51}) tower->TapRow(index);
    t.frame();
    EXPECT_TRUE(t.requests().empty()) << "places without a ranked id send nothing";
    ASSERT_TRUE(eng::test::FindNode(row(tower, 1), "detail"));
    answered();
    // A real tap on the button, where the loop above calls TapRow directly. Row 1 is place 1 here,
    // as the tower list has no header.
    ASSERT_TRUE(t.h().tap(eng::test::FindNode(row(tower, 1), "detail")));
    t.frame();
    // The request repeats the list's type 02 and sub-key 0100 and then names the player by eight
    // id bytes. The guild request further down carries the id alone.
    EXPECT_EQ(t.requests(), Lines({"85 020100" + hex64(0x22)}));

    RankingListPanel* guild = list(RANKING_TYPE_GUILD, 0);
    deliverTo(guild, guildList({{0x99, "knights"}}));
    t.mark();
    guild->TapRow(0);
    t.frame();
    EXPECT_EQ(t.requests(), Lines({"384 " + hex64(0x99)}));
    EXPECT_EQ(textOf(guild, "ownValue"), text("GUILD_NOT_JOINED"));
}

TEST_F(Rankings, RaidAndMiniGameListsHaveNoDetailButtonsFromTheStart) {
    // No answer is delivered, so this checks the 52 empty rows made by the first showing. The raid
    // list has to hide its buttons before any rank arrives.
    for (RankingType type : {RANKING_TYPE_RAID, RANKING_TYPE_MINI_GAME}) {
        RankingListPanel* l = list(type, 1);
        t.mark();
        for (size_t i = 0; i < RankingListPanel::kRowCount; ++i) {
            auto* detail = eng::test::FindNode<eng::ui::Button>(row(l, i), "detail");
            ASSERT_NE(detail, nullptr);
            EXPECT_FALSE(detail->isVisible()) << int(type) << " row " << i;
            // Called directly, because a hidden button cannot be tapped. The row must stay silent
            // by its type as well.
            l->TapRow(int(i));
        }
        t.frame();
        EXPECT_TRUE(t.requests().empty()) << int(type);
    }
}

TEST_F(Rankings, TheWindowRoutesListsByTypeAndOpensTheEventTabOnItsEvents) {
    RankingTabMenuPanel* w = t.panel();
    // The answer has no rows; its type 9 alone has to lead to the duel list. Type 3 below belongs
    // to no tab, so no list is made for it.
    deliver(rankingList(9, league, {}), GameMessage::GetRankingListRes);
    EXPECT_NE(w->List(1), nullptr) << "the duel list made for its answer";
    EXPECT_EQ(w->CurrentTab(), 0) << "without selecting its tab";
    deliver(rankingList(3, league, {}), GameMessage::GetRankingListRes);
    EXPECT_EQ(w->List(3), nullptr);

    Body go(4);
    // Two 16-bit values, the second being the quest's data id. With 136 the window stays on its
    // tab.
    go.put(0, 62, 2).put(2, 136, 2);
    deliver(go, ClientEvent::RandomQuestGoEvent);
    EXPECT_EQ(w->CurrentTab(), 0);
    // Overwrites only the last two bytes, so the quest id is the one difference between the two
    // events.
    go.put(2, RankingTabMenuPanel::kEventRankingQuestDataId, 2);
    PacketBase p = go.packet(ClientEvent::RandomQuestGoEvent);
    w->ProcessPacket(&p);
    EXPECT_EQ(w->CurrentTab(), 3);

    // Hidden and put back on tab 0, so both the showing and the change to tab 3 must come from the
    // event, which carries no data.
    w->HidePanel(false);
    w->changeTab(0);
    Body none(0);
    deliver(none, ClientEvent::WeeklyEventRankingOpenEvent);
    EXPECT_TRUE(t.h().isShown(w));
    EXPECT_EQ(w->CurrentTab(), 3);
}

TEST_F(Rankings, ThePlayersBarIsRefilledFromTheLastAnswerOnARefreshAndOnEveryShow) {
    // Three types whose bars differ: the mini game fills all three labels, the raid leaves the
    // rank empty, and the boss challenge shows just its description.
    const struct {
        RankingType type;
        int16_t subKey;
        Body body;
        Lines bar;  // rank, name, value
    } cases[] = {
        {RANKING_TYPE_MINI_GAME, 1, miniGameList({{"jo", 1500}}, 1234, 7), {"7", "<player>", "1,234"}},
        {RANKING_TYPE_RAID, 0, raidList(2, {{"r0", 10}}, "last", 5000),
         {"", "<player>", text("HELP_EVENT_RAID_TITLE_01") + " 5,000"}},
        {RANKING_TYPE_BOSS_CHALLENGE, 0, rankingList(10, 0, {{61, 4321, 0, 0, 0, 0, "ivy"}}),
         {"", "", text("TEXT_BOSS_CHALLENGE_RANKING_DESC")}},
    };
    const std::string player(World::GetInstance()->GetUser()->GetName());
    for (const auto& c : cases) {
        RankingListPanel* l = list(c.type, c.subKey);
        ASSERT_NE(l, nullptr);
        deliverTo(l, c.body);
        Lines want = c.bar;
        // The table uses a marker for the name, which is replaced here by the logged-in player's.
        for (std::string& s : want) if (s == "<player>") s = player;
        const char* const names[] = {"ownRank", "ownName", "ownValue"};
        // Overwrites all three labels, so one that is not refilled gives itself away, including
        // those expected to be empty.
        auto stale = [&] { for (const char* n : names) l->Named<eng::Label>(n)->setText("stale"); };
        stale();
        // No new answer is delivered, so the values have to come from what the list kept of the
        // last one.
        l->Refresh();
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(textOf(l, names[i]), want[i]) << int(c.type) << " " << names[i];
        stale();
        l->HidePanel(false);
        // The labels are read without running a frame, so the refill has to happen during the
        // showing itself.
        l->ShowPanel();
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(textOf(l, names[i]), want[i]) << "shown again: " << names[i];
    }
}

TEST_F(Rankings, TheGuildPopupListsMembersByGradeInAnswerOrderAndHidesTheRest) {
    // The empty member in second place must be skipped and not end the list. Grades 6, 1, 3, 6
    // come out as 1, 3, 6, 6, with m6a ahead of m6b because it came first.
    deliver(guildMembers("Dawn", {{10, 6, "m6a"}, {0, 0, ""}, {11, 1, "lead"}, {12, 3, "m3"}, {13, 6, "m6b"}}),
            GameMessage::GetSimpleGuildMemberListRes);
    auto* popup = dynamic_cast<SimpleGuildMemberListPanel*>(
        PanelManager::GetInstance()->GetPanel(PanelType::SimpleGuildMemberListPanel));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(t.h().isShown(popup));
    EXPECT_EQ(textOf(popup, "title"), "Dawn");
    ASSERT_EQ(popup->Rows().Filled(), 4u);
    const Lines names = {"lead", "m3", "m6a", "m6b"};
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(textOf(popup->Rows().At(i), "name"), names[i]) << i;
    EXPECT_EQ(textOf(popup->Rows().At(0), "level"), text("USER_HERO_LEVEL") + " 11");
    // The list keeps all 30 rows and fills four of them.
    EXPECT_EQ(popup->Rows().Size(), 30u) << "one row per member place";

    // A shorter answer to the same open popup: the three rows left from the first guild must no
    // longer count as filled.
    deliver(guildMembers("Dusk", {{5, 2, "solo"}}), GameMessage::GetSimpleGuildMemberListRes);
    EXPECT_EQ(textOf(popup, "title"), "Dusk");
    EXPECT_EQ(popup->Rows().Filled(), 1u);
    EXPECT_EQ(textOf(popup->Rows().At(0), "name"), "solo");
}

}  // namespace ranking_list_test
