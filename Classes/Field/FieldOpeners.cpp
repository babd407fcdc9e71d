// The openers of the field panels.
#include "Classes/Field/FieldOpeners.h"

#include "Classes/Field/RegionPanel.h"
#include "Classes/Field/FieldDropGroceryInfoPanel.h"
#include "Classes/Field/FieldOfflineHuntingInfoPanel.h"
#include "Classes/Field/OfflineHuntingResultPanel.h"
#include "Classes/Field/RecommendRegionPowerPanel.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/CraftingMessages.h"
#include "Classes/Panels/PanelOpeners.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/World.h"

// The region window is put up by its own SetInfo, which is why this passes Then::SetterShows,
// while the pop-ups below pass Then::Show and have only an id set on them.
void ShowRegion(int regionType) {
    OpenWith(*PanelManager::GetInstance(), PanelType::RegionPanel, DataWhen::EveryCall, Then::SetterShows,
             &RegionPanel::SetInfo, regionType);
}
void ShowWorldMap() { PanelManager::GetInstance()->ShowSlot(PanelType::WorldMapPanel); }
void InitWorldMap() { PanelManager::GetInstance()->InitSlot(PanelType::WorldMapPanel); }

// --- offline hunting and the field pop-ups ---

void ShowFieldDropGroceryInfoPanel(int regionId) {
    OpenWith(*PanelManager::GetInstance(), PanelType::FieldDropGroceryInfoPanel, DataWhen::EveryCall, Then::Show,
             &FieldDropGroceryInfoPanel::SetData, regionId);
}

void ShowRecommendRegionPowerPanel(int regionId) {
    OpenWith(*PanelManager::GetInstance(), PanelType::RecommendRegionPowerPanel, DataWhen::EveryCall, Then::Show,
             &RecommendRegionPowerPanel::SetData, regionId);
}

void ShowFieldOfflineHuntingInfoPanel(int regionId) {
    // The dialog keeps its region id until the next SetData and sends that id on confirming, so it
    // has to be handed over on every call; otherwise a confirm could act on the region of an
    // earlier opening.
    OpenWith(*PanelManager::GetInstance(), PanelType::FieldOfflineHuntingInfoPanel, DataWhen::EveryCall, Then::Show,
             &FieldOfflineHuntingInfoPanel::SetData, regionId);
}

// SetData refreshes and shows when the result reports something.
void ShowOfflineHuntingResult(const PacketBase* result) {
    // SetData decides whether the window appears: a null packet or a body that is too short
    // returns before any showing, so the opener must not show the panel itself.
    OpenWith(*PanelManager::GetInstance(), PanelType::OfflineHuntingResultPanel, DataWhen::EveryCall,
             Then::SetterShows, &OfflineHuntingResultPanel::SetData, result);
}

void ShowOfflineReward() { PanelManager::GetInstance()->ShowSlot(PanelType::OfflineRewardPanel); }
void InitOfflineReward() { PanelManager::GetInstance()->InitSlot(PanelType::OfflineRewardPanel); }

void OpenOfflineRewardEntry() {
    // With a reward waiting, nothing opens here. Example: at a count of 2 the request goes out and
    // its answer lowers the count to 1, so the next call collects again; at 0 the panel opens
    // without a request.
    if (World::GetInstance()->GetNotificationCount(NOTIFICATION_OFFLINE_REWARD) > 0) {
        SendGameRequest(kRetrieveOfflineRewardReq);
        return;
    }
    ShowOfflineReward();
}
