// The shops' panels: the three shop menus and the recommended potion decks.
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Shops/ForgePanel.h"
#include "Classes/Shops/GroceryShopPanel.h"
#include "Classes/Shops/PotionShopPanel.h"
#include "Classes/Shops/RecommendPotionDeckPanel.h"

namespace shops_panels {

using namespace panel_steps;
using P = PanelType;
namespace G = GameMessage;
namespace C = ClientEvent;

// Money, items and quotas reach the forge and the grocery shop; the store
// and crafting answers all three menus, which pass them on to their pages.
#define SHOPS_MONEY_ITEMS_QUOTAS ByHud(G::UpdateMoneyNotify), ByHud(G::ItemListNotify), ByController(G::ContentQuotaNotify)
#define SHOPS_STORE_AND_CRAFT                                                                              \
    ByHud(G::RetrievePrivateStoreRes), ByHud(G::RefreshPrivateStoreRes), ByHud(G::BuyEquipmentRes),        \
        ByHud(G::ExchangeCraftItemRes), ByHud(G::ContentsResetTimeNotify), ByHud(G::BuyAllEquipmentRes)

const PanelHears kForgeHears[] = {
    {{SHOPS_MONEY_ITEMS_QUOTAS}, {Hand(P::ForgePanel)}},
    {{SHOPS_STORE_AND_CRAFT}, {Hand(P::ForgePanel)}},
};
const PanelHears kGroceryHears[] = {
    {{SHOPS_MONEY_ITEMS_QUOTAS}, {Hand(P::GroceryShopPanel)}},
    {{SHOPS_STORE_AND_CRAFT}, {Hand(P::GroceryShopPanel)}},
    {{ByHud(G::RetrieveRandomStoreRes), ByHud(G::RefreshRandomStoreRes), ByHud(G::BuyRandomStoreItemRes)},
     {Hand(P::GroceryShopPanel)}},
};
const PanelHears kPotionShopHears[] = {
    {{ByController(G::BuyPotionRes), ByController(G::SellPotionRes), ByController(G::ChangePotionDeckRes),
      ByController(G::ClearPotionDeckRes)},
     {Hand(P::PotionShopPanel)}},
    {{SHOPS_STORE_AND_CRAFT}, {Hand(P::PotionShopPanel)}},
    {{ByController(C::PotionShopOpenEvent)}, {Open(P::PotionShopPanel)}},
};

#undef SHOPS_MONEY_ITEMS_QUOTAS
#undef SHOPS_STORE_AND_CRAFT

const PanelRow kShopsPanels[] = {
    PanelHearing(PANEL(ForgePanel), kForgeHears),
    PanelHearing(PANEL(GroceryShopPanel), kGroceryHears),
    PanelHearing(PANEL(PotionShopPanel), kPotionShopHears),
    PANEL(RecommendPotionDeckPanel),
};

}  // namespace shops_panels

PanelRowSpan ShopsPanelRows() { return RowsOf(shops_panels::kShopsPanels); }
