// The panel manager's openers of the package shop.
#include "Classes/Panels/PanelOpeners.h"

// The panel keeps the tab to open, then shows.
void PanelManager::ShowPackageShopPanel(int tab) { OpenTellingData(*this, PanelType::PackageShopPanel, tab); }
