// The package catalogue panels.
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/PackageCatalogue/PackageCatalogueOpeners.h"
#include "Classes/PackageCatalogue/PackageShopPanel.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"

namespace package_catalogue_panels {

using namespace panel_steps;
using P = PanelType;
namespace G = GameMessage;
namespace C = ClientEvent;

// The opening event opens the shop (on the tab it keeps), then the shop
// turns to the level-up tab.
void packageShopOpen(PanelManager& pm, const PacketBase& packet) {
    ShowPackageShopPanel(PackageShopPanel::TAB_MONTHLY);
    Run(pm, packet, {Hand(P::PackageShopPanel)});
}

// The shop hands its current tab the goods messages, shown or hidden.
const PanelHears kPackageShopHears[] = {
    {{ByHud(G::UpdateMoneyNotify), ByHud(G::ItemListNotify), ByController(G::ContentQuotaNotify),
      ByHud(G::BuyShopItemRes), ByHud(G::ReceiveAdRewardRes)},
     {Hand(P::PackageShopPanel)}},
    {{ByHud(C::PackageShopOpenEvent)}, {Call(packageShopOpen)}},
};

const PanelRow kPackageCataloguePanels[] = {
    PanelHearing(PANEL(PackageShopPanel), kPackageShopHears),
};

}  // namespace package_catalogue_panels

PanelRowSpan PackageCataloguePanelRows() {
    return RowsOf(package_catalogue_panels::kPackageCataloguePanels);
}
