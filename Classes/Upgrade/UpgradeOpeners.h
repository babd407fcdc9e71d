// The openers of the equipment upgrading panels: each opens its slot of the panel manager
// (Classes/Upgrade/UpgradeOpeners.cpp).
#pragma once

#include <cstdint>

void ShowEquipmentGuide(int8_t kind);
