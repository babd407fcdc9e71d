// The leader's road against the test peer: the guild and its members from
// the server, the guild hall's leader room on its member tab, a member
// supported from the guild funds (468, answered by 469, which closes the
// payment), made co-leader through his grade dialog (365, answered by 366,
// which closes it, and the member list that follows, which the hall hands
// to the page) and then banished (358, answered by 359, which closes the
// dialog, and the list without him); the request bytes in the peer's record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Guild/GuildLeaderPanel.h"
#include "Classes/Guild/GuildMemberManagementPanel.h"
#include "Classes/Guild/GuildOpeners.h"
#include "Classes/Guild/GuildPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "platform/engine/Label.h"
#include "tests/game/Guild/GuildLeaderTables.h"
#include "tests/game/Guild/GuildWindowBodies.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/RowKit.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace guild_leader_road_test {

namespace gb = guild_window_bodies;
namespace lt = guild_leader_tables;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using Lines = std::vector<std::string>;

constexpr int64_t kMember = 1002;

std::string bodyHex(const PacketBuilder& b) { return rowkit::hex(rowkit::bytesOf(b)); }

// The player leads; one member under him.
std::string serverSide(int64_t leader) {
    lt::Record r;
    r.funds = 80000000;
    const std::string members = bodyHex(gb::memberList(1, {{leader, "Hero", 1, 900, 5, 31}, {kMember, "Bo", 6, 10, 2, 12}}));
    const std::string promoted = bodyHex(gb::memberList(4, {{kMember, "Bo", 2, 10, 2, 12}}));
    const std::string banished = bodyHex(gb::memberList(3, {{kMember, "Bo", 2, 10, 2, 12}}));
    return "send 331 hex:" + bodyHex(lt::guildRecord(r)) + "\n" +
           "send 332 hex:" + members + "\n" +
           "expect 468 i64:1002 i64:6000000\n"
           "send 469 i64:1002 i64:6000000\n"
           "expect 365 i64:1002 i8:2\n"
           "send 366 i8:2\n"
           "send 332 hex:" + promoted + "\n" +
           "expect 358 i64:1002\n"
           "send 359\n"
           "send 332 hex:" + banished + "\n";
}

struct Road {
    WorldFixture& w;
    PanelManager* pm = PanelManager::GetInstance();

    const Guild* guild() const { return World::GetInstance()->GetUser()->GetGuild(); }
    bool waiting() const {
        ResponseWaitingPanel* overlay = GameController::GetInstance()->responseWaitingPanel();
        return overlay && overlay->isVisible();
    }
    bool open(PanelType t) const {
        PanelBase* p = pm->GetPanel(t);
        return p && p->isVisible();
    }
    bool tap(const eng::Node* under, const std::string& name) { return eng::test::TapShownAndStep(w, under, name); }
    // A button of row i of the page.
    bool tapRow(const GuildMemberManagementPanel* page, size_t i, const std::string& name) {
        const std::vector<eng::ui::Widget*> rows = eng::test::ListItemsOf(page, "list");
        eng::Node* b = i < rows.size() ? FindNamed(rows[i], name) : nullptr;
        if (!b || !w.h().tap(b)) return false;
        w.frame();
        return true;
    }
    Lines leaderRequests() {
        Lines out;
        for (const std::string& r : eng::test::SentRequests(w, "game")) {
            const std::string id = r.substr(0, r.find(' '));
            if (id == "468" || id == "365" || id == "358") out.push_back(r);
        }
        return out;
    }
};

