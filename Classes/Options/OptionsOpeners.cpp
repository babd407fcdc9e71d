// The openers of the option and service panels.
#include "Classes/Options/OptionsOpeners.h"

#include "Classes/Panels/PanelOpeners.h"

// Callers name no tab or other argument here: each function only passes its fixed slot to the one
// PanelManager instance.
void ShowMacroCheck() { PanelManager::GetInstance()->ShowSlot(PanelType::MacroCheckPanel); }
void ShowGuide() { PanelManager::GetInstance()->ShowSlot(PanelType::GuideLinkPanel); }
void ShowCoupon() { PanelManager::GetInstance()->ShowSlot(PanelType::CouponPanel); }
void ShowOption() { PanelManager::GetInstance()->ShowSlot(PanelType::OptionPanel); }
