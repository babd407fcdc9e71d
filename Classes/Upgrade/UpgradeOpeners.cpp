// The openers of the equipment upgrading panels.
#include "Classes/Upgrade/UpgradeOpeners.h"

#include "Classes/Panels/PanelOpeners.h"
#include "Classes/Upgrade/ActionProgressEffectPanel.h"

// EquipmentGuidePanel::ShowEquipmentGuidePanel takes the kind on every call.
void ShowEquipmentGuide(int8_t kind) {
    OpenTellingData(*PanelManager::GetInstance(), PanelType::EquipmentGuidePanel, kind);
}

// A kind the gauge does not know opens nothing.
void ShowActionProgressEffect(int8_t kind, int64_t a, int64_t b, int64_t c) {
    if (!ActionProgressEffectPanel::IsKind(kind)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid action progress type:%d", LOG_SRC, int(kind));
        return;
    }
    OpenWith(*PanelManager::GetInstance(), PanelType::ActionProgressEffectPanel, DataWhen::EveryCall,
             Then::SetterShows, &ActionProgressEffectPanel::SetAction, kind, a, b, c);
}

// The lobby display's openers.
void ShowAutoEntrance(int kind) {
    OpenTellingData(*PanelManager::GetInstance(), PanelType::AutoActionPanel, kind);
}
