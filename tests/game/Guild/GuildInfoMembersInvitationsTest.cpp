// The guild hall's info, member management and invitation pages on the
// world scene of a logged-in player, each built and shown as the hall does:
// the info page (texts, the gauge and its gift step, funds, where a refresh
// stops), the member management page (rows for fewer, as many and more
// members than rows, the last login, the grade button's state at every
// fill, its two buttons and the banishment answer) and the invitation list
// (rows, badge, accept and refuse).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Dialogs/ConfirmActionPanel.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Dialogs/GuildDialogPanels.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Guild/GuildFundsDistributionPanel.h"
#include "Classes/Guild/GuildInfoPanel.h"
#include "Classes/Guild/GuildInvitationListPanel.h"
#include "Classes/Guild/GuildMemberManagementPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "framework/Base/TextFormat.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "Server/CommonData/CommonRuleData.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Guild/GuildLeaderTables.h"
#include "tests/game/Guild/GuildWindowBodies.h"
#include "tests/support/PanelTest.h"
#include "tests/support/RowKit.h"

namespace guild_info_members_invitations_test {

namespace gb = guild_window_bodies;
namespace lt = guild_leader_tables;
using eng::test::PanelTest;
using Lines = std::vector<std::string>;

// The fixture rules' member bound, and so the management page's rows.
constexpr size_t kRows = 30;

std::string text(const PanelBase* page, const std::string& name) {
    auto* l = page ? FindNamed<eng::Label>(page, name) : nullptr;
    return l ? l->text() : "<none>";
}

std::string cell(const RowPool& rows, size_t i, const std::string& name) {
    auto* l = i < rows.Size() ? FindNamed<eng::Label>(rows.At(i), name) : nullptr;
    return l ? l->text() : "<none>";
}

// The same for pages whose rows are read as the list's items; here the vector ends at the last
// listed row.
std::string cell(const std::vector<eng::ui::Widget*>& rows, size_t i, const std::string& name) {
    auto* l = i < rows.size() ? FindNamed<eng::Label>(rows[i], name) : nullptr;
    return l ? l->text() : "<none>";
}

// Adds the two join type texts that the info page's checks compare with.
void texts() {
    TextManager* tm = TextManager::GetInstance();
    tm->Add({"GUILD_JION_FREE", "Free"});
    tm->Add({"GUILD_JION_PERMISSION", "Ask"});
}

// The message to the world, then to the page, as the hall hands it on.
void hear(PanelBase* page, const PacketBuilder& b) {
    // The world updates the models first and the page then reads them. In the other order the page
    // would show the values from before the message. With a null page only the models change.
    PacketBase p = b.packet();
    World::GetInstance()->ProcessPacket(&p);
    if (page) page->ProcessPacket(&p);
}

// Makes the first member, M1, the leader. n must be at least 1, because m[0] is written without a
// check.
std::vector<gb::Member> withLeader(int n) {
    std::vector<gb::Member> m = gb::members(n);
    m[0].grade = GUILD_MEMBER_GRADE_LEADER;
    return m;
}

// --- the info page ---

struct Info : PanelTest<GuildInfoPanel> {
    // Emblems and texts are loaded before the page is built and first shown.
    Info()
        : PanelTest([] {
              lt::LoadEmblems();
              texts();
          }) {}
    GuildInfoPanel* page() const { return panel(); }
    std::string label(const std::string& name) const { return text(page(), name); }
    std::string gaugeText() const {
        eng::Label* l = eng::test::GaugeTextOf(page(), "gauge");
        return l ? l->text() : "<none>";
    }
    // -1 stands for a missing bar; it lies outside 0 to 100 and so cannot be mistaken for a fill.
    float gaugeFill() const {
        eng::ProgressTimer* bar = eng::test::GaugeFillOf(page(), "gauge");
        return bar ? bar->percentage() : -1;
    }
    // Shown again, as the hall does on its home action.
    void reshow() {
        // The fields are filled when the page goes from hidden to shown, so it is hidden first.
        page()->HidePanel(false);
        page()->ShowPanel();
    }
};

// Two messages feed the gauge: the guild record chooses the step, that is the number after the
// slash, and notice 377 gives the number before it. The cases set the two apart to show which
// value comes from where.
TEST(GuildInfo, TheGiftStepFollowsTheRecordAndTheGaugeTheLastContributionNotice) {
    Info t;
    ASSERT_TRUE(t.ready()) << t.error();
    const std::vector<int64_t> steps = lt::GiftSteps();
    // The cases need two different steps in rising order; with a single step, reaching the first
    // could not lead to a second.
    ASSERT_GE(steps.size(), 2u);
    ASSERT_LT(steps[0], steps[1]);
    const int64_t first = steps[0], second = steps[1], last = steps.back();
    struct Case {
        int64_t contribution;       // the record's, which picks the step
        int64_t guildContribution;  // 377's
        int64_t step;
    };
    // If the first step were 100, a contribution of 99 would aim at 100, and one of exactly 100
    // would aim at the second step already. Past the last step the target stays there, and twice
    // that amount gives 200 percent, held at 100.
    const Case cases[] = {
        {first - 1, first / 2, first},  // the first step above it
        {first, first / 2, second},     // strictly above: the first is reached
        {last + 5, last * 2, last},     // past the last step: the last, more than full
        {0, 0, first},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contribution);
        lt::Record r;
        r.contribution = c.contribution;
        hear(t.page(), lt::guildRecord(r));
        hear(t.page(), lt::contribution(c.guildContribution));
        // The text shows the real amount even where the bar is full, so it may read more than the
        // step.
        EXPECT_EQ(t.gaugeText(), std::to_string(c.guildContribution) + "/" + std::to_string(c.step));
        // The bar holds the fill within 0..100.
        EXPECT_FLOAT_EQ(t.gaugeFill(), std::min(100.0f, float(c.guildContribution) / float(c.step) * 100.0f));
    }
}

