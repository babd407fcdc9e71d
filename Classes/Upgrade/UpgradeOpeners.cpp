// The panel manager's openers of the equipment upgrading panels.
#include "Classes/Panels/PanelOpeners.h"

// EquipmentGuidePanel::ShowEquipmentGuidePanel takes the kind on every call.
void PanelManager::ShowEquipmentGuide(int8_t kind) { OpenTellingData(*this, PanelType::EquipmentGuidePanel, kind); }
