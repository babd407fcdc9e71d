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

// The lobby display's openers.
void ShowEventTabPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::EventTabPanel); }
void ShowCastlePanel() { PanelManager::GetInstance()->ShowSlot(PanelType::CastlePanel); }
void ShowNewbieAttendance(bool fromButton) {
    OpenTellingData(*PanelManager::GetInstance(), PanelType::NewbieAttendancePanel, fromButton);
}
void ShowEventBingoPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::EventBingoPanel); }
void ShowTodayWorkPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::TodayWorkPanel); }
