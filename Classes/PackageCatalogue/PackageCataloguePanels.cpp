// The package catalogue panels.
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/PackageCatalogue/PackageCatalogueOpeners.h"
#include "Classes/PackageCatalogue/PackageShopPanel.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"

namespace package_catalogue_panels {

using namespace panel_steps;
using P = PanelType;
namespace C = ClientEvent;

// The opening event opens the shop (on the tab it keeps), then the shop
// turns to the level-up tab.
void packageShopOpen(PanelManager& pm, const PacketBase& packet) {
    ShowPackageShopPanel(PackageShopPanel::TAB_MONTHLY);
    Run(pm, packet, {Hand(P::PackageShopPanel)});
}

// The opening event opens the shop, which then hears it by its own rows
// (PackageShopPanel.cpp), as it hears the goods messages.
const PanelHears kPackageShopHears[] = {
    {{ByHud(C::PackageShopOpenEvent)}, {Call(packageShopOpen)}},
};

const PanelRow kPackageCataloguePanels[] = {
    PanelHearing(PANEL(PackageShopPanel), kPackageShopHears),
};

}  // namespace package_catalogue_panels

PanelRowSpan PackageCataloguePanelRows() {
    return RowsOf(package_catalogue_panels::kPackageCataloguePanels);
}
