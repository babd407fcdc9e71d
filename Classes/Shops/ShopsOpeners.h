// The openers of the shop panels: each opens its slot of the panel manager
// (Classes/Shops/ShopsOpeners.cpp).
#pragma once

#include <cstdint>

// The lobby display's openers; each opens its slot until its panel lands.
void ShowForgePanel();
void ShowGroceryShopPanel();
void ShowPotionShopPanel();
// The recommended potion decks: made in slot 121 when it is empty; Show
// then shows it.
void InitRecommendPotionDeckPanel();
void ShowRecommendPotionDeckPanel();
