// The pet that walks beside a character's figure: a skeleton under the
// figure's node that trails behind its owner when the owner turns, fades in
// and out with it, and can wander on its own. The figure owns it.
#pragma once

#include <cstdint>
#include <string>

#include "Classes/Battle/PTWalker.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Types.h"
namespace skel {
class SkeletonNode;
}

class PTPet : public PTWalker {
public:
    PTPet() = default;

    // The pet's node under parent at (position x, 0.52 position y), its
    // skeleton "<spineName>.skel" looping "idle", its walk 85 to either side
    // of the start; then it turns to dir. Always true.
    bool Init(eng::Node* parent, int16_t petDataId, const std::string& spineName, const eng::Vec2& position,
              const eng::Vec2& anchor, int32_t dir);
    // Mirrors the skeleton for dir 1 and walks behind the owner.
    void ChangeDir(int32_t dir);
    // Walks to the left bound for dir 1, else to the right one.
    void move(int32_t dir);
    // Waits, walks to a random x between the bounds, and again.
    void randomAction();
    void AppearPet();
    void DisappearPet();
    void Update(float) {}

    skel::SkeletonNode* skeleton() const { return skeleton_; }
    int16_t petDataId() const { return petDataId_; }
    float left() const { return left_; }
    float right() const { return right_; }

private:
    void walkTo(float x);

    int16_t petDataId_ = 0;
    skel::SkeletonNode* skeleton_ = nullptr;  // a child of node_
    float left_ = 0, right_ = 0;
    float width_ = 0;
    float pace_ = 0;  // seconds per unit walked
};
