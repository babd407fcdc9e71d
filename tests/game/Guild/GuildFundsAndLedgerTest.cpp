// The funds payment (slot 93) and the account book (slot 92) on the world
// scene of a logged-in player: the amount built by the steps and bounded by
// the funds, reset and confirm with the request's bytes, a member who left,
// the answer closing the panel inside the hand-over; the ledger's row texts
// and the open book following every ledger notice.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Classes/App/Controller.h"
#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Guild/GuildAccountBook.h"
#include "Classes/Guild/GuildAccountBookPanel.h"
#include "Classes/Guild/GuildFundsDistributionPanel.h"
#include "Classes/Guild/GuildOpeners.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "platform/engine/Label.h"
#include "tests/game/Guild/GuildLeaderTables.h"
#include "tests/game/Guild/GuildWindowBodies.h"
#include "tests/support/PanelTest.h"
#include "tests/support/RowKit.h"

namespace guild_funds_ledger_test {

namespace gb = guild_window_bodies;
namespace lt = guild_leader_tables;
using eng::test::PanelTest;
using Lines = std::vector<std::string>;

// Gives the two messages fixed texts, so that lastToast() can be compared with them.
void texts() {
    TextManager* tm = TextManager::GetInstance();
    tm->Add({"SYSTEM_MSG_SET_SUPPORT_FUNDS", "Set an amount"});
    tm->Add({"SYSTEM_MSG_GUILD_FUNDS_DISTRIBUTION_COMPLETED", "Paid"});
}

// The newest message still waiting in the queue, or "" when there is none. It has to be read
// before a frame runs, since a frame takes the message off to show it.
std::string lastToast() {
    const auto& q = GameController::GetInstance()->systemMessageQueue();
    return q.empty() ? "" : q.back().text;
}

// Delivers a guild record that keeps the defaults of lt::Record except for its funds.
void guildWithFunds(int64_t funds) {
    lt::Record r;
    r.funds = funds;
    gb::deliver(lt::guildRecord(r));
}

// --- the funds payment ---

struct Funds : PanelTest<GuildFundsDistributionPanel> {
    // The guild's funds and its three members are delivered before the panel opens, so the panel
    // finds the target's name and the limit for the amount at once. A target outside those three
    // stands for a member who has left.
    explicit Funds(int64_t funds = 3500000, int64_t target = 1002)
        : PanelTest(PanelType::GuildFundsDistributionPanel, [funds, target](PanelManager&) {
              texts();
              guildWithFunds(funds);
              gb::deliver(gb::memberList(1, gb::members(3)));
              ShowGuildFundsDistribution(target);
          }) {}
    std::string label(const std::string& name) const {
        auto* l = panel() ? FindNamed<eng::Label>(panel(), name) : nullptr;
        return l ? l->text() : "<none>";
    }
};

TEST(GuildFunds, StepsAddUpAndNeverPassTheFunds) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // presses and amounts run side by side, one expected amount for each press, so they need the
    // same length.
    struct Case {
        const char* what;
        int64_t funds;
        std::vector<int> presses;  // step indices; -1 reset
        std::vector<int64_t> amounts;  // after each press
        const char* shown;
    };
    // The steps are 1, 5 and 50 million. A step that would pass the funds is cut to them and not
    // refused: with 3,500,000 the fourth press goes from 3,000,000 to 3,500,000. Funds below zero
    // count as none. In the last row the limit is the largest 64-bit number, so the check against
    // it must not overflow.
    const Case cases[] = {
        {"first step to the funds", 3500000, {0, 0, 0, 0}, {1000000, 2000000, 3000000, 3500000}, "3,500,000 G"},
        {"third step at once", 3500000, {2}, {3500000}, "3,500,000 G"},
        {"steps mixed", 80000000, {1, 2, 0}, {5000000, 55000000, 56000000}, "56,000,000 G"},
        {"no funds", 0, {0, 2}, {0, 0}, "0 G"},
        {"funds below zero", -7, {1}, {0}, "0 G"},
        {"reset in between", 9000000, {1, -1, 0}, {5000000, 0, 1000000}, "1,000,000 G"},
        {"funds at the top of the range", kMax, {2, 2}, {50000000, 100000000}, "100,000,000 G"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Funds t(c.funds);
        ASSERT_TRUE(t.ready()) << t.error();
        ASSERT_EQ(t.label("amount"), "0 G");
        for (size_t i = 0; i < c.presses.size(); ++i) {
            const int p = c.presses[i];
            ASSERT_TRUE(t.tap(p < 0 ? std::string("reset") : "step" + std::to_string(p)));
            EXPECT_EQ(t.panel()->Amount(), c.amounts[i]) << "press " << i;
        }
        EXPECT_EQ(t.label("amount"), c.shown);
        // Building the amount sends nothing. Only confirming does.
        EXPECT_TRUE(t.requests().empty());
    }
}

TEST(GuildFunds, TheStepsCaptionsAndTheTargetsNameAndFunds) {
    Funds t(12345678, 1003);
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(t.label("target"), "M3");
    EXPECT_EQ(t.label("funds"), "12,345,678 G");
    Lines captions;
    for (int i = 0; i < GuildFundsDistributionPanel::kStepCount; ++i) {
        eng::Node* b = t.node("step" + std::to_string(i));
        auto* l = b && !b->children().empty() ? dynamic_cast<eng::Label*>(b->children()[0]) : nullptr;
        captions.push_back(l ? l->text() : "<none>");
    }
    EXPECT_EQ(captions, Lines({"+1,000,000", "+5,000,000", "+50,000,000"}));
}

TEST(GuildFunds, ConfirmSendsTheTargetAndTheAmountAndNothingForZero) {
    Funds t(80000000, 1234);
    ASSERT_TRUE(t.ready()) << t.error();
    // Before a frame shows the queued message.
    t.panel()->Confirm();
    // Confirming at 0 answers with the message alone. The check after the frame makes sure that no
    // request followed.
    EXPECT_EQ(lastToast(), "Set an amount");
    t.frame();
    EXPECT_TRUE(t.requests().empty());
    ASSERT_TRUE(t.tap("step1"));
    ASSERT_TRUE(t.tap("step0"));
    // Leaves out the requests and sounds of the two steps, so that the lines below belong to the
    // confirm tap alone.
    t.mark();
    ASSERT_TRUE(t.tap("confirm"));
    // Two 8-byte numbers, the target first and then the amount, 5,000,000 + 1,000,000.
    EXPECT_EQ(t.requests(), Lines({"468 " + rowkit::h64(1234) + rowkit::h64(6000000)}));
    EXPECT_EQ(t.sounds(), Lines({t.sound("SOUND_EFFECT_POPUP")}));
    // Waiting for the answer, the panel stays.
    EXPECT_NE(t.panel(), nullptr);
}

TEST(GuildFunds, AMemberWhoLeftShowsNoNameTheFundsStillShowAndConfirmStillSends) {
    // 5555 is not among the three members delivered, so no name is found. The funds come from the
    // guild record and the request needs only the id, so neither depends on the lookup.
    Funds t(9000000, 5555);
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(t.label("target"), "");
    EXPECT_EQ(t.label("funds"), "9,000,000 G");
    ASSERT_TRUE(t.tap("step1"));
    t.mark();
    ASSERT_TRUE(t.tap("confirm"));
    EXPECT_EQ(t.requests(), Lines({"468 " + rowkit::h64(5555) + rowkit::h64(5000000)}));
}

// The answer closes the panel from inside the manager's hand-over: the
// panel lives to the frame's end, the slot is empty at once, and the next
// opening starts again at 0.
TEST(GuildFunds, TheAnswerClosesThePanelInsideTheHandOverAndTheNextStartsAtZero) {
    Funds t;
    ASSERT_TRUE(t.ready()) << t.error();
    ASSERT_TRUE(t.tap("step0"));
    gb::deliver(PacketBuilder(GameMessage::SupportGuildMemberRes).i64(1002).i64(1000000));
    // Checked before any frame runs, as the slot has to be empty as soon as the answer has been
    // handled.
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::GuildFundsDistributionPanel), nullptr);
    EXPECT_EQ(lastToast(), "Paid");
    // A second answer finds no panel.
    gb::deliver(PacketBuilder(GameMessage::SupportGuildMemberRes).i64(1002).i64(1000000));
    t.frame(2);
    // Opened again by hand in the same scene. panel() then finds the new panel, with another
    // target and none of the 1,000,000 from before.
    ShowGuildFundsDistribution(1003);
    t.frame();
    ASSERT_NE(t.panel(), nullptr);
    EXPECT_EQ(t.panel()->Amount(), 0);
    EXPECT_EQ(t.label("amount"), "0 G");
    EXPECT_EQ(t.label("target"), "M3");
}

