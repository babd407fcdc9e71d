// The option and service panels.
#include "Classes/Options/CouponPanel.h"
#include "Classes/Options/GuideLinkPanel.h"
#include "Classes/Options/MacroCheckPanel.h"
#include "Classes/Panels/PanelCatalogue.h"

namespace options_panels {

const PanelRow kOptionsPanels[] = {
    PANEL(CouponPanel),
    PANEL(GuideLinkPanel),
    PANEL(MacroCheckPanel),
};

}  // namespace options_panels

PanelRowSpan OptionsPanelRows() { return RowsOf(options_panels::kOptionsPanels); }
