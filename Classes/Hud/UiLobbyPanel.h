// The lobby display: the menu buttons, the lobby's messages and its per-frame update.
#pragma once

#include "Classes/Hud/HudDisplay.h"

class UiLobbyPanel : public HudDisplay {
public:
    UiLobbyPanel() : HudDisplay(100) {}
};