TEST(GuildFunds, AFailureLeavesThePanelOpenWithItsAmount) {
    Funds t;
    ASSERT_TRUE(t.ready()) << t.error();
    ASSERT_TRUE(t.tap("step1"));
    gb::deliver(PacketBuilder(GameMessage::SupportGuildMemberFail).i16(7));
    t.frame();
    ASSERT_NE(t.panel(), nullptr);
    // One step of 5,000,000 was cut to the default funds of 3,500,000, and the failure must not
    // reset that.
    EXPECT_EQ(t.panel()->Amount(), 3500000);
}

TEST(GuildFunds, CancelClosesThePanel) {
    Funds t;
    ASSERT_TRUE(t.ready()) << t.error();
    ASSERT_TRUE(t.tap("cancel"));
    EXPECT_EQ(t.panel(), nullptr);
    EXPECT_EQ(t.sounds(), Lines({t.sound("SOUND_EFFECT_POPUP")}));
}

// --- the account book ---

TEST(GuildLedgerTexts, ARowShowsItsDateMemberAmountAndBalance) {
    // A book of its own, with no scene: the row texts are made from the model alone.
    GuildAccountBook book;
    ASSERT_TRUE(book.Init());
    struct Case {
        lt::Entry entry;
        GuildAccountBookRowTexts texts;
    };
    // 7 March 2016, 10:00 (the tests run on UTC).
    const int32_t march7 = 1457344800;
    // 946684799 is the last second of 1999 in UTC, so a shift in the time zone would show in the
    // year. Months and days carry no leading zero. The expenditure has its minus sign even at 0,
    // and the large balance needs more than 32 bits.
    const Case cases[] = {
        {{1234567, 0, march7, "Ann"}, {"2016.3.7", "Ann", "-1,234,567 G", "0 G"}},
        {{0, 98765432101, 946684799, "Bo"}, {"1999.12.31", "Bo", "-0 G", "98,765,432,101 G"}},
        {{5, 5, march7, "Cy", 0}, {}},   // no name length: an empty row
        {{5, 5, march7, "Cy", -3}, {}},
        {{5, 5, march7, "Dee", 2}, {"2016.3.7", "De", "-5 G", "5 G"}},  // the length gives the name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.name);
        PacketBuilder b(GameMessage::GuildAccountBookNotify);
        lt::putEntry(b, c.entry);
        PacketBase rows = b.packet();
        // Every case loads into row 0 of the same book. The two empty rows come after filled ones,
        // so they also show that no text is left from the row before.
        book.Load(1, rows);
        const GuildAccountBookRowTexts t = GuildAccountBookTexts(book, 0);
        EXPECT_EQ(Lines({t.date, t.member, t.expenditure, t.balance}),
                  Lines({c.texts.date, c.texts.member, c.texts.expenditure, c.texts.balance}));
    }
    // One below the first row and one past the last give empty texts.
    for (int outside : {-1, GuildAccountBook::kRows}) {
        const GuildAccountBookRowTexts t = GuildAccountBookTexts(book, outside);
        EXPECT_EQ(t.date + t.member + t.expenditure + t.balance, "");
    }
}

