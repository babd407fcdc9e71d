// The panel manager's openers of the option and service panels.
#include "Classes/Panels/PanelManager.h"

void PanelManager::ShowMacroCheck() { markShown(PanelType::MacroCheckPanel); }
