// How the mini-games read the joystick: the direction's angle in whole
// degrees and the way a figure faces for it. Missile war steers by it; the
// avoid game turns its walker by the same rule.
#pragma once

#include <cstdint>

#include "platform/engine/Types.h"

// atan2 of the direction in degrees (double precision), truncated toward
// zero: -180 to 180.
int16_t JoystickAngle(const eng::Vec2& direction);
// Left for 90 to 180 and -180 to -91, right for the rest.
bool JoystickFacesLeft(int16_t angle);
