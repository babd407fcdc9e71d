/*
 * Plain circle geometry on a centre and a radius, used by the joystick for its touch test.
 */
#include "framework/Joystick/Circle.h"

namespace pondglass {

Circle::Circle(float x, float y, float radius) : x_(x), y_(y), radius_(radius) {}

Circle::Circle(const eng::Vec2& centre, float radius) : Circle(centre.x, centre.y, radius) {}

void Circle::setCircle(float x, float y, float radius) {
    x_ = x;
    y_ = y;
    radius_ = radius;
}

// The direction is not normalised: (2, 0) with distance 5 moves the centre by 10.
Circle Circle::getTranslatedCircle(const eng::Vec2& direction, float distance) const {
    return Circle(x_ + direction.x * distance, y_ + direction.y * distance, radius_);
}

bool Circle::containPoint(const eng::Vec2& point) const {
    float dx = x_ - point.x;
    float dy = y_ - point.y;
    return dx * dx + dy * dy <= radius_ * radius_;
}

}  // namespace pondglass
