// The table of this folder's panels, defined in Classes/Field/OfflineHuntingPanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan OfflineHuntingPanelRows();
