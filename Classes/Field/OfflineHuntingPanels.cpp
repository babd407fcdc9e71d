// The slots of the field pop-ups and the offline hunting panels, and what
// the offline reward hears.
#include "Classes/Dialogs/ConfirmPanel.h"
#include "Classes/Field/FieldDropGroceryInfoPanel.h"
#include "Classes/Field/FieldOfflineHuntingInfoPanel.h"
#include "Classes/Field/OfflineHuntingResultPanel.h"
#include "Classes/Field/OfflineRewardPanel.h"
#include "Classes/Field/RecommendRegionPowerPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/World.h"

namespace offline_hunting_panels {

using namespace panel_steps;
namespace G = GameMessage;

// A collected reward takes the lobby's waiting-reward badge down by one.
void offlineRewardCollected(PanelManager&, const PacketBase&) {
    World::GetInstance()->DeleteNotification(NOTIFICATION_OFFLINE_REWARD);
}

// After the panel has heard the answer (its own rows, OfflineRewardPanel.cpp).
const PanelHears kOfflineRewardHears[] = {
    {{ByController(G::RetrieveOfflineRewardRes)}, {Call(offlineRewardCollected)}},
};

const PanelRow kOfflineHuntingPanels[] = {
    PANEL(FieldDropGroceryInfoPanel),
    PANEL(RecommendRegionPowerPanel),
    DIALOG(FieldOfflineHuntingInfoPanel, 2),
    PANEL(OfflineHuntingResultPanel),
    PanelHearing(PANEL(OfflineRewardPanel), kOfflineRewardHears),
};

}  // namespace offline_hunting_panels

PanelRowSpan OfflineHuntingPanelRows() { return RowsOf(offline_hunting_panels::kOfflineHuntingPanels); }
