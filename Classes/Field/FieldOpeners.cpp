// The panel manager's openers of the field panels.
#include "Classes/Panels/PanelOpeners.h"

// RegionPanel::SetInfo takes the region type on every call and shows the panel.
void PanelManager::ShowRegion(int regionType) { OpenTellingData(*this, PanelType::RegionPanel, regionType); }
