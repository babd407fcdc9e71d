// The social panels: the emoticon picker and the chat user action menu.
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Social/EmoticonPanel.h"
#include "Classes/Social/SelectWhisperOrReportViolationPanel.h"

namespace social_panels {

const PanelRow kSocialPanels[] = {
    PANEL(SelectWhisperOrReportViolationPanel),
    PANEL(EmoticonPanel),
};

}  // namespace social_panels

PanelRowSpan SocialPanelRows() { return RowsOf(social_panels::kSocialPanels); }
