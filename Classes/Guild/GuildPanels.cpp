// The guild's panels: the guild window; the account book and the funds
// distribution.
#include "Classes/Guild/GuildAccountBookPanel.h"
#include "Classes/Guild/GuildFundsDistributionPanel.h"
#include "Classes/Guild/GuildTabMenuPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelCatalogue.h"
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

const PanelRow kGuildPanels[] = {
    PanelHearing(PANEL(GuildTabMenuPanel), kGuildWindowHears),
    PanelHearing(PANEL(GuildAccountBookPanel), kAccountBookHears),
    PanelHearing(PANEL(GuildFundsDistributionPanel), kFundsHears),
};

}  // namespace guild_panels

PanelRowSpan GuildPanelRows() { return RowsOf(guild_panels::kGuildPanels); }