// Covers steps that cannot be divided by in a useful way: 0 against 0 has no quotient, and 40
// against -5 would give -800 percent. The bar must show 100 in all four combinations.
TEST(GuildInfo, AStepOfZeroOrBelowShowsTheGaugeFull) {
    Info t;
    ASSERT_TRUE(t.ready()) << t.error();
    for (int64_t step : {0, -5}) {
        lt::SetGiftStep(0, step);
        // A record below the step picks it.
        lt::Record r;
        // A step is chosen when it lies strictly above the contribution, so the record goes one
        // below: -1 for step 0 and -6 for step -5.
        r.contribution = step - 1;
        hear(t.page(), lt::guildRecord(r));
        for (int64_t have : {0, 40}) {
            hear(t.page(), lt::contribution(have));
            // The step appears in the text as it is, for example "40/-5"; only the fill is treated
            // specially.
            EXPECT_EQ(t.gaugeText(), std::to_string(have) + "/" + std::to_string(step));
            EXPECT_FLOAT_EQ(t.gaugeFill(), 100);
        }
    }
}

// The fields come from three sources: the record, the member list for the leader's name and the
// count, and the rules for the bound of 30. The members arrive once, before the loop, and the
// records change around them.
TEST(GuildInfo, TheFieldsShowTheRecordTheLeaderAndTheMemberCount) {
    Info t;
    ASSERT_TRUE(t.ready()) << t.error();
    hear(t.page(), gb::memberList(1, withLeader(7)));
    struct Case {
        int8_t joinType;
        int64_t funds;
        const char* joinText;
        const char* fundsText;
    };
    // Join type 0 is free; both 1 and -3 show the text for asking, so any check against 1 alone
    // would miss the last case. The funds get a comma between thousands, and 999 stays without
    // one.
    const Case cases[] = {{0, 0, "Free", "0 G"}, {1, 1234567, "Ask", "1,234,567 G"}, {-3, 999, "Ask", "999 G"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fundsText);
        lt::Record r;
        r.joinType = c.joinType;
        r.funds = c.funds;
        r.emblem = lt::kOtherEmblem;
        hear(t.page(), lt::guildRecord(r));
        t.reshow();
        EXPECT_EQ(t.label("guildName"), "Lanterns");
        EXPECT_EQ(t.page()->Named<eng::Sprite>("emblem")->frameName(), "guild_emblem_2.PNG");
        EXPECT_EQ(t.label("leader"), "M1");
        EXPECT_EQ(t.label("memberCount"), "7/30");
        EXPECT_EQ(t.label("joinType"), c.joinText);
        EXPECT_EQ(t.label("funds"), c.fundsText);
    }
}

