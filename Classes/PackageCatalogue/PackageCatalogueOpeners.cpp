// The openers of the package shop.
#include "Classes/PackageCatalogue/PackageCatalogueOpeners.h"

#include "Classes/Panels/PanelOpeners.h"

// The panel keeps the tab to open, then shows.
void ShowPackageShopPanel(int tab) {
    OpenTellingData(*PanelManager::GetInstance(), PanelType::PackageShopPanel, tab);
}
