// The openers of the equipment upgrading panels.
#include "Classes/Upgrade/UpgradeOpeners.h"

#include "Classes/Panels/PanelOpeners.h"
#include "Classes/Upgrade/ActionProgressEffectPanel.h"
#include "Classes/Upgrade/AutoActionPanel.h"
#include "Classes/Upgrade/EnhancementEffectPanel.h"
#include "Classes/Upgrade/EnhancementTabPanel.h"
#include "Classes/Upgrade/EquipmentGuidePanel.h"

// The tab goes to the guide on every call; it shows itself.
void ShowEquipmentGuide(int8_t kind) {
    OpenWith(*PanelManager::GetInstance(), PanelType::EquipmentGuidePanel, DataWhen::EveryCall, Then::SetterShows,
             &EquipmentGuidePanel::ShowEquipmentGuidePanel, kind);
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

void ShowEnhancementEffectPanel(int32_t rewardType, int32_t equipmentType, int16_t dataId, int64_t before,
                                int64_t after, bool postDone) {
    OpenWith(*PanelManager::GetInstance(), PanelType::EnhancementEffectPanel, DataWhen::EveryCall, Then::Show,
             &EnhancementEffectPanel::SetData, rewardType, equipmentType, dataId, before, after, postDone);
}

// The kind goes to the popup on every call; an open popup keeps counting.
void ShowAutoEntrance(int32_t kind) {
    OpenWith(*PanelManager::GetInstance(), PanelType::AutoActionPanel, DataWhen::EveryCall, Then::Show,
             &AutoActionPanel::SetInfo, kind);
}

PanelBase* MakeEnhancementTabs(eng::Node* parent, const CharacterFrames& frame, std::function<void()> lobbyCurrency) {
    if (!parent) return nullptr;
    EnhancementTabPanel* tabs = eng::create<EnhancementTabPanel>();
    if (!tabs) return nullptr;
    tabs->SetHost(frame, std::move(lobbyCurrency));
    tabs->Init(parent);
    return tabs;
}

void ShowEnhancementTabsPiece(PanelBase* tabs, long long instanceId) {
    if (auto* t = dynamic_cast<EnhancementTabPanel*>(tabs)) t->Show(instanceId);
}
