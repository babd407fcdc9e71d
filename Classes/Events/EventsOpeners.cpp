// The panel manager's openers of the event and quest panels.
#include "Classes/Panels/PanelOpeners.h"

// The castle opens on its kingdom-quest view (CastlePanel::ShowKingdomQuestPanel).
void PanelManager::ShowKingdomQuestPanel(bool completed) {
    OpenTellingData(*this, PanelType::CastlePanel, completed);
}

void PanelManager::InitEventPopup() { InitSlot(PanelType::EventImagePanel); }

// Shown only when the init opener filled the slot.
void PanelManager::ShowEventPopup() { ShowSlot(PanelType::EventImagePanel); }
