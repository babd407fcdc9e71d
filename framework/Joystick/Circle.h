// A circle in engine coordinates: centre and radius.
#pragma once

#include "platform/engine/Types.h"

namespace pondglass {

class Circle {
public:
    Circle() = default;
    Circle(float x, float y, float radius);
    Circle(const eng::Vec2& centre, float radius);
    Circle(const Circle& other) = default;
    Circle& operator=(const Circle& other) = default;
    virtual ~Circle() = default;

    void setCircle(float x, float y, float radius);

    float getX() const { return x_; }
    float getY() const { return y_; }
    float getRadius() const { return radius_; }

    // The same radius, centred at centre + direction * distance.
    Circle getTranslatedCircle(const eng::Vec2& direction, float distance) const;
    // The boundary counts as inside.
    bool containPoint(const eng::Vec2& point) const;

private:
    float x_ = 0, y_ = 0, radius_ = 0;
};

}  // namespace pondglass
