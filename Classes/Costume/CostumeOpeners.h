// The openers of the costume panels: each opens its slot of the panel manager
// (Classes/Costume/CostumeOpeners.cpp).
#pragma once

#include <cstdint>

// The lobby display's openers; each opens its slot until its panel lands.
void ShowCostumeShopPanel();
