// The shop catalogue panels.
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelSteps.h"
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

const PanelRow kShopCataloguePanels[] = {
    PanelHearing(PANEL(IapShopPanel), kIapShopHears),
};

}  // namespace shop_catalogue_panels

PanelRowSpan ShopCataloguePanelRows() { return RowsOf(shop_catalogue_panels::kShopCataloguePanels); }
