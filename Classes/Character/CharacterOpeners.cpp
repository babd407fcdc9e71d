// The panel manager's openers of the character growth panels.
#include "Classes/Panels/PanelOpeners.h"

// StampDetailPanel::SetData takes the stamp on every call and shows the panel.
void PanelManager::ShowStampDetailPanel(int16_t stampDataId) {
    OpenTellingData(*this, PanelType::StampDetailPanel, stampDataId);
}
