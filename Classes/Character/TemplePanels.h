// The table of this folder's panels, defined in Classes/Character/TemplePanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan TemplePanelRows();
