// The friend panels: the friends window, with what it hears.
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Social/FriendPanel.h"

namespace friend_panels {

using namespace panel_steps;
using P = PanelType;
namespace G = GameMessage;

// The model has applied each answer before the window hears it.
const PanelHears kFriendWindowHears[] = {
    {{ByController(G::RequestFriendRes), ByController(G::RequestFriendNotify), ByController(G::ConfirmFriendRes),
      ByController(G::ConfirmFriendNotify), ByController(G::RefuseFriendRes), ByController(G::DeleteFriendRes),
      ByController(G::DeleteFriendNotify), ByController(G::SendEnergyRes), ByController(G::SendAllEnergyRes),
      ByController(G::FriendEnergyChargingNotify)},
     {Hand(P::FriendPanel)}},
};

const PanelRow kFriendPanels[] = {
    PanelHearing(PANEL(FriendPanel), kFriendWindowHears),
};

}  // namespace friend_panels

PanelRowSpan FriendPanelRows() { return RowsOf(friend_panels::kFriendPanels); }
