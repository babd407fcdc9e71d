// The dialogs' slots: class, maker, buttons (1 one, 2 confirm and close) and
// window picture ("" the frame's own).
#include "Classes/Dialogs/ConfirmPanel.h"
#include "Classes/Dialogs/EquipmentDialogs.h"
#include "Classes/Dialogs/NextSkillInfoPanel.h"
#include "Classes/Dialogs/SelectLanguagePanel.h"
#include "Classes/Dialogs/ServiceNoticePanels.h"
#include "Classes/Panels/PanelCatalogue.h"

namespace {
const PanelRow kDialogsPanels[] = {
    DIALOG(UpdateNoticePanel, 1),
    DIALOG(ServerMaintenaceNoticePanel, 1),
    DIALOG(RequestReviewPanel, 2),
    DIALOG(SelectLanguagePanel, 2),
    // equipment, skill, friend, duel, package, private store, online mode, ads boost
    DIALOG(ShowEquipmentPanel, 1, "public_window04.png"),
    DIALOG(NextSkillInfoPanel, 1),
};
}  // namespace

PanelRowSpan DialogsPanelRows() { return RowsOf(kDialogsPanels); }
