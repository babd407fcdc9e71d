// The guild's dialogs: the grade buttons' choice rule and what each press
// shows, the confirm rule's refusals, its request bytes and the leadership
// handed over through the action confirmation (kind 25), banishing (kind 20);
// the notice read from the guild.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Dialogs/ConfirmActionPanel.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Dialogs/GuildDialogPanels.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/game/Dialogs/DialogTestParts.h"
#include "tests/game/Dialogs/DialogWorld.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/RowKit.h"

namespace {

using Lines = std::vector<std::string>;
using eng::test::PanelTest;

constexpr int64_t kGuildPlayer = 880011;
// The last digit of the ids from 6002 to 6006 is the member's grade, so 6005 stands at grade 5.
// The cases below rely on this when they choose a member by id.
const std::vector<dialog_world::Member> kMembers = {{kGuildPlayer, 1}, {6002, 2}, {6003, 3}, {6004, 4},
                                                    {6005, 5}, {6006, 6}};

// The body is the member id in 64 bits followed directly by the new grade in one byte.
std::string gradeBytes(int64_t member, int grade) {
    return std::to_string(GameMessage::ChangeGuildMemberGradeReq) + " " + rowkit::h64(member) + rowkit::h8(grade);
}

// The action confirmation in its slot, shown with the kind and the values
// its confirm button will send; null when none is shown.
void expectConfirmation(eng::test::Headless& h, int kind, int64_t member, int64_t second) {
    // The cast gives null both for an empty slot and for a panel of another type, so one check
    // covers the two.
    auto* d = dynamic_cast<ConfirmActionPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel));
    // A failed ASSERT leaves this helper but not the test that called it; the caller goes on with
    // its next line.
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(h.isShown(d));
    EXPECT_EQ(d->Kind(), kind);
    EXPECT_EQ(d->GetValues().a, member);
    EXPECT_EQ(d->GetValues().b, second);
    EXPECT_EQ(d->GetValues().c, 0);
}

bool confirmationShown(eng::test::Headless& h) {
    PanelBase* d = PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel);
    // A panel may sit in the slot without being shown, so finding it there is not enough.
    return d && h.isShown(d);
}

// One opened grade dialog together with a record of the openers called after it. The guild is
// joined before the dialog is shown, so the member is already there to be looked up.
struct GradeDialog {
    explicit GradeDialog(int64_t member)
        : t(PanelType::ChangeGuildMemberGradePanel, [member](PanelManager&) {
              dialog_world::JoinGuild(77, "Guild", "", kMembers);
              ShowChangeGuildMemberGrade(member);
          }) {
        // Set once the fixture has opened the dialog, so that opening is not in the record.
        PanelManager::GetInstance()->SetOpenerObserver([this](const std::string& call) { opened.push_back(call); });
    }
    // The observer holds this object's address. The destructor body runs before the members are
    // destroyed, so nothing called during the teardown of the fixture can write to the list after
    // it is gone.
    ~GradeDialog() { PanelManager::GetInstance()->SetOpenerObserver(nullptr); }
    // The grade buttons still enabled, in their order.
    std::string enabled() {
        // Gives the names joined by spaces. A chosen grade has its button disabled, so the missing
        // name tells the choice: "leader member" means that coLeader is chosen.
        std::string out;
        for (const char* b : {"leader", "coLeader", "member"})
            if (t.node<eng::ui::Button>(b)->isEnabled()) out += std::string(out.empty() ? "" : " ") + b;
        return out;
    }
    PanelTest<ChangeGuildMemberGradePanel> t;
    Lines opened;
};

