// The to-do popup's slot. The HUD's quest box and its dialogue, and the
// popup's settings view, sit in no slot.
#include "Classes/Events/TodayWorkPanel.h"
#include "Classes/Panels/PanelRow.h"

namespace quest_widget_panels {

const PanelRow kQuestWidgetPanels[] = {
    PANEL(TodayWorkPanel),
};

}  // namespace quest_widget_panels

PanelRowSpan QuestWidgetPanelRows() { return RowsOf(quest_widget_panels::kQuestWidgetPanels); }
