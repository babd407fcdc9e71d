/*
 * Strolls a skeleton figure around its home point. Init fixes the walking range and speed, then
 * starts randomAction, which queues an idle, a walk and a call to itself, so the loop carries on
 * through the node's actions. The range has to be set before that first call, since the target is
 * drawn from it.
 */
#include "Classes/Battle/PTNpc.h"

#include <cmath>
#include <cstdlib>

#include "Classes/Battle/MapAssets.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Node.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {
constexpr float kNpcIdleSeconds = 2.5f;
constexpr float kNpcIdleStep = 0.1f;
constexpr int kNpcIdleSteps = 20;
constexpr int16_t kNpcHappyKind = 1;
}  // namespace

bool PTNpc::Init(eng::Node* parent, int16_t kind, const std::string& name, const eng::Vec2& position,
                 const eng::Vec2& anchor) {
    kind_ = kind;
    // Without a node nothing is started, yet the result is still true.
    if (!makeNode(parent, position, anchor, kNodeZ)) return true;
    skeleton_ = CreateMapSkeleton(name, 1.0f);
    if (skeleton_) {
        node_->addChild(skeleton_, kNodeZ);
        const eng::Rect box = skeleton_->boundingBox();
        node_->setContentSize(eng::Size(box.size.width, box.size.height));
    }
    walkMinX_ = position.x - kWalkHalfRange;
    walkMaxX_ = position.x + kWalkHalfRange;
    walkRange_ = walkMaxX_ - walkMinX_;
    // With a home x of 300 the range is 180 to 420: its 240 points take 3.5 s, a 120-point walk
    // 1.75 s.
    walkTimePerPoint_ = kWalkAcrossSeconds / walkRange_;
    randomAction();
    return true;
}

void PTNpc::randomAction() {
    if (!node_) return;
    // A range of 240 gives offsets 0 to 239; the test below avoids a remainder by zero.
    const int steps = int(walkRange_);
    const float targetX = walkMinX_ + float(steps > 0 ? std::rand() % steps : 0);
    const eng::Vec2 at = node_->position();
    const float walk = std::fabs(at.x - targetX) * walkTimePerPoint_;
    // The skeletons are drawn facing left.
    if (skeleton_) skeleton_->setScaleX(targetX > at.x ? -1.0f : 1.0f);
    randomIdleAnim();
    const float idle = kNpcIdleSeconds + float(std::rand() % kNpcIdleSteps) * kNpcIdleStep;
    node_->runAction(eng::Sequence::make(eng::Delay::create(idle), eng::Call::create([this] { playMoveAnim(); }),
                                         eng::MoveTo::create(walk, eng::Vec2(targetX, at.y)),
                                         eng::Call::create([this] { randomAction(); })));
}

void PTNpc::randomIdleAnim() {
    const char* anim = "IDLE_NORMAL";
    switch (std::rand() % 4) {
        // Kind 1 draws four different poses; for other kinds IDLE_NORMAL takes two of the four
        // draws.
        case 0: anim = kind_ == kNpcHappyKind ? "IDLE_HAPPY" : "IDLE_NORMAL"; break;
        case 1: anim = "IDLE_SMILE"; break;
        case 2: anim = "IDLE_SURPRISE"; break;
        default: break;
    }
    if (skeleton_) skeleton_->play(0, anim, true);
}

void PTNpc::playMoveAnim() {
    if (skeleton_) skeleton_->play(0, "WALK", true);
}
