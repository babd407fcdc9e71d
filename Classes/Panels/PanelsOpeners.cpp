// The panel manager's openers of the panels of the panel framework itself.
#include "Classes/Panels/PanelManager.h"

void PanelManager::ShowItemReceiveEffectPanel(int32_t attachmentType, int32_t equipmentType, int16_t dataId,
                                              int64_t amount) {
    markShown(PanelType::ItemReceiveEffectPanel);
}
