// The openers of the pet panels.
#include "Classes/Pet/PetOpeners.h"

#include "Classes/Panels/PanelOpeners.h"

// The lobby display's openers.
void ShowMyPetPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::MyPetPanel); }

// The pet card draw: until its panel lands it opens the slot and tells the box.
void ShowMyPetShopCardPanel(int8_t kind) {
    OpenTellingData(*PanelManager::GetInstance(), PanelType::MyPetShopCardPanel, kind);
}
