// The panel manager's openers of the dialogs.
#include "Classes/Dialogs/SelectLanguagePanel.h"
#include "Classes/Panels/PanelOpeners.h"

void PanelManager::ShowServerMaintenanceNotice() { ShowSlot(PanelType::ServerMaintenaceNoticePanel); }

void PanelManager::ShowUpdateNotice() { ShowSlot(PanelType::UpdateNoticePanel); }

void PanelManager::ShowRequestReview() { OpenOncePerInstall(*this, PanelType::RequestReviewPanel); }

// The flag on every call, new dialog or not; SetData redraws for it.
void PanelManager::ShowSelectLanguage(bool first) {
    OpenWith(*this, PanelType::SelectLanguagePanel, DataWhen::EveryCall, Then::Show, &SelectLanguagePanel::SetData, first);
}

void PanelManager::ShowMacroWarning() { ShowSlot(PanelType::ShowMacroWarningPanel); }

// The dialog takes the text once, before its Init.
void PanelManager::ShowUserInfoErrorMessagePanel(const std::string& text) {
    OpenTellingData(*this, PanelType::UesrInfoErrorMessagePanel, text);
}
