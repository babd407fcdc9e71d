/*
 * Walks a skeleton figure by moving its retained root node, with the life bar attached to the same
 * root so both travel together. UpdateState turns a state and direction into one timed move to the
 * edge, replacing whatever move was running. GetDamage changes only the lives and the bar; it
 * neither stops the walk nor changes the state.
 */
#include "Classes/MiniGame/UiAvoidPooCharacter.h"

#include "Classes/App/FigureServices.h"
#include "Classes/App/VisibleRect.h"
#include "Classes/Hud/ProgressBarWidget.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Node.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {
const char kIdle[] = "IDLE1";
const char kWalk[] = "WALK";
}  // namespace

AvoidPooCharacter::~AvoidPooCharacter() {
    // The bar was set up on the root, so it goes while the root is still retained.
    delete lifeBar_;
    if (root_) {
        root_->stopAllActions();
        root_->release();
    }
}

bool AvoidPooCharacter::Init(eng::Node* parent) {
    if (root_) return true;
    root_ = eng::create<eng::Node>();
    if (!root_) return true;
    root_->retain();
    const eng::Size ps = parent ? parent->contentSize() : eng::Size();
    root_->setAnchorPoint(eng::Vec2(0, 0));
    root_->setPosition(0.5f * ps.width, kRootHeight * ps.height);
    if (parent) parent->addChild(root_, kRootZ);
    skeleton_ = CreateFigureSkeleton("beginner01.skel", "beginner01.atlas.txt", 0.75f, true);
    eng::Size box;
    eng::Vec2 at;
    if (skeleton_) {
        skeleton_->setAnchorPoint(eng::Vec2(0, 0));
        skeleton_->setPosition(0, 0);
        skeleton_->play(0, kIdle, true);
        root_->addChild(skeleton_);
        box = skeleton_->boundingBox().size;
        at = skeleton_->position();
    }
    // Half the skeleton's box each way; it stays zero when no skeleton could be made.
    size_ = eng::Size(box.width * 0.5f, box.height * 0.5f);
    lifeBar_ = new ProgressBarWidget();
    lifeBar_->Init(root_, "ingame_sdhpbar.png", "", "ingame_sdhp.png", eng::Vec2(at.x, at.y + box.height), 80, 0,
                   eng::Color3B::WHITE, eng::Color4B::BLACK);
    lifeBar_->SetBarPercentage(100);
    return true;
}

void AvoidPooCharacter::play(const char* animation, bool loop) {
    if (skeleton_) skeleton_->play(0, animation, loop);
}

void AvoidPooCharacter::UpdateState(CreatureState state, int direction) {
    state_ = state;
    direction_ = direction;
    if (!root_) return;
    // Relative moves would add up, so the old walk ends before a new one is measured from the
    // current place.
    root_->stopAllActions();
    if (state == CREATURE_STATE_IDLE) {
        play(kIdle, true);
        return;
    }
    // Other states only halt the walk and leave the animation as it is.
    if (state != CREATURE_STATE_MOVE) return;
    if (direction != CREATURE_DIR_NORMAL && direction != CREATURE_DIR_MIRRORED) {
        play(kIdle, true);
        return;
    }
    const float x = root_->position().x;
    const float W = VisibleRect::GetVisibleRect().size.width;
    // Time follows distance to keep the speed constant: from x 200 on a 640 wide view, left is
    // -200 in 0.625 s and right is 440 in 1.375 s.
    const float dx = direction == CREATURE_DIR_NORMAL ? -x : W - x;
    if (skeleton_) skeleton_->setScaleX(direction == CREATURE_DIR_NORMAL ? 1.0f : -1.0f);
    play(kWalk, true);
    const float seconds = (dx < 0 ? -dx : dx) / kWalkSpeed;
    root_->runAction(eng::MoveBy::create(seconds, eng::Vec2(dx, 0)));
}

void AvoidPooCharacter::GetDamage(float amount) {
    lives_ -= amount;
    // One life lost of five leaves the bar at 80.
    if (lifeBar_) lifeBar_->SetBarPercentage(lives_ / float(kMaxLives) * 100.0f);
}

// The recorded state and direction stay as last set.
void AvoidPooCharacter::StopActions() {
    if (root_) root_->stopAllActions();
    play(kIdle, false);
}
