// The openers of the guild panels: each opens its slot of the panel manager
// (Classes/Guild/GuildOpeners.cpp).
#pragma once

#include <cstdint>

// The lobby display's openers; each opens its slot until its panel lands.
void ShowGuildTabMenu();
void ShowGuildPanel();
