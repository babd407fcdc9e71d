// The table of this folder's panels, defined in Classes/PackageCatalogue/PackageCataloguePanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan PackageCataloguePanelRows();
