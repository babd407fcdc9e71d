// The castle and its mission board on a logged-in player: the menu by the
// kingdom-quest release, the level limit, the views and back, the badges,
// the review asked from level 60; the board's rows from the mission table,
// amounts, bars, buttons, the growth-package rule, countdowns and badges;
// the income box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Events/KingdomIncomeInfoPanel.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Panels/NpcDialoguePanel.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/User.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ProgressTimer.h"
#include "tests/game/Events/CastleWorld.h"
#include "framework/Main/GameManager.h"
#include "tests/support/LogLines.h"
#include "tests/support/TextLanguage.h"

namespace castle_panel_test {

using castle_world::CastleWorld;
using castle_world::Lines;
namespace ct = castle_tables;

// Runs the castle panel, its quest board and its income box inside a player world that CastleWorld
// builds, whose ready() has to pass first. A test sets up table rows, rules or messages, opens the
// castle, calls the touch methods directly, and then reads nodes by name, toasts, recorded
// requests or opened panels. The views behind the menu are made when first entered, so their
// pointers are fetched after the touch. The Board fixture gives the quest board tests one common
// mission list, while the amount and bar tests call static arithmetic and need no world.
eng::Label* label(const eng::Node* under, const std::string& name) { return eng::test::FindNode<eng::Label>(under, name); }

TEST(CastleMenu, TheKingdomEntryStandsOnlyWhileItsContentIsReleased) {
    const struct {
        const char* release;  // nullptr: no release row
        bool entry;
    } cases[] = {{nullptr, false}, {"n", false}, {"y", true}};
    for (const auto& c : cases) {
        CastleWorld cw;
        ASSERT_TRUE(cw.ready()) << cw.w.error();
        // The row has to be in the table before the castle is shown, since the menu's entries are
        // decided at that point. A missing row must count the same as "n".
        if (c.release)
            eng::test::AddTableRow(COMMON_DATA_TYPE_CONTENTS_RELEASE,
                                   {{"contents_type", "CONTENTS_KINGDOM_QUEST"}, {"release", c.release}});
        ShowCastlePanel();
        CastlePanel* castle = cw.castle();
        ASSERT_NE(castle, nullptr);
        EXPECT_EQ(castle->menuEntryCount(), c.entry ? 2 : 1) << (c.release ? c.release : "none");
        EXPECT_EQ(castle->Named("menu1") != nullptr, c.entry);
        // Only the entries built carry a badge that follows its counter.
        World::GetInstance()->AddNotification(NOTIFICATION_MISSION);
        // Raised even when the kingdom entry was not built, so UpdateUi() also meets a counter
        // that has no badge to show.
        World::GetInstance()->AddNotification(NOTIFICATION_KINGDOM_MISSION);
        castle->UpdateUi(0);
        EXPECT_TRUE(castle->Named("badge0")->isVisible());
        if (c.entry) {
            EXPECT_TRUE(castle->Named("badge1")->isVisible());
        }
        // The badge has to go out again as well as light up, so it must follow the counter and not
        // just the first notification.
        World::GetInstance()->ClearNotification(NOTIFICATION_MISSION);
        castle->UpdateUi(0);
        EXPECT_FALSE(castle->Named("badge0")->isVisible());
    }
}

TEST(CastleMenu, TheKingdomQuestsOpenFromTheLevelLimit) {
    // The two limits lie on either side of the rule: at content level 40 a limit of 41 refuses and
    // a limit of 40 already lets the player in. The shown level of 31 would fail both, so it
    // cannot be the one compared.
    const struct {
        int limit;
        bool opens;
    } cases[] = {{41, false}, {40, true}};
    for (const auto& c : cases) {
        CastleWorld cw;  // of content level 40, shown as 31
        ASSERT_TRUE(cw.ready()) << cw.w.error();
        eng::test::SetRules({{"kingdom_quest_level_limit", std::to_string(c.limit)}});
        // The %d lets the toast prove that the limit is filled in, and not the player's own level.
        TextManager::GetInstance()->Add({"ERROR_KINGDOM_QUEST_LEVEL_LIMIT", "From level %d"});
        eng::test::AddTableRow(COMMON_DATA_TYPE_CONTENTS_RELEASE,
                               {{"contents_type", "CONTENTS_KINGDOM_QUEST"}, {"release", "y"}});
        ShowCastlePanel();
        CastlePanel* castle = cw.castle();
        ASSERT_NE(castle, nullptr);
        // Counted just before the touch, so toasts raised while the world was built or the castle
        // opened do not matter.
        const size_t toasts = cw.toastCount();
        castle->TouchMenu(CastlePanel::ACTION_KINGDOM_QUEST);
        if (c.opens) {
            EXPECT_EQ(castle->actionState(), CastlePanel::ACTION_KINGDOM_QUEST);
            ASSERT_NE(cw.kingdom(), nullptr);
            EXPECT_TRUE(cw.kingdom()->isVisible());
            EXPECT_EQ(cw.toastCount(), toasts);
        } else {
            EXPECT_EQ(castle->actionState(), CastlePanel::ACTION_MENU);
            EXPECT_EQ(cw.kingdom(), nullptr) << "not made below the limit";
            ASSERT_EQ(cw.toastCount(), toasts + 1);
            EXPECT_EQ(cw.lastToast(), "From level 41");
        }
    }
}

TEST(CastleMenu, BackStepsToTheMenuThenClosesAndAsksAReviewFromLevelSixty) {
    // 59 and 60 are the last level without the review request and the first with it; everything
    // else in the run must be the same for both.
    for (int level : {59, 60}) {
        CastleWorld cw(castle_world::Player(level));
        ASSERT_TRUE(cw.ready()) << cw.w.error();
        // Enters the kingdom view directly, with no castle shown beforehand, so the first back has
        // to lead to a menu that the player did not come from.
        ShowKingdomQuestPanel(true);
        CastlePanel* castle = cw.castle();
        ASSERT_NE(castle, nullptr);
        ASSERT_NE(cw.kingdom(), nullptr);
        EXPECT_EQ(castle->actionState(), CastlePanel::ACTION_KINGDOM_QUEST);
        EXPECT_EQ(cw.kingdom()->currentTab(), KingdomQuestPanel::TAB_ONGOING);
        EXPECT_FALSE(castle->incomePanel()->isVisible());
        EXPECT_FALSE(castle->talkBox()->isVisible());

        castle->TouchBack();
        EXPECT_EQ(castle->actionState(), CastlePanel::ACTION_MENU);
        EXPECT_FALSE(cw.kingdom()->isVisible());
        EXPECT_TRUE(castle->incomePanel()->isVisible());
        EXPECT_TRUE(castle->talkBox()->isVisible());
        EXPECT_TRUE(castle->Named("menu0")->isVisible());

        // Emptied between the two backs, so the review request can only come from the one that
        // closes the castle, not from the step back to the menu.
        cw.opened.clear();
        castle->TouchBack();
        // The castle is looked up only after a frame has run, which gives the closing time to take
        // effect. From here on the castle pointer must not be used.
        cw.frames(1);
        EXPECT_EQ(cw.castle(), nullptr) << "closed through its slot";
        EXPECT_EQ(cw.opened, level >= 60 ? Lines{"ShowRequestStar()"} : Lines{}) << level;
    }
}

TEST(CastleMenu, ShowingAShownCastleKeepsItsViewAndMessagesBeforeAViewAreDropped) {
    CastleWorld cw;
    ASSERT_TRUE(cw.ready()) << cw.w.error();
    ShowCastlePanel();
    CastlePanel* castle = cw.castle();
    ASSERT_NE(castle, nullptr);
    // Neither view has been made yet, so the update has no board to reach. It must pass without
    // creating one.
    cw.serve(ct::MissionUpdate({1001, 3}));
    EXPECT_EQ(castle->questPanel(), nullptr);
    EXPECT_EQ(castle->kingdomQuestPanel(), nullptr);
    castle->TouchMenu(CastlePanel::ACTION_QUEST);
    ASSERT_NE(cw.board(), nullptr);
    // A second ShowPanel() must not fall back to the menu: the quest view stays both the current
    // state and visible.
    castle->ShowPanel();
    EXPECT_EQ(castle->actionState(), CastlePanel::ACTION_QUEST);
    EXPECT_TRUE(cw.board()->isVisible());
}

TEST(CastleMenu, OpeningTheCastleReportsTheTaxCheckOnceAndAShownCastleReportsNothing) {
    CastleWorld cw;
    ASSERT_TRUE(cw.ready()) << cw.w.error();
    // The held random quest asks for a look at the kingdom's tax.
    eng::test::AddTableRow(COMMON_DATA_TYPE_RANDOM_QUEST, {{"data_id", "9"}, {"quest_type", "RANDOM_QUEST_CHECK_KINGDOM_TAX"},
                                                           {"npc_type", "NPC_LUCAS"}, {"repeat_count", "1"},
                                                           {"client_completion", "y"}});
    // The first two bytes are the quest's data_id, lowest byte first, and match the row with
    // data_id 9 added above; the other thirteen stay zero.
    uint8_t body[15] = {9, 0};
    RandomQuestProperty quest;
    ASSERT_TRUE(quest.Load(PacketBase(GameMessage::RandomQuestNotify, body, sizeof body)));
    ASSERT_TRUE(cw.w.user()->GetRandomQuest()->Load(quest));
    // Set after the quest is loaded, so that only requests caused by showing the castle are
    // compared.
    cw.markRequests();
    ShowCastlePanel();
    ASSERT_NE(cw.castle(), nullptr);
    cw.castle()->ShowPanel();
    // Request 545 carries quest 9 as two bytes, lowest first. The list holds it once although the
    // panel was shown twice, so a repeated report would fail here.
    EXPECT_EQ(cw.requests(), Lines({"545 0900"}));
}

// The scene's currency frames stand as the preset says.
void expectPreset(WorldScene* scene, int preset) {
    const GameCurrencyFrameSetting* p = WorldScene::CurrencyPreset(preset);
    // Asserted before the loop because an unknown preset would otherwise be read through a null
    // pointer.
    ASSERT_NE(p, nullptr);
    for (const auto& e : p->entries) {
        const eng::Node* frame = scene->currencyFrame(e.kind);
        // The scene may lack a frame for a kind that the preset lists; such kinds are passed over,
        // so the check says nothing about them.
        if (!frame) continue;
        EXPECT_EQ(frame->isVisible(), e.visible) << preset << " kind " << e.kind;
        // A hidden frame may stand anywhere, so the position is compared only for those the preset
        // shows.
        if (e.visible) {
            EXPECT_EQ(frame->position(), GameManager::GetVisiblePos(e.position.x, e.position.y)) << preset;
        }
    }
}

TEST(CastleMenu, TheCastleShowsItsCurrencyFramesAndGivesTheLobbyItsOwnBack) {
    CastleWorld cw;
    ASSERT_TRUE(cw.ready()) << cw.w.error();
    WorldScene* scene = cw.w.scene();
    ASSERT_NE(scene, nullptr);
    // Clears the frames first, so that finding preset 4 afterwards is the work of opening the
    // castle and not something left from the lobby.
    scene->SetCurrencyFrame_Empty();
    ShowCastlePanel();
    ASSERT_NE(cw.castle(), nullptr);
    expectPreset(scene, 4);
    cw.castle()->TouchMenu(CastlePanel::ACTION_QUEST);
    cw.castle()->TouchBack();
    // Going into a view and back must leave the castle's own preset in place; only closing the
    // castle brings preset 0 back.
    expectPreset(scene, 4);
    cw.castle()->TouchBack();
    cw.frames(1);
    expectPreset(scene, 0);
}

// --- the board ---

TEST(QuestBoardAmounts, GoldOfTheDailyTabGrowsByLeagueAndPremium) {
    // Daily gold fits value * (league + 1), then the factor if premium, rounded up: 100 in league
    // 4 is 500, and 750 with 1.5. Diamonds skip the league but take the factor, so 5 becomes 7.5
    // and shows 8. The weekly and growth tabs show the plain value. The last case multiplies half
    // of INT64_MAX by 5 and has to stop at INT64_MAX instead of wrapping round.
    const struct {
        int tab;
        int32_t reward;
        int64_t value;
        int32_t league;
        bool premium;
        // The cases without premium pass 0 here, so a factor applied by mistake would turn the
        // amount into 0.
        float factor;
        int64_t shown;
    } cases[] = {
        {QuestPanel::TAB_DAILY, REWARD_ATTACHMENT_GOLD, 100, 4, false, 0, 500},
        {QuestPanel::TAB_DAILY, REWARD_ATTACHMENT_GOLD, 100, 4, true, 1.5f, 750},
        {QuestPanel::TAB_DAILY, REWARD_ATTACHMENT_GOLD, 500, 0, true, 1.5004f, 751},  // 750.2 rounds up
        {QuestPanel::TAB_DAILY, REWARD_ATTACHMENT_DIAMOND, 5, 4, false, 0, 5},
        {QuestPanel::TAB_DAILY, REWARD_ATTACHMENT_DIAMOND, 5, 4, true, 1.5f, 8},
        {QuestPanel::TAB_WEEKLY, REWARD_ATTACHMENT_GOLD, 100, 4, true, 1.5f, 100},
        {QuestPanel::TAB_GROWTH_PACKAGE, REWARD_ATTACHMENT_GOLD, 100, 4, true, 1.5f, 100},
        {QuestPanel::TAB_DAILY, REWARD_ATTACHMENT_GOLD, INT64_MAX / 2, 4, false, 0, INT64_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuestPanel::RewardAmount(c.tab, c.reward, c.value, c.league, c.premium, c.factor), c.shown)
            << c.tab << " " << c.value << " " << c.league << " " << c.factor;
}

TEST(QuestBoardAmounts, BarsAreTheCountOfTheGoalCutAndHeldToAFullBar) {
    // 1 of 3 is 33.3 and is cut to 33, and 12 of 10 stops at 100. A goal of 0 gives an empty bar,
    // not a division by zero, and INT32_MAX shows that the count must not be multiplied by 100 in
    // 32 bits.
    const struct {
        int32_t count, goal;
        float percent;
    } cases[] = {{7, 10, 70}, {12, 10, 100}, {1, 3, 33}, {0, 10, 0}, {5, 0, 0}, {INT32_MAX, 10, 100}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(QuestPanel::BarPercent(c.count, c.goal), c.percent) << c.count << "/" << c.goal;
}

// Each test gets a fresh world with the board already open on the daily tab. The board pointer
// belongs to the castle in that world and is valid only while the castle stays open.
struct Board : ::testing::Test {
    CastleWorld cw;
    QuestPanel* board = nullptr;
    void SetUp() override {
        ASSERT_TRUE(cw.ready()) << cw.w.error();
        // League 4 (group 1), no premium.
        PacketBuilder ranking(GameMessage::RankingNotify);
        // Sent before the board opens, because the gold shown in the daily rows depends on the
        // league. The fields are read by position, so their order and widths must stay as they
        // are.
        ranking.i64(0).i32(0).i32(0).i16(0).i8(4).i8(0).i32(0).i8(0);
        ct::Apply(cw.w.world(), ranking);
        // An entry starts with the mission's id and count, followed by the achieved and the
        // rewarded flag. So 1001 is still running, 1002 can be claimed and 2001 has been claimed
        // already.
        cw.serve(ct::MissionList({{1001, 7}, {1002, 12, 1, 0}, {2001, 5, 1, 1}, {3001}, {4001}, {7001, 1, 1}}));
        ShowCastlePanel();
        cw.castle()->TouchMenu(CastlePanel::ACTION_QUEST);
        board = cw.board();
        ASSERT_NE(board, nullptr);
    }
    // A missing page gives nullptr, which a test can assert on before it reads any label.
    eng::ui::Widget* row(int tab, size_t i) const { return board->Page(tab) ? board->Page(tab)->Row(i) : nullptr; }
};

TEST_F(Board, EachTabHasARowPerMissionOfItsTableAndShowsThePlayersMissions) {
    const size_t rows[QuestPanel::kTabs] = {2, 1, 1, 1, 1};
    for (int t = 0; t < QuestPanel::kTabs; ++t) EXPECT_EQ(board->Page(t)->RowCount(), rows[t]) << t;
    // Sorted: the achieved 1002 first, then 1001.
    const struct {
        size_t row;
        const char* amount;
        const char* name;
        // The text keeps the real count, 12/10, while the fill beside it is held at 100.
        const char* bar;
        float percent;
        // Depends on the achieved flag: 1002 can be pressed, 1001 at 7 of 10 cannot, though both
        // carry the same caption.
        bool enabled;
        const char* caption;
    } cases[] = {{0, "+5", "Mission 1002", "12/10", 100, true, "RECEIVE_REWARD"},
                 {1, "+500", "Mission 1001", "7/10", 70, false, "RECEIVE_REWARD"}};
    for (const auto& c : cases) {
        eng::ui::Widget* r = row(QuestPanel::TAB_DAILY, c.row);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(label(r, "amount")->text(), c.amount) << c.row;
        EXPECT_EQ(label(r, "name")->text(), c.name) << c.row;
        EXPECT_EQ(eng::test::GaugeTextOf(r, "bar")->text(), c.bar) << c.row;
        EXPECT_FLOAT_EQ(eng::test::GaugeFillOf(r, "bar")->percentage(), c.percent) << c.row;
        EXPECT_EQ(eng::test::FindNode<eng::ui::Button>(r, "reward")->isEnabled(), c.enabled) << c.row;
        EXPECT_EQ(label(r, "rewardLabel")->text(), TextManager::GetInstance()->GetTextData(c.caption)) << c.row;
    }
    // Rewarded: finished, greyed, still pressable.
    eng::ui::Widget* weekly = row(QuestPanel::TAB_WEEKLY, 0);
    EXPECT_EQ(label(weekly, "rewardLabel")->text(), TextManager::GetInstance()->GetTextData("COMMON_FINISH"));
    EXPECT_EQ(label(weekly, "rewardLabel")->textColor(), eng::Color4B(218, 218, 218, 255));
    EXPECT_TRUE(eng::test::FindNode<eng::ui::Button>(weekly, "reward")->isEnabled());
    EXPECT_FLOAT_EQ(eng::test::GaugeFillOf(weekly, "bar")->percentage(), 100);
}

TEST_F(Board, AnUpdateRedrawsTheRowsAndAMissionWithoutItsRowStopsItsTab) {
    // Reaching the goal changes the order as well as the bar: 1001 moves from row 1 to row 0, so
    // the rows have to be sorted again before they are drawn.
    cw.serve(ct::MissionUpdate({1001, 10, 1, 0}));
    // Both achieved now: 1001 sorts first.
    EXPECT_EQ(label(row(QuestPanel::TAB_DAILY, 0), "name")->text(), "Mission 1001");
    EXPECT_EQ(eng::test::GaugeTextOf(row(QuestPanel::TAB_DAILY, 0), "bar")->text(), "10/10");
    // 1001 reloaded on a step the table lacks: logged, the rows keep what they showed.
    cw.serve(ct::MissionUpdate({1001, 4, 1, 0, 0, 9}));
    // The achieved flag is still set, so 1001 keeps row 0 and the log names index 0. The bar below
    // must not read 4/10, which would mean the row was redrawn in part.
    EXPECT_TRUE(eng::test::logged("ERROR,mission data is null, index:0"));
    EXPECT_EQ(eng::test::GaugeTextOf(row(QuestPanel::TAB_DAILY, 0), "bar")->text(), "10/10");
}

TEST_F(Board, TheRewardButtonAsksForTheRowsMissionAndTheGrowthTabWantsItsPackage) {
    cw.markRequests();
    board->TouchReward(0);  // daily row 0: 1002
    // The daily tab has only rows 0 and 1, so this index must be ignored and send nothing.
    board->TouchReward(5);  // no mission there
    // Request 166 carries the mission id as two bytes, lowest first: 1002 is 0x03ea and reads
    // ea03.
    EXPECT_EQ(cw.requests(), Lines({"166 ea03"}));

    board->changeTab(QuestPanel::TAB_GROWTH_PACKAGE);
    // Both records start afresh after the tab change, so only the touch on the growth tab's button
    // is judged.
    cw.markRequests();
    cw.opened.clear();
    board->TouchReward(0);
    EXPECT_EQ(cw.opened, Lines({"ShowPackageShopPanel(1)"}));
    EXPECT_TRUE(cw.requests().empty()) << "nothing sent without the package item";
}

TEST_F(Board, CountdownsShowOnTheResetTabsAndRefreshOncePerCall) {
    auto* box = board->Named("countdownBox");
    auto* text = board->Named<eng::Label>("countdown");
    // The order matters. Starting away from the daily tab makes each step a real change, and
    // ending on it leaves the daily countdown for the checks that follow.
    const struct {
        int tab;
        bool shown;
    } tabs[] = {{QuestPanel::TAB_ACHIEVEMENT, false}, {QuestPanel::TAB_GROWTH_PACKAGE, false},
                {QuestPanel::TAB_WEEKLY, true}, {QuestPanel::TAB_DAILY, true}};
    for (const auto& t : tabs) {
        board->changeTab(t.tab);
        EXPECT_EQ(box->isVisible(), t.shown) << t.tab;
        EXPECT_EQ(board->currentTab(), t.tab);
    }
    // The daily tab wrote its countdown at once; a long frame refreshes it once.
    const std::string leftTime = TextManager::GetInstance()->GetTextData("LEFT_TIME");
    // rfind() from position 0 tests for a prefix. The time after the caption depends on the clock,
    // so it is not compared.
    EXPECT_EQ(text->text().rfind(leftTime + " ", 0), 0u) << text->text();
    // Emptied so that any later text proves a new write; a refresh with the same time would
    // otherwise go unseen.
    text->setText("");
    board->UpdateUi(0.4f);
    EXPECT_EQ(text->text(), "") << "under a second writes nothing";
    board->UpdateUi(5.0f);
    EXPECT_NE(text->text(), "");
    text->setText("");
    // The frames so far add up to 5.4 seconds. With all whole seconds taken 0.4 is left, and this
    // frame makes it 0.9, still short of a write. Had only one second been taken, 4.4 would remain
    // and the text would be written again.
    board->UpdateUi(0.5f);
    EXPECT_EQ(text->text(), "") << "the long frame's seconds were all taken at once";
}

TEST_F(Board, TheFirstFourTabsCarryTheirBadges) {
    // The position in this list is the tab's number and the number in the badge's name, so the
    // order has to follow the tabs.
    const NotificationType badges[] = {NOTIFICATION_DAILY_MISSION, NOTIFICATION_WEEKLY_MISSION,
                                       NOTIFICATION_GUILD_MISSION, NOTIFICATION_PERMANENT_MISSION};
    World* world = World::GetInstance();
    // The missions served in SetUp() may have raised some of these counters, so each starts from
    // nothing.
    for (NotificationType b : badges) world->ClearNotification(b);
    for (int t = 0; t < QuestPanel::kBadgedTabs; ++t) {
        world->AddNotification(badges[t]);
        board->UpdateUi(0);
        // Looks at all the badges for each counter, so one that lights a neighbour's badge fails
        // as well as one that lights none.
        for (int u = 0; u < QuestPanel::kBadgedTabs; ++u)
            EXPECT_EQ(board->Named("badge" + std::to_string(u))->isVisible(), u == t) << t << " " << u;
        world->ClearNotification(badges[t]);
    }
}

// The tab captions by the text language (smaller in the small-text ones,
// lower in all but Korean), brown on the open tab and white on the growth
// package's whatever is open; that tab's button keeps one picture.
TEST(QuestBoardTabs, CaptionsFollowTheLanguageAndTheOpenTab) {
    const struct {
        int8_t language;
        float size, y;
    } cases[] = {{TEXT_LANGUAGE_ENGLISH, 19, 0.525f}, {TEXT_LANGUAGE_JAPANESE, 19, 0.525f},
                 {TEXT_LANGUAGE_KOREAN, 27, 0.5f}, {TEXT_LANGUAGE_CHINESE, 27, 0.525f}};
    const eng::Color4B open(82, 25, 1, 255), closed(40, 40, 40, 255), white(255, 255, 255, 255);
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.language));
        CastleWorld cw;
        ASSERT_TRUE(cw.ready()) << cw.w.error();
        // Set before the castle is opened, because the captions take their size and place from the
        // language when the board is built.
        eng::test::TextLanguage language(c.language);
        ShowCastlePanel();
        cw.castle()->TouchMenu(CastlePanel::ACTION_QUEST);
        QuestPanel* board = cw.board();
        ASSERT_NE(board, nullptr);
        // The board opens on the daily tab, so moving to the weekly one shows that the brown
        // colour follows the change and that the daily caption loses it.
        board->changeTab(QuestPanel::TAB_WEEKLY);
        for (int t = 0; t < QuestPanel::kTabs; ++t) {
            SCOPED_TRACE(t);
            eng::Label* caption = label(board, "tabCaption" + std::to_string(t));
            auto* button = eng::test::FindNode<eng::ui::Button>(board, "tab" + std::to_string(t));
            ASSERT_NE(caption, nullptr);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(caption->fontSize(), c.size);
            EXPECT_EQ(caption->anchorPoint().x, 0);
            EXPECT_EQ(caption->anchorPoint().y, 0.5f);
            // Places are fractions of the button's own size, so the check holds for any picture
            // size: 0.077 of the width from the left, with the anchor at the caption's left edge
            // and half its height.
            EXPECT_FLOAT_EQ(caption->position().x, 0.077f * button->contentSize().width);
            EXPECT_FLOAT_EQ(caption->position().y, c.y * button->contentSize().height);
            EXPECT_EQ(caption->textColor(),
                      t == QuestPanel::TAB_GROWTH_PACKAGE ? white : t == QuestPanel::TAB_WEEKLY ? open : closed);
        }
        // tab4 is the growth package's button. Its normal and disabled pictures are the same,
        // unlike tab0, which has its own picture for the disabled state.
        auto* growth = eng::test::FindNode<eng::ui::Button>(board, "tab4");
        EXPECT_EQ(growth->normalImage(), "packagestore_category.png");
        EXPECT_EQ(growth->disabledImage(), "packagestore_category.png");
        EXPECT_EQ(eng::test::FindNode<eng::ui::Button>(board, "tab0")->disabledImage(), "packagestore_categoryon.png");
    }
}

