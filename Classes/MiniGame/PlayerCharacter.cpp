/*
 * Keeps a skeleton on a retained root node and moves only the root, so the collision box, computed
 * from the root's position, follows each hop. Init must run before DragonJump has any effect.
 */
#include "Classes/MiniGame/PlayerCharacter.h"

#include "Classes/App/FigureServices.h"
#include "Classes/App/VisibleRect.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Node.h"
#include "platform/skeleton/SkeletonNode.h"

PlayerCharacter::~PlayerCharacter() {
    if (root_) root_->release();
}

bool PlayerCharacter::Init(eng::Node* parent) {
    if (!root_) {
        root_ = eng::create<eng::Node>();
        if (!root_) return true;
        root_->retain();
        if (parent) parent->addChild(root_, zOrder_);
    }
    const eng::Size s = VisibleRect::GetVisibleRect().size;
    start_ = eng::Vec2(0.5f * s.width, 0.3f * s.height);
    root_->setPosition(start_);
    if (skeleton_) return true;
    skeleton_ = CreateFigureSkeleton("dragon_advertising.skel", "dragon_advertising.atlas.txt", 1.0f, true);
    if (skeleton_) {
        skeleton_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        skeleton_->setScaleX(-1.0f);
        root_->addChild(skeleton_);
    }
    return true;
}

eng::Rect PlayerCharacter::GetRcCollision() const {
    const eng::Vec2 p = root_ ? root_->position() : eng::Vec2();
    // With the root at (320, 300) the box starts at (288.5, 345.5).
    return eng::Rect(p.x - 0.35f * kCollisionWidth, p.y + 0.65f * kCollisionHeight, kCollisionWidth,
                     kCollisionHeight);
}

void PlayerCharacter::DragonJump() {
    if (!root_) return;
    const float h = VisibleRect::GetVisibleRect().size.height;
    // Hops are relative moves, so an unfinished one must end before the next starts. The arc and
    // the steady fall add up to a peak about 0.59 s in.
    root_->stopAllActions();
    root_->runAction(eng::JumpBy::create(kJumpSeconds, eng::Vec2(0, -h), kJumpHeight * h, 1));
}
