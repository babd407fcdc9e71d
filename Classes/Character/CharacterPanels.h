// The table of this folder's panels, defined in Classes/Character/CharacterPanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan CharacterPanelRows();
