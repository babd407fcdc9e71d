// The dragon of the flappy game: a mirrored skeleton on a root node that
// each tap sends on a 2-second hop, and the collision box above the root.
#pragma once

#include "platform/engine/Fwd.h"
#include "platform/engine/Types.h"
namespace skel {
class SkeletonNode;
}

class PlayerCharacter {
public:
    static constexpr float kCollisionWidth = 90.0f, kCollisionHeight = 70.0f;
    static constexpr float kJumpSeconds = 2.0f, kJumpHeight = 0.61f;

    PlayerCharacter() = default;
    PlayerCharacter(const PlayerCharacter&) = delete;
    PlayerCharacter& operator=(const PlayerCharacter&) = delete;
    ~PlayerCharacter();

    // Makes the root (at the z-order) and the skeleton the first time; every
    // call puts the root back at the start. Always true.
    bool Init(eng::Node* parent);
    eng::Rect GetRcCollision() const;
    // A new hop from where the dragon is: up about 0.21 H, then down a full H.
    void DragonJump();

    void SetZOrder(int z) { zOrder_ = z; }
    void SetDead(bool dead) { dead_ = dead; }
    bool IsDead() const { return dead_; }
    eng::Node* GetRoot() const { return root_; }
    skel::SkeletonNode* GetSkeleton() const { return skeleton_; }
    const eng::Vec2& GetStartPosition() const { return start_; }

private:
    eng::Node* root_ = nullptr;
    skel::SkeletonNode* skeleton_ = nullptr;
    eng::Vec2 start_;
    bool dead_ = false;
    int zOrder_ = 0;
};
