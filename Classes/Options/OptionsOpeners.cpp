// The openers of the option and service panels.
#include "Classes/Options/OptionsOpeners.h"

#include "Classes/Panels/PanelOpeners.h"

void ShowMacroCheck() { PanelManager::GetInstance()->ShowSlot(PanelType::MacroCheckPanel); }
void ShowOption() { PanelManager::GetInstance()->ShowSlot(PanelType::OptionPanel); }

// The lobby display's openers.
void ShowGuide() { PanelManager::GetInstance()->ShowSlot(PanelType::GuideLinkPanel); }
