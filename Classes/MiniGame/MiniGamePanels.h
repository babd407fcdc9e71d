// The table of this folder's panels, defined in Classes/MiniGame/MiniGamePanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan MiniGamePanelRows();
