/*
 * Turns a joystick direction into whole degrees and a facing side.
 */
#include "Classes/MiniGame/JoystickAngle.h"

#include <cmath>

int16_t JoystickAngle(const eng::Vec2& direction) {
    const double degrees = std::atan2(double(direction.y), double(direction.x)) * (180.0 / M_PI);
    return int16_t(degrees);
}

// Truncation turns -90.7 into -90, which still faces right.
bool JoystickFacesLeft(int16_t angle) { return angle >= 90 || angle <= -91; }
