// The openers of the equipment upgrading panels: each opens its slot of the panel manager
// (Classes/Upgrade/UpgradeOpeners.cpp).
#pragma once

#include <cstdint>

void ShowEquipmentGuide(int8_t kind);
// The action progress gauge of a kind (0 to 4) with its three values: it
// sends the kind's request when full.
void ShowActionProgressEffect(int8_t kind, int64_t a, int64_t b, int64_t c);

// The lobby display's openers; each opens its slot until its panel lands.
// The automatic re-entry of a kind (1: the last region).
void ShowAutoEntrance(int kind);
