// Immediate drawing (debug shapes such as the joystick's circle). Nothing is
// drawn: each primitive is recorded with the colour and line width in force.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/engine/Types.h"

namespace eng::draw {

struct Primitive {
    uint64_t frame = 0;
    std::string kind;  // "circle"
    Color4B color;
    float lineWidth = 1;
    Vec2 center;
    float radius = 0, angle = 0;
    int segments = 0;
    bool lineToCenter = false;
    float scaleX = 1, scaleY = 1;
};

void setColor4B(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
inline void setColor4B(const Color4B& c) { setColor4B(c.r, c.g, c.b, c.a); }
void setLineWidth(float w);
void circle(const Vec2& center, float radius, float angle, int segments, bool lineToCenter, float scaleX = 1,
            float scaleY = 1);

class Recorder : public Service {
public:
    static Recorder& get() { return Runtime::get().service<Recorder>(); }
    const std::vector<Primitive>& primitives() const { return prims_; }
    // Primitives past the cap are counted, not kept (shapes drawn every frame).
    size_t dropped() const { return dropped_; }
    void clear() { prims_.clear(); dropped_ = 0; }

private:
    friend void setColor4B(uint8_t, uint8_t, uint8_t, uint8_t);
    friend void setLineWidth(float);
    friend void circle(const Vec2&, float, float, int, bool, float, float);
    void add(Primitive p);
    std::vector<Primitive> prims_;
    size_t dropped_ = 0;
    Color4B color_ = Color4B::WHITE;
    float lineWidth_ = 1;
};

}  // namespace eng::draw