// A refresh works in a fixed order: name, emblem, leader, then the member count and the funds. It
// ends at the first thing it cannot find, and the fields after that keep their old values. The
// steps below stop it at the emblem and then at the leader.
TEST(GuildInfo, ARefreshStopsAtAnUnknownEmblemOrAGuildWithoutLeader) {
    Info t;
    ASSERT_TRUE(t.ready()) << t.error();
    hear(t.page(), gb::memberList(1, withLeader(2)));
    lt::Record r;
    r.funds = 500;
    hear(t.page(), lt::guildRecord(r));
    t.reshow();
    // The starting values that later checks must find again: 500 G and two members.
    ASSERT_EQ(t.label("funds"), "500 G");

    // No emblem row: the name changes, nothing after it.
    r.emblem = lt::kUnknownEmblem;
    r.name = "Moths";
    r.funds = 700;
    hear(t.page(), lt::guildRecord(r));
    // The model now has three members, so a count label that still reads 2/30 shows that the
    // refresh did not get that far.
    hear(t.page(), gb::memberList(1, withLeader(3)));
    t.reshow();
    EXPECT_EQ(t.label("guildName"), "Moths");
    EXPECT_EQ(t.label("memberCount"), "2/30");
    EXPECT_EQ(t.label("funds"), "500 G");

    // No member of grade 1: the emblem changes, the leader and what follows not.
    r.emblem = lt::kOtherEmblem;
    hear(t.page(), lt::guildRecord(r));
    // Four members and none of them of grade 1, so the search for the leader finds nobody.
    hear(t.page(), gb::memberList(1, gb::members(4)));
    t.reshow();
    // This time the emblem is known and changes, which proves that the refresh went one step
    // further than before; M1, the count and the funds are still those of the first show.
    EXPECT_EQ(t.page()->Named<eng::Sprite>("emblem")->frameName(), "guild_emblem_2.PNG");
    EXPECT_EQ(t.label("leader"), "M1");
    EXPECT_EQ(t.label("memberCount"), "2/30");
    EXPECT_EQ(t.label("funds"), "500 G");
}

// The name is set as soon as the record arrives, shown or not. Funds and join type are read from
// the model at the next show, so a hidden page has a new name beside old values until then.
TEST(GuildInfo, TheRecordWhileHiddenRenamesOnlyTheRestWaitsForTheNextShow) {
    Info t;
    ASSERT_TRUE(t.ready()) << t.error();
    hear(t.page(), gb::memberList(1, withLeader(2)));
    // A record with default values, which gives the page its "0 G" and "Free" to hold on to.
    hear(t.page(), lt::guildRecord({}));
    t.reshow();
    t.page()->HidePanel(false);
    lt::Record r;
    r.name = "Moths";
    r.funds = 42;
    r.joinType = 1;
    hear(t.page(), lt::guildRecord(r));
    EXPECT_EQ(t.label("guildName"), "Moths");
    EXPECT_EQ(t.label("funds"), "0 G");
    EXPECT_EQ(t.label("joinType"), "Free");
    t.page()->ShowPanel();
    EXPECT_EQ(t.label("funds"), "42 G");
    EXPECT_EQ(t.label("joinType"), "Ask");
}

