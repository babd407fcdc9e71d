// The openers of the package shop: each opens its slot of the panel manager
// (Classes/PackageCatalogue/PackageCatalogueOpeners.cpp).
#pragma once

void ShowPackageShopPanel(int tab);
