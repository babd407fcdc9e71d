// The openers of the option and service panels: each opens its slot of the panel manager
// (Classes/Options/OptionsOpeners.cpp).
#pragma once

void ShowMacroCheck();
// The coupon entry (slot 46).
void ShowCoupon();
// The game guides (slot 49).
void ShowGuide();
// The options panel (slot 48); opens nothing until its class lands.
void ShowOption();
