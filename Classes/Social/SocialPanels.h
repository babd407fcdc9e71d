// The table of this folder's panels, defined in Classes/Social/SocialPanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan SocialPanelRows();
