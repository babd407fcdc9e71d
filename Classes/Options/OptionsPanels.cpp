// The option and service panels.
#include "Classes/Options/CouponPanel.h"
#include "Classes/Options/GuideLinkPanel.h"
#include "Classes/Options/MacroCheckPanel.h"
#include "Classes/Options/OptionPanel.h"
#include "Classes/Panels/PanelRow.h"

namespace options_panels {

// The option window says what it hears in its own rows (OptionPanel.cpp).
const PanelRow kOptionsPanels[] = {
    PANEL(CouponPanel),
    PANEL(GuideLinkPanel),
    PANEL(MacroCheckPanel),
    PANEL(OptionPanel),
};

}  // namespace options_panels

PanelRowSpan OptionsPanelRows() { return RowsOf(options_panels::kOptionsPanels); }
