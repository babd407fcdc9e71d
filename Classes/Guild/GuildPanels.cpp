// The guild's panels: the guild window.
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

const PanelRow kGuildPanels[] = {
    PanelHearing(PANEL(GuildTabMenuPanel), kGuildWindowHears),
};

}  // namespace guild_panels

PanelRowSpan GuildPanelRows() { return RowsOf(guild_panels::kGuildPanels); }
