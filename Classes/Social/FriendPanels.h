// The table of this folder's panels, defined in Classes/Social/FriendPanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan FriendPanelRows();
