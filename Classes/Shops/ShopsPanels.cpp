// The shops' panels: the three shop menus and the recommended potion decks.
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Shops/ForgePanel.h"
#include "Classes/Shops/GroceryShopPanel.h"
#include "Classes/Shops/PotionShopPanel.h"
#include "Classes/Shops/RecommendPotionDeckPanel.h"

namespace shops_panels {

using namespace panel_steps;
using P = PanelType;
namespace C = ClientEvent;

// The menus say what they hear in their own rows (ForgePanel.cpp,
// GroceryShopPanel.cpp, PotionShopPanel.cpp); the potion shop's opening
// event opens it.
const PanelHears kPotionShopHears[] = {
    {{ByController(C::PotionShopOpenEvent)}, {Open(P::PotionShopPanel)}},
};

const PanelRow kShopsPanels[] = {
    PANEL(ForgePanel),
    PANEL(GroceryShopPanel),
    PanelHearing(PANEL(PotionShopPanel), kPotionShopHears),
    PANEL(RecommendPotionDeckPanel),
};

}  // namespace shops_panels

PanelRowSpan ShopsPanelRows() { return RowsOf(shops_panels::kShopsPanels); }
