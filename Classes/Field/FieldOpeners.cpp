// The openers of the field panels.
#include "Classes/Field/FieldOpeners.h"

#include "Classes/Panels/PanelOpeners.h"

// RegionPanel::SetInfo takes the region type on every call and shows the panel.
void ShowRegion(int regionType) {
    OpenTellingData(*PanelManager::GetInstance(), PanelType::RegionPanel, regionType);
}

// The lobby display's openers.
void ShowWorldMap() { PanelManager::GetInstance()->ShowSlot(PanelType::WorldMapPanel); }
void ShowOfflineReward() { PanelManager::GetInstance()->ShowSlot(PanelType::OfflineRewardPanel); }
void ShowOfflineHuntingResult(const PacketBase& result) {
    OpenTellingData(*PanelManager::GetInstance(), PanelType::OfflineHuntingResultPanel, result);
}
