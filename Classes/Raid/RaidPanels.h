// The table of this folder's panels, defined in Classes/Raid/RaidPanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan RaidPanelRows();
