// The temple's donation view on the world scene of a logged-in player: the
// stepper against the gold held, the requests on show and the donation at
// the peer, the guild ranking rows with names held to their fields, the
// member ranking's total and popup, and the state without a guild.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Character/TemplePanel.h"
#include "Classes/Data/GameData.h"
#include "Classes/Guild/DonationPanel.h"
#include "Classes/Guild/DonationRankingPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"

namespace donation_panel_test {

namespace G = GameMessage;
using Lines = std::vector<std::string>;

// Written into the rule table before the temple panel opens, so the small buttons move the amount
// by 1,000 and the big ones by 10,000. The labels expected in the view tests rest on both values.
constexpr int64_t kSmall = 1000, kBig = 10000;

// Calls StepDonation directly, with no scene or panel. Type 1 adds the step, type 2 takes it off,
// and the other types tried, 0 and 7, clear the amount.
TEST(DonationSteps, EachPressAgainstTheGoldHeld) {
    // One press: amount, type, step, gold and inGuild go in, the rest is expected back. In these
    // rows enabled goes with an amount above 0 after the press, so a refused press at 2,000 leaves
    // the button on while one at 0 leaves it off. relabel is false where the press was refused or
    // the player has no guild.
    struct Case {
        int64_t amount;
        int type;
        int64_t step, gold;
        bool inGuild;
        int64_t after;
        bool enabled, refused, relabel;
    };
    // The last two rows sit at the ends of the 64-bit range. LLONG_MAX - 5 plus 1,000 does not
    // fit, so the press must be refused and not wrap to a negative amount. 10 less LLONG_MIN does
    // not fit either, and the amount must end at 0.
    const Case cases[] = {
        {0, 1, 1000, 2500, true, 1000, true, false, true},
        {1000, 1, 1000, 2500, true, 2000, true, false, true},
        {2000, 1, 1000, 2500, true, 2000, true, true, false},     // past the gold: refused, kept
        {1500, 1, 1000, 2500, true, 2500, true, false, true},     // exactly the gold is accepted
        {0, 1, 1000, 999, true, 0, false, true, false},
        {2000, 2, 1000, 2500, true, 1000, true, false, true},
        {1000, 2, 1000, 2500, true, 0, false, false, true},
        {1000, 2, 5000, 2500, true, 0, false, false, true},       // never below 0
        {3000, 0, 0, 2500, true, 0, false, false, true},          // cleared
        {3000, 7, 1000, 2500, true, 0, false, false, true},
        {3000, 1, 1000, 9999, false, 0, false, false, false},     // outside a guild: only cleared
        {LLONG_MAX - 5, 1, 1000, LLONG_MAX, true, LLONG_MAX - 5, true, true, false},
        {10, 2, LLONG_MIN, 100, true, 0, false, false, true},
    };
    for (const Case& c : cases) {
        const DonationStep s = StepDonation(c.amount, c.type, c.step, c.gold, c.inGuild);
        SCOPED_TRACE(std::to_string(c.amount) + " type " + std::to_string(c.type) + " step " + std::to_string(c.step));
        EXPECT_EQ(s.amount, c.after);
        EXPECT_EQ(s.enabled, c.enabled);
        EXPECT_EQ(s.refused, c.refused);
        EXPECT_EQ(s.relabel, c.relabel);
    }
}

// The 332-byte guild record of a guild numbered guildNo.
PacketBuilder guildInfo(int64_t guildNo, const std::string& name) {
    PacketBuilder b(G::GuildInfoNotify);
    // 8 + 12 + 2 + 30 bytes make the 52 that stand before the name. The zeros after it are counted
    // from that 52, so a change here has to be made there too.
    b.i64(guildNo).zeros(12).i16(0).zeros(30);
    std::string field = name;
    // Pads a short name with zeros and cuts a long one. A name of exactly 37 bytes fills the field
    // and carries no terminator.
    field.resize(37, '\0');
    b.bytes(field.data(), field.size()).zeros(332 - 52 - 37);
    return b;
}

// Opens the temple panel on its donation view, with or without a guild, and gives the tests ways
// to tap, to deliver packets and to read labels. The constructor cannot assert, so each test
// checks ready() before it touches the view.
struct Donation {
    std::unique_ptr<eng::test::PanelTest<TemplePanel>> t;
    explicit Donation(bool inGuild) {
        t = std::make_unique<eng::test::PanelTest<TemplePanel>>(PanelType::TemplePanel, [inGuild](PanelManager&) {
            CommonData* tables = GameData::GetInstance()->GetCommonData();
            // The rule table is reached as const, and the cast lets the test put its own step
            // sizes in. It has to happen before ShowTemplePanel below.
            auto* rules = const_cast<CommonRuleData*>(tables->GetCommonRuleData());
            rules->temple_donation_cost_small = kSmall;
            rules->temple_donation_cost_big = kBig;
            TextManager* tm = TextManager::GetInstance();
            tm->Add({"NOT_GUILD_MEMBER", "No guild"});
            tm->Add({"SYSTEM_MSG_DONATION_SUCCESS", "Gave %lld"});
            // The guild record reaches World before the panel opens, so the view already finds the
            // player in a guild when it first shows. With inGuild false no record is sent and the
            // player stays outside.
            if (inGuild) {
                const PacketBuilder info = guildInfo(42, "Donors");
                PacketBase p = info.packet();
                World::GetInstance()->ProcessPacket(&p);
            }
            GameController::GetInstance()->ShowTutorialType(-1);
            ShowTemplePanel();
        });
        // Without a ready fixture there may be no panel to switch. The test's own ASSERT on
        // ready() then reports the error.
        if (!t->ready()) return;
        // Marked just before the switch, so that requests() lists what showing the donation view
        // sends and not what opening the temple sent.
        t->mark();
        t->panel()->changeActionState(TemplePanel::ACTION_DONATION);
        // The peer's answers to the requests of the show land first.
        t->frame(3);
    }
    // Null when the panel has no donation view or one of another type. The first view test asserts
    // on it before use.
    DonationPanel* view() const { return dynamic_cast<DonationPanel*>(t->panel()->donationPanel()); }
    // Takes down the response-waiting overlay if one is up. Both tap and hear call it first, so a
    // request that a test leaves unanswered does not keep the overlay over the view.
    void answered() {
        if (PanelBase* overlay = GameController::GetInstance()->responseWaitingPanel()) overlay->HidePanel(false);
    }
    // False when no shown node has the name or the tap is not taken, so tests assert on the
    // result. A frame runs only after a tap that landed.
    bool tap(const std::string& name) {
        answered();
        eng::Node* n = eng::test::FindShownByName(t->h(), view(), name);
        if (!n || !t->h().tap(n)) return false;
        t->frame();
        return true;
    }
    // Hands the same packet to World first and to the controller second, so that what World keeps
    // from it is in place when the controller's side handles it. The frame at the end lets the
    // view settle before labels are read.
    void hear(const PacketBuilder& b) {
        answered();
        PacketBase p = b.packet();
        World::GetInstance()->ProcessPacket(&p);
        GameController::GetInstance()->ProcessPacket(&p);
        t->frame();
    }
    // A missing label reads as "?", which differs from an empty text, so a comparison with ""
    // fails when the label is not there.
    std::string label(const eng::Node* under, const std::string& name) const {
        auto* l = eng::test::FindNode<eng::Label>(under, name);
        return l ? l->text() : "?";
    }
    std::string label(const std::string& name) const { return label(view(), name); }
    // A missing button also reads as not enabled.
    bool donateEnabled() const {
        auto* b = eng::test::FindNode<eng::ui::Button>(view(), "donate");
        return b && b->isEnabled();
    }
};

// The id of the first emblem in the tables, or 0 when they hold none. Tests assert that it is not
// 0, because their rows need an emblem that can be found.
int16_t anEmblem() {
    const GuildEmblemData* e = GetGuildEmblemDataByIndex(*GameData::GetInstance()->GetCommonData(), 0);
    return e ? e->dataId : 0;
}

// An emblem id the tables do not hold.
constexpr int16_t kUnknownEmblem = 32000;

// 525: rows filled from the top with amounts of 1,000 times their count
// down; names as given, the field full when a name is 37 bytes; the row at
// unknownAt with an emblem the tables lack.
PacketBuilder guildRanking(const std::vector<std::string>& names, int16_t emblem, size_t unknownAt = 10) {
    // Ten rows of 57 bytes go out however many names are given: 8 zeros, a 2-byte emblem id, 2
    // zeros, the 37-byte name and the 8-byte amount. The default unknownAt of 10 lies past the
    // last row, so no row gets the unknown emblem.
    PacketBuilder b(G::GetDonationRankingRes);
    for (size_t i = 0; i < 10; ++i) {
        if (i >= names.size()) {
            b.zeros(57);
            continue;
        }
        std::string field = names[i];
        field.resize(37, '\0');
        // With four names the amounts are 4,000, 3,000, 2,000 and 1,000.
        b.zeros(8).i16(i == unknownAt ? kUnknownEmblem : emblem).zeros(2).bytes(field.data(), field.size())
            .i64(int64_t(1000 * (names.size() - i)));
    }
    return b;
}

TEST(DonationView, ShowingAsksForBothRankingsAndTheStepperGivesTheAmount) {
    Donation d(true);
    ASSERT_TRUE(d.t->ready()) << d.t->error();
    ASSERT_NE(d.view(), nullptr);
    // Both requests go out with empty bodies, the guild ranking first and the member ranking
    // second.
    EXPECT_EQ(d.t->requests(), Lines({"524 ", "554 "}));
    EXPECT_EQ(d.label("myName"), "Donors");
    EXPECT_EQ(d.label("myRank"), "0") << "no guild rank heard yet";
    EXPECT_FALSE(d.donateEnabled());

    ASSERT_TRUE(d.tap("smallPlus"));
    ASSERT_TRUE(d.tap("bigPlus"));
    EXPECT_EQ(d.label("amount"), "11,000");
    EXPECT_TRUE(d.donateEnabled());
    // The first press takes 11,000 to 1,000. The second would give -9,000 and has to stop at 0,
    // which also turns the donate button off.
    ASSERT_TRUE(d.tap("bigMinus"));
    ASSERT_TRUE(d.tap("bigMinus"));
    EXPECT_EQ(d.label("amount"), "0");
    EXPECT_FALSE(d.donateEnabled());

    // Two small steps, donated through the dialog: the amount at the peer,
    // then the answer clears the stepper and adds to the total.
    ASSERT_TRUE(d.tap("smallPlus"));
    ASSERT_TRUE(d.tap("smallPlus"));
    // Drops the requests seen so far, so that the donation's request stands alone in the
    // comparison below.
    d.t->mark();
    ASSERT_TRUE(d.tap("donate"));
    PanelBase* confirm = PanelManager::GetInstance()->GetPanel(PanelType::ConfirmTempleDonationPanel);
    ASSERT_NE(confirm, nullptr);
    eng::Node* yes = eng::test::FindShownByName(d.t->h(), confirm, "confirm");
    ASSERT_NE(yes, nullptr);
    ASSERT_TRUE(d.t->h().tap(yes));
    d.t->frame(2);
    // The amount as 8 bytes, lowest byte first: 2,000 is 0x07d0, so the body starts with d0 07.
    EXPECT_EQ(d.t->requests(), Lines({"527 d007000000000000"}));
    d.hear(std::move(PacketBuilder(G::DonateMoneyRes).i64(2000).i64(0)));
    d.t->frame();
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::ConfirmTempleDonationPanel), nullptr);
    EXPECT_EQ(d.label("amount"), "0");
    EXPECT_EQ(d.label("myTotal"), "2,000");
    // The number behind the label, without comma groups.
    EXPECT_EQ(d.view()->GuildTotal(), 2000);

    // The rank comes with a notice of its own. Until it is heard the label stays at "0", as
    // checked at the start.
    d.hear(std::move(PacketBuilder(G::GuildDonationNotify).i16(3)));
    EXPECT_EQ(d.label("myRank"), "3");
}

