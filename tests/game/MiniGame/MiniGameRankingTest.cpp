// The mini-game ranking window and the ranking rewards table on the world
// scene of a logged-in player: the window made by the card's event or by an
// answer, its caption and request by game, short events and answers logged
// and dropped, its look in Japanese; the reward rows (medals, rank bands,
// percentage bands, gold and items) and the tables they refuse.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Arena/RankingListPanel.h"
#include "Classes/MiniGame/MiniGameOpeners.h"
#include "Classes/MiniGame/MinigameContributionRewardPanel.h"
#include "Classes/MiniGame/MinigameRankingTabMenuPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/EventTables.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/TextLanguage.h"

namespace minigame_ranking_test {

using Lines = std::vector<std::string>;

// 429: the game, 50 rows of (a byte, a 25-byte name, an i32 score), the
// player's score and rank.
std::vector<uint8_t> rankingAnswer(int8_t game, const std::vector<std::pair<std::string, int32_t>>& rows,
                                   int32_t ownScore, int64_t ownRank) {
    // The buffer starts zeroed, so rows the caller does not give have an empty name and a score of
    // 0, which ends the list. At most 50 rows fit before the player's own score.
    std::vector<uint8_t> b(MinigameRankingTabMenuPanel::kAnswerSize, 0);
    b[0] = uint8_t(game);
    for (size_t i = 0; i < rows.size(); ++i) {
        // A row takes 30 bytes after the game's byte: row 1 starts at 31, its name at 32 and its
        // score at 57.
        const size_t at = 1 + i * 30;
        // Stopping at 24 characters leaves the last of the 25 name bytes zero, so a long name is
        // cut and still ends in a null.
        for (size_t c = 0; c < rows[i].first.size() && c < 24; ++c) b[at + 1 + c] = uint8_t(rows[i].first[c]);
        // Scores go low byte first, so 1500000 (0x16E360) becomes 60 E3 16 00. The cast to
        // unsigned comes before the shift so that a negative score also keeps its bit pattern.
        for (int k = 0; k < 4; ++k) b[at + 26 + size_t(k)] = uint8_t(uint32_t(rows[i].second) >> (8 * k));
    }
    // 1501 is the game's byte plus 50 rows of 30, so the own score keeps its place however few
    // rows are given.
    for (int k = 0; k < 4; ++k) b[1501 + size_t(k)] = uint8_t(uint32_t(ownScore) >> (8 * k));
    // The rank fills bytes 1505 to 1512, which makes the whole answer 1513 bytes.
    for (int k = 0; k < 8; ++k) b[1505 + size_t(k)] = uint8_t(uint64_t(ownRank) >> (8 * k));
    return b;
}

// The event's body is the game as four bytes, low byte first: game 4 becomes 04 00 00 00.
std::vector<uint8_t> openEvent(int32_t game) {
    return {uint8_t(game), uint8_t(game >> 8), uint8_t(game >> 16), uint8_t(game >> 24)};
}

struct Ranking : ::testing::Test {
    // Any panel in no slot stands the world up; the window comes by events.
    eng::test::PanelTest<RankingListPanel> t{[] {
        // Captions exist here for games 4 and 1 only; the caption test counts on game 2 having
        // none.
        TextManager* tm = TextManager::GetInstance();
        tm->Add({"RANK_TAB_BUTTON_MINIGAME_FLAPPY", "Flappy dragon"});
        tm->Add({"MINIGAME_MISSILE_WAR_TITLE", "Missile war"});
    }};
    PanelManager* pm = PanelManager::GetInstance();

