// The openers of the costume panels.
#include "Classes/Costume/CostumeOpeners.h"

#include "Classes/Panels/PanelOpeners.h"

// The lobby display's openers.
void ShowCostumeShopPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::CostumeShopPanel); }
