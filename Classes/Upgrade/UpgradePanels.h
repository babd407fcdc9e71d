// The table of this folder's panels, defined in Classes/Upgrade/UpgradePanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan UpgradePanelRows();
