// The openers of the pet panels.
#include "Classes/Pet/PetOpeners.h"

#include "Classes/Panels/PanelOpeners.h"

// The lobby display's openers.
void ShowMyPetPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::MyPetPanel); }
