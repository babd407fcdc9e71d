// The table of this folder's panels, defined in Classes/Options/OptionsPanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan OptionsPanelRows();
