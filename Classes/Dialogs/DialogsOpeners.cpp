// The panel manager's openers of the dialogs.
#include "Classes/Panels/PanelOpeners.h"

void PanelManager::ShowServerMaintenanceNotice() { ShowSlot(PanelType::ServerMaintenaceNoticePanel); }

void PanelManager::ShowUpdateNotice() { ShowSlot(PanelType::UpdateNoticePanel); }

// SelectLanguagePanel::SetData takes the flag on every call, then UpdateUi(0).
void PanelManager::ShowSelectLanguage(bool first) { OpenTellingData(*this, PanelType::SelectLanguagePanel, first); }

void PanelManager::ShowMacroWarning() { ShowSlot(PanelType::ShowMacroWarningPanel); }

// The dialog takes the text once, before its Init.
void PanelManager::ShowUserInfoErrorMessagePanel(const std::string& text) {
    OpenTellingData(*this, PanelType::UesrInfoErrorMessagePanel, text);
}
