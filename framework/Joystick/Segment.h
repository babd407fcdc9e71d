// A line segment in engine coordinates, from a start to an end point.
#pragma once

#include "platform/engine/Types.h"

namespace pondglass {

class Segment {
public:
    Segment() = default;
    Segment(float startX, float startY, float endX, float endY);
    Segment(const eng::Vec2& start, const eng::Vec2& end);
    Segment(const Segment& other) = default;
    Segment& operator=(const Segment& other) = default;
    virtual ~Segment() = default;

    void setSegment(float startX, float startY, float endX, float endY);

    // Unit vector from start to end; (0, 0) for a segment of no length.
    eng::Vec2 getDirection() const;
    float getDistance() const;
    float getDistanceSq() const;
    // A segment has no area, so nothing is inside it.
    bool containPoint(const eng::Vec2& point) const;

private:
    float startX_ = 0, startY_ = 0, endX_ = 0, endY_ = 0;
};

}  // namespace pondglass
