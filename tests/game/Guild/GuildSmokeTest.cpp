// The guild panels of Classes/Guild/GuildPanels.cpp once through their life
// on the world scene of a logged-in player in a guild (tests/support/PanelSmoke.h):
// the guild window once per tab; the last-week contribution page, which no
// window opens, as a host.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/Guild/GuildAdmissionPanel.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Guild/GuildEmblemListPanel.h"
#include "Classes/Guild/GuildHallPage.h"
#include "Classes/Guild/GuildInfoPanel.h"
#include "Classes/Guild/GuildInvitationListPanel.h"
#include "Classes/Guild/GuildLastWeekContributionPanel.h"
#include "Classes/Guild/GuildLeaderPanel.h"
#include "Classes/Guild/GuildManagementPanel.h"
#include "Classes/Guild/GuildMemberManagementPanel.h"
#include "Classes/Guild/GuildOpeners.h"
#include "Classes/Guild/GuildPanel.h"
#include "Classes/Guild/GuildTabMenuPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Guild/GuildPanels.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/NetworkConnector.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/game/Guild/GuildHallBodies.h"
#include "tests/game/Guild/GuildLeaderTables.h"
#include "tests/game/Guild/GuildWindowBodies.h"
#include "tests/support/PanelSmoke.h"

namespace guild_smoke_test {

using eng::test::HostSmokeRow;
using eng::test::SlotSmokeRow;
namespace gb = guild_window_bodies;
namespace lt = guild_leader_tables;

// Members last seen an hour, two hours, ... ago, as a live guild's are.
std::vector<gb::Member> members(int n) {
    std::vector<gb::Member> list = gb::members(n);
    const int32_t now = int32_t(eng::test::WorldFixture::net()->GetServerTime());
    for (size_t i = 0; i < list.size(); ++i) list[i].lastLogout = now - int32_t(3600 * (i + 1));
    return list;
}

// The guild model appends the invitations and applicants it is sent, and
// the walk opens every row twice: each list is sent while it is empty.
void invitedOnce() {
    const Guild* guild = guild_hall::PlayerGuild();
    if (guild && guild->GetInvitationCount() == 0)
        gb::deliver(lt::invitations({{7001, "Ravens"}, {7002, "Owls", lt::kOtherEmblem}}));
}

// The window on a tab of a guild with members and applicants.
SlotSmokeRow windowRow(const char* state, int tab) {
    return {PanelType::GuildTabMenuPanel, state, [tab](PanelManager& pm) {
                gb::deliver(gb::guildInfo());
                std::vector<gb::Member> members = guild_smoke_test::members(4);
                members[1].online = 0;
                members[0].grade = 1;
                gb::deliver(gb::memberList(1, members));
                const Guild* guild = guild_hall::PlayerGuild();
                if (guild && guild->GetAdmissionWaitingCount() == 0)
                    gb::deliver(gb::applicants({{501, "Wren", 12}, {502, "Osk", 40}}));
                ShowGuildTabMenu();
                if (auto* window = dynamic_cast<GuildTabMenuPanel*>(pm.GetPanel(PanelType::GuildTabMenuPanel)))
                    window->changeTab(tab);
            }};
}

// The leader's guild: a record with funds, its leader and two members.
void leadersGuild() {
    lt::LoadEmblems();
    lt::Record r;
    r.funds = 12345678;
    r.contribution = 1200;
    gb::deliver(lt::guildRecord(r));
    std::vector<gb::Member> members = guild_smoke_test::members(3);
    members[0].grade = 1;
    members[2].online = 0;
    gb::deliver(gb::memberList(1, members));
    gb::deliver(lt::contribution(2600));
}

namespace hb = guild_hall_bodies;

// Four recommended guilds, as the finding page's request is answered: the
// answer takes the waiting overlay down with it.
void recommended(PanelBase* page) {
    const PacketBuilder body = hb::recommendations(3, hb::guilds(4));
    const PacketBase answer = body.packet();
    if (page) page->ProcessPacket(&answer);
    else PanelManager::GetInstance()->ProcessPacket(&answer);
    GameController::GetInstance()->HideResponseWaiting();
}

// The founding price the settings form reads when it is built.
void foundingPrice() { eng::test::SetRules({{"guild_creation_cost", "3000"}}); }

// The guild hall by the player's standing, in one of its states.
SlotSmokeRow hallRow(const char* state, hb::Standing standing, int32_t action, int leaderTab = 0) {
    return {PanelType::GuildPanel, state, [=](PanelManager& pm) {
                hb::LoadEmblems(7);
                foundingPrice();
                hb::SetStanding(standing);
                if (standing == hb::Standing::NoGuild) invitedOnce();
                ShowGuildPanel();
                auto* hall = dynamic_cast<GuildPanel*>(pm.GetPanel(PanelType::GuildPanel));
                if (!hall || action == GuildPanel::ACTION_LIST) return;
                hall->changeActionState(action);
                if (action == GuildPanel::ACTION_APPLY_GUILD) recommended(nullptr);
                if (action == GuildPanel::ACTION_GUILD_LEADER && hall->leaderPanel())
                    hall->leaderPanel()->changeTab(leaderTab);
            }};
}

const std::vector<SlotSmokeRow> kGuildSmokeRows = {
    windowRow("members", GuildTabMenuPanel::kMemberList),
    windowRow("invite", GuildTabMenuPanel::kInvite),
    windowRow("approve", GuildTabMenuPanel::kApprove),
    // The account book and the funds payment.
    {PanelType::GuildAccountBookPanel, "three-rows",
     [](PanelManager&) {
         leadersGuild();
         // All 50 rows, three of them spent, so that the walk's second
         // opening finds the same ledger rather than six rows.
         std::vector<lt::Entry> rows = {{1000000, 11345678, 1457344800, "M2"},
                                        {2500000, 12345678, 1457258400, "M3"},
                                        {500000, 14845678, 1457172000, "M1"}};
         rows.resize(50, lt::Entry{0, 0, 0, "", 0});
         gb::deliver(lt::ledger(rows));
         ShowGuildAccountBookPanel();
     }},
    {PanelType::GuildFundsDistributionPanel, "member",
     [](PanelManager&) {
         leadersGuild();
         ShowGuildFundsDistribution(1002);
     }},
    // The guild hall: each standing's list, and each page it shows.
    hallRow("no-guild", hb::Standing::NoGuild, GuildPanel::ACTION_LIST),
    hallRow("no-guild-create", hb::Standing::NoGuild, GuildPanel::ACTION_CREATE_GUILD),
    hallRow("no-guild-apply", hb::Standing::NoGuild, GuildPanel::ACTION_APPLY_GUILD),
    hallRow("no-guild-invitations", hb::Standing::NoGuild, GuildPanel::ACTION_ADMISSION_WAITING),
    hallRow("leader", hb::Standing::Leader, GuildPanel::ACTION_LIST),
    hallRow("leader-settings", hb::Standing::Leader, GuildPanel::ACTION_GUILD_LEADER, GuildLeaderPanel::kLeaderRoom),
    hallRow("leader-members", hb::Standing::Leader, GuildPanel::ACTION_GUILD_LEADER,
            GuildLeaderPanel::kManagementMember),
    hallRow("member", hb::Standing::Member, GuildPanel::ACTION_LIST),
    hallRow("member-apply", hb::Standing::Member, GuildPanel::ACTION_APPLY_GUILD),
};

// The hall's pages, each on the scene as the hall builds and shows it; shown
// follows its showing (an answer to what it asked for).
template <class P>
HostSmokeRow pageRow(const char* name, const char* state, void (*setUp)(), void (*shown)(PanelBase*) = nullptr) {
    return {name, state, [setUp, shown](eng::Node* scene) -> eng::Node* {
                setUp();
                P* p = eng::create<P>();
                if (!p) return nullptr;
                p->Init(scene);
                p->ShowPanel();
                if (shown) shown(p);
                return p;
            },
            // Embedded: the hall beneath keeps the touches.
            [](eng::test::Headless&, eng::Node* host) {
                auto* page = dynamic_cast<PanelBase*>(host);
                ASSERT_NE(page, nullptr);
                EXPECT_FALSE(page->isSwallowingTouches());
            },
            {}};
}

const std::vector<HostSmokeRow> kGuildPageHosts = {
    pageRow<GuildInfoPanel>("GuildInfoPanel", "leader", leadersGuild),
    pageRow<GuildMemberManagementPanel>("GuildMemberManagementPanel", "three", leadersGuild),
    pageRow<GuildInvitationListPanel>("GuildInvitationListPanel", "two", [] {
        lt::LoadEmblems();
        invitedOnce();
    }),
    // The form, its picker, the finding page and the leader room.
    pageRow<GuildManagementPanel>("GuildManagementPanel", "create", [] {
        hb::LoadEmblems(7);
        foundingPrice();
    }),
    // The picker lies over the form and takes its touches.
    {"GuildEmblemListPanel", "seven",
     [](eng::Node* scene) -> eng::Node* {
         hb::LoadEmblems(7);
         auto* p = eng::create<GuildEmblemListPanel>();
         if (!p) return nullptr;
         p->Init(scene);
         p->ShowPanel();
         return p;
     },
     [](eng::test::Headless&, eng::Node* host) {
         auto* picker = dynamic_cast<GuildEmblemListPanel*>(host);
         ASSERT_NE(picker, nullptr);
         EXPECT_TRUE(picker->isSwallowingTouches());
         EXPECT_EQ(picker->CellCount(), 7u);
     },
     {}},
    // The finding page as its request is answered.
    pageRow<GuildAdmissionPanel>("GuildAdmissionPanel", "recommended", [] { hb::LoadEmblems(7); }, recommended),
    pageRow<GuildLeaderPanel>("GuildLeaderPanel", "leader", [] {
        hb::LoadEmblems(7);
        hb::SetStanding(hb::Standing::Leader);
    }),
};

// The last-week page built on the scene for a guild of four, refilled by
// the member list (332) as its owner hands it on.
const std::vector<HostSmokeRow> kGuildSmokeHosts = {
    {"GuildLastWeekContributionPanel", "members",
     [](eng::Node* scene) -> eng::Node* {
         gb::deliver(gb::guildInfo());
         const std::vector<gb::Member> members = gb::members(4);
         gb::deliver(gb::memberList(1, members));
         auto* page = eng::create<GuildLastWeekContributionPanel>();
         if (!page) return nullptr;
         page->Init(scene);
         page->ShowPanel();
         const PacketBuilder listBody = gb::memberList(1, members);
         const PacketBase list = listBody.packet();
         page->ProcessPacket(&list);
         return page;
     },
     [](eng::test::Headless& h, eng::Node* host) {
         EXPECT_TRUE(h.isShown(host));
         EXPECT_EQ(static_cast<GuildLastWeekContributionPanel*>(host)->Rows().Filled(), 4u);
     },
     [](eng::Node* host) {
         static_cast<PanelBase*>(host)->HidePanel(false);
         eng::releaseAtFrameEnd(host);
     }},
};

struct GuildSmoke : eng::test::SmokeInWorld {};

TEST_F(GuildSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kGuildSmokeRows); }

TEST_F(GuildSmoke, TheHallsPagesShowAndLeaveNothing) { walk(kGuildPageHosts); }

TEST(GuildSmokeTable, TheHallsPagesEachHaveOneRow) { eng::test::ExpectHostRowsDistinct(kGuildPageHosts); }
TEST_F(GuildSmoke, EveryHostOfThisFolderShowsAndLeavesNothing) { walk(kGuildSmokeHosts); }

TEST(GuildSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kGuildSmokeRows, GuildPanelRows());
    eng::test::ExpectHostRowsDistinct(kGuildSmokeHosts);
}

}  // namespace guild_smoke_test
