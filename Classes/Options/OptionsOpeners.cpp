// The panel manager's openers of the option and service panels.
#include "Classes/Panels/PanelOpeners.h"

void PanelManager::ShowMacroCheck() { ShowSlot(PanelType::MacroCheckPanel); }
