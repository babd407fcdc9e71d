/*
 * Creates parallax nodes, giving null when allocation or init fails, and shifts the offset of a
 * single child's entry.
 */
#include "framework/ParallaxNodeExtras.h"

#include <new>

ParallaxNodeExtras* ParallaxNodeExtras::node() {
    auto* n = new (std::nothrow) ParallaxNodeExtras();
    if (n && !n->init()) {
        delete n;
        return nullptr;
    }
    return n;
}

ParallaxNodeExtras::~ParallaxNodeExtras() = default;

void ParallaxNodeExtras::incrementOffset(const eng::Vec2& offset, eng::Node* child) {
    if (!child) return;
    // Only the first matching entry moves; an unknown child changes nothing.
    for (eng::ParallaxEntry& e : entries()) {
        if (e.child == child) {
            e.offset += offset;
            return;
        }
    }
}
