// An axis-aligned rectangle in engine coordinates (y upwards); the origin is
// its lower-left corner.
#pragma once

#include "platform/engine/Types.h"

namespace pondglass {

class Rect {
public:
    Rect() = default;
    Rect(float x, float y, float width, float height);
    Rect(const eng::Vec2& origin, float width, float height);
    Rect(const Rect& other) = default;
    Rect& operator=(const Rect& other) = default;
    virtual ~Rect() = default;

    void setRect(float x, float y, float width, float height);

    float getMinX() const { return x_; }
    float getMidX() const { return x_ + width_ * 0.5f; }
    float getMaxX() const { return x_ + width_; }
    float getMinY() const { return y_; }
    float getMidY() const { return y_ + height_ * 0.5f; }
    float getMaxY() const { return y_ + height_; }

    bool equals(const Rect& other) const;
    // Edges included; a NaN coordinate is never inside.
    bool containPoint(const eng::Vec2& point) const;

private:
    float x_ = 0, y_ = 0, width_ = 0, height_ = 0;
};

}  // namespace pondglass
