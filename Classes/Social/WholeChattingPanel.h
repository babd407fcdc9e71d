// The whole chat window: it hangs on the world scene, so it stays while the HUD root is hidden.
#pragma once

#include "Classes/Hud/HudDisplay.h"

class WholeChattingPanel : public HudDisplay {
public:
    WholeChattingPanel() : HudDisplay(100) {}
};
