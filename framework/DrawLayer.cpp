/*
 * Keeps sprites with their radii in a fixed array and draws a circle for each on request.
 */
#include "framework/DrawLayer.h"

#include "platform/engine/Draw.h"
#include "platform/engine/Sprite.h"

DrawLayer::~DrawLayer() = default;

bool DrawLayer::init() {
    if (!eng::Layer::init()) return false;
    count_ = 0;
    return true;
}

bool DrawLayer::AddSpriteCircle(eng::Sprite* sprite, float radius) {
    if (!sprite || count_ >= kMaxCircles) return false;
    entries_[count_].sprite = sprite;
    entries_[count_].radius = radius;
    ++count_;
    return true;
}

void DrawLayer::drawSpriteCircle() {
    eng::draw::setLineWidth(1.0f);
    // Positions are read at draw time, so a circle follows its sprite. Entries below count_ hold a
    // sprite, as AddSpriteCircle refuses null.
    for (int32_t i = 0; i < count_; ++i) {
        eng::draw::setColor4B(30, 144, 255, 70);
        eng::draw::circle(entries_[i].sprite->position(), entries_[i].radius, 0, 20, false);
    }
}
