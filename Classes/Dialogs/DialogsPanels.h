// The table of this folder's panels, defined in Classes/Dialogs/DialogsPanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan DialogsPanelRows();
