// The quest notification box of the HUD.
#pragma once

#include "Classes/Hud/HudDisplay.h"

class QuestNotificationPanel : public HudDisplay {
public:
    QuestNotificationPanel() : HudDisplay(100) {}
};
