// The openers of the pet panels: each opens its slot of the panel manager
// (Classes/Pet/PetOpeners.cpp).
#pragma once

#include <cstdint>

// The lobby display's openers; each opens its slot until its panel lands.
void ShowMyPetPanel();

// The pet card draw of a pet box (slot 36): kind 1, 2 or 3 names the box.
void ShowMyPetShopCardPanel(int8_t kind);
