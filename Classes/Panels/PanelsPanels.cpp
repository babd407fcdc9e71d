// The panels of the panel framework itself, and the tower prologue, which
// the scenes' folder has no table for.
#include "Classes/Panels/GetUniqueAnimationPanel.h"
#include "Classes/Panels/HelpPanel.h"
#include "Classes/Panels/ItemReceiveEffectPanel.h"
#include "Classes/Panels/ItemSimpleInfoPanel.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/RandomProbInfoPanel.h"
#include "Classes/Panels/RequestStarPanel.h"
#include "Classes/Scenes/PrologueAnimationPanel.h"

namespace {

const PanelRow kPanelsPanels[] = {
    PANEL(ItemReceiveEffectPanel),
    PANEL(RequestStarPanel),
    PANEL(HelpPanel),
    PANEL(RandomProbInfoPanel),
    PANEL(ItemSimpleInfoPanel),
    PANEL(GetUniqueAnimationPanel),
    PANEL(PrologueAnimationPanel),
};

}  // namespace

PanelRowSpan PanelsPanelRows() { return RowsOf(kPanelsPanels); }
