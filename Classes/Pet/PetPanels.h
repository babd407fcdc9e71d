// The table of this folder's panels, defined in Classes/Pet/PetPanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan PetPanelRows();
