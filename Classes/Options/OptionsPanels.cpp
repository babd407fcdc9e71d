// The option and service panels.
#include "Classes/Options/CouponPanel.h"
#include "Classes/Options/GuideLinkPanel.h"
#include "Classes/Options/MacroCheckPanel.h"
#include "Classes/Options/OptionPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"

namespace options_panels {

using namespace panel_steps;

const PanelHears kOptionHears[] = {
    {{ByController(GameMessage::UpdateEquipmentHideRes), ByController(GameMessage::ChangeAdsBoostingRes),
      ByController(GameMessage::ChangeTranslationOptionRes)},
     {Hand(PanelType::OptionPanel)}},
};

const PanelRow kOptionsPanels[] = {
    PANEL(CouponPanel),
    PANEL(GuideLinkPanel),
    PANEL(MacroCheckPanel),
    PanelHearing(PANEL(OptionPanel), kOptionHears),
};

}  // namespace options_panels

PanelRowSpan OptionsPanelRows() { return RowsOf(options_panels::kOptionsPanels); }
