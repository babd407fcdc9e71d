// The table of this folder's panels, defined in Classes/Events/EventsPanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan EventsPanelRows();
