// The castle's kingdom quests on a logged-in player and a virtual server
// clock: the offered cards on the cards their slots name (permuted, one out
// of range), their states as the clock runs, the league lock, the accept
// dialog and its request; the ongoing rows' states, complete-now prices, the
// claim and the complete-now request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ProgressTimer.h"
#include "tests/game/Events/CastleWorld.h"
#include "tests/support/LogLines.h"

namespace kingdom_quest_test {

using castle_world::CastleWorld;
using castle_world::Lines;
namespace ct = castle_tables;

// A fixed start for the virtual clock; slot and mission times are written as offsets from it, so
// the countdown texts can be worked out by hand.
constexpr int32_t kNow = 1000000;

std::string text(const std::string& alias) { return TextManager::GetInstance()->GetTextData(alias); }
eng::Label* label(const eng::Node* under, const std::string& name) { return eng::test::FindNode<eng::Label>(under, name); }
// False means hidden or not there at all, so after renaming a node also look at the checks that
// expect false.
bool shown(const eng::Node* under, const std::string& name) {
    const eng::Node* n = eng::test::FindNode(under, name);
    return n && n->isVisible();
}
bool enabled(const eng::Node* under, const std::string& name) {
    const auto* b = eng::test::FindNode<eng::ui::Button>(under, name);
    return b && b->isEnabled();
}

// League 10: the intermediate group.
PacketBuilder leagueOf(int8_t league) {
    PacketBuilder b(GameMessage::RankingNotify);
    // The league is the one value that varies; the other fields are zero but must stay, since they
    // put the league at its place in the body.
    b.i64(0).i32(0).i32(0).i16(0).i8(league).i8(0).i32(0).i8(0);
    return b;
}

// The world is rebuilt for each test, with the clock at kNow and the player in league 10. Lists
// are served by the tests, before or after open(), as the panel follows later lists too.
struct Kingdom : ::testing::Test {
    CastleWorld cw;
    KingdomQuestPanel* panel = nullptr;
    void SetUp() override {
        ASSERT_TRUE(cw.ready()) << cw.w.error();
        cw.setServerTime(kNow);
        // League 10 is enough for 601 and 602 but not for 603, so the lock can be tested in both
        // directions.
        ct::Apply(cw.w.world(), leagueOf(10));
    }
    // The panel pointer is fetched anew on each opening and belongs to the game, not to the
    // fixture. tick() needs it, so open() has to come first.
    void open(bool ongoing) {
        ShowKingdomQuestPanel(ongoing);
        panel = cw.kingdom();
        ASSERT_NE(panel, nullptr);
    }
    // The jump in time comes from the server clock; the frame step stays at one second however far
    // the clock moves. A panel that summed up its frame steps would show the wrong countdown.
    void tick(int32_t at) {
        cw.setServerTime(at);
        panel->UpdateUi(1.0f);
    }
};

TEST_F(Kingdom, CardsShowTheSlotTheirIndexNamesAndFollowTheServerClock) {
    // Here the record's own index picks the card: record 0 goes to card 2, record 1 to card 0 and
    // record 3 to card 1. Record 2 names card 7, which does not exist, so it is logged and
    // dropped, and card 3 stays without a slot.
    cw.serve(ct::KingdomList({{2, 602, 1, kNow + 30}, {0, 601, 2, kNow + 7200}, {7, 603, 1, kNow + 100},
                              {1, 0, 0, kNow + 90}}));
    open(false);
    EXPECT_TRUE(eng::test::logged("ERROR,invalid slot index, index:2, slotIndex:7"));
    // The slot behind each card, read the other way round from the list above; -1 marks a card
    // with no slot, which must be hidden.
    const int slots[KingdomQuestPanel::kCards] = {1, 3, 0, -1};
    for (int c = 0; c < KingdomQuestPanel::kCards; ++c) {
        EXPECT_EQ(panel->CardSlot(c), slots[c]) << c;
        EXPECT_EQ(panel->Card(c)->isVisible(), slots[c] >= 0) << c;
    }
    eng::ui::Widget* first = panel->Card(0);
    eng::ui::Widget* waiting = panel->Card(1);
    eng::ui::Widget* third = panel->Card(2);
    EXPECT_EQ(label(first, "rank")->text(), "C");
    EXPECT_EQ(label(first, "name")->text(), "Mission 601");
    EXPECT_EQ(label(third, "rank")->text(), "B");
    EXPECT_EQ(label(third, "count")->text(), text("TEXT_QUEST_APPLIABLE_COUNT") + " 1/3");
    EXPECT_EQ(label(third, "deadline")->text(), text("TEXT_QUEST_DEADLINE") + " 00:00:30");
    EXPECT_TRUE(shown(waiting, "waiting"));
    EXPECT_EQ(label(waiting, "waitingCountdown")->text(), text("TEXT_UNTIL_NEXT_QUEST_OPEN") + " : 00:01:30");

    // 31 seconds on: the card of slot 0 (602) has expired, the others run.
    tick(kNow + 31);
    EXPECT_TRUE(shown(third, "expired"));
    EXPECT_FALSE(enabled(third, "main"));
    EXPECT_FALSE(shown(first, "expired"));
    EXPECT_TRUE(enabled(first, "main"));
    // 7200 - 31 = 7169 seconds, which is 1 hour, 59 minutes and 29 seconds.
    EXPECT_EQ(label(first, "deadline")->text(), text("TEXT_QUEST_DEADLINE") + " 01:59:29");
    // Past the empty slot's time: coming soon, no countdown.
    tick(kNow + 95);
    EXPECT_FALSE(shown(waiting, "waitingNotice"));
    EXPECT_EQ(label(waiting, "waitingCountdown")->text(), text("TEXT_KINGDOM_QUEST_COMMING_SOON_NOTICE"));
    // A later list fills the slot.
    cw.serve(ct::KingdomList({{2, 602, 1, kNow + 30}, {0, 601, 2, kNow + 7200}, {7, 603, 1, kNow + 100},
                              {1, 601, 3, kNow + 500}}));
    // No tick and no reopening in between: the arrival of the list alone redraws the open panel.
    // The clock still stands at kNow + 95, before the new deadline at + 500.
    EXPECT_FALSE(shown(waiting, "waiting"));
    EXPECT_EQ(label(waiting, "name")->text(), "Mission 601");

    // Accept asks for the quest of the card's own slot.
    cw.opened.clear();
    // Card 0 shows slot 1, so 601 proves that the tap goes through the card's slot; taking the
    // card number as the slot would ask for 602.
    panel->TouchAccept(0);
    EXPECT_EQ(cw.opened, Lines({"ShowCheckKingdomQuestAcceptPanel(601)"}));
    cw.opened.clear();
    panel->TouchAccept(3);  // no slot on it
    EXPECT_TRUE(cw.opened.empty());
}

TEST_F(Kingdom, AcceptedQuestsAreVeiledAndTheLockNamesTheLeague) {
    // 601 is already among the missions, and that is what marks its card as accepted although the
    // slot still offers it.
    cw.serve(ct::MissionList({{601, 0, 0, 0, kNow + 3600}}));
    cw.serve(ct::KingdomList({{0, 601, 2, kNow + 600}, {1, 602, 2, kNow + 600}, {2, 603, 2, kNow + 600}, {3}}));
    open(false);
    EXPECT_TRUE(shown(panel->Card(0), "accepted"));
    EXPECT_FALSE(enabled(panel->Card(0), "main"));
    EXPECT_FALSE(shown(panel->Card(1), "accepted"));
    EXPECT_TRUE(enabled(panel->Card(1), "main"));
    const int16_t most = cw.w.user()->GetKingdomQuestMaxQuota();
    // One accepted quest takes one from the quota, so the label reads one less than the maximum.
    EXPECT_EQ(cw.w.scene() ? panel->Named<eng::Label>("quota")->text() : "",
              std::to_string(most - 1) + "/" + std::to_string(most));
    // Group 2: 603 asks for the legend league; its name is in the lock.
    // A translated limit whose placeholder wants text shows as it stands.
    TextManager::GetInstance()->Add({"TEXT_KINGDOM_QUEST_GRADE_LIMIT", "From %s"});
    TextManager::GetInstance()->Add({"TEXT_LIMIT_TIME_HOUR", "%s hours"});
    // The same list again, sent because the cards took their texts before the two aliases were
    // replaced; it makes them write their labels anew.
    cw.serve(ct::KingdomList({{0, 601, 2, kNow + 600}, {1, 602, 2, kNow + 600}, {2, 603, 2, kNow + 600}, {3}}));
    EXPECT_FALSE(shown(panel->Card(0), "lock"));
    EXPECT_TRUE(shown(panel->Card(2), "lock"));
    EXPECT_EQ(label(panel->Card(2), "lockLabel")->text(), "From " + text("HELP_CHAR_TITLE_26"));
    EXPECT_EQ(label(panel->Card(2), "time")->text(), "%s hours");
    cw.opened.clear();
    panel->TouchAccept(2);
    EXPECT_TRUE(cw.opened.empty()) << "nothing under the lock";
    // Group 1 is below the intermediate league of 601 too.
    ct::Apply(cw.w.world(), leagueOf(3));
    // Called directly after the change of league, so the locks are worked out again without a new
    // list or a reopened panel.
    panel->updateQuestLevelLimit();
    EXPECT_TRUE(shown(panel->Card(0), "lock"));
    EXPECT_EQ(label(panel->Card(0), "lockLabel")->text(), "From " + text("HELP_CHAR_TITLE_23"));
}

TEST(KingdomOffered, WithoutTheKingdomQuotaTheOfferedTabStaysEmpty) {
    // The default player replaces the one CastleWorld would use. A valid list with an open quest
    // is served, so the hidden cards come from the player and not from an empty list.
    CastleWorld bare{eng::test::WorldPlayer::Default()};
    ASSERT_TRUE(bare.ready());
    bare.serve(ct::KingdomList({{0, 601, 2, kNow + 600}, {1}, {2}, {3}}));
    ShowKingdomQuestPanel(false);
    ASSERT_NE(bare.kingdom(), nullptr);
    for (int c = 0; c < KingdomQuestPanel::kCards; ++c) EXPECT_FALSE(bare.kingdom()->Card(c)->isVisible()) << c;
    EXPECT_EQ(bare.kingdom()->Named<eng::Label>("quota")->text(), "3/3") << "left as built";
}

TEST(KingdomOngoing, RowsFollowTheirMissionsState) {
    // The cases pin which state wins and how the bar is filled. The rewarded mission is also
    // marked achieved, so rewarded goes first. A count of 7 with a goal of 5 is shown as 5/5 and
    // 100 percent, and 2 of 5 gives 40. Where no countdown runs, the seconds left are -1.
    const struct {
        const char* state;
        ct::MissionRecord mission;
        bool claim;
        const char* caption;
        bool time;
        bool completeShown;
        const char* bar;
        float percent;
        int32_t secondsLeft;
        bool greyCaption;
        float nameY;
    } cases[] = {
        {"rewarded", {602, 5, 1, 1, kNow + 100}, false, "COMMON_FINISH", false, false, "COMMON_FINISH", 100, -1, true,
         0.65f},
        {"achieved", {602, 7, 1, 0, kNow + 100}, true, "RECEIVE_REWARD", false, false, "5/5", 100, -1, false, 0.65f},
        {"failed", {602, 2, 0, 0, kNow - 1}, false, "TEXT_FAIL", false, false, "TEXT_KINGDOM_QUEST_MISSION_FAIL", 100,
         -1, true, 0.8f},
        {"running", {602, 2, 0, 0, kNow + 100}, false, "TEXT_ONGOING", true, true, "2/5", 40, 100, false, 0.8f},
        {"not begun", {602, 0, 0, 0, kNow + 100}, false, "TEXT_ONGOING", true, true, "0/5", 0, 100, false, 0.8f},
    };
    for (const auto& c : cases) {
        // A new world for each case, so no mission or open panel of the case before can colour the
        // result.
        CastleWorld one;
        ASSERT_TRUE(one.ready());
        one.setServerTime(kNow);
        one.serve(ct::MissionList({c.mission}));
        ShowKingdomQuestPanel(true);
        KingdomQuestPanel* k = one.kingdom();
        ASSERT_NE(k, nullptr);
        eng::ui::Widget* row = k->OngoingRow(0);
        EXPECT_TRUE(row->isVisible()) << c.state;
        EXPECT_FALSE(k->OngoingRow(1)->isVisible()) << c.state;
        EXPECT_EQ(enabled(row, "main"), c.claim) << c.state;
        EXPECT_EQ(label(row, "mainLabel")->text(), text(c.caption)) << c.state;
        EXPECT_EQ(shown(row, "time"), c.time) << c.state;
        EXPECT_EQ(shown(row, "complete"), c.completeShown) << c.state;
        // A bar text with a slash is the count itself and is compared as written; the others are
        // aliases and are looked up first.
        const std::string bar = std::string(c.bar).find('/') == std::string::npos ? text(c.bar) : c.bar;
        EXPECT_EQ(eng::test::GaugeTextOf(k->OngoingRow(0), "bar")->text(), bar) << c.state;
        EXPECT_FLOAT_EQ(eng::test::GaugeFillOf(k->OngoingRow(0), "bar")->percentage(), c.percent) << c.state;
        EXPECT_EQ(k->OngoingSecondsLeft(0), c.secondsLeft) << c.state;
        const uint8_t caption = c.greyCaption ? 218 : 255;
        EXPECT_EQ(label(row, "mainLabel")->textColor(), eng::Color4B(caption, caption, caption, 255)) << c.state;
        EXPECT_EQ(label(row, "name")->position(), FractionOf(row, 0.615f, c.nameY)) << c.state;
    }
}

TEST(KingdomOngoing, CompleteNowIsPricedByWhatIsLeftAndAFreePriceIsRefused) {
    // The price shrinks with the share of the goal still open. 602 has a goal of 5 and a full
    // price of 90: with 1 done it costs 90 * 4/5 = 72, with 3 done 36. At 5 of 5 it does not drop
    // to 0 but stays at 10. 601 with a third done gives 66.67 and is shown as 67.
    const struct {
        int16_t id;
        int32_t count;
        int64_t price;
    } cases[] = {{602, 0, 90}, {602, 1, 72}, {602, 3, 36}, {602, 4, 18}, {602, 5, 10},
                 {601, 1, 67}, {601, 0, 100}, {603, 0, 0}};
    for (const auto& c : cases) {
        CastleWorld one;
        ASSERT_TRUE(one.ready());
        one.setServerTime(kNow);
        one.serve(ct::MissionList({{c.id, c.count, 0, 0, kNow + 600}}));
        ShowKingdomQuestPanel(true);
        KingdomQuestPanel* k = one.kingdom();
        ASSERT_NE(k, nullptr);
        eng::ui::Widget* row = k->OngoingRow(0);
        EXPECT_EQ(k->OngoingPrice(0), c.price) << c.id << " " << c.count;
        EXPECT_TRUE(shown(row, "complete"));
        // A price of 0 leaves the button visible but disabled and logs an error, so the quest
        // cannot be finished for nothing.
        EXPECT_EQ(enabled(row, "complete"), c.price > 0) << c.id << " " << c.count;
        if (c.price > 0) {
            EXPECT_EQ(label(row, "price")->text(), std::to_string(c.price));
        } else {
            EXPECT_TRUE(eng::test::logged("ERROR,invalid complete cost: 0"));
        }
    }
}

TEST_F(Kingdom, ARunningQuestFailsWhenItsTimeRunsOutWhileShown) {
    // Two seconds to go, and the clock then moves three. No new list arrives, so the panel has to
    // find the failure by itself from the clock.
    cw.serve(ct::MissionList({{602, 2, 0, 0, kNow + 2}}));
    open(true);
    EXPECT_EQ(label(panel->OngoingRow(0), "time")->text(), text("TEXT_LIMIT_TIME") + " 00:00:02");
    tick(kNow + 3);
    EXPECT_EQ(label(panel->OngoingRow(0), "mainLabel")->text(), text("TEXT_FAIL"));
    EXPECT_FALSE(shown(panel->OngoingRow(0), "complete"));
}

TEST_F(Kingdom, ClaimAndCompleteNowSendTheirRequests) {
    cw.serve(ct::MissionList({{602, 5, 1, 0, kNow + 600}, {601, 1, 0, 0, kNow + 600}}));
    open(true);
    // Sorted: the achieved 602 first. Complete-now goes through its
    // dialog, tapped before any request waits for its answer.
    cw.opened.clear();
    // Row 1 is 601 with 1 of 3 done, hence the id 601 and the price 67 in the dialog's arguments.
    panel->TouchCompleteNow(1);
    ASSERT_EQ(cw.opened, Lines({"ShowConfirmAction(27, 601, 67, 0, " + text("TEXT_COMPLETE_IMMEDIATELY") + ")"}));
    PanelBase* dialog = cw.pm->GetPanel(PanelType::ConfirmActionPanel);
    ASSERT_NE(dialog, nullptr);
    cw.frames(1);
    // Marked after the dialog has opened and just before the tap, so the comparison covers what
    // the confirmation sends.
    cw.markRequests();
    ASSERT_TRUE(cw.w.h().tap(eng::test::FindShownByName(cw.w.h(), dialog, "confirm")));
    // The number in front is the message, followed by its body with low bytes first: 5902 is
    // 0x0259, quest 601, and 43 with seven zero bytes is the price 67 in 64 bits. The price
    // travels with the request, so it must match the one shown.
    EXPECT_EQ(cw.requests(), Lines({"513 5902" "4300000000000000"}));

    cw.markRequests();
    panel->TouchClaim(0);
    // A row without a mission sends nothing, so the claim of 602 remains the single request below.
    panel->TouchClaim(5);  // no mission there
    EXPECT_EQ(cw.requests(), Lines({"166 5a02"}));
}

TEST_F(Kingdom, TheAcceptDialogSendsTheQuest) {
    cw.serve(ct::KingdomList({{0, 602, 2, kNow + 600}, {1}, {2}, {3}}));
    open(false);
    // Opens the dialog and sends nothing yet; the request follows from the tap on its confirm
    // button.
    panel->TouchAccept(0);
    PanelBase* dialog = cw.pm->GetPanel(PanelType::CheckKingdomQuestAcceptPanel);
    ASSERT_NE(dialog, nullptr);
    cw.frames(1);
    cw.markRequests();
    ASSERT_TRUE(cw.w.h().tap(eng::test::FindShownByName(cw.w.h(), dialog, "confirm")));
    // The body is the quest id alone, 0x025A for 602, and carries neither the slot nor the card.
    EXPECT_EQ(cw.requests(), Lines({"464 5a02"}));
}

}  // namespace kingdom_quest_test