struct Book : PanelTest<GuildAccountBookPanel> {
    Book() : PanelTest(PanelType::GuildAccountBookPanel, [](PanelManager&) { ShowGuildAccountBookPanel(); }) {}
    Lines members() const {
        Lines out;
        const RowPool& rows = panel()->Rows();
        for (size_t i = 0; i < rows.Size(); ++i) {
            auto* l = FindNamed<eng::Label>(rows.At(i), "member");
            out.push_back(l ? l->text() : "<none>");
        }
        return out;
    }
};

// Pads the names with empty texts to the table's full length, so a comparison also proves that all
// rows below them are blank.
Lines named(std::vector<std::string> first) {
    first.resize(GuildAccountBook::kRows);
    return first;
}

TEST(GuildLedgerBook, TheOpenBookFollowsEachNoticeNewestFirst) {
    Book t;
    ASSERT_TRUE(t.ready()) << t.error();
    ASSERT_EQ(t.panel()->Rows().Size(), size_t(GuildAccountBook::kRows));
    // Nothing yet: every row blank.
    EXPECT_EQ(t.members(), named({}));
    gb::deliver(lt::ledger({{1, 10, 0, "A"}, {2, 20, 0, "B"}, {3, 30, 0, "C"}}));
    EXPECT_EQ(t.members(), named({"A", "B", "C"}));
    // The panel stays open here, so its rows must follow the notice without being opened again.
    gb::deliver(lt::ledger({{4, 40, 0, "D"}, {5, 50, 0, "E"}}));
    EXPECT_EQ(t.members(), named({"D", "E", "A", "B", "C"}));
    // The tap closes it; the book is built again on the next opening.
    ASSERT_TRUE(t.tap("close"));
    EXPECT_EQ(t.panel(), nullptr);
    // Arrives while no book is open. The entry goes into the user's ledger all the same and stands
    // on top when the panel is built again.
    gb::deliver(lt::ledger({{6, 60, 0, "F"}}));
    ShowGuildAccountBookPanel();
    t.frame();
    ASSERT_NE(t.panel(), nullptr);
    EXPECT_EQ(t.members(), named({"F", "D", "E", "A", "B", "C"}));
}

}  // namespace guild_funds_ledger_test
