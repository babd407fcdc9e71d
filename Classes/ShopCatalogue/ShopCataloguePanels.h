// The table of this folder's panels, defined in Classes/ShopCatalogue/ShopCataloguePanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan ShopCataloguePanelRows();
