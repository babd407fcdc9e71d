/*
 * Records shapes as data. circle() fills in the geometry, and add() stamps the frame, colour and
 * line width; the last two come from state shared through the Recorder, so set them before the
 * shape.
 */
#include "platform/engine/Draw.h"

namespace eng::draw {
namespace {
constexpr size_t kCap = 100000;
}

void Recorder::add(Primitive p) {
    // The first 100000 primitives stay; clear() makes room again.
    if (prims_.size() >= kCap) {
        ++dropped_;
        return;
    }
    p.frame = Runtime::get().frame();
    p.color = color_;
    p.lineWidth = lineWidth_;
    prims_.push_back(std::move(p));
}

void setColor4B(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { Recorder::get().color_ = Color4B(r, g, b, a); }

void setLineWidth(float w) { Recorder::get().lineWidth_ = w; }

void circle(const Vec2& center, float radius, float angle, int segments, bool lineToCenter, float scaleX,
            float scaleY) {
    Primitive p;
    p.kind = "circle";
    p.center = center;
    p.radius = radius;
    p.angle = angle;
    p.segments = segments;
    p.lineToCenter = lineToCenter;
    p.scaleX = scaleX;
    p.scaleY = scaleY;
    Recorder::get().add(std::move(p));
}

}  // namespace eng::draw
