// A layer that outlines up to ten sprites with translucent circles; its owner
// calls drawSpriteCircle when it wants them drawn.
#pragma once

#include <cstdint>

#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

class DrawLayer : public eng::Layer {
public:
    static constexpr int32_t kMaxCircles = 10;

    ~DrawLayer() override;
    bool init() override;

    // False when ten circles are already kept, or for a null sprite.
    bool AddSpriteCircle(eng::Sprite* sprite, float radius);
    void drawSpriteCircle();

private:
    struct Entry {
        // Held so that a sprite removed from the scene is never drawn from freed memory.
        eng::RefPtr<eng::Sprite> sprite;
        float radius = 0;
    };
    int32_t count_ = 0;
    Entry entries_[kMaxCircles];
};
