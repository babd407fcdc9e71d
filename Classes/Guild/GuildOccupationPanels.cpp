// The guild territory panels; the window says what it hears in its own rows.
#include "Classes/Guild/GuildOccupationPanel.h"
#include "Classes/Guild/GuildOccupationRankingPanel.h"
#include "Classes/Panels/PanelRow.h"

namespace occupation_panels {

const PanelRow kOccupationPanels[] = {
    PANEL(GuildOccupationPanel),
    PANEL(GuildOccupationRankingPanel),
};

}  // namespace occupation_panels

PanelRowSpan GuildOccupationPanelRows() { return RowsOf(occupation_panels::kOccupationPanels); }
