/*
 * Plays a short animation where the player touched: Init builds one hidden node pair, and
 * ShowTouchEffect moves and replays it, so a new touch reuses the same nodes.
 */
#include "Classes/Hud/UiTouchEffect.h"

#include "Classes/App/SpineManager.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Node.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {
constexpr int kTouchEffectZ = 140;
constexpr int kTouchAnimationZ = 100;
constexpr float kTouchTimeScale = 2.0f;
}  // namespace

bool UiTouchEffect::Init(eng::Node* parent, float scale) {
    root_ = eng::create<eng::Node>();
    if (!root_) return true;
    root_->setAnchorPoint(eng::Vec2(0, 0));
    if (parent) parent->addChild(root_, kTouchEffectZ);
    SpineManager* spines = GameManager::GetInstance()->GetSpineManager();
    // Without a skeleton manager, animation_ stays null and ShowTouchEffect moves the root but
    // plays nothing.
    animation_ = spines ? spines->CreateWithBinary("touch.skel", "touch.atlas.txt", scale, true) : nullptr;
    if (animation_) {
        root_->addChild(animation_, kTouchAnimationZ);
        animation_->setVisible(false);
    }
    return true;
}

void UiTouchEffect::ShowTouchEffect(const eng::Vec2& position) {
    if (!root_) return;
    root_->setPosition(position);
    if (!animation_) return;
    animation_->setVisible(true);
    if (skel::TrackState* t = animation_->play(0, "touch", false)) t->timeScale = kTouchTimeScale;
}
