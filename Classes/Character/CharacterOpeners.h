// The openers of the character growth panels: each opens its slot of the panel manager
// (Classes/Character/CharacterOpeners.cpp).
#pragma once

#include <cstdint>

void ShowStampDetailPanel(int16_t stampDataId);

// The lobby display's openers; each opens its slot until its panel lands.
void ShowTemplePanel();
void ShowStampMachine();
