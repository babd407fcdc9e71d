// The openers of the event and quest panels.
#include "Classes/Events/EventsOpeners.h"

#include "Classes/Panels/PanelOpeners.h"

// The castle opens on its kingdom-quest view (CastlePanel::ShowKingdomQuestPanel).
void ShowKingdomQuestPanel(bool completed) {
    OpenTellingData(*PanelManager::GetInstance(), PanelType::CastlePanel, completed);
}

void InitEventPopup() { PanelManager::GetInstance()->InitSlot(PanelType::EventImagePanel); }

// Shown only when the init opener filled the slot.
void ShowEventPopup() { PanelManager::GetInstance()->ShowSlot(PanelType::EventImagePanel); }

void ShowAttendance(bool fromButton) {
    OpenTellingData(*PanelManager::GetInstance(), PanelType::AttendancePanel, fromButton);
}
