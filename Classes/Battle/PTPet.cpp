/*
 * Walks a pet's node between two edges around its start x. Init sets the edges and pace, then
 * ChangeDir clears the running actions and sends the pet to one edge, where it stops. randomAction
 * instead waits, walks to a random point and queues itself again. The fades run on the skeleton,
 * apart from the node's walking.
 */
#include "Classes/Battle/PTPet.h"

#include <cmath>
#include <cstdlib>

#include "Classes/App/FigureServices.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Node.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {
constexpr int kPetNodeZ = 101;
constexpr int kPetSkeletonZ = 70;
constexpr float kPetSkeletonScale = 0.7f;
constexpr float kPetNodeHeightFactor = 0.52f;
constexpr float kPetWalkHalfWidth = 85;
}  // namespace

bool PTPet::Init(eng::Node* parent, int16_t petDataId, const std::string& spineName, const eng::Vec2& position,
                 const eng::Vec2& anchor, int32_t dir) {
    petDataId_ = petDataId;
    // A position y of 200 puts the node at 104. Without a node the setup ends here, still with
    // true.
    if (!makeNode(parent, eng::Vec2(position.x, position.y * kPetNodeHeightFactor), anchor, kPetNodeZ)) return true;
    skeleton_ = CreateFigureSkeleton(spineName + ".skel", spineName + ".atlas.txt", kPetSkeletonScale, true);
    if (skeleton_) {
        node_->addChild(skeleton_, kPetSkeletonZ);
        skeleton_->play(0, "idle", true);
        node_->setContentSize(skeleton_->boundingBox().size);
    }
    left_ = position.x - kPetWalkHalfWidth;
    right_ = position.x + kPetWalkHalfWidth;
    width_ = right_ - left_;
    // A start x of 300 gives edges 215 and 385, so the full width of 170 takes one second and 85
    // points half a second.
    pace_ = 1 / width_;
    ChangeDir(dir);
    return true;
}

void PTPet::ChangeDir(int32_t dir) {
    if (!node_) return;
    // Ends an earlier walk or a randomAction loop, which would otherwise go on moving the node as
    // well.
    node_->stopAllActions();
    if (skeleton_) skeleton_->setScaleX(dir == 1 ? -1.f : 1.f);
    move(dir);
}

void PTPet::move(int32_t dir) {
    if (node_) walkTo(dir == 1 ? left_ : right_);
}

void PTPet::walkTo(float x) {
    const eng::Vec2 at = node_->position();
    node_->runAction(eng::MoveTo::create(std::fabs(at.x - x) * pace_, eng::Vec2(x, at.y)));
}

void PTPet::randomAction() {
    if (!node_) return;
    const float target = left_ + float(std::rand() % int(width_));
    const eng::Vec2 at = node_->position();
    if (skeleton_) skeleton_->setScaleX(target > at.x ? -1.f : 1.f);
    // Gives 1.5 to 3.4 s in steps of 0.1.
    const float wait = 1.5f + float(std::rand() % 20) * 0.1f;
    node_->runAction(eng::Sequence::make(eng::Delay::create(wait),
                                         eng::MoveTo::create(std::fabs(at.x - target) * pace_, eng::Vec2(target, at.y)),
                                         eng::Call::create([this] { randomAction(); })));
}

void PTPet::AppearPet() {
    if (skeleton_) skeleton_->runAction(eng::FadeIn::create(1));
}

void PTPet::DisappearPet() {
    if (skeleton_) skeleton_->runAction(eng::FadeOut::create(1));
}
