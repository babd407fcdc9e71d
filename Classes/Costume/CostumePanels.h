// The table of this folder's panels, defined in Classes/Costume/CostumePanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan CostumePanelRows();