TEST(GuildInfo, TheButtonsOpenTheGiftsHelpAndTheAccountBook) {
    Info t;
    ASSERT_TRUE(t.ready()) << t.error();
    ASSERT_TRUE(t.tap("accountBook"));
    PanelBase* book = PanelManager::GetInstance()->GetPanel(PanelType::GuildAccountBookPanel);
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->isVisible());
    // The account book button makes the ordinary button sound, the gift button below the popup
    // sound.
    EXPECT_EQ(t.sounds(), Lines({t.sound("SOUND_EFFECT_BUTTON")}));
    PanelManager::GetInstance()->HidePanel(PanelType::GuildAccountBookPanel);
    t.frame();
    // Starts the list of sounds again, so that the first button's sound is not counted with the
    // second's.
    t.mark();
    ASSERT_TRUE(t.tap("gift"));
    PanelBase* help = PanelManager::GetInstance()->GetPanel(PanelType::HelpPanel);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(t.sounds(), Lines({t.sound("SOUND_EFFECT_POPUP")}));
}

// --- the member management page ---

struct Management : PanelTest<GuildMemberManagementPanel> {
    // The guild record is in the model before the page is built.
    Management() : PanelTest([] { gb::deliver(lt::guildRecord({})); }) {}
    GuildMemberManagementPanel* page() const { return panel(); }
    // The rows the page lists, in order.
    std::vector<eng::ui::Widget*> rows() const { return eng::test::ListItemsOf(page(), "list"); }
    Lines names() const {
        Lines out;
        for (size_t i = 0; i < rows().size(); ++i) out.push_back(cell(rows(), i, "name"));
        return out;
    }
    // One entry for each listed row. A missing button counts as off, so it would fail where an
    // enabled one is expected.
    std::vector<bool> gradeButtons() const {
        std::vector<bool> out;
        for (size_t i = 0; i < rows().size(); ++i) {
            auto* b = FindNamed<eng::ui::Button>(rows()[i], "gradeButton");
            out.push_back(b && b->isEnabled());
        }
        return out;
    }
};

// The page makes its rows from the rule when it is built and does not add more later. The counts
// go below, at and above the 30 rows and then to none, on one page, so rows left over from a
// longer list would show up.
TEST(GuildMemberManagement, RowsStopAtTheMembersOrTheRowsWhicheverComesFirst) {
    Management t;
    ASSERT_TRUE(t.ready()) << t.error();
    // The rule grows after the page was built: the model may hold more
    // members than the page has rows.
    auto* rules = const_cast<CommonRuleData*>(GameData::GetInstance()->GetCommonData()->GetCommonRuleData());
    // The rules are otherwise read-only here; the const is cast away to raise the bound from 30 to
    // 40, so that the model accepts 35 members.
    rules->max_guild_member = 40;
    for (int members : {3, int(kRows), 35, 0}) {
        SCOPED_TRACE(members);
        // Zero takes an empty vector, as withLeader needs at least one member.
        hear(t.page(), gb::memberList(1, members ? withLeader(members) : std::vector<gb::Member>{}));
        // The model must hold all 35, or the shorter list would say nothing about the page.
        ASSERT_EQ(World::GetInstance()->GetUser()->GetGuild()->GetMemberCount(), members);
        const size_t shown = std::min<size_t>(size_t(members), kRows);
        EXPECT_EQ(t.rows().size(), shown);
        if (shown) {
            // For 35 members the last row is M30: the first thirty are shown and the rest left
            // out.
            EXPECT_EQ(cell(t.rows(), shown - 1, "name"), "M" + std::to_string(shown));
        }
    }
}

