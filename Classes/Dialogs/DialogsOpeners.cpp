// The openers of the dialogs.
#include "Classes/Dialogs/DialogsOpeners.h"

#include "Classes/Dialogs/ConfirmActionPanel.h"
#include "Classes/Dialogs/SaleAndEnergyPanels.h"
#include "Classes/Dialogs/SelectLanguagePanel.h"
#include "Classes/Panels/PanelOpeners.h"

void ShowServerMaintenanceNotice() {
    PanelManager::GetInstance()->ShowSlot(PanelType::ServerMaintenaceNoticePanel);
}

void ShowUpdateNotice() { PanelManager::GetInstance()->ShowSlot(PanelType::UpdateNoticePanel); }

void ShowRequestReview() { OpenOncePerInstall(*PanelManager::GetInstance(), PanelType::RequestReviewPanel); }

// The flag on every call, new dialog or not; SetData redraws for it.
void ShowSelectLanguage(bool first) {
    OpenWith(*PanelManager::GetInstance(), PanelType::SelectLanguagePanel, DataWhen::EveryCall, Then::Show,
             &SelectLanguagePanel::SetData, first);
}

void ShowMacroWarning() { PanelManager::GetInstance()->ShowSlot(PanelType::ShowMacroWarningPanel); }

// The dialog takes the text once, before its Init.
void ShowUserInfoErrorMessagePanel(const std::string& text) {
    OpenTellingData(*PanelManager::GetInstance(), PanelType::UesrInfoErrorMessagePanel, text);
}

// The five values on every call; SetData shows the dialog.
void ShowConfirmAction(int8_t kind, int64_t a, int64_t b, int64_t c, const std::string& text) {
    OpenWith(*PanelManager::GetInstance(), PanelType::ConfirmActionPanel, DataWhen::EveryCall, Then::SetterShows,
             &ConfirmActionPanel::SetData, kind, a, b, c, text);
}

void ShowBuyEnergyConfirmAction() {
    OpenWith(*PanelManager::GetInstance(), PanelType::BuyEnergyPanel, DataWhen::OnceAfterInit, Then::Show,
             &BuyEnergyPanel::SetData);
}

void ShowSellGroceryCheck(int64_t instanceId, int32_t count) {
    OpenWith(*PanelManager::GetInstance(), PanelType::SellGroceryCheckPanel, DataWhen::EveryCall, Then::Show,
             &SellGroceryCheckPanel::SetData, instanceId, count);
}
