// The guild panels of Classes/Guild/GuildPanels.cpp once through their life
// on the world scene of a logged-in player in a guild (tests/support/PanelSmoke.h):
// the guild window once per tab; the last-week contribution page, which no
// window opens, as a host.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Guild/GuildLastWeekContributionPanel.h"
#include "Classes/Guild/GuildOpeners.h"
#include "Classes/Guild/GuildTabMenuPanel.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "framework/Base/PacketBase.h"
#include "tests/game/Guild/GuildWindowBodies.h"
#include "tests/support/PanelSmoke.h"

namespace guild_smoke_test {

using eng::test::HostSmokeRow;
using eng::test::SlotSmokeRow;
namespace gb = guild_window_bodies;

// The window on a tab of a guild with members and applicants.
SlotSmokeRow windowRow(const char* state, int tab) {
    return {PanelType::GuildTabMenuPanel, state, [tab](PanelManager& pm) {
                gb::deliver(gb::guildInfo());
                std::vector<gb::Member> members = gb::members(4);
                members[1].online = 0;
                members[0].grade = 1;
                gb::deliver(gb::memberList(1, members));
                gb::deliver(gb::applicants({{501, "Wren", 12}, {502, "Osk", 40}}));
                ShowGuildTabMenu();
                if (auto* window = dynamic_cast<GuildTabMenuPanel*>(pm.GetPanel(PanelType::GuildTabMenuPanel)))
                    window->changeTab(tab);
            }};
}

const std::vector<SlotSmokeRow> kGuildSmokeRows = {
    windowRow("members", GuildTabMenuPanel::kMemberList),
    windowRow("invite", GuildTabMenuPanel::kInvite),
    windowRow("approve", GuildTabMenuPanel::kApprove),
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
         const PacketBase list = gb::memberList(1, members).packet();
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

TEST_F(GuildSmoke, EveryHostOfThisFolderShowsAndLeavesNothing) { walk(kGuildSmokeHosts); }

TEST(GuildSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kGuildSmokeRows, GuildPanelRows());
    eng::test::ExpectHostRowsDistinct(kGuildSmokeHosts);
}

}  // namespace guild_smoke_test
