// The duel display: the HUD of a duel.
#pragma once

#include "Classes/Hud/HudDisplay.h"

class UiDuelPanel : public HudDisplay {
public:
    UiDuelPanel() : HudDisplay(110) {}

    // Set once the duel's result is in; the root stops updating it then.
    bool battleFinished = false;
};
