// One of the lobby's strolling figures: a skeleton on a node of its own that
// idles, then walks to a random point within 120 points of its home, and so
// on for as long as its node runs. Decoration only: no touches, no requests.
// The map view owns it; the destructor stops the figure and takes its node
// off the lobby layer.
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
class PTCreature;

class PTNpc : public PTWalker {
public:
    static constexpr int kNodeZ = 70;
    static constexpr float kWalkHalfRange = 120;
    static constexpr float kWalkAcrossSeconds = 3.5f;

    PTNpc() = default;

    // The figure of "<name>.skel" at position (its anchor point there) on the
    // parent, started at once. Always true.
    bool Init(eng::Node* parent, int16_t kind, const std::string& name, const eng::Vec2& position,
              const eng::Vec2& anchor);
    // The map view calls it every frame; the figure runs on its own actions.
    void Update(float dt) {}
    // Faces a new random target, idles 2.5 to 4.4 s, then walks there.
    void randomAction();
    void randomIdleAnim();
    void playMoveAnim();
    void CheckPlayerAction(PTCreature*) {}

    skel::SkeletonNode* skeleton() const { return skeleton_; }
    int16_t kind() const { return kind_; }
    float walkMinX() const { return walkMinX_; }
    float walkMaxX() const { return walkMaxX_; }

private:
    int16_t kind_ = 0;
    skel::SkeletonNode* skeleton_ = nullptr;
    float walkMinX_ = 0;
    float walkMaxX_ = 0;
    float walkRange_ = 0;
    float walkTimePerPoint_ = 0;
};
