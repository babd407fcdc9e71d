// The guild window's road against the test peer: the guild and its lists
// from the server, the window opened on its members, a member's details
// asked for and shown, a player invited by name, an applicant accepted and
// a second one whose answer comes with a wrong size (the overlay goes, the
// applicant stays); the request bytes in the peer's record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Guild/GuildApprovalPanel.h"
#include "Classes/Guild/GuildInvitationPanel.h"
#include "Classes/Guild/GuildMemberListPanel.h"
#include "Classes/Guild/GuildOpeners.h"
#include "Classes/Guild/GuildTabMenuPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "platform/engine/Label.h"
#include "tests/game/Guild/GuildWindowBodies.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/RowKit.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace guild_window_road_test {

namespace gb = guild_window_bodies;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using Lines = std::vector<std::string>;

std::string bodyHex(const PacketBuilder& b) { return rowkit::hex(rowkit::bytesOf(b)); }

std::string serverSide() {
    const std::string members =
        bodyHex(gb::memberList(1, {{1001, "Ann", 1, 900, 5, 30, 1, 0}, {1002, "Bo", 6, 10, 2, 12, 1, 0}}));
    const std::string waiting = bodyHex(gb::applicants({{501, "Wren", 12}}));
    const std::string more = bodyHex(gb::applicants({{502, "Osk", 40}}));
    return "send 331 hex:" + bodyHex(gb::guildInfo()) + "\n" +
           "send 332 hex:" + members + "\n" +
           "send 336 hex:" + waiting + "\n" +
           "expect 368 i64:4242 i64:1001\n"
           "send 369 zeros:490\n"
           "expect 346 i8:3 text25:\"Kai\"\n"
           "send 347\n"
           "expect 337 i64:501\n"
           "send 338 i64:501\n"
           "send 336 hex:" + more + "\n" +
           "expect 337 i64:502\n"
           "send 338 hex:02000000000000\n";
}

struct Road {
    WorldFixture& w;
    PanelManager* pm = PanelManager::GetInstance();

    GuildTabMenuPanel* window() const {
        return dynamic_cast<GuildTabMenuPanel*>(pm->GetPanel(PanelType::GuildTabMenuPanel));
    }
    bool tap(const eng::Node* under, const std::string& name) {
        return eng::test::TapShownAndStep(w, under, name);
    }
    std::string rowName(size_t i) const {
        const RowPool& rows = window()->Approval()->Rows();
        auto* l = i < rows.Filled() ? FindNamed<eng::Label>(rows.At(i), "name") : nullptr;
        return l ? l->text() : "";
    }
    const Guild* guild() const { return World::GetInstance()->GetUser()->GetGuild(); }
    bool waiting() const {
        ResponseWaitingPanel* overlay = GameController::GetInstance()->responseWaitingPanel();
        return overlay && overlay->isVisible();
    }
    Lines guildRequests() {
        Lines out;
        for (const std::string& r : eng::test::SentRequests(w, "game")) {
            const std::string id = r.substr(0, r.find(' '));
            if (id == "368" || id == "346" || id == "337" || id == "341") out.push_back(r);
        }
        return out;
    }
};

TEST(GuildWindowRoad, MembersDetailsAnInvitationAndApplicantsAgainstThePeer) {
    WorldPlayer p = WorldPlayer::Default();
    p.afterLists = serverSide();
    WorldFixture w(p, eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    Road r{w};
    ASSERT_TRUE(w.until([&] { return r.guild()->GetMemberCount() == 2 && r.guild()->GetAdmissionWaitingCount() == 1; }))
        << "the peer waits at " << w.peer().where();
    ShowGuildTabMenu();
    w.frame();
    GuildTabMenuPanel* window = r.window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->MemberList()->Rows().Filled(), 2u);

    // The first member's details, shown by the detail popup.
    ASSERT_TRUE(r.tap(window->MemberList(), "details"));
    ASSERT_TRUE(w.until([&] {
        PanelBase* detail = r.pm->GetPanel(PanelType::ShowRankerDetailPanel);
        return detail && detail->isVisible() && !r.waiting();
    })) << "the peer waits at " << w.peer().where();
    r.pm->HidePanel(PanelType::ShowRankerDetailPanel);
    w.frame();

    // An invitation by name.
    ASSERT_TRUE(r.tap(window, "tab1"));
    ASSERT_TRUE(r.tap(window->Invitation(), "name"));
    ASSERT_TRUE(w.h().typeText("Kai"));
    ASSERT_TRUE(w.h().closeKeyboard());
    w.frame();
    ASSERT_TRUE(r.tap(window->Invitation(), "confirm"));
    ASSERT_TRUE(w.until([&] { return !r.waiting(); })) << "the peer waits at " << w.peer().where();

    // The applicant accepted leaves the list; the next one the server
    // lists takes his row.
    ASSERT_TRUE(r.tap(window, "tab2"));
    EXPECT_EQ(r.rowName(0), "Wren");
    ASSERT_TRUE(r.tap(window->Approval(), "accept"));
    ASSERT_TRUE(w.until([&] { return r.rowName(0) == "Osk" && !r.waiting(); }))
        << "the peer waits at " << w.peer().where();
    EXPECT_EQ(window->Approval()->Rows().Filled(), 1u);

    // Its answer is a byte short: refused, the overlay still goes, the
    // applicant stays listed.
    ASSERT_TRUE(r.tap(window->Approval(), "accept"));
    ASSERT_TRUE(w.until([&] { return w.peer().where().empty(); })) << "the peer waits at " << w.peer().where();
    for (int i = 0; i < 10; ++i) w.frame();
    EXPECT_FALSE(r.waiting());
    EXPECT_EQ(r.guild()->GetAdmissionWaitingCount(), 1);
    EXPECT_EQ(window->Approval()->Rows().Filled(), 1u);

    EXPECT_EQ(r.guildRequests(),
              Lines({"368 " + rowkit::h64(4242) + rowkit::h64(1001), "346 03" + rowkit::textField("Kai", 25),
                     "337 " + rowkit::h64(501), "337 " + rowkit::h64(502)}));
}

}  // namespace guild_window_road_test
