// The openers of the costume panels: each opens its slot of the panel manager
// (Classes/Costume/CostumeOpeners.cpp).
#pragma once

#include <cstdint>

#include "platform/engine/Fwd.h"

// The lobby display's openers; each opens its slot until its panel lands.
void ShowCostumeShopPanel();

// --- the costume ability list and the received costume popup ---
class PanelBase;

// The random draw tab's detail button: the costume ability list is made,
// built on content and listed among tab's child panels on the first call
// (kept in popup; a popup that cannot be made leaves it null), then shown on
// every call.
void ShowCostumeAbilityInfo(PanelBase* tab, eng::Node* content, PanelBase*& popup);
// The received costume popup (slot 35), built hidden for its messages.
void InitReceiveCostumeInfo();
