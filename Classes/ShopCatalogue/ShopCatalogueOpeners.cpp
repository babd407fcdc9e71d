// The openers of the shop catalogue panels.
#include "Classes/ShopCatalogue/ShopCatalogueOpeners.h"

#include "Classes/Panels/PanelOpeners.h"

// These openers keep no state: each hands one PanelType to the shared PanelManager, the Init ones
// through InitSlot and the Show ones through ShowSlot, so a caller needs neither the panel class
// nor a pointer.
void ShowIapShopPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::IapShopPanel); }
void InitIapShopPanel() { PanelManager::GetInstance()->InitSlot(PanelType::IapShopPanel); }

void InitEventShopPanel() { PanelManager::GetInstance()->InitSlot(PanelType::EventShopPanel); }
void ShowEventShopPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::EventShopPanel); }
void InitEventShop3GoodsPanel() { PanelManager::GetInstance()->InitSlot(PanelType::EventShop3GoodsPanel); }
void ShowEventShop3GoodsPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::EventShop3GoodsPanel); }
