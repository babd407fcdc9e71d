// The guild's panels: the guild window; the account book and the funds
// distribution; the guild hall.
#include "Classes/Guild/GuildAccountBookPanel.h"
#include "Classes/Guild/GuildFundsDistributionPanel.h"
#include "Classes/Guild/GuildPanel.h"
#include "Classes/Guild/GuildTabMenuPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"

namespace guild_panels {

using namespace panel_steps;
namespace G = GameMessage;
using P = PanelType;

// The guild window first, then the guild hall: a banishment closes both.
const PanelHears kGuildWindowHears[] = {
    {{ByController(G::GuildMemberListNotify), ByController(G::GuildAdmissionWaitingListNotify),
      ByController(G::AcceptGuildAdmissionRes), ByController(G::AcceptGuildAdmissionNotify),
      ByController(G::RefuseGuildAdmissionRes), ByController(G::RefuseGuildAdmissionNotify),
      ByController(G::BanishGuildMemberNotify)},
     {Hand(P::GuildTabMenuPanel), Hand(P::GuildPanel)}},
};

// The ledger's notice refreshes the open book; the payment's answer closes
// the funds panel.
const PanelHears kAccountBookHears[] = {{{ByController(G::GuildAccountBookNotify)}, {Hand(P::GuildAccountBookPanel)}}};
const PanelHears kFundsHears[] = {{{ByController(G::SupportGuildMemberRes)}, {Hand(P::GuildFundsDistributionPanel)}}};

// The guild hall: its pages' answers and the guild's notices, by the
// world scene's HUD.
const PanelHears kGuildHallHears[] = {
    {{ByHud(G::CreateGuildRes), ByHud(G::GuildInfoNotify), ByHud(G::ApplyGuildRes),
      ByHud(G::RefuseGuildInvitationRes), ByHud(G::LeaveGuildRes), ByHud(G::DisbandGuildRes),
      ByHud(G::BanishGuildMemberRes), ByHud(G::UpdateGuildInfoRes), ByHud(G::ChangeGuildMemberGradeRes),
      ByHud(G::GetGuildRecommendationRes), ByHud(G::SearchGuildRes), ByHud(G::GuildContributionNotify),
      ByHud(ClientEvent::GuildEmblemSelectedEvent)},
     {Hand(P::GuildPanel)}},
};

const PanelRow kGuildPanels[] = {
    PanelHearing(PANEL(GuildTabMenuPanel), kGuildWindowHears),
    PanelHearing(PANEL(GuildAccountBookPanel), kAccountBookHears),
    PanelHearing(PANEL(GuildFundsDistributionPanel), kFundsHears),
    PanelHearing(PANEL(GuildPanel), kGuildHallHears),
};

}  // namespace guild_panels

PanelRowSpan GuildPanelRows() { return RowsOf(guild_panels::kGuildPanels); }
