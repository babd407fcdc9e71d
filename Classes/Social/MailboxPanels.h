// The table of this folder's panels, defined in Classes/Social/MailboxPanels.cpp.
#pragma once

#include "Classes/Panels/PanelRow.h"

PanelRowSpan MailboxPanelRows();
