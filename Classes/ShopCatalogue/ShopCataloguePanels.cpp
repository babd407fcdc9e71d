// The shop catalogue panels.
#include "Classes/Panels/PanelRow.h"
#include "Classes/ShopCatalogue/EventShop3GoodsPanel.h"
#include "Classes/ShopCatalogue/EventShopPanel.h"
#include "Classes/ShopCatalogue/IapShopPanel.h"

namespace shop_catalogue_panels {

// The paid shop and the event shops say what they hear in their own rows
// (IapShopPanel.cpp, EventPackageShop.cpp).
const PanelRow kShopCataloguePanels[] = {
    PANEL(IapShopPanel),
    PANEL(EventShopPanel),
    PANEL(EventShop3GoodsPanel),
};

}  // namespace shop_catalogue_panels

PanelRowSpan ShopCataloguePanelRows() { return RowsOf(shop_catalogue_panels::kShopCataloguePanels); }
