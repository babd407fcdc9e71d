// The openers of the equipment upgrading panels.
#include "Classes/Upgrade/UpgradeOpeners.h"

#include "Classes/Panels/PanelOpeners.h"

// EquipmentGuidePanel::ShowEquipmentGuidePanel takes the kind on every call.
void ShowEquipmentGuide(int8_t kind) {
    OpenTellingData(*PanelManager::GetInstance(), PanelType::EquipmentGuidePanel, kind);
}

void ShowActionProgressEffect(int8_t kind, int64_t a, int64_t b, int64_t c) {
    OpenTellingData(*PanelManager::GetInstance(), PanelType::ActionProgressEffectPanel, kind, a, b, c);
}
