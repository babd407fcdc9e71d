// The table of this folder's panels, defined in Classes/Arena/ArenaPanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan ArenaPanelRows();
