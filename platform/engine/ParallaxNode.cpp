/*
 * Keeps a list of entries beside the node's own child list and recomputes the children's positions
 * from it. Adding and removing update both lists together, because the entries hold plain pointers
 * and retain nothing. Each position pass overwrites whatever position a child was given elsewhere.
 */
#include "platform/engine/ParallaxNode.h"

#include <algorithm>

#include "platform/engine/Runtime.h"

namespace eng {

ParallaxNode* ParallaxNode::create() { return eng::create<ParallaxNode>(); }

void ParallaxNode::addChild(Node* child, int z, const Vec2& ratio, const Vec2& offset) {
    if (!child || child->parent()) {
        Node::addChild(child, z);  // logs and refuses what the tree refuses
        return;
    }
    Node::addChild(child, z);
    if (child->parent() != this) return;
    entries_.push_back(ParallaxEntry{child, ratio, offset});
    updatePositions();
}

void ParallaxNode::addChild(Node* child, int localZ) {
    log("ParallaxNode: addChild needs a ratio and an offset; child refused");
}

void ParallaxNode::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent() != this) return;
    // The entry goes before the base call, which may give up the last reference to the child.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [child](const ParallaxEntry& e) { return e.child == child; }),
                   entries_.end());
    Node::removeChild(child, cleanup);
}

void ParallaxNode::removeAllChildren(bool cleanup) {
    entries_.clear();
    Node::removeAllChildren(cleanup);
}

void ParallaxNode::updatePositions() const {
    // With offset 10, ratio 0.5 and world x 200 the child gets x = 10 - 0.5 * 200 = -90; ratio 1
    // leaves it at its offset.
    Vec2 world = parent() ? parent()->toWorld(position()) : position();
    for (const ParallaxEntry& e : entries_)
        e.child->setPosition(Vec2(e.offset.x + (e.ratio.x - 1) * world.x, e.offset.y + (e.ratio.y - 1) * world.y));
}

}  // namespace eng
