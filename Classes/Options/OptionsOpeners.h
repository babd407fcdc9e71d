// The openers of the option and service panels: each opens its slot of the panel manager
// (Classes/Options/OptionsOpeners.cpp).
#pragma once

void ShowMacroCheck();
// The coupon entry (slot 46).
void ShowCoupon();
// The game guides (slot 49).
void ShowGuide();
// The options window (slot 48), on the tab last shown.
void ShowOption();
