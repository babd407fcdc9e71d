// The table of this folder's panels, defined in Classes/Panels/PanelsPanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan PanelsPanelRows();