TEST(GuildMemberManagement, ARowShowsGradeNameContributionAndLevel) {
    Management t;
    ASSERT_TRUE(t.ready()) << t.error();
    TextManager* tm = TextManager::GetInstance();
    // The third number is the grade, followed by the contribution; the last is the level. Bo's
    // 1234 is shown as "1234 pt", without the comma that the funds get on the info page.
    std::vector<gb::Member> m = {{1001, "Ann", 1, 0, 0, 1}, {1002, "Bo", 2, 1234, 0, 77}, {1003, "Cy", 9, 5, 0, 3}};
    hear(t.page(), gb::memberList(1, m));
    ASSERT_EQ(t.rows().size(), 3u);
    EXPECT_EQ(cell(t.rows(), 0, "grade"), tm->GetTextData(GameLogic::GetGuildMemberGradeStr(1)));
    EXPECT_EQ(cell(t.rows(), 0, "contribution"), "0 pt");
    EXPECT_EQ(cell(t.rows(), 0, "level"), "Lv. 1");
    EXPECT_EQ(cell(t.rows(), 1, "grade"), tm->GetTextData(GameLogic::GetGuildMemberGradeStr(2)));
    EXPECT_EQ(cell(t.rows(), 1, "name"), "Bo");
    EXPECT_EQ(cell(t.rows(), 1, "contribution"), "1234 pt");
    EXPECT_EQ(cell(t.rows(), 1, "level"), "Lv. 77");
    // A grade outside 1 to 6 keeps what the row showed.
    EXPECT_EQ(cell(t.rows(), 2, "grade"), "Grade");
}

TEST(GuildMemberManagement, TheLastLoginIsTheTimeSinceTheLastLogoutOnlineOrNot) {
    Management t;
    ASSERT_TRUE(t.ready()) << t.error();
    const NetworkConnector* connector = GameManager::GetInstance()->GetNetworkConnector();
    ASSERT_NE(connector, nullptr);
    // The times are counted back from the server's clock, the one the page is expected to measure
    // against, not from the machine's own.
    const int32_t now = int32_t(connector->GetServerTime());
    TextManager* tm = TextManager::GetInstance();
    std::vector<gb::Member> m = withLeader(4);
    // The largest whole unit is shown, rounded down: 90 minutes read as 1 hour, 59 minutes stay
    // minutes, and three days and five seconds read as 3 days. A second passing during the test
    // does not change any of these.
    m[0].lastLogout = now - 90 * 60;
    m[1].lastLogout = now - 59 * 60;
    m[2].lastLogout = now - 3 * 86400 - 5;
    m[3].lastLogout = now - 2 * 3600;
    m[3].online = 1;  // online now: still the time since he last left
    hear(t.page(), gb::memberList(1, m));
    ASSERT_EQ(t.rows().size(), 4u);
    EXPECT_EQ(cell(t.rows(), 0, "lastLogin"), TextFormat::Format(tm->GetTextData("FRIEND_ONLINE_TIME_HOUR"), 1LL));
    EXPECT_EQ(cell(t.rows(), 1, "lastLogin"), TextFormat::Format(tm->GetTextData("FRIEND_ONLINE_TIME_MIN"), 59LL));
    EXPECT_EQ(cell(t.rows(), 2, "lastLogin"), TextFormat::Format(tm->GetTextData("FRIEND_ONLINE_TIME_DAY"), 3LL));
    EXPECT_EQ(cell(t.rows(), 3, "lastLogin"), TextFormat::Format(tm->GetTextData("FRIEND_ONLINE_TIME_HOUR"), 2LL));
}

