// The panels of the panel framework itself.
#include "Classes/Panels/ItemReceiveEffectPanel.h"
#include "Classes/Panels/PanelCatalogue.h"

namespace {

const PanelRow kPanelsPanels[] = {
    {PanelType::ItemReceiveEffectPanel, "ItemReceiveEffectPanel", &MakePanel<ItemReceiveEffectPanel>},
};

}  // namespace

PanelRowSpan PanelsPanelRows() { return RowsOf(kPanelsPanels); }
