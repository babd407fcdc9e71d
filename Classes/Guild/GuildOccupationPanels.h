// The table of this folder's panels, defined in Classes/Guild/GuildOccupationPanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan GuildOccupationPanelRows();
