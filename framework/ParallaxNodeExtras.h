// The engine's parallax node, with a child's offset movable after it was added.
#pragma once

#include "platform/engine/ParallaxNode.h"

class ParallaxNodeExtras : public eng::ParallaxNode {
public:
    // The caller holds the one reference; the node is not autoreleased.
    static ParallaxNodeExtras* node();
    ~ParallaxNodeExtras() override;

    // Adds offset to the child's parallax offset; an unknown child changes nothing.
    void incrementOffset(const eng::Vec2& offset, eng::Node* child);
};
