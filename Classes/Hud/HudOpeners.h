// The openers of the HUDs' pop-ups (Classes/Hud/HudOpeners.cpp).
#pragma once

#include <string>

#include "Classes/Hud/BuffItemNotificationWidget.h"
#include "platform/engine/Types.h"

// The bonus pop-up of a buff icon (slot 61), made anew after each closing,
// filled and shown.
void ShowBuffItemInfo(const std::string& text, const eng::Vec2& position, int endTime, BuffItemType type);
// The party bonus pop-up (slot 105), made once and kept.
void ShowBuffPartyInfoPanel();