TEST(DonationView, GuildRowsStopAtTheFirstEmptyOneAndNamesStopAtTheirField) {
    Donation d(true);
    ASSERT_TRUE(d.t->ready()) << d.t->error();
    const int16_t emblem = anEmblem();
    ASSERT_NE(emblem, 0) << "the fixture tables hold an emblem";
    // Fills the whole field, so no zero byte parts the name from the amount behind it. A reader
    // that looked for a terminator would run on into the amount.
    const std::string full(37, 'Z');
    d.hear(guildRanking({"One", "Two", "Three", full}, emblem));
    // A reference to the view's own pool, so the later checks see what each new answer did to it.
    const RowPool& rows = d.view()->Rows();
    EXPECT_EQ(rows.Filled(), 4u);
    EXPECT_EQ(d.label(rows.At(0), "guildName"), "One");
    EXPECT_EQ(d.label(rows.At(0), "amount"), "4,000");
    EXPECT_EQ(d.label(rows.At(3), "guildName"), full) << "the name runs not into the amount";
    // The packet carries zeros beside its emblem, name and amount, so this number comes from the
    // row's place: index 3 shows as 4.
    EXPECT_EQ(d.label(rows.At(3), "rankNumber"), "4");
    EXPECT_EQ(d.label(rows.At(3), "amount"), "1,000");

    d.hear(guildRanking({}, emblem));
    EXPECT_EQ(rows.Filled(), 0u) << "a first row of 0 hides all ten";
    // A short body is dropped.
    d.hear(std::move(PacketBuilder(G::GetDonationRankingRes).zeros(100)));
    EXPECT_EQ(rows.Filled(), 0u);
}

