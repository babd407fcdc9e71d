// The duel target search and the revenge list, the arena's children, on the
// logged-in player in the world scene: the entrance cost and the fatigue
// steps as tables, the search, the start and the revenge mode with the
// bytes they send, the automatic entrance, the switches, the potion slots,
// the revenge rows and their times, and the row that asks for its own
// record only while it is held.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Arena/ArenaOpeners.h"
#include "Classes/Arena/ArenaPanel.h"
#include "Classes/Arena/BattleRecord.h"
#include "Classes/Arena/RevengePanel.h"
#include "Classes/Arena/SearchDuelTargetPanel.h"
#include "Classes/Battle/UiCreature.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Arena/DuelBodies.h"
#include "tests/game/Arena/LeagueFixture.h"
#include "tests/support/BattleBodies.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"

namespace duel_search_test {

using namespace league_fixture;
using battle_bodies::WireBody;
using namespace duel_bodies;
using eng::test::Match;
using Lines = std::vector<std::string>;

// The notification type that counts duels waiting to be repeated. Opening the search with the
// automatic entrance on takes one of them and starts the countdown.
constexpr NotificationType kRepeatPending = 2;

StoredData* stored() { return CurrentStoredData(); }
World* world() { return World::GetInstance(); }
PanelManager* pm() { return PanelManager::GetInstance(); }

// --- the tables ---

CommonRuleData costRules() {
    // The three costs are chosen so that their combinations differ: time saving replaces 10 by 14,
    // the automatic entrance adds 5 to either, which gives 10, 14, 15 and 19.
    CommonRuleData r;
    r.energy_cost_by_training = 10;
    r.energy_cost_by_training_boost = 14;
    r.duel_auto_entrance_cost = 5;
    return r;
}

// The discount is a percentage taken off the whole sum, automatic entrance included, and the
// result is cut to a whole number: 15 less 10% is 13.5 and costs 13, 19 less 50% is 9.5 and costs
// 9. A null discount means the full price.
TEST(DuelEntranceCost, TimeSavingAutomaticEntranceAndThePremiumDiscount) {
    const CommonRuleData r = costRules();
    PremiumBenefitsData ten, half;
    ten.value = 10;
    half.value = 50;
    const struct {
        int8_t timeSaving, automatic;
        const PremiumBenefitsData* discount;
        int32_t cost;
    } cases[] = {
        {0, 0, nullptr, 10},  {1, 0, nullptr, 14}, {0, 1, nullptr, 15}, {1, 1, nullptr, 19},
        {-1, -1, nullptr, 10},  // on only above 0
        {0, 1, &ten, 13},       // 13.5, truncated
        {1, 1, &half, 9},       // 9.5
        {0, 0, &ten, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.timeSaving) + " " + std::to_string(c.automatic));
        EXPECT_EQ(SearchDuelTargetPanel::EntranceCost(r, c.timeSaving, c.automatic, c.discount), c.cost);
    }
}

// The ratings are the highest duel counts of their steps and the penalties are fractions. 0.157 is
// there to tell truncating from rounding, which would show 16. The last rating is a parameter
// because the gauge is measured against it.
CommonRuleData fatigueRules(int16_t last = 40) {
    CommonRuleData r;
    r.arena_fatigue_step_1_rating = 10;
    r.arena_fatigue_step_2_rating = 20;
    r.arena_fatigue_step_3_rating = 30;
    r.arena_fatigue_step_4_rating = last;
    r.arena_fatigue_step_1_penalty = 0.0f;
    r.arena_fatigue_step_2_penalty = 0.15f;
    r.arena_fatigue_step_3_penalty = 0.157f;
    r.arena_fatigue_step_4_penalty = 0.3f;
    return r;
}

