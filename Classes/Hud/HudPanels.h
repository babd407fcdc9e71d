// The table of this folder's panels, defined in Classes/Hud/HudPanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan HudPanelRows();