// A guild whose emblem the tables lack ends the fill at its row, which
// shows with its earlier texts even where the last answer had hidden it.
TEST(DonationView, AGuildWithoutItsEmblemRowShowsItsRowAndEndsTheFill) {
    Donation d(true);
    ASSERT_TRUE(d.t->ready()) << d.t->error();
    const int16_t emblem = anEmblem();
    ASSERT_NE(emblem, 0) << "the fixture tables hold an emblem";
    const RowPool& rows = d.view()->Rows();
    // Leaves "Two" and 2,000 in row 1. The answer after it fills row 0 alone and hides row 1
    // without clearing its texts, which is the state the rest of the test needs.
    d.hear(guildRanking({"One", "Two", "Three"}, emblem));
    d.hear(guildRanking({"Solo"}, emblem));
    ASSERT_EQ(rows.Filled(), 1u);
    // Only the error of the next answer may be counted.
    plat::state().platformLog.clear();
    d.hear(guildRanking({"A", "B", "C"}, emblem, 1));
    // Row 0 and the row without an emblem count as filled. The third guild, "C", is not reached.
    EXPECT_EQ(rows.Filled(), 2u);
    EXPECT_EQ(d.label(rows.At(0), "guildName"), "A");
    // The name is what tells old from new here: "B" would also have brought 2,000, the same amount
    // as "Two".
    EXPECT_EQ(d.label(rows.At(1), "guildName"), "Two");
    EXPECT_EQ(d.label(rows.At(1), "amount"), "2,000");
    EXPECT_EQ(eng::test::logCount("ERROR,no guild emblem data, emblemId:32000"), 1u);
}

