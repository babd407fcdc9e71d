// The table of this folder's panels, defined in Classes/Shops/ShopsPanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan ShopsPanelRows();
