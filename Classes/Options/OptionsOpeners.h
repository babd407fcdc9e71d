// The openers of the option and service panels: each opens its slot of the panel manager
// (Classes/Options/OptionsOpeners.cpp).
#pragma once

void ShowMacroCheck();
// The options panel (slot 48); opens nothing until its class lands.
void ShowOption();

// The lobby display's openers; each opens its slot until its panel lands.
void ShowGuide();
