// The table of this folder's panels, defined in Classes/Events/AttendancePanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan AttendancePanelRows();
