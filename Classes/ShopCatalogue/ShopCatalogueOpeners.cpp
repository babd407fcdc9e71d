// The openers of the shop catalogue panels.
#include "Classes/ShopCatalogue/ShopCatalogueOpeners.h"

#include "Classes/Panels/PanelOpeners.h"

void ShowIapShopPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::IapShopPanel); }
void InitIapShopPanel() { PanelManager::GetInstance()->InitSlot(PanelType::IapShopPanel); }