TEST(GuildGrade, EachPressAndConfirmShowsSendsOrAsksAsItsRuleSays) {
    const char* all = "leader coLeader member";
    struct Case {
        const char* what;
        int64_t member;
        std::vector<const char*> presses;
        std::string enabledAfter;
        Lines sent;
        Lines opened;      // the action confirmation asked for
        const char* said;  // "" none
    };
    // The buttons stand for grade 1 (leader), 2 (coLeader) and 6 (member). For 6006, already at
    // grade 6, pressing member chooses the same grade and confirm refuses it. For 6005, pressing
    // leader and then coLeader enables leader again and sends grade 2.
    const std::vector<Case> cases = {
        {"nothing chosen", 6002, {}, all, {}, {}, "SELECT_GUILD_MEMBER_GRADE_TO_CHANGE"},
        {"the member's own grade", 6006, {"member"}, "leader coLeader", {}, {}, "CHANGE_GUILD_MEMBER_GRADE_FAIL_SAME_GRADE"},
        {"an elite cannot become a member here", 6003, {"member"}, all, {}, {}, "SELECT_GUILD_MEMBER_GRADE_TO_CHANGE"},
        {"the advanced neither", 6004, {"member"}, all, {}, {}, "SELECT_GUILD_MEMBER_GRADE_TO_CHANGE"},
        {"leader goes through the confirmation", 6006, {"leader"}, "coLeader member", {}, {"ShowConfirmAction(25, 6006, 1, 0, )"}, ""},
        {"co-leader is sent", 6006, {"coLeader"}, "leader member", {gradeBytes(6006, 2)}, {}, ""},
        {"a co-leader made a member", 6002, {"member"}, "leader coLeader", {gradeBytes(6002, 6)}, {}, ""},
        {"the last press counts", 6005, {"leader", "coLeader"}, "leader member", {gradeBytes(6005, 2)}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GradeDialog g(c.member);
        ASSERT_TRUE(g.t.ready()) << g.t.error();
        for (const char* b : c.presses) ASSERT_TRUE(g.t.tap(b));
        // These two members are refused at the press itself. The press leaves no choice behind, so
        // confirm then answers as if nothing had been pressed.
        if (c.member == 6003 || c.member == 6004) {
            EXPECT_TRUE(dialog_test::Said(g.t.h(), "GUILD_MEMBER_GRADE_CHANGE_NOT_ALLOWED"));
        }
        EXPECT_EQ(g.enabled(), c.enabledAfter);
        // Both records are emptied after the presses, so what follows is the work of confirm
        // alone.
        g.t.mark();
        g.opened.clear();
        ASSERT_TRUE(g.t.tap("confirm"));
        EXPECT_EQ(g.t.requests(), c.sent);
        EXPECT_EQ(g.opened, c.opened);
        // Where no confirmation is expected the slot must not show one. The leader case must show
        // kind 25 with the member and grade 1, and sends no request yet.
        if (c.opened.empty()) {
            EXPECT_FALSE(confirmationShown(g.t.h()));
        } else {
            expectConfirmation(g.t.h(), 25, c.member, 1);
        }
        if (*c.said) {
            EXPECT_TRUE(dialog_test::Said(g.t.h(), c.said)) << c.said;
        }
        EXPECT_NE(g.t.panel(), nullptr) << "the dialog stays open";
    }
}

TEST(GuildGrade, BanishAsksTheConfirmationAndCloseClosesTheSlot) {
    GradeDialog g(6005);
    ASSERT_TRUE(g.t.ready()) << g.t.error();
    g.t.mark();
    ASSERT_TRUE(g.t.tap("banish"));
    // Banishing passes 0 as the second value, since there is no new grade to hand over.
    EXPECT_EQ(g.opened, Lines{"ShowConfirmAction(20, 6005, 0, 0, )"});
    expectConfirmation(g.t.h(), 20, 6005, 0);
    // Cancelled, it leaves the grade dialog on top again.
    PanelBase* asked = PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel);
    // This button belongs to the confirmation, not to the dialog under test, so it is found in
    // that panel and tapped through the harness.
    ASSERT_TRUE(g.t.h().tap(eng::test::FindNode(asked, "close")));
    EXPECT_FALSE(confirmationShown(g.t.h()));
    EXPECT_TRUE(g.t.requests().empty());
    ASSERT_NE(g.t.panel(), nullptr);
    // Cancelling has changed nothing: 6005 still has the grade it was given in the member table.
    EXPECT_EQ(g.t.panel()->CurrentGrade(), 5);
    ASSERT_TRUE(g.t.tap("close"));
    EXPECT_EQ(g.t.panel(), nullptr);
}

TEST(GuildNotice, ShowsTheGuildsNoticeAndAPlayerWithoutAGuildAnEmptyOne) {
    for (bool inGuild : {true, false}) {
        SCOPED_TRACE(inGuild ? "in a guild" : "no guild");
        PanelTest<ShowGuildNoticePanel> t(PanelType::ShowGuildNoticePanel, [inGuild](PanelManager&) {
            // Without a guild the opener is still called and the dialog must still come up, with
            // an empty label in place of the notice.
            if (inGuild) dialog_world::JoinGuild(77, "Guild", "Meet at the castle at nine.", {{kGuildPlayer, 1}});
            ShowGuildNotice();
        });
        ASSERT_TRUE(t.ready()) << t.error();
        EXPECT_EQ(t.node<eng::Label>("notice")->text(), inGuild ? "Meet at the castle at nine." : "");
        ASSERT_TRUE(t.tap("confirm"));
        EXPECT_EQ(t.panel(), nullptr);
    }
}

}  // namespace