TEST(GuildLeaderRoad, SupportAMemberMakeHimCoLeaderThenBanishHimAgainstThePeer) {
    WorldPlayer p = WorldPlayer::Default();
    p.afterLists = serverSide(p.userId);
    WorldFixture w(p, eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    Road r{w};
    ASSERT_TRUE(w.until([&] { return r.guild()->GetMemberCount() == 2; })) << "the peer waits at " << w.peer().where();

    // The hall's leader room, on its member tab.
    ShowGuildPanel();
    w.frame();
    auto* hall = dynamic_cast<GuildPanel*>(r.pm->GetPanel(PanelType::GuildPanel));
    ASSERT_NE(hall, nullptr);
    ASSERT_EQ(hall->actionType(0), GuildPanel::ACTION_GUILD_LEADER);
    hall->TouchAction(0);
    ASSERT_NE(hall->leaderPanel(), nullptr);
    ASSERT_TRUE(r.tap(hall->leaderPanel(), "tab1"));
    GuildMemberManagementPanel* page = hall->leaderPanel()->Members();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(w.h().isShown(page));
    ASSERT_EQ(eng::test::ListItemsOf(page, "list").size(), 2u);

    // Support: 5,000,000 and 1,000,000 from the funds.
    ASSERT_TRUE(r.tapRow(page, 1, "support"));
    PanelBase* funds = r.pm->GetPanel(PanelType::GuildFundsDistributionPanel);
    ASSERT_TRUE(r.open(PanelType::GuildFundsDistributionPanel));
    ASSERT_TRUE(r.tap(funds, "step1"));
    ASSERT_TRUE(r.tap(funds, "step0"));
    ASSERT_TRUE(r.tap(funds, "confirm"));
    ASSERT_TRUE(w.until([&] { return !r.pm->GetPanel(PanelType::GuildFundsDistributionPanel) && !r.waiting(); }))
        << "the peer waits at " << w.peer().where();

    // Co-leader through the member's grade dialog.
    ASSERT_TRUE(r.tapRow(page, 1, "gradeButton"));
    PanelBase* grade = r.pm->GetPanel(PanelType::ChangeGuildMemberGradePanel);
    ASSERT_TRUE(r.open(PanelType::ChangeGuildMemberGradePanel));
    ASSERT_TRUE(r.tap(grade, "coLeader"));
    ASSERT_TRUE(r.tap(grade, "confirm"));
    ASSERT_TRUE(w.until([&] {
        const GuildMemberProperty* m = r.guild()->GetMember(kMember);
        return !r.pm->GetPanel(PanelType::ChangeGuildMemberGradePanel) && !r.waiting() && m && m->grade() == 2;
    })) << "the peer waits at " << w.peer().where();

    // The member list the hall handed on shows the new grade; the hall stays.
    EXPECT_TRUE(r.open(PanelType::GuildPanel));
    const std::vector<eng::ui::Widget*> listed = eng::test::ListItemsOf(page, "list");
    ASSERT_EQ(listed.size(), 2u);
    auto* label = eng::test::FindNode<eng::Label>(listed[1], "grade");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), TextManager::GetInstance()->GetTextData(GameLogic::GetGuildMemberGradeStr(2)));

    // Banished through the dialog and its confirmation: the dialog goes with
    // the answer, his row with the list that follows.
    ASSERT_TRUE(r.tapRow(page, 1, "gradeButton"));
    grade = r.pm->GetPanel(PanelType::ChangeGuildMemberGradePanel);
    ASSERT_TRUE(r.open(PanelType::ChangeGuildMemberGradePanel));
    ASSERT_TRUE(r.tap(grade, "banish"));
    ASSERT_TRUE(r.open(PanelType::ConfirmActionPanel));
    ASSERT_TRUE(r.tap(r.pm->GetPanel(PanelType::ConfirmActionPanel), "confirm"));
    ASSERT_TRUE(w.until([&] { return r.guild()->GetMemberCount() == 1 && !r.waiting(); }))
        << "the peer waits at " << w.peer().where();
    EXPECT_TRUE(w.peer().where().empty());
    EXPECT_EQ(r.pm->GetPanel(PanelType::ChangeGuildMemberGradePanel), nullptr);
    EXPECT_EQ(eng::test::ListItemsOf(page, "list").size(), 1u);

    EXPECT_EQ(r.leaderRequests(), Lines({"468 " + rowkit::h64(kMember) + rowkit::h64(6000000),
                                         "365 " + rowkit::h64(kMember) + "02", "358 " + rowkit::h64(kMember)}));
}

}  // namespace guild_leader_road_test
