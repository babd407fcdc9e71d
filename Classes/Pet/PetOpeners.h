// The openers of the pet panels: each opens its slot of the panel manager
// (Classes/Pet/PetOpeners.cpp).
#pragma once

#include <cstdint>

// The lobby display's openers; each opens its slot until its panel lands.
void ShowMyPetPanel();
