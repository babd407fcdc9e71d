/*
 * Holds a segment as two end points and works out length and direction on each call, so a changed
 * end point needs no other update.
 */
#include "framework/Joystick/Segment.h"

#include <cmath>

namespace pondglass {

Segment::Segment(float startX, float startY, float endX, float endY)
    : startX_(startX), startY_(startY), endX_(endX), endY_(endY) {}

Segment::Segment(const eng::Vec2& start, const eng::Vec2& end) : Segment(start.x, start.y, end.x, end.y) {}

void Segment::setSegment(float startX, float startY, float endX, float endY) {
    startX_ = startX;
    startY_ = startY;
    endX_ = endX;
    endY_ = endY;
}

eng::Vec2 Segment::getDirection() const {
    float length = getDistance();
    // Dividing by a zero length would give NaN.
    if (length == 0) return eng::Vec2(0, 0);
    // From (1, 2) to (4, 6) the length is 5 and the result (0.6, 0.8).
    return eng::Vec2((endX_ - startX_) / length, (endY_ - startY_) / length);
}

float Segment::getDistance() const { return std::sqrt(getDistanceSq()); }

// Spares the square root, which is enough when lengths are only compared.
float Segment::getDistanceSq() const {
    float dx = endX_ - startX_;
    float dy = endY_ - startY_;
    return dx * dx + dy * dy;
}

bool Segment::containPoint(const eng::Vec2&) const { return false; }

}  // namespace pondglass
