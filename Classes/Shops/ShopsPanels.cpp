// The shops' panels: the three shop menus and the recommended potion decks.
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Shops/RecommendPotionDeckPanel.h"

namespace shops_panels {

using namespace panel_steps;
using P = PanelType;

const PanelRow kShopsPanels[] = {
    PANEL(RecommendPotionDeckPanel),
};

}  // namespace shops_panels

PanelRowSpan ShopsPanelRows() { return RowsOf(shops_panels::kShopsPanels); }
