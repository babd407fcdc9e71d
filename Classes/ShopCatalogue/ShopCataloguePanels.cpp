// The shop catalogue panels.
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/ShopCatalogue/EventShop3GoodsPanel.h"
#include "Classes/ShopCatalogue/EventShopPanel.h"
#include "Classes/ShopCatalogue/IapShopPanel.h"

namespace shop_catalogue_panels {

using namespace panel_steps;
using P = PanelType;
namespace G = GameMessage;
namespace C = ClientEvent;

// The paid shop hands its current tab the goods messages, shown or hidden;
// the currency bar's plus buttons build it unseen and let it show itself.
const PanelHears kIapShopHears[] = {
    {{ByHud(G::EquipmentListNotify), ByHud(G::BuyShopItemRes), ByHud(G::ItemListNotify),
      ByHud(G::ReceiveAdRewardRes)},
     {Hand(P::IapShopPanel)}},
    {{ByHud(C::IapShopOpenEvent), ByHud(C::IapShopGoldOpenEvent), ByHud(C::IapShopRubyOpenEvent)},
     {Create(P::IapShopPanel), Hand(P::IapShopPanel)}},
};

// The event shops refill on a purchase answer and on item changes; the
// rest they are handed they let pass.
const PanelHears kEventShopHears[] = {
    {{ByHud(G::UpdateMoneyNotify), ByHud(G::ItemListNotify), ByController(G::ContentQuotaNotify),
      ByHud(G::BuyShopItemRes), ByHud(G::ReceiveAdRewardRes)},
     {Hand(P::EventShopPanel)}},
};
const PanelHears kEventShop3GoodsHears[] = {
    {{ByHud(G::UpdateMoneyNotify), ByHud(G::ItemListNotify), ByController(G::ContentQuotaNotify),
      ByHud(G::BuyShopItemRes), ByHud(G::ReceiveAdRewardRes)},
     {Hand(P::EventShop3GoodsPanel)}},
};

const PanelRow kShopCataloguePanels[] = {
    PanelHearing(PANEL(IapShopPanel), kIapShopHears),
    PanelHearing(PANEL(EventShopPanel), kEventShopHears),
    PanelHearing(PANEL(EventShop3GoodsPanel), kEventShop3GoodsHears),
};

}  // namespace shop_catalogue_panels

PanelRowSpan ShopCataloguePanelRows() { return RowsOf(shop_catalogue_panels::kShopCataloguePanels); }
