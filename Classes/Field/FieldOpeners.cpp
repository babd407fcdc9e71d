// The openers of the field panels.
#include "Classes/Field/FieldOpeners.h"

#include "Classes/Panels/PanelOpeners.h"

// RegionPanel::SetInfo takes the region type on every call and shows the panel.
void ShowRegion(int regionType) {
    OpenTellingData(*PanelManager::GetInstance(), PanelType::RegionPanel, regionType);
}
