// The openers of the field panels.
#include "Classes/Field/FieldOpeners.h"

#include "Classes/Field/RegionPanel.h"
#include "Classes/Panels/PanelOpeners.h"

void ShowRegion(int regionType) {
    OpenWith(*PanelManager::GetInstance(), PanelType::RegionPanel, DataWhen::EveryCall, Then::SetterShows,
             &RegionPanel::SetInfo, regionType);
}
void ShowWorldMap() { PanelManager::GetInstance()->ShowSlot(PanelType::WorldMapPanel); }
void InitWorldMap() { PanelManager::GetInstance()->InitSlot(PanelType::WorldMapPanel); }
