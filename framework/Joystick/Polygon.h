// A polygon in engine coordinates: its vertices in order.
#pragma once

#include <vector>

#include "platform/engine/Types.h"

namespace pondglass {

class Polygon {
public:
    Polygon() = default;
    explicit Polygon(const std::vector<eng::Vec2>& vertices);
    Polygon(const Polygon& other) = default;
    Polygon& operator=(const Polygon& other) = default;
    virtual ~Polygon() = default;

    void setPolygon(const std::vector<eng::Vec2>& vertices);
    void pushVertex(const eng::Vec2& vertex);
    const std::vector<eng::Vec2>& getVertices() const { return vertices_; }
    // No caller asks a polygon for containment; it answers no.
    bool containPoint(const eng::Vec2& point) const;

private:
    std::vector<eng::Vec2> vertices_;
};

}  // namespace pondglass