    // A fatal failure in SetUp keeps the test body from running on a world that never came up.
    void SetUp() override { ASSERT_TRUE(t.world().ready()) << t.world().error(); }
    // Hands a message straight to the panel manager, as if it had just arrived, and steps two
    // frames. No server answers the request a window may send, so the waiting cover is taken down
    // by hand before the next tap.
    void post(uint16_t type, const std::vector<uint8_t>& body) {
        PacketBase p(type, body.data(), body.size());
        pm->ProcessPacket(&p);
        t.frame(2);
        GameController::GetInstance()->HideResponseWaiting();
    }
    // Looks the slot up afresh on each call and gives null once the window is gone, so the tests
    // can use it to see both building and freeing.
    MinigameRankingTabMenuPanel* window() const {
        return dynamic_cast<MinigameRankingTabMenuPanel*>(pm->GetPanel(PanelType::MinigameRankingTabMenuPanel));
    }
    std::string caption() const {
        auto* tab = dynamic_cast<eng::ui::Button*>(eng::test::FindNode(window(), "tab0"));
        if (!tab || tab->children().empty()) return "<none>";
        auto* l = dynamic_cast<eng::Label*>(tab->children().front());
        return l ? l->text() : "<none>";
    }
    // Empties the slot and steps a frame, so the next language case gets a window of its own.
    void close() {
        pm->HidePanel(PanelType::MinigameRankingTabMenuPanel);
        t.frame();
    }
};

// Each pass goes through the whole life of the window: event, caption, request, close button,
// empty slot.
TEST_F(Ranking, TheCardsEventCaptionsTheTabByGameAndTheListAsksForThatGame) {
    const struct {
        int32_t game;
        const char* caption;
        const char* request;
    } cases[] = {
        {4, "Missile war", "428 04"},
        {1, "Flappy dragon", "428 01"},
        // Another game still asks, under an empty caption.
        {2, "", "428 02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        // The requests are compared as a whole list below, so the mark has to come before the
        // event; otherwise those of the earlier passes would count too.
        t.mark();
        post(ClientEvent::MinigameRankingOpenEvent, openEvent(c.game));
        ASSERT_NE(window(), nullptr);
        EXPECT_TRUE(t.h().isShown(window()));
        EXPECT_EQ(caption(), c.caption);
        // A request reads as its message id and its body in hex. The game came as four bytes in
        // the event but goes out as one, so game 4 gives "428 04".
        EXPECT_EQ(t.requests(), Lines({c.request}));
        auto* tab = dynamic_cast<eng::ui::Button*>(eng::test::FindNode(window(), "tab0"));
        EXPECT_FALSE(tab->isEnabled()) << "the one tab shows selected and takes no touch";
        // The close button frees the window; the next one asks again.
        ASSERT_TRUE(t.h().tap(eng::test::FindNode(window(), "close")));
        t.frame(2);
        // An empty slot here means that the next pass has to build its window anew and cannot pass
        // on the old one's request.
        EXPECT_EQ(window(), nullptr);
    }
}

// Covers the other way in, an answer with no window open, then feeds that same window input that
// is too short.
TEST_F(Ranking, AnAnswerBuildsTheWindowHiddenWithItsRowsAndBadInputIsDropped) {
    t.mark();
    // Cy's score of 0 stands in the third row to end the list after two; 77 and 12 are the
    // player's own score and rank.
    post(GameMessage::GetMiniGameRankingListRes, rankingAnswer(1, {{"Ann", 1500000}, {"Bo", 900}, {"Cy", 0}}, 77, 12));
    ASSERT_NE(window(), nullptr);
    // The answer alone builds and fills the window but does not show it; showing is left to the
    // event.
    EXPECT_FALSE(window()->isVisible());
    // This pointer is used again after each bad message, so those messages must leave this very
    // window standing.
    RankingListPanel* list = window()->List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Rows().Filled(), 2u) << "a score of 0 ends the list";
    EXPECT_EQ(eng::test::FindNode<eng::Label>(list->Rows().At(0), "value")->text(), "1,500,000 pt");
    EXPECT_EQ(eng::test::FindNode<eng::Label>(list, "ownRank")->text(), "12");
    // The rows came with the answer, so a window built by it must not ask for them again.
    EXPECT_TRUE(t.requests().empty());

    // Two of the sizes sit one byte below the limit: 1512 against the 1513 of a full answer, and 3
    // against the four bytes of the event's game. Size 0 covers an empty body.
    const struct {
        uint16_t type;
        size_t size;
        const char* line;
    } bad[] = {
        {GameMessage::GetMiniGameRankingListRes, 1512, "mini-game ranking answer too short, bodySize:1512"},
        {GameMessage::GetMiniGameRankingListRes, 0, "mini-game ranking answer too short, bodySize:0"},
        {ClientEvent::MinigameRankingOpenEvent, 3, "mini-game ranking event without its game, bodySize:3"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.line);
        // Counting before and after shows that this very message wrote the line, and wrote it
        // once, whatever the log held already.
        const size_t logged = eng::test::logCount(b.line, eng::test::Match::Part);
        post(b.type, std::vector<uint8_t>(b.size, 0));
        EXPECT_EQ(eng::test::logCount(b.line, eng::test::Match::Part), logged + 1);
        EXPECT_FALSE(window()->isVisible());
        // A body of zeros would have emptied the list had it been read, so two filled rows show
        // that it was dropped before any change.
        EXPECT_EQ(list->Rows().Filled(), 2u);
    }
}

TEST_F(Ranking, InJapaneseTheRefreshNoteIsHiddenAndTheTabIsWider) {
    const struct {
        int32_t language;
        bool note;
        // The tab's x is a share of its parent's width, so 0.17 means 170 in a parent 1000 wide. A
        // width of 0 means that the case does not check it.
        float width, x;
    } cases[] = {{TEXT_LANGUAGE_JAPANESE, false, 180, 0.17f}, {TEXT_LANGUAGE_ENGLISH, true, 0, 0.126f}};
    eng::test::TextLanguage language;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        language.Set(int8_t(c.language));
        // The slot is filled directly, without event or answer. The language is set first because
        // the checks read the window as it was built, with no frame in between.
        ASSERT_NE(pm->InitSlot(PanelType::MinigameRankingTabMenuPanel, nullptr), nullptr);
        EXPECT_EQ(window()->Named("refreshNote")->isVisible(), c.note);
        auto* tab = dynamic_cast<eng::ui::Button*>(eng::test::FindNode(window(), "tab0"));
        ASSERT_NE(tab, nullptr);
        // Dividing by the parent's width makes the check independent of the window's size in
        // points.
        EXPECT_NEAR(tab->position().x / tab->parent()->contentSize().width, c.x, 1e-3);
        if (c.width > 0) {
            EXPECT_FLOAT_EQ(tab->contentSize().width, c.width);
        }
        close();
    }
}