TEST(DonationView, TheMemberRankingSetsTheTotalAndFillsThePopup) {
    Donation d(true);
    ASSERT_TRUE(d.t->ready()) << d.t->error();
    // The player's own id goes into the second row, which is how the popup arrives at rank 2 and
    // 5000 for the player.
    const int64_t me = World::GetInstance()->GetUser()->GetUserId();
    PacketBuilder b(G::GetGuildMemberDonationRankingRes);
    const int64_t users[] = {1, me, 3};
    const int64_t gifts[] = {1234567, 5000, 300};
    // Thirty rows of 42 bytes: an 8-byte user id, a 1-byte mark, the 25-byte name and the 8-byte
    // amount. All but the first three are zeros and must not become list items.
    for (size_t i = 0; i < 30; ++i) {
        if (i >= 3) {
            b.zeros(42);
            continue;
        }
        // The third name takes all 25 bytes and has no terminator, so it must end at its field and
        // not run into the amount.
        std::string name = i == 2 ? std::string(25, 'M') : "P" + std::to_string(i);
        name.resize(25, '\0');
        b.i64(users[i]).i8(1).bytes(name.data(), name.size()).i64(gifts[i]);
    }
    d.hear(b);
    // The sum of all three gifts: 1,234,567 + 5,000 + 300.
    EXPECT_EQ(d.label("myTotal"), "1,239,867");
    DonationRankingPanel* popup = d.view()->MemberRanking();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(d.tap("myGuild"));
    EXPECT_TRUE(d.t->h().isShown(popup));
    const std::vector<eng::ui::Widget*> rows = eng::test::ListItemsOf(popup, "members");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(d.label(rows[0], "memberAmount"), "1234567") << "no comma groups in the popup";
    EXPECT_EQ(d.label(rows[2], "memberName"), std::string(25, 'M'));
    EXPECT_EQ(d.label(popup, "myRank"), "2");
    EXPECT_EQ(d.label(popup, "myAmount"), "5000");
    EXPECT_EQ(d.label(popup, "guildName"), "Donors");
}

