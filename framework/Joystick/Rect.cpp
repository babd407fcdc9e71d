/*
 * Stores a rectangle as an origin and a size, and derives its far edges from them when a point is
 * tested.
 */
#include "framework/Joystick/Rect.h"

namespace pondglass {

Rect::Rect(float x, float y, float width, float height) : x_(x), y_(y), width_(width), height_(height) {}

Rect::Rect(const eng::Vec2& origin, float width, float height) : Rect(origin.x, origin.y, width, height) {}

void Rect::setRect(float x, float y, float width, float height) {
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
}

bool Rect::equals(const Rect& other) const {
    return x_ == other.x_ && y_ == other.y_ && width_ == other.width_ && height_ == other.height_;
}

bool Rect::containPoint(const eng::Vec2& point) const {
    // A zero width still contains points exactly at x_; a negative one puts the maximum below the
    // minimum, so nothing is inside.
    return getMinX() <= point.x && point.x <= getMaxX() && getMinY() <= point.y && point.y <= getMaxY();
}

}  // namespace pondglass
