// The dialogs' slots: class, maker, buttons (1 one, 2 confirm and close) and
// window picture ("" the frame's own).
#include "Classes/Dialogs/SelectLanguagePanel.h"
#include "Classes/Dialogs/ServiceNoticePanels.h"
#include "Classes/Panels/PanelCatalogue.h"

namespace {
const PanelRow kDialogsPanels[] = {
    {PanelType::UpdateNoticePanel, "UpdateNoticePanel", &MakeDialog<UpdateNoticePanel>, 1, ""},
    {PanelType::ServerMaintenaceNoticePanel, "ServerMaintenaceNoticePanel", &MakeDialog<ServerMaintenaceNoticePanel>, 1, ""},
    {PanelType::RequestReviewPanel, "RequestReviewPanel", &MakeDialog<RequestReviewPanel>, 2, ""},
    {PanelType::SelectLanguagePanel, "SelectLanguagePanel", &MakeDialog<SelectLanguagePanel>, 2, ""},
};
}  // namespace

PanelRowSpan DialogsPanelRows() { return RowsOf(kDialogsPanels); }