// --- the rewards table ---

struct Band {
    int target;  // 1 ranks, 2 percentages
    // The last rank or percentage the band reaches. Its start is not stored but follows from the
    // row before: 10 after a band ending at 3 covers 4 to 10.
    int count;
    int64_t gold;
    // An id in the grocery table, where the row's picture is looked up.
    int16_t item;
    // How many of the item are given, shown as "x3".
    int64_t value;
};

// The table as the server sends it: these rows only, ids from firstId on,
// skip left out.
void addBands(const std::vector<Band>& bands, int firstId = 1, int skip = 0) {
    // Tests with several cases fill the table more than once, and rows left from an earlier case
    // would mix with the new ones.
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_MINIGAME_RANKING_REWARD);
    int id = firstId;
    for (const Band& b : bands) {
        // Leaves a gap in the ids without losing a band. The default of 0 is never met, as ids
        // start at 1.
        if (id == skip) ++id;
        eng::test::AddTableRow(COMMON_DATA_TYPE_MINIGAME_RANKING_REWARD,
                               {{"data_id", std::to_string(id)},
                                {"reward_target", b.target == 1 ? "MINIGAME_REWARD_TARGET_TOP_RANKER"
                                                                : "MINIGAME_REWARD_TARGET_HIGH_RANKER"},
                                {"target_count", std::to_string(b.count)},
                                {"reward_gold", std::to_string(b.gold)},
                                {"reward_data_id_1", std::to_string(b.item)},
                                {"reward_value_1", std::to_string(b.value)}});
        ++id;
    }
}

// Gives pictures to the two items the bands use. Id 555 is left out, which the test of the missing
// item relies on. The call has to come before the panel opens.
void addItems() {
    for (int16_t id : {901, 902})
        eng::test::AddTableRow(COMMON_DATA_TYPE_GROCERY,
                               {{"data_id", std::to_string(id)}, {"icon_img", "icon_" + std::to_string(id) + ".png"}});
}

// What each row shows: its medal or rank text, gold and item.
struct Shown {
    // A field stays empty when the row has no such node, so "" means that nothing was drawn, while
    // "x0" is a real label.
    std::string rank, gold, item, itemCount;
};

