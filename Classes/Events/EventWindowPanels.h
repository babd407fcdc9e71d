// The table of this folder's panels, defined in Classes/Events/EventWindowPanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan EventWindowPanelRows();
