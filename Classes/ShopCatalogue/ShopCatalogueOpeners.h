// The openers of the paid shop: each opens its slot of the panel manager
// (Classes/ShopCatalogue/ShopCatalogueOpeners.cpp).
#pragma once

// The lobby's shop button: the frame on its current tab (tab 0 when new).
void ShowIapShopPanel();
// Made in slot 14 without showing it, for an opening event to choose its tab.
void InitIapShopPanel();

// The event shops (slots 16 and 17), which the lobby's event-shop button
// opens: made when the slot is empty; Show then shows it.
void InitEventShopPanel();
void ShowEventShopPanel();
void InitEventShop3GoodsPanel();
void ShowEventShop3GoodsPanel();
