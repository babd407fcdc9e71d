// The table of this folder's panels, defined in Classes/Costume/CostumeReceivePanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan CostumeReceivePanelRows();
