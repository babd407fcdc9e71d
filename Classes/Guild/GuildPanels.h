// The table of this folder's panels, defined in Classes/Guild/GuildPanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan GuildPanelRows();
