// The walker of the avoid-the-droppings game: a skeleton on a root node near
// the bottom, walking left or right at 320 points a second to the edge, with
// a life bar of five lives above it. The game panel reads its collision size.
#pragma once

#include "Classes/Battle/Creature.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Types.h"

class ProgressBarWidget;
namespace skel {
class SkeletonNode;
}

class AvoidPooCharacter {
public:
    static constexpr int kMaxLives = 5;
    static constexpr float kWalkSpeed = 320.0f;
    static constexpr float kRootHeight = 0.14f;  // of the parent's height
    static constexpr int kRootZ = 100;

    AvoidPooCharacter() = default;
    AvoidPooCharacter(const AvoidPooCharacter&) = delete;
    AvoidPooCharacter& operator=(const AvoidPooCharacter&) = delete;
    virtual ~AvoidPooCharacter();

    virtual bool Init(eng::Node* parent);
    // Walk (3) left (0) or right (1) from where it stands, or idle (2).
    void UpdateState(CreatureState state, int direction);
    void GetDamage(float amount);
    // Stays where it is, playing "IDLE1" once.
    void StopActions();

    eng::Node* GetRoot() const { return root_; }
    skel::SkeletonNode* GetSkeleton() const { return skeleton_; }
    ProgressBarWidget* GetLifeBar() const { return lifeBar_; }
    CreatureState GetState() const { return state_; }
    int GetDirection() const { return direction_; }
    float GetLives() const { return lives_; }
    eng::Size GetSize() const { return size_; }

private:
    void play(const char* animation, bool loop);

    eng::Node* root_ = nullptr;  // retained
    skel::SkeletonNode* skeleton_ = nullptr;
    ProgressBarWidget* lifeBar_ = nullptr;
    CreatureState state_ = CREATURE_STATE_IDLE;
    int direction_ = -1;
    eng::Size size_;
    float lives_ = float(kMaxLives);
};
