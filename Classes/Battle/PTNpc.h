// One of the lobby's strolling figures: a skeleton on a node of its own that
// idles, then walks to a random point within 120 points of its home, and so
// on for as long as its node runs. Decoration only: no touches, no requests.
// The map view owns it; the destructor stops the figure and takes its node
// off the lobby layer.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Fwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Types.h"
namespace skel {
class SkeletonNode;
}
class PTCreature;

class PTNpc {
public:
    struct Area {
        float x = 0, y = 0;
        int32_t width = 0, height = 0;
    };
    static constexpr int kNodeZ = 70;
    static constexpr float kWalkHalfRange = 120;
    static constexpr float kWalkAcrossSeconds = 3.5f;

    PTNpc() = default;
    ~PTNpc();
    PTNpc(const PTNpc&) = delete;
    PTNpc& operator=(const PTNpc&) = delete;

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
    // The node's position and whole content size.
    const Area& GetArea();
    void CheckPlayerAction(PTCreature*) {}

    eng::Node* node() const { return node_.get(); }
    skel::SkeletonNode* skeleton() const { return skeleton_; }
    int16_t kind() const { return kind_; }
    float walkMinX() const { return walkMinX_; }
    float walkMaxX() const { return walkMaxX_; }

private:
    // Held, so the teardown may run after the lobby layer went with its scene.
    eng::RefPtr<eng::Node> node_;
    Area area_;
    int16_t kind_ = 0;
    skel::SkeletonNode* skeleton_ = nullptr;
    float walkMinX_ = 0;
    float walkMaxX_ = 0;
    float walkRange_ = 0;
    float walkTimePerPoint_ = 0;
};
