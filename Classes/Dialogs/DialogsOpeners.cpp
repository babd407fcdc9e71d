// The panel manager's openers of the dialogs.
#include "Classes/Panels/PanelManager.h"

void PanelManager::ShowServerMaintenanceNotice() { markShown(PanelType::ServerMaintenaceNoticePanel); }

void PanelManager::ShowUpdateNotice() { markShown(PanelType::UpdateNoticePanel); }

void PanelManager::ShowSelectLanguage(bool first) {
    selectLanguageFirst_ = first;
    markShown(PanelType::SelectLanguagePanel);
}

void PanelManager::ShowMacroWarning() { markShown(PanelType::ShowMacroWarningPanel); }

void PanelManager::ShowUserInfoErrorMessagePanel(const std::string& text) {
    if (markShown(PanelType::UesrInfoErrorMessagePanel)) userInfoErrorText_ = text;
}
