// The temple's slot and what it hears: the paladin answer and the donation
// view's messages, handed on whatever view is shown.
#include "Classes/Character/TemplePanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"

namespace temple_panels {

using namespace panel_steps;
namespace G = GameMessage;

const PanelHears kTempleHears[] = {
    {{ByHud(G::UpgradeSkillRes), ByController(G::GetDonationRankingRes), ByController(G::DonateMoneyRes),
      ByController(G::GetGuildMemberDonationRankingRes), ByController(G::GuildDonationNotify)},
     {Hand(PanelType::TemplePanel)}},
};

const PanelRow kTemplePanels[] = {
    PanelHearing(PANEL(TemplePanel), kTempleHears),
};

}  // namespace temple_panels

PanelRowSpan TemplePanelRows() { return RowsOf(temple_panels::kTemplePanels); }