// Reads the filled rows back from the nodes on screen, so a whole table can be compared at once.
std::vector<Shown> shownRows(const MinigameContributionRewardPanel* p) {
    std::vector<Shown> out;
    for (size_t i = 0; i < p->Rows().Filled(); ++i) {
        const eng::Node* row = p->Rows().At(i);
        Shown s;
        // Medal and rank text share one field. The prefix "medal " keeps a picture's name from
        // being taken for a text.
        if (auto* medal = eng::test::FindNode<eng::Sprite>(row, "rankIcon")) s.rank = "medal " + medal->frameName();
        if (auto* rank = eng::test::FindNode<eng::Label>(row, "rank")) s.rank = rank->text();
        if (auto* gold = eng::test::FindNode<eng::Label>(row, "goldLabel")) s.gold = gold->text();
        if (auto* item = eng::test::FindNode<eng::Sprite>(row, "item")) s.item = item->frameName();
        if (auto* n = eng::test::FindNode<eng::Label>(row, "itemLabel")) s.itemCount = n->text();
        out.push_back(s);
    }
    return out;
}

// Comparing vectors of rows with EXPECT_EQ needs this operator, declared in the type's own
// namespace so that it is found.
bool operator==(const Shown& a, const Shown& b) {
    return a.rank == b.rank && a.gold == b.gold && a.item == b.item && a.itemCount == b.itemCount;
}
// Lets a failed comparison print its rows in readable form, such as {4~10th|x5|icon_901.png|x2}.
std::ostream& operator<<(std::ostream& o, const Shown& s) {
    return o << "{" << s.rank << "|" << s.gold << "|" << s.item << "|" << s.itemCount << "}";
}

struct Rewards : ::testing::Test {
    eng::test::PanelTest<RankingListPanel> t{[] {
        TextManager* tm = TextManager::GetInstance();
        // The expected rank texts are put together from these two words and the numbers: "4~10th"
        // and "Top 11~30%".
        tm->Add({"RANK_INFO", "th"});
        tm->Add({"RANKING_HIGE_RATE", "Top"});
    }};
    PanelManager* pm = PanelManager::GetInstance();
    void SetUp() override {
        ASSERT_TRUE(t.world().ready()) << t.world().error();
        // The host list's request goes unanswered here.
        GameController::GetInstance()->HideResponseWaiting();
    }
    // The rows are read from the tables when the panel opens, so items and bands must be in place
    // before this call. Gives null if no such panel came up.
    MinigameContributionRewardPanel* open() {
        ShowMinigameRankingReward();
        t.frame();
        return dynamic_cast<MinigameContributionRewardPanel*>(pm->GetPanel(PanelType::MinigameContributionRewardPanel));
    }
};

TEST_F(Rewards, TheBandsShowMedalsRankBandsThenPercentageBands) {
    addItems();
    // Each band starts one past the count before it: 3 then 10 gives "4~10th", 10 then 100 gives
    // "11~100th". The first percentage after them starts at a rank, "101th~Top 10%", and the next
    // at a percentage, "Top 11~30%". A gold of 0 still shows, as "x0".
    addBands({{1, 1, 1500000, 901, 3}, {1, 2, 0, 902, 1}, {1, 3, 10, 901, 1}, {1, 10, 5, 901, 2},
              {1, 100, 5, 902, 2}, {2, 10, 1, 901, 1}, {2, 30, 1, 902, 1234567}});
    MinigameContributionRewardPanel* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(t.h().isShown(p));
    const std::vector<Shown> want = {
        {"medal ranking_icon1.png", "x1,500,000", "icon_901.png", "x3"},
        {"medal ranking_icon2.png", "x0", "icon_902.png", "x1"},
        {"medal ranking_icon3.png", "x10", "icon_901.png", "x1"},
        {"4~10th", "x5", "icon_901.png", "x2"},
        {"11~100th", "x5", "icon_902.png", "x2"},
        {"101th~Top 10%", "x1", "icon_901.png", "x1"},
        {"Top 11~30%", "x1", "icon_902.png", "x1,234,567"},
    };
    EXPECT_EQ(shownRows(p), want);
    ASSERT_TRUE(t.h().tap(eng::test::FindNode(p, "close")));
    t.frame(2);
    EXPECT_EQ(pm->GetPanel(PanelType::MinigameContributionRewardPanel), nullptr);
}

