// What the figures that walk on their own actions share (a lobby npc, a
// character's pet): the node they stand on, held by the figure, and its place
// and size. The node stops and leaves its parent with the figure.
#pragma once

#include <cstdint>

#include "platform/engine/Fwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Types.h"

class PTWalker {
public:
    struct Area {
        float x = 0, y = 0;
        int32_t width = 0, height = 0;
    };
    PTWalker(const PTWalker&) = delete;
    PTWalker& operator=(const PTWalker&) = delete;

    // The node's position and whole content size.
    const Area& GetArea();
    eng::Node* node() const { return node_.get(); }

protected:
    PTWalker() = default;
    ~PTWalker();
    // The node at position with its anchor point there, on parent (if any)
    // at z; false when none could be made.
    bool makeNode(eng::Node* parent, const eng::Vec2& position, const eng::Vec2& anchor, int z);

    // Held, so the teardown may run after the lobby layer went with its scene.
    eng::RefPtr<eng::Node> node_;

private:
    Area area_;
};