// 555 with its first filled rows marked, each a member of its own.
PacketBuilder memberRanking(size_t filled) {
    PacketBuilder b(G::GetGuildMemberDonationRankingRes);
    for (size_t i = 0; i < 30; ++i) {
        if (i >= filled) {
            b.zeros(42);
            continue;
        }
        std::string name = "P" + std::to_string(i);
        name.resize(25, '\0');
        // The mark of 1 makes a row count, not its amount: the first row gives 0 and is still
        // expected in the list as "P0".
        b.i64(int64_t(100 + i)).i8(1).bytes(name.data(), name.size()).i64(int64_t(i));
    }
    return b;
}

TEST(DonationView, TheMemberRankingShowsItsFirstPlaceAfterEveryAnswer) {
    Donation d(true);
    ASSERT_TRUE(d.t->ready()) << d.t->error();
    DonationRankingPanel* popup = d.view()->MemberRanking();
    ASSERT_NE(popup, nullptr);
    // Heard while the popup is still closed, so the tap after it opens a list that is already
    // filled.
    d.hear(memberRanking(30));
    ASSERT_TRUE(d.tap("myGuild"));
    auto* list = eng::test::FindNode<eng::ui::ListView>(popup, "members");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->scrolledPercent(eng::ui::ScrollView::Direction::VERTICAL), 0);
    // Scrolled down, then fewer rows than before but still more than fit.
    list->jumpToBottom();
    // The popup stays open over this answer, so the list has to go back to its top by itself.
    d.hear(memberRanking(8));
    const std::vector<eng::ui::Widget*> rows = eng::test::ListItemsOf(popup, "members");
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(d.label(rows[0], "memberName"), "P0");
    EXPECT_EQ(list->scrolledPercent(eng::ui::ScrollView::Direction::VERTICAL), 0)
        << "the top of the eight rows, not of the thirty before";
}

TEST(DonationView, WithoutAGuildOnlyTheGuildRankingIsAskedForAndNothingCanBeGiven) {
    Donation d(false);
    ASSERT_TRUE(d.t->ready()) << d.t->error();
    EXPECT_EQ(d.t->requests(), Lines({"524 "}));
    EXPECT_EQ(d.label("myName"), "No guild");
    EXPECT_EQ(d.label("myTotal"), "0");
    EXPECT_EQ(d.label("myRank"), "");
    EXPECT_FALSE(d.t->h().isShown(eng::test::FindNode(d.view(), "myEmblem")));
    // The stepper can still be tapped without a guild, but the amount stays at 0, as in the
    // table's row with inGuild false.
    ASSERT_TRUE(d.tap("bigPlus"));
    EXPECT_FALSE(d.donateEnabled());
    EXPECT_EQ(d.label("amount"), "0");
    // The tap lands, yet the member popup must stay closed, since there is no guild whose members
    // it could list.
    ASSERT_TRUE(d.tap("myGuild"));
    EXPECT_FALSE(d.t->h().isShown(d.view()->MemberRanking()));
}

}  // namespace donation_panel_test