// --- the income box ---

TEST(KingdomIncome, TheTaxIsGroupedAndTheResetCountsDown) {
    CastleWorld cw;
    ASSERT_TRUE(cw.ready()) << cw.w.error();
    ShowCastlePanel();
    KingdomIncomeInfoPanel* box = cw.castle()->incomePanel();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    // No tax message has arrived yet, and the box must show a zero and not an empty label.
    EXPECT_EQ(box->Named<eng::Label>("tax")->text(), "0");
    // While the quest board is shown the box hears the tax and shows it on return.
    cw.castle()->TouchMenu(CastlePanel::ACTION_QUEST);
    EXPECT_FALSE(box->isVisible());
    PacketBuilder tax(GameMessage::KingdomTaxNotify);
    tax.i64(1234567);
    // Delivered while the box is hidden: if it listened only when visible, it would still show 0
    // after the way back.
    cw.serve(tax);
    cw.castle()->TouchBack();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->Named<eng::Label>("tax")->text(), "1,234,567");
    // Only the caption is searched for, since the time left beside it changes with the clock.
    EXPECT_NE(box->Named<eng::Label>("reset")->text().find(TextManager::GetInstance()->GetTextData("DUEL_LEAGUE_LEFT_TIME")),
              std::string::npos);
}

}  // namespace castle_panel_test
