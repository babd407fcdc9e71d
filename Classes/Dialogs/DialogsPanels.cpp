// The dialogs' slots: class, maker, buttons (1 one, 2 confirm and close) and
// window picture ("" the frame's own).
#include "Classes/Dialogs/ConfirmActionPanel.h"
#include "Classes/Dialogs/ConfirmPanel.h"
#include "Classes/Dialogs/SaleAndEnergyPanels.h"
#include "Classes/Dialogs/SelectLanguagePanel.h"
#include "Classes/Dialogs/ServiceNoticePanels.h"
#include "Classes/Panels/PanelCatalogue.h"

namespace {
const PanelRow kDialogsPanels[] = {
    DIALOG(UpdateNoticePanel, 1),
    DIALOG(ServerMaintenaceNoticePanel, 1),
    DIALOG(RequestReviewPanel, 2),
    DIALOG(SelectLanguagePanel, 2),
    // The action confirmation, the counter dialogs and the sale check.
    DIALOG(ConfirmActionPanel, 2),
    DIALOG(BuyEnergyPanel, 2),
    DIALOG(SellGroceryCheckPanel, 2),
};
}  // namespace

PanelRowSpan DialogsPanelRows() { return RowsOf(kDialogsPanels); }
