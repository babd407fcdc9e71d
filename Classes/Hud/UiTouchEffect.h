// The small animation where a panel of the world scene was touched.
#pragma once

#include "platform/engine/Fwd.h"
#include "platform/engine/Types.h"
namespace skel {
class SkeletonNode;
}

class UiTouchEffect {
public:
    UiTouchEffect() = default;
    // The nodes belong to the scene graph.
    ~UiTouchEffect() = default;
    UiTouchEffect(const UiTouchEffect&) = delete;
    UiTouchEffect& operator=(const UiTouchEffect&) = delete;

    // The hidden effect on parent at z-order 140. Always true.
    bool Init(eng::Node* parent, float scale);
    // Moves there and plays "touch" once at twice its speed.
    void ShowTouchEffect(const eng::Vec2& position);

    eng::Node* rootNode() const { return root_; }
    skel::SkeletonNode* animation() const { return animation_; }

private:
    eng::Node* root_ = nullptr;
    skel::SkeletonNode* animation_ = nullptr;
};
