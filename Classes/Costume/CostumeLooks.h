// The looks the player's figure is dressed in: the worn costume and the
// weapon and shield looks of the worn equipment.
#pragma once

#include <cstdint>

class User;

struct WornLooks {
    int16_t costume = 0;
    int16_t weaponLook = 0;  // the look of the worn weapon's data id, 0 passed when none is worn
    int16_t shieldLook = 0;
};

WornLooks PlayerWornLooks(const User& user);
