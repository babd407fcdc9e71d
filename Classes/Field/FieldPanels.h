// The table of this folder's panels, defined in Classes/Field/FieldPanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan FieldPanelRows();
