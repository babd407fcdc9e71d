// The openers of the package shop.
#include "Classes/PackageCatalogue/PackageCatalogueOpeners.h"

#include "Classes/PackageCatalogue/PackageShopPanel.h"
#include "Classes/Panels/PanelOpeners.h"

// The shop keeps the tab and shows it; an open shop only keeps it.
void ShowPackageShopPanel(int tab) {
    OpenWith(*PanelManager::GetInstance(), PanelType::PackageShopPanel, DataWhen::EveryCall, Then::Show,
             &PackageShopPanel::SetTab, tab);
}
