// The raid display: the HUD of a raid battle.
#pragma once

#include "Classes/Hud/HudDisplay.h"

class UiRaidPanel : public HudDisplay {
public:
    UiRaidPanel() : HudDisplay(110) {}

    // Set once the raid's result is in; the root stops updating it then.
    bool battleFinished = false;
};