// A count equal to a rating still belongs to that step: 10 is step 1, 11 is step 2. The gauge is
// the count as a percentage of the last rating, so 11 of 40 is 27.5. It isn't clamped: 41 gives
// 102.5 and -3 gives -7.5. Past the last step the penalty stays at step 4's 30 and the color loses
// its green.
TEST(DuelFatigue, TheFirstStepTheCountDoesNotExceed) {
    const CommonRuleData r = fatigueRules();
    const struct {
        int32_t count;
        uint8_t red, green;
        int32_t percent;
        float gauge;
    } cases[] = {
        {0, 0, 255, 0, 0},       {10, 0, 255, 0, 25},      {11, 200, 255, 15, 27.5f}, {20, 200, 255, 15, 50},
        {21, 255, 255, 15, 52.5f},  // 0.157 shows 15
        {40, 255, 155, 30, 100}, {41, 255, 0, 30, 102.5f}, {-3, 0, 255, 0, -7.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const SearchDuelTargetPanel::FatigueLook look = SearchDuelTargetPanel::Fatigue(r, c.count);
        EXPECT_EQ(look.color.r, c.red);
        EXPECT_EQ(look.color.g, c.green);
        EXPECT_EQ(look.penaltyPercent, c.percent);
        EXPECT_FLOAT_EQ(look.gaugePercent, c.gauge);
    }
}

// No last step in the tables: an empty gauge, not a division by zero.
TEST(DuelFatigue, ALastRatingOfZeroOrLessGivesAnEmptyGauge) {
    // A count of 35 is above the first three ratings and above 0 and -5 as well, so no step holds
    // it and the color is the one for past the last step.
    for (int16_t last : {int16_t(0), int16_t(-5)}) {
        const SearchDuelTargetPanel::FatigueLook look = SearchDuelTargetPanel::Fatigue(fatigueRules(last), 35);
        EXPECT_EQ(look.gaugePercent, 0.0f) << last;
        EXPECT_EQ(look.color.b, 0);
        EXPECT_EQ(look.color.g, 0) << "past every step: red";
    }
}

// The pairs sit on both sides of each change of unit: 3599 seconds are still minutes, 3600 an
// hour; 86399 are 23 hours and 59 minutes, 86400 a day. 90061 seconds give 1 day and 1 hour, with
// the rest dropped. Days aren't capped or turned into a larger unit.
TEST(RevengeTimes, DaysHoursAndMinutesAgo) {
    const struct {
        int64_t seconds;
        const char* alias;
        int32_t first, second;
    } cases[] = {
        {59, "BATTLE_RECORD_TIME_MIN", 0, 0},      {3599, "BATTLE_RECORD_TIME_MIN", 59, 0},
        {3600, "BATTLE_RECORD_TIME_HOUR", 1, 0},   {86399, "BATTLE_RECORD_TIME_HOUR", 23, 59},
        {86400, "BATTLE_RECORD_TIME_DAY", 1, 0},   {90061, "BATTLE_RECORD_TIME_DAY", 1, 1},
        {40 * 86400 + 5 * 3600, "BATTLE_RECORD_TIME_DAY", 40, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        const RevengePanel::Ago ago = RevengePanel::TimeAgo(c.seconds);
        ASSERT_NE(ago.alias, nullptr);
        EXPECT_STREQ(ago.alias, c.alias);
        EXPECT_EQ(ago.first, c.first);
        // The minute text has a single number, so the second value isn't compared for it.
        if (std::string(c.alias) != "BATTLE_RECORD_TIME_MIN") {
            EXPECT_EQ(ago.second, c.second);
        }
    }
    // Zero counts as not past, just like a time in the future. The null alias is the sign for a
    // row to leave its time text alone, so a caller has to check it before looking a text up.
    for (int64_t notPast : {int64_t(0), int64_t(-30)}) EXPECT_EQ(RevengePanel::TimeAgo(notPast).alias, nullptr);
}

// Passes a message directly to a panel, without the connection. A null panel is skipped, so a
// child that wasn't opened shows up as a failed expectation later and not as a crash here. The
// empty default body serves events that carry no data.
void hand(PanelBase* p, uint16_t type, const WireBody& body = WireBody()) {
    PacketBase packet = body.view(type);
    if (p) p->ProcessPacket(&packet);
}

// --- the panels in the arena ---

// The arena open on its talk menu in league 5 with 12 wins and 4 losses.
struct DuelPages : ::testing::Test {
    // The arena is opened by its own opener, so everything it and its children read must be in
    // place first: tables, rules, standing and the two stored values. The 12 wins and 4 losses
    // make 16 duels, which the fatigue tests count on: above rating 10, not above 20, so step 2
    // with its penalty of 0.1.
    eng::test::PanelTest<ArenaPanel> t{PanelType::ArenaPanel, [](PanelManager&) {
                                           loadArenaTables();
                                           loadRules({{"energy_cost_by_training", "10"},
                                                      {"energy_cost_by_training_boost", "14"},
                                                      {"duel_auto_entrance_cost", "5"},
                                                      {"training_target_searching_cost", "25"},
                                                      {"arena_fatigue_step_1_rating", "10"},
                                                      {"arena_fatigue_step_2_rating", "20"},
                                                      {"arena_fatigue_step_3_rating", "30"},
                                                      {"arena_fatigue_step_4_rating", "40"},
                                                      {"arena_fatigue_step_2_penalty", "0.1"}});
                                           setStanding(5, 12, 4, 1320);
                                           stored()->SaveLastDuelGrade(5);
                                           stored()->SaveAutoDuelEntrance(0);
                                           ShowArenaPanel();
                                       }};
    void SetUp() override {
        ASSERT_TRUE(t.ready()) << t.error();
        // These texts are added after the arena has opened but before a test opens one of its
        // children, whose labels are the ones that use them.
        TextManager::GetInstance()->Add({"TEXT_DUEL_FATIGUE_DESC", "-%d%%"});
        TextManager::GetInstance()->Add({"BATTLE_RECORD_TIME_HOUR", "%dh %dm"});
        TextManager::GetInstance()->Add({"COMMON_TEXT_WIN", "Win"});
        TextManager::GetInstance()->Add({"COMMON_TEXT_LOSE", "Loss"});
        // A repeat still pending would be taken by the first search opened with the automatic
        // entrance on, and would bring up a countdown the test didn't ask for.
        world()->ClearNotification(kRepeatPending);
    }
    ArenaPanel* arena() const { return t.panel(); }
    // Null when the arena holds no such child, as the cast passes null through.
    SearchDuelTargetPanel* search() const {
        return dynamic_cast<SearchDuelTargetPanel*>(arena()->Child(ArenaPanel::kSearch));
    }
    RevengePanel* revenge() const { return dynamic_cast<RevengePanel*>(arena()->Child(ArenaPanel::kRevenge)); }
    // The revenge list's rows in the list, in order.
    size_t revengeRows() const { return eng::test::ListItemsOf(revenge(), "list").size(); }
    // The list is read again at every call, because its rows change with each opening of the page.
    // An index past the last row gives null.
    const eng::ui::Widget* revengeRow(size_t i) const {
        const auto rows = eng::test::ListItemsOf(revenge(), "list");
        return i < rows.size() ? rows[i] : nullptr;
    }
    std::string label(PanelBase* p, const std::string& name) const {
        auto* l = p ? p->Named<eng::Label>(name) : nullptr;
        return l ? l->text() : "<none>";
    }
    // A node that doesn't exist counts as not shown.
    bool shown(PanelBase* p, const std::string& name) {
        eng::Node* n = p ? p->Named(name) : nullptr;
        return n && t.world().h().isShown(n);
    }
    // The peer records a request once a frame has passed.
    void mark() {
        // The frame comes before the mark so that a request still on its way is recorded ahead of
        // it and isn't counted as part of the next step.
        t.frame();
        t.mark();
    }
    // Reading doesn't move the mark: a second call without mark() in between returns the earlier
    // requests again along with the new ones.
    Lines sent() {
        t.frame();
        return t.requests();
    }
    // The search opened from the talk menu; sent() has what it sent since.
    void openSearch() {
        // Marks before the touch, so the search request sent by the opening itself is part of what
        // sent() returns.
        mark();
        arena()->TouchEntry(ArenaPanel::kSearch);
    }
    // The player's own record list. Tests fill it directly, and the page reads it when the revenge
    // list opens.
    BattleRecord* records() const { return world()->GetUser()->GetBattleRecord(); }
};

// Follows one search from opening to start. Box 1 is the opponent's; its figure stays hidden and
// the start disabled until an answer arrives. The name shows character level 31, while the search
// cost goes by user level 40.
TEST_F(DuelPages, OpeningSearchesOnceAndTheAnswerShowsTheOpponentAndEnablesTheStart) {
    openSearch();
    ASSERT_TRUE(search() && search()->isVisible());
    EXPECT_EQ(sent(), Lines({"65 00"}));
    auto* start = search()->Named<eng::ui::Button>("start");
    EXPECT_FALSE(start->isEnabled()) << "until an opponent is found";
    EXPECT_FALSE(search()->Box(1).figure->node()->isVisible());
    EXPECT_EQ(label(search(), "playerName"), "Lv.31 Hero");
    EXPECT_EQ(label(search(), "playerPoints"), "1320 pt");
    EXPECT_EQ(label(search(), "searchCost"), "1,000") << "25 gold a user level, at 40";
    EXPECT_EQ(label(search(), "entranceCost"), "-10");
    EXPECT_EQ(label(search(), "fatigueDesc"), "-10%") << "16 duels: step 2";

    // The answer is given to the arena, which passes it to its child. The default opponent carries
    // potions in slots 0 and 2 and nothing in slot 1, so filled and empty slots are both seen.
    hand(arena(), GameMessage::SearchTrainingTargetRes, searched());
    EXPECT_TRUE(start->isEnabled());
    EXPECT_EQ(label(search(), "targetName"), "Lv.33 Rival");
    EXPECT_EQ(label(search(), "targetPoints"), "1410 pt");
    EXPECT_EQ(label(search(), "rewardCount"), "?");
    EXPECT_TRUE(search()->Box(1).figure->node()->isVisible());
    const FighterBox& them = search()->Box(1);
    EXPECT_TRUE(them.slots[0].filled->isVisible() && !them.slots[0].empty->isVisible());
    EXPECT_EQ(them.slots[0].count->text(), "x3");
    EXPECT_TRUE(them.slots[1].empty->isVisible() && !them.slots[1].filled->isVisible());
    EXPECT_EQ(them.slots[2].count->text(), "x1");

    mark();
    ASSERT_TRUE(t.tap("next"));
    ASSERT_TRUE(t.tap("start"));
    // The byte of 65 tells the opening's search (00) from the one asked for by the "next" button
    // (01). In 68 the first byte is the duel mode and the second the automatic entrance, both 0
    // here.
    EXPECT_EQ(sent(), Lines({"65 01", "68 0000"}));
    EXPECT_TRUE(start->isEnabled()) << "the overlay covers it, not a disabled button";
    hand(arena(), GameMessage::StartTrainingFail, WireBody(2).i16(0, 350));
    EXPECT_TRUE(start->isEnabled());
}

// The name is read to its field's end at most, never into the next field.
TEST_F(DuelPages, AnOpponentsNameStopsAtItsField) {
    openSearch();
    // The name starts at offset 87, so 24 letters run up to 110 and the extra word at 111 follows
    // without a gap or terminator. It also overwrites the points at 113, which is why the points
    // label isn't compared here.
    Opponent o;
    o.name = std::string(24, 'n');
    WireBody body = searched(o);
    body.text(111, "GUILD");  // past the field: never part of the name
    hand(arena(), GameMessage::SearchTrainingTargetRes, body);
    EXPECT_EQ(label(search(), "targetName"), "Lv.33 " + std::string(24, 'n'));
    // A body of 60 bytes ends before the name. It is all zeros, so a page that read it anyway
    // would lose the name checked below.
    hand(arena(), GameMessage::SearchTrainingTargetRes, WireBody(60));
    EXPECT_TRUE(eng::test::logged("ERROR,duel target too short, size:60", Match::Part));
    EXPECT_EQ(label(search(), "targetName"), "Lv.33 " + std::string(24, 'n')) << "a short answer changes nothing";
}

// The first answer gives the slots known contents; without it a slot left alone couldn't be told
// from one written as empty.
TEST_F(DuelPages, ADeckEntryWithoutDataLeavesItsSlotAndTheLaterOnes) {
    openSearch();
    hand(arena(), GameMessage::SearchTrainingTargetRes, searched());
    Opponent o;
    // Taken in order: 630 is written as x7, 610 with a count of 0 empties slot 1, and 999 has no
    // potion data, so slot 2 keeps the x1 of the first answer and the entries after it aren't
    // applied.
    o.deck = {{630, 7}, {610, 0}, {999, 2}, {0, 4}, {0, 0}};
    hand(arena(), GameMessage::SearchTrainingTargetRes, searched(o));
    const FighterBox& them = search()->Box(1);
    EXPECT_EQ(them.slots[0].count->text(), "x7");
    EXPECT_TRUE(them.slots[1].empty->isVisible()) << "a count of 0 is empty";
    EXPECT_EQ(them.slots[2].count->text(), "x1") << "kept from the answer before";
    EXPECT_TRUE(them.slots[2].filled->isVisible());
    EXPECT_TRUE(eng::test::logged("ERROR,invalid potion data, dataId:999", Match::Part));
}

// The target is the second of two records, so deleting the first one by mistake would leave 72 and
// fail. The record goes with the start request itself, before any answer to it, and the page
// returns to normal mode with no record id, so that a later start can't remove another one.
TEST_F(DuelPages, ARevengeShowsTheTargetWithoutSearchAndItsStartRemovesTheRecordAtOnce) {
    const int32_t now = int32_t(CurrentServerTime());
    records()->Add(record(71, "Mike", false, now - 4000));
    records()->Add(record(72, "Nora", false, now - 5000));
    arena()->TouchEntry(ArenaPanel::kRevenge);
    // Marked after the list has opened and before the answer arrives: a search sent on showing the
    // target would then be the one request recorded.
    mark();
    hand(arena(), GameMessage::RevengeRes, revenged(72));
    ASSERT_TRUE(search()->isVisible());
    EXPECT_EQ(search()->GetDuelMode(), SearchDuelTargetPanel::kRevenge);
    EXPECT_TRUE(sent().empty()) << "no search in revenge mode";
    for (const char* hidden : {"next", "searchCost", "searchCostIcon", "winReward"})
        EXPECT_FALSE(shown(search(), hidden)) << hidden;
    EXPECT_EQ(label(search(), "rewardCount"), "");
    EXPECT_EQ(label(search(), "targetName"), "Lv.33 Rival");
    EXPECT_EQ(label(search(), "entranceCost"), "-10") << "the computed cost, as in normal mode";
    EXPECT_TRUE(revenge()->isVisible()) << "the list stays under it";

    ASSERT_TRUE(t.tap("start"));
    // The 01 is the revenge mode, the 00 after it the automatic entrance, which is off.
    EXPECT_EQ(sent(), Lines({"68 0100"}));
    // Fatal on a wrong count, since the next line reads the record at index 0 through its pointer.
    ASSERT_EQ(records()->GetCount(), 1);
    EXPECT_EQ(records()->GetPropByIndex(0)->opponentUserNo(), 71);
    EXPECT_EQ(search()->GetDuelMode(), SearchDuelTargetPanel::kNormal);
    EXPECT_EQ(search()->GetRevengeRecordId(), 0);
}

// Whatever else touched them, a refresh shows again what the page holds: the
// boxes' labels, the costs, the reward and the revenge mode's hidden search.
TEST_F(DuelPages, ARefreshShowsTheBoxesCostsAndModeFromWhatThePageHolds) {
    // A revenge target is used because it makes the page differ most from a plain search: the
    // search button, its cost and the win reward are hidden and the reward count is blank, and a
    // refresh has to restore that as well.
    records()->Add(record(72, "Nora", false, int32_t(CurrentServerTime()) - 5000));
    arena()->TouchEntry(ArenaPanel::kRevenge);
    mark();
    hand(arena(), GameMessage::RevengeRes, revenged(72));
    SearchDuelTargetPanel* p = search();
    ASSERT_TRUE(p && p->isVisible());
    const Lines labels = {"playerName", "playerPoints", "targetName", "targetPoints", "rewardCount",
                          "searchCost", "entranceCost", "fatigueDesc"};
    const Lines nodes = {"next", "searchCost", "searchCostIcon", "winReward", "timeSavingOff", "autoEntranceOff"};
    // Texts first, then visibility, in the order of the two name lists. The search cost is in
    // both: its text stays "1,000" although the label is hidden.
    auto take = [&] {
        Lines now;
        for (const std::string& n : labels) now.push_back(label(p, n));
        for (const std::string& n : nodes) now.push_back(p->Named(n)->isVisible() ? "shown" : "hidden");
        return now;
    };
    const Lines before = take();
    for (const std::string& n : labels) p->Named<eng::Label>(n)->setText("stale");
    // Flipping the flag, not setting a fixed one, puts every node in the wrong state whether it
    // was shown or hidden, so the refresh has to write them all.
    for (const std::string& n : nodes) p->Named(n)->setVisible(!p->Named(n)->isVisible());
    p->Refresh();
    EXPECT_EQ(take(), before);
    // Comparing before and after alone would also pass if both were wrong in the same way, so the
    // first snapshot is held to fixed values too.
    EXPECT_EQ(before, Lines({"Lv.31 Hero", "1320 pt", "Lv.33 Rival", "1410 pt", "", "1,000", "-10", "-10%", "hidden",
                             "hidden", "hidden", "hidden", "shown", "shown"}));
}

// A revenge target closed unstarted is forgotten: the next normal start
// removes no record.
TEST_F(DuelPages, ARevengeClosedUnstartedLeavesItsRecord) {
    const int32_t now = int32_t(CurrentServerTime());
    records()->Add(record(72, "Nora", false, now - 5000));
    arena()->TouchEntry(ArenaPanel::kRevenge);
    hand(arena(), GameMessage::RevengeRes, revenged(72));
    // Back works one layer at a time: this one closes the target and clears its record id, the
    // second leaves the list for the menu. Without the clearing, the normal start below would
    // delete Nora's record, and the final count would be 0.
    arena()->TouchBack();
    EXPECT_FALSE(search()->isVisible()) << "the first back closes the target only";
    EXPECT_EQ(arena()->GetActionState(), ArenaPanel::kRevenge);
    EXPECT_EQ(search()->GetRevengeRecordId(), 0);
    arena()->TouchBack();
    openSearch();
    hand(arena(), GameMessage::SearchTrainingTargetRes, searched());
    ASSERT_TRUE(t.tap("start"));
    EXPECT_EQ(sent(), Lines({"65 00", "68 0000"}));
    EXPECT_EQ(records()->GetCount(), 1);
}

// Needs both the stored switch and a pending repeat. The switch alone raises the cost to 15 and
// starts no countdown.
TEST_F(DuelPages, TheAutomaticEntranceTakesOnePendingRepeatAndStartsOnItsEvent) {
    stored()->SaveAutoDuelEntrance(1);
    openSearch();
    EXPECT_EQ(pm()->GetPanel(PanelType::AutoActionPanel), nullptr) << "no repeat pending: no countdown";
    EXPECT_EQ(label(search(), "entranceCost"), "-15");
    arena()->TouchBack();

    // Two repeats are added so that taking one can be told from clearing them all.
    world()->AddNotification(kRepeatPending);
    world()->AddNotification(kRepeatPending);
    openSearch();
    EXPECT_EQ(world()->GetNotificationCount(kRepeatPending), 1);
    EXPECT_TRUE(pm()->IsVisible(PanelType::AutoActionPanel));
    hand(arena(), GameMessage::SearchTrainingTargetRes, searched());
    mark();
    // Stands for the end of the countdown. The opponent was delivered beforehand, as the start
    // needs one. The event closes the countdown panel and sends the start with the automatic flag
    // set.
    hand(arena(), ClientEvent::AutoEntranceEvent);
    t.frame();
    EXPECT_EQ(pm()->GetPanel(PanelType::AutoActionPanel), nullptr);
    EXPECT_EQ(sent(), Lines({"68 0001"}));
}

// The two switches work differently. The automatic entrance is stored on this side and changes the
// cost at once; time saving belongs to the server, so its button and cost wait for the answer.
TEST_F(DuelPages, TheSwitchesChangeTheCostOnlyWhenTheirStateDoes) {
    openSearch();
    EXPECT_TRUE(shown(search(), "timeSavingOff"));
    EXPECT_TRUE(shown(search(), "autoEntranceOff"));
    mark();
    search()->TouchAutoEntrance();
    EXPECT_EQ(stored()->GetSettings().autoDuelEntrance, 1);
    EXPECT_FALSE(shown(search(), "autoEntranceOff"));
    EXPECT_EQ(label(search(), "entranceCost"), "-15") << "at once";
    search()->TouchAutoEntrance();
    EXPECT_EQ(label(search(), "entranceCost"), "-10");
    search()->TouchTimeSaving();
    t.frame();
    EXPECT_TRUE(sent().empty()) << "off: the explanation asks first";
    EXPECT_TRUE(pm()->IsVisible(PanelType::ShowDuelTimeSavingInfoPanel));
    pm()->HidePanel(PanelType::ShowDuelTimeSavingInfoPanel);

    // The server turns it on; another kind changes nothing here.
    const WireBody on = WireBody(2).i8(0, 1).i8(1, 1);
    // The player takes the setting first, because the page reads it from there. The answer of kind
    // 2 then arrives while time saving is already on for the player, and the page must still show
    // it off: just an answer of kind 1 makes it look again.
    const PacketBase applied = on.view(GameMessage::ChangeUserSettingsRes);
    world()->GetUser()->ProcessPacket(&applied);
    hand(arena(), GameMessage::ChangeUserSettingsRes, WireBody(2).i8(0, 2).i8(1, 1));
    EXPECT_TRUE(shown(search(), "timeSavingOff"));
    EXPECT_EQ(label(search(), "entranceCost"), "-10");
    hand(arena(), GameMessage::ChangeUserSettingsRes, on);
    EXPECT_FALSE(shown(search(), "timeSavingOff"));
    EXPECT_EQ(label(search(), "entranceCost"), "-14");
    // Turning it off asks nothing and sends kind 1 with value 0. The mark is still the one from
    // the start of the test, so this also shows that no other request went out in between.
    search()->TouchTimeSaving();
    EXPECT_EQ(sent(), Lines({"472 0100"}));
}

TEST_F(DuelPages, TheFatigueBoxFollowsEachFinishedDuel) {
    openSearch();
    EXPECT_EQ(search()->GetFatigueCount(), 16);
    EXPECT_EQ(eng::test::GaugeTextOf(search(), "fatigueGauge")->text(), "16/40");
    // The standing is set before the notification because the count is the player's wins plus
    // losses, here 30 and 11, and not a value from the message, whose body is all zeros.
    setStanding(5, 30, 11, 1320);
    hand(search(), GameMessage::FinishTrainingNotify, WireBody(28));
    EXPECT_EQ(search()->GetFatigueCount(), 41);
    EXPECT_EQ(eng::test::GaugeTextOf(search(), "fatigueGauge")->text(), "41/40");
    EXPECT_EQ(search()->Named<eng::Label>("fatigueDesc")->textColor().g, 0) << "past the last step: red";
}

// Opens the list three times on the same page, with no record, three and twelve, so the rows have
// to be shown and hidden anew at each opening.
TEST_F(DuelPages, TheRevengeListShowsTheFirstTenRecordsOfTheOpening) {
    const int32_t now = int32_t(CurrentServerTime());
    arena()->TouchEntry(ArenaPanel::kRevenge);
    EXPECT_EQ(revengeRows(), 0u) << "no records: every row hidden";
    arena()->TouchBack();

    // Ann's time is exactly an hour ago, so a few seconds spent in the test still read "1h 0m".
    // Bob's lies 20 seconds ahead and his league 99 has no icon, which leaves his row's time text
    // and picture as they were.
    records()->Add(record(81, "Ann", true, now - 3600));
    records()->Add(record(82, "Bob", false, now + 20, 99));
    records()->Add(record(83, "Cid", false, now - 90061));
    arena()->TouchEntry(ArenaPanel::kRevenge);
    // Fatal, because the row lookups below use the found labels without a null check.
    ASSERT_EQ(revengeRows(), 3u);
    auto rowText = [&](int row, const char* name) {
        return eng::test::FindNode<eng::Label>(revengeRow(row), name)->text();
    };
    EXPECT_EQ(rowText(0, "name"), "Ann");
    EXPECT_EQ(rowText(0, "result"), "Win");
    EXPECT_EQ(eng::test::FindNode<eng::Label>(revengeRow(0), "result")->textColor().b, 0);
    EXPECT_EQ(rowText(0, "time"), "1h 0m");
    EXPECT_TRUE(eng::test::FindNode<eng::ui::Button>(revengeRow(0), "revenge")->isVisible())
        << "a won record offers revenge too";
    EXPECT_EQ(rowText(1, "result"), "Loss");
    EXPECT_EQ(rowText(1, "time"), "") << "a time not in the past keeps its text";
    EXPECT_EQ(eng::test::FindNode<eng::Sprite>(revengeRow(1), "league")->frameName(), "pvp_bronze.png")
        << "a league without an icon keeps the last picture";
    EXPECT_EQ(eng::test::FindNode<eng::Sprite>(revengeRow(0), "league")->frameName(), "pvp_league2.png");
    arena()->TouchBack();

    // The nine records go behind the three there are, so row 9 is the seventh of them, P6, and the
    // last two get no row.
    for (int i = 0; i < 9; ++i) records()->Add(record(90 + i, "P" + std::to_string(i), false, now - 60));
    arena()->TouchEntry(ArenaPanel::kRevenge);
    EXPECT_EQ(revengeRows(), 10u) << "twelve records, ten rows";
    EXPECT_EQ(rowText(9, "name"), "P6");
}

// Rows are the opening's: once a record is gone, its row sends nothing and
// the rows after it still send their own.
TEST_F(DuelPages, EachRowAsksForItsOwnRecordOnlyWhileItIsHeld) {
    // The first id has eight different bytes, so it couldn't be mistaken for Bob's 82 if it were
    // sent. It is deleted after the list has opened: row 0 still shows Ann but finds no record,
    // and row 1 must not have moved up to her place.
    const int32_t now = int32_t(CurrentServerTime());
    records()->Add(record(0x0102030405060708LL, "Ann", false, now - 100));
    records()->Add(record(82, "Bob", false, now - 100));
    arena()->TouchEntry(ArenaPanel::kRevenge);
    records()->DeleteProp(0x0102030405060708LL);
    mark();
    revenge()->TouchRevenge(0);
    EXPECT_TRUE(sent().empty());
    revenge()->TouchRevenge(1);
    // Of these three touches one sends: row 1 asks for 82, which is 0x52 followed by seven zero
    // bytes. Rows 2 and -1 lie outside the two rows of this opening.
    revenge()->TouchRevenge(2);
    revenge()->TouchRevenge(-1);
    EXPECT_EQ(sent(), Lines({"111 5200000000000000"}));
    // No answer to the request is delivered here, so the waiting state it began is ended by hand.
    GameController::GetInstance()->HideResponseWaiting();
}

// A row's own button asks for that row's record, not the first one's.
TEST_F(DuelPages, ARowsButtonAsksForItsRecord) {
    const int32_t now = int32_t(CurrentServerTime());
    records()->Add(record(81, "Ann", false, now - 100));
    records()->Add(record(82, "Bob", false, now - 100));
    arena()->TouchEntry(ArenaPanel::kRevenge);
    mark();
    // Taps the real button where the test above calls TouchRevenge itself, so it covers the link
    // from a button to its row. The second row is used because a button tied to the first would
    // send 81, 0x51, instead.
    ASSERT_TRUE(t.world().h().tap(eng::test::FindNode(revengeRow(1), "revenge")));
    EXPECT_EQ(sent(), Lines({"111 5200000000000000"}));
    GameController::GetInstance()->HideResponseWaiting();
}

}  // namespace duel_search_test
