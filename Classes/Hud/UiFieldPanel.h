// The field display: the battle HUD of the hunting regions, towers, guild territories, ranker cuts and dungeons.
#pragma once

#include "Classes/Hud/HudDisplay.h"

class UiFieldPanel : public HudDisplay {
public:
    UiFieldPanel() : HudDisplay(100) {}
};
