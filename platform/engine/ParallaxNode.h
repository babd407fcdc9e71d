// Children that move at their own ratio of the parallax node's motion:
// child position = offset + (ratio - 1) x the parallax node's world position.
// Positions are set in the visit pass and before any widget hit test.
#pragma once

#include <vector>

#include "platform/engine/Node.h"

namespace eng {

struct ParallaxEntry {
    Node* child;
    Vec2 ratio;
    Vec2 offset;
};

class ParallaxNode : public Node {
public:
    static ParallaxNode* create();
    ParallaxNode() { countVisitHook(); }

    using Node::addChild;
    void addChild(Node* child, int z, const Vec2& ratio, const Vec2& offset);
    // Children need a ratio and an offset: plain adds are refused.
    void addChild(Node* child, int localZ) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;

    // The game moves offsets here (then the next visit or hit test applies them).
    std::vector<ParallaxEntry>& entries() { return entries_; }
    const std::vector<ParallaxEntry>& entries() const { return entries_; }

    // Applies the rule to every child now.
    void updatePositions() const;
    void onVisit() override { updatePositions(); }
    void settle() const override { updatePositions(); }

private:
    std::vector<ParallaxEntry> entries_;
};

}  // namespace eng
