// The guild's panels: the guild window; the account book and the funds
// distribution; the guild hall. Each says what it hears in its own rows; the
// window's row hands the hall what it hears after the window.
#include "Classes/Guild/GuildAccountBookPanel.h"
#include "Classes/Guild/GuildFundsDistributionPanel.h"
#include "Classes/Guild/GuildPanel.h"
#include "Classes/Guild/GuildTabMenuPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"

namespace guild_panels {

using namespace panel_steps;
namespace G = GameMessage;
using P = PanelType;

// After the guild window's own rows, its member list and a banishment reach
// the guild hall: a banishment closes both, the window first.
const PanelHears kGuildWindowHears[] = {
    {{ByController(G::GuildMemberListNotify), ByController(G::BanishGuildMemberNotify)}, {Hand(P::GuildPanel)}},
};

const PanelRow kGuildPanels[] = {
    PanelHearing(PANEL(GuildTabMenuPanel), kGuildWindowHears),
    PANEL(GuildAccountBookPanel),
    PANEL(GuildFundsDistributionPanel),
    PANEL(GuildPanel),
};

}  // namespace guild_panels

PanelRowSpan GuildPanelRows() { return RowsOf(guild_panels::kGuildPanels); }
