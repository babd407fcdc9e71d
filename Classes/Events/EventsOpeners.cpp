// The openers of the event and quest panels.
#include "Classes/Events/EventsOpeners.h"

#include "Classes/Events/CastlePanel.h"
#include "Classes/Events/AttendancePanel.h"
#include "Classes/Events/MiniAttendancePanel.h"
#include "Classes/Events/NewbieAttendancePanel.h"
#include "Classes/Panels/PanelOpeners.h"

// The castle opens on its kingdom-quest view, on its accepted tab when asked.
void ShowKingdomQuestPanel(bool completed) {
    OpenWith(*PanelManager::GetInstance(), PanelType::CastlePanel, DataWhen::EveryCall, Then::SetterShows,
             &CastlePanel::ShowKingdomQuestPanel, completed);
}

void InitEventPopup() { PanelManager::GetInstance()->InitSlot(PanelType::EventImagePanel); }

// Shown only when the init opener filled the slot.
void ShowEventPopup() { PanelManager::GetInstance()->ShowSlot(PanelType::EventImagePanel); }

// Each show tells the board who opened it.
void ShowAttendance(bool fromButton) {
    OpenWith(*PanelManager::GetInstance(), PanelType::AttendancePanel, DataWhen::EveryCall, Then::Show,
             &AttendancePanel::SetFromButton, fromButton);
}

// The lobby display's openers.
void ShowEventTabPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::EventTabPanel); }
void ShowCastlePanel() { PanelManager::GetInstance()->ShowSlot(PanelType::CastlePanel); }
void ShowNewbieAttendance(bool fromButton) {
    OpenWith(*PanelManager::GetInstance(), PanelType::NewbieAttendancePanel, DataWhen::EveryCall, Then::Show,
             &NewbieAttendancePanel::SetFromButton, fromButton);
}
void ShowEventBingoPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::EventBingoPanel); }
void ShowTodayWorkPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::TodayWorkPanel); }

// The week attendance board; nothing in the game opens it.
void ShowMiniAttendanceWeek() { PanelManager::GetInstance()->ShowSlot(PanelType::MiniAttendanceWeekPanel); }
void InitMiniAttendanceWeek() { PanelManager::GetInstance()->InitSlot(PanelType::MiniAttendanceWeekPanel); }
