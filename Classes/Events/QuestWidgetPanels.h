// The table of this folder's panels, defined in Classes/Events/QuestWidgetPanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan QuestWidgetPanelRows();
