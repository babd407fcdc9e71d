/*
 * Keeps its own copy of a vertex list, which can be replaced whole or extended at the end, in the
 * order given.
 */
#include "framework/Joystick/Polygon.h"

namespace pondglass {

Polygon::Polygon(const std::vector<eng::Vec2>& vertices) : vertices_(vertices) {}

void Polygon::setPolygon(const std::vector<eng::Vec2>& vertices) { vertices_ = vertices; }

void Polygon::pushVertex(const eng::Vec2& vertex) { vertices_.push_back(vertex); }

bool Polygon::containPoint(const eng::Vec2&) const { return false; }

}  // namespace pondglass