// The start of a text is the previous row's count plus one, even when that row was of the other
// kind: rank 40 after 5 percent reads "6~40th". The first three rows show medals whatever their
// target, and a percentage right after them reads "Top 4~10%" rather than starting at a rank.
TEST_F(Rewards, RankTextsFollowTheBandsBeforeThem) {
    const struct {
        const char* name;
        std::vector<Band> bands;
        Lines ranks;  // from the fourth row on
    } cases[] = {
        {"three rows are all medals", {{2, 5, 0, 901, 1}, {1, 9, 0, 901, 1}, {2, 20, 0, 901, 1}}, {}},
        {"only percentages after the medals",
         {{1, 1, 0, 901, 1}, {1, 2, 0, 901, 1}, {1, 3, 0, 901, 1}, {2, 10, 0, 901, 1}, {2, 50, 0, 901, 1}},
         {"Top 4~10%", "Top 11~50%"}},
        {"a rank band after percentages",
         {{1, 1, 0, 901, 1}, {1, 2, 0, 901, 1}, {1, 3, 0, 901, 1}, {1, 20, 0, 901, 1}, {2, 5, 0, 901, 1},
          {1, 40, 0, 901, 1}, {2, 9, 0, 901, 1}},
         {"4~20th", "21th~Top 5%", "6~40th", "41th~Top 9%"}},
    };
    addItems();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        addBands(c.bands);
        // The old panel has to go first so that the next one is built from the bands just added.
        // On the first pass there is nothing to hide.
        pm->HidePanel(PanelType::MinigameContributionRewardPanel);
        t.frame();
        MinigameContributionRewardPanel* p = open();
        ASSERT_NE(p, nullptr);
        const std::vector<Shown> shown = shownRows(p);
        ASSERT_EQ(shown.size(), c.bands.size());
        Lines got;
        // Rows 0 to 2 carry medals, so collecting starts at index 3; a table of three rows leaves
        // the list empty.
        for (size_t i = 3; i < shown.size(); ++i) got.push_back(shown[i].rank);
        EXPECT_EQ(got, c.ranks);
    }
}

TEST_F(Rewards, AMissingBandLeavesTheTableEmptyWithItsCloseButton) {
    addItems();
    // Ids 1, 2 and 4: the third of the three rows is missing.
    addBands({{1, 1, 7, 901, 1}, {1, 2, 7, 901, 1}, {1, 3, 7, 901, 1}}, 1, 3);
    const std::string line = "invalid minigame ranking reward data, dataId:3";
    const size_t logged = eng::test::logCount(line, eng::test::Match::Part);
    MinigameContributionRewardPanel* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(eng::test::logCount(line, eng::test::Match::Part), logged + 1);
    // Ids 1 and 2 are present, yet neither is shown: a gap in the ids refuses the table as a
    // whole.
    EXPECT_EQ(p->Rows().Filled(), 0u);
    EXPECT_NE(eng::test::FindShownByName(t.h(), p, "close"), nullptr) << "an empty table still closes";
}

// Unlike a missing band, an unknown item keeps what was built so far. The second row stays with
// its medal and gold but no item, and the third band is not reached.
TEST_F(Rewards, AnItemMissingFromTheGroceryTableEndsTheTableWithItsRow) {
    addItems();
    addBands({{1, 1, 9, 901, 1}, {1, 2, 8, 555, 1}, {1, 3, 7, 901, 1}});
    MinigameContributionRewardPanel* p = open();
    ASSERT_NE(p, nullptr);
    const std::vector<Shown> want = {
        {"medal ranking_icon1.png", "x9", "icon_901.png", "x1"},
        {"medal ranking_icon2.png", "x8", "", ""},
    };
    EXPECT_EQ(shownRows(p), want);
    EXPECT_TRUE(eng::test::logged("invalid grocery data, dataId:555", eng::test::Match::Part));
}

}  // namespace minigame_ranking_test