// The button's state has to be set in both directions at each fill, since rows are used again for
// other members.
TEST(GuildMemberManagement, TheGradeButtonIsOffExactlyForTheLeaderAtEveryFill) {
    Management t;
    ASSERT_TRUE(t.ready()) << t.error();
    struct Case {
        const char* what;
        std::vector<int8_t> grades;
        std::vector<bool> enabled;
    };
    // The order is the point: row 0 goes off, on, off and on again. A fill that only switched the
    // button off would fail in the second case.
    const Case cases[] = {
        {"leader first", {1, 2, 6}, {false, true, true}},
        {"no leader listed", {2, 6, 6}, {true, true, true}},
        {"the leader alone", {1}, {false}},
        {"again without", {6, 6}, {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<gb::Member> m = gb::members(int(c.grades.size()));
        for (size_t i = 0; i < m.size(); ++i) m[i].grade = c.grades[i];
        hear(t.page(), gb::memberList(1, m));
        EXPECT_EQ(t.gradeButtons(), c.enabled);
    }
}

// The number given to Support and ChangeGrade is the row's place, counted from 0, and is looked up
// in the member list at the moment of the press.
TEST(GuildMemberManagement, TheRowButtonsOpenTheMembersSupportAndGradeDialogs) {
    Management t;
    ASSERT_TRUE(t.ready()) << t.error();
    hear(t.page(), gb::memberList(1, withLeader(3)));
    PanelManager* pm = PanelManager::GetInstance();

    t.page()->Support(2);
    auto* funds = dynamic_cast<GuildFundsDistributionPanel*>(pm->GetPanel(PanelType::GuildFundsDistributionPanel));
    ASSERT_NE(funds, nullptr);
    // Place 2 is the third member, and the members are numbered from 1001.
    EXPECT_EQ(funds->Target(), 1003);
    EXPECT_TRUE(funds->isVisible());
    pm->HidePanel(PanelType::GuildFundsDistributionPanel);
    t.frame();

    t.page()->ChangeGrade(1);
    auto* grade = dynamic_cast<ChangeGuildMemberGradePanel*>(pm->GetPanel(PanelType::ChangeGuildMemberGradePanel));
    ASSERT_NE(grade, nullptr);
    // The dialog gets the second member's present grade, 6, and not the leader's.
    EXPECT_EQ(grade->CurrentGrade(), 6);

    // The server accepts a banishment: the dialog goes.
    hear(t.page(), PacketBuilder(GameMessage::BanishGuildMemberRes));
    // The frame lets the closed dialog go before the manager is asked about it.
    t.frame();
    EXPECT_EQ(pm->GetPanel(PanelType::ChangeGuildMemberGradePanel), nullptr);

    // A tag past the list names nobody any more.
    hear(t.page(), gb::memberList(1, withLeader(1)));
    // One member is left, so place 2 is past the end. Both calls must return without opening a
    // dialog.
    t.page()->Support(2);
    t.page()->ChangeGrade(2);
    EXPECT_EQ(pm->GetPanel(PanelType::GuildFundsDistributionPanel), nullptr);
    EXPECT_EQ(pm->GetPanel(PanelType::ChangeGuildMemberGradePanel), nullptr);
}

// --- the invitation list ---

struct Invitations : PanelTest<GuildInvitationListPanel> {
    // The emblems are loaded before the page exists, because a row whose emblem is not found ends
    // the refresh.
    Invitations() : PanelTest([] { lt::LoadEmblems(); }) {}
    GuildInvitationListPanel* page() const { return panel(); }
    const RowPool& rows() const { return page()->Rows(); }
    // Reads the filled rows alone; the pool may have more that are hidden.
    Lines names() const {
        Lines out;
        for (size_t i = 0; i < rows().Filled(); ++i) out.push_back(cell(rows(), i, "guildName"));
        return out;
    }
    void reshow() {
        page()->HidePanel(false);
        page()->ShowPanel();
    }
};

// Numbers and names run together, 7001 with G1 up to 7000 + n, so a name tells which invitation a
// row shows.
std::vector<lt::Invitation> invitations(int n) {
    std::vector<lt::Invitation> out;
    for (int i = 1; i <= n; ++i) out.push_back({7000 + i, "G" + std::to_string(i)});
    return out;
}

TEST(GuildInvitationList, RowsFollowTheInvitationsInArrivalOrderUpToTen) {
    Invitations t;
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(t.rows().Filled(), 0u);
    hear(t.page(), lt::invitations(invitations(2)));
    // A list notice changes the model, not the open list.
    EXPECT_EQ(t.rows().Filled(), 0u);
    t.reshow();
    EXPECT_EQ(t.names(), Lines({"G1", "G2"}));

    // Unlike the notice above, this answer refreshes the open list at once: G1 leaves and G2 moves
    // up without the page being shown again.
    hear(t.page(), PacketBuilder(GameMessage::RefuseGuildInvitationRes).i64(7001));
    EXPECT_EQ(t.names(), Lines({"G2"}));

    // Eleven more are added behind the G2 that is left, and the repeated 7002 is kept. The model
    // then holds G2, G1, G2, G3 and so on, twelve in all; the first ten are shown, so the last row
    // is G9.
    hear(t.page(), lt::invitations(invitations(11)));
    t.reshow();
    ASSERT_EQ(t.rows().Filled(), 10u);
    EXPECT_EQ(cell(t.rows(), 0, "guildName"), "G2");
    EXPECT_EQ(cell(t.rows(), 9, "guildName"), "G9");
}

// The row of the unknown emblem is shown before the refresh stops there: it
// keeps what it held (here nothing yet), the rows after it stay hidden.
TEST(GuildInvitationList, AnUnknownEmblemEndsTheRefreshAtItsRow) {
    Invitations t;
    ASSERT_TRUE(t.ready()) << t.error();
    // The unknown emblem is in the middle, so there is a row before it to be filled and one after
    // it to stay hidden.
    hear(t.page(), lt::invitations({{7001, "G1"}, {7002, "G2", lt::kUnknownEmblem}, {7003, "G3"}}));
    t.reshow();
    // Two filled rows: the second was counted before its emblem was looked up, and its name is
    // still empty.
    EXPECT_EQ(t.names(), Lines({"G1", ""}));
}

TEST(GuildInvitationList, AnAcceptanceAnsweredWithJoinedLeavesTheListWithWaitingItStays) {
    Invitations t;
    ASSERT_TRUE(t.ready()) << t.error();
    hear(t.page(), lt::invitations(invitations(2)));
    t.reshow();
    // The last byte is the outcome. 1 means that the application waits, so the invitation stays; 2
    // below means joined, and the invitation is taken off the open list.
    hear(t.page(), PacketBuilder(GameMessage::ApplyGuildRes).i64(7001).i8(1));
    EXPECT_EQ(t.names(), Lines({"G1", "G2"}));
    hear(t.page(), PacketBuilder(GameMessage::ApplyGuildRes).i64(7001).i8(2));
    EXPECT_EQ(t.names(), Lines({"G2"}));
}

TEST(GuildInvitationList, ShowingTakesOneFromTheBadge) {
    Invitations t;
    ASSERT_TRUE(t.ready()) << t.error();
    World* w = World::GetInstance();
    while (w->GetNotificationCount(NOTIFICATION_GUILD_INVITATION) > 0) w->DeleteNotification(NOTIFICATION_GUILD_INVITATION);
    // The badge was brought to 0 first, so two added here make exactly 2. With two, taking one
    // away can be told from clearing the badge.
    w->AddNotification(NOTIFICATION_GUILD_INVITATION);
    w->AddNotification(NOTIFICATION_GUILD_INVITATION);
    t.reshow();
    EXPECT_EQ(w->GetNotificationCount(NOTIFICATION_GUILD_INVITATION), 1);
    // Shown already: no second one.
    t.page()->ShowPanel();
    EXPECT_EQ(w->GetNotificationCount(NOTIFICATION_GUILD_INVITATION), 1);
}

TEST(GuildInvitationList, AcceptAsksFirstRefuseSendsAtOnce) {
    Invitations t;
    ASSERT_TRUE(t.ready()) << t.error();
    hear(t.page(), lt::invitations(invitations(2)));
    t.reshow();
    t.mark();
    // Place 1 is the second invitation, 7002. Accepting opens the confirmation of kind 23 with
    // that number as its first value, and the request has to wait for the answer.
    t.page()->Accept(1);
    auto* confirm = dynamic_cast<ConfirmActionPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->Kind(), 23);
    EXPECT_EQ(confirm->GetValues().a, 7002);
    EXPECT_EQ(confirm->GetValues().b, 1);
    // Checked while the question is open: nothing may have gone to the server yet.
    EXPECT_TRUE(t.requests().empty());
    PanelManager::GetInstance()->HidePanel(PanelType::ConfirmActionPanel);
    t.frame();

    t.page()->Refuse(0);
    t.page()->Refuse(5);  // no invitation there
    t.frame();
    // One request for two calls: the refusal of 7001 left without a question, and place 5 sent
    // nothing.
    EXPECT_EQ(t.requests(), Lines({"349 " + rowkit::h64(7001)}));
    EXPECT_TRUE(t.sounds().empty());
}

}  // namespace guild_info_members_invitations_test
