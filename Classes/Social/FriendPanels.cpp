// The friend panels: the friends window and the recommender, with what they
// hear.
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Social/FriendPanel.h"
#include "Classes/Social/RecommenderPanel.h"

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
const PanelHears kRecommenderHears[] = {
    {{ByController(G::ReceiveRecommendRewardRes)}, {Hand(P::RecommenderPanel)}},
};

const PanelRow kFriendPanels[] = {
    PanelHearing(PANEL(FriendPanel), kFriendWindowHears),
    PanelHearing(PANEL(RecommenderPanel), kRecommenderHears),
};

}  // namespace friend_panels

PanelRowSpan FriendPanelRows() { return RowsOf(friend_panels::kFriendPanels); }
