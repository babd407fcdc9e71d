// The openers of the pet panels: each opens its slot of the panel manager
// (Classes/Pet/PetOpeners.cpp).
#pragma once

#include <cstdint>

// The lobby display's openers; each opens its slot until its panel lands.
void ShowMyPetPanel();

// The pet card draw (slot 36): kind 1, 2 or 3 names the egg, as a pet box or
// the shop row bought gives it.
void ShowMyPetShopCardPanel(int16_t kind);
