// The openers of the shops panels.
#include "Classes/Shops/ShopsOpeners.h"

#include "Classes/Panels/PanelOpeners.h"

// The lobby display's openers.
void ShowForgePanel() { PanelManager::GetInstance()->ShowSlot(PanelType::ForgePanel); }
// The opener names only the slot's type, so a caller can open the shop without knowing its panel
// class.
void ShowGroceryShopPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::GroceryShopPanel); }
void ShowPotionShopPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::PotionShopPanel); }
// Only InitSlot runs here; showing is left to ShowRecommendPotionDeckPanel, which uses the same
// slot.
void InitRecommendPotionDeckPanel() { PanelManager::GetInstance()->InitSlot(PanelType::RecommendPotionDeckPanel); }
void ShowRecommendPotionDeckPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::RecommendPotionDeckPanel); }
