// The openers of the character growth panels.
#include "Classes/Character/CharacterOpeners.h"

#include "Classes/Panels/PanelOpeners.h"

// StampDetailPanel::SetData takes the stamp on every call and shows the panel.
void ShowStampDetailPanel(int16_t stampDataId) {
    OpenTellingData(*PanelManager::GetInstance(), PanelType::StampDetailPanel, stampDataId);
}

// The lobby display's openers.
void ShowTemplePanel() { PanelManager::GetInstance()->ShowSlot(PanelType::TemplePanel); }
void ShowStampMachine() { PanelManager::GetInstance()->ShowSlot(PanelType::StampMachinePanel); }
