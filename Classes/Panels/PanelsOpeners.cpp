// The panel manager's openers of the panels of the panel framework itself.
#include "Classes/Panels/ItemReceiveEffectPanel.h"
#include "Classes/Panels/PanelOpeners.h"

// The effect takes the receipt on every call.
void PanelManager::ShowItemReceiveEffectPanel(int32_t attachmentType, int32_t equipmentType, int16_t dataId,
                                              int64_t amount) {
    OpenWith(*this, PanelType::ItemReceiveEffectPanel, DataWhen::EveryCall, Then::Show, &ItemReceiveEffectPanel::SetData,
             attachmentType, equipmentType, dataId, amount);
}
