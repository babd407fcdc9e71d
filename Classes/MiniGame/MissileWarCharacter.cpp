/*
 * Keeps three pictures on one container, so steering swaps which picture is visible while movement
 * and fading act on the container alone. Init must succeed before the ship can move; until then
 * the other methods find null pointers and do nothing or give an empty size.
 */
#include "Classes/MiniGame/MissileWarCharacter.h"

#include <cmath>

#include "Classes/App/SpriteCache.h"
#include "Classes/MiniGame/MissileWarObject.h"
#include "framework/Base/Log.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"

namespace {
const char* const kShipPictures[3] = {"eligos_left.png", "eligos_center.png", "eligos_right.png"};
constexpr float kShipFadeSeconds = 1.5f;
}  // namespace

MissileWarCharacter::~MissileWarCharacter() {
    // Drops this object's own reference to the container. The pictures are its children and need
    // no release here.
    if (container_) container_->release();
}

bool MissileWarCharacter::Init(eng::Node* parent) {
    // A repeated call builds nothing and reports success if the container exists; a null parent on
    // the first call fails.
    if (!parent || container_) return container_ != nullptr;
    const eng::Size s = parent->contentSize();
    container_ = MakeMissileWarContainer(parent, eng::Vec2(s.width / 2, s.height / 2));
    if (!container_) return false;
    SpriteCache* cache = SpriteCache::Running();
    for (size_t i = 0; i < sprites_.size(); ++i) {
        eng::Sprite* sp = cache ? cache->GetSprite(kShipPictures[i]) : nullptr;
        if (!sp) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no picture %s", LOG_SRC, kShipPictures[i]);
            // A missing picture leaves its slot null and the ship goes on with the others.
            continue;
        }
        sp->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        sp->setPosition(0, 0);
        sp->setVisible(false);
        container_->addChild(sp);
        sprites_[i] = sp;
    }
    if (eng::Sprite* centre = GetSprite(PLAYER_CHARACTER_DIR_CENTER)) centre->setVisible(true);
    return true;
}

eng::Sprite* MissileWarCharacter::GetSprite(PlayerCharacterDir d) const {
    return d >= 0 && size_t(d) < sprites_.size() ? sprites_[size_t(d)] : nullptr;
}

void MissileWarCharacter::UpdateState(PlayerCharacterDir direction, int16_t angle) {
    if (eng::Sprite* now = GetSprite(direction_)) now->setVisible(false);
    if (eng::Sprite* next = GetSprite(direction)) next->setVisible(true);
    direction_ = direction;
    if (!container_) return;
    // The old flight must end first, since it repeats for ever and would add its speed to the new
    // one. At 60 degrees the new one moves about (125, 216.5) points a second.
    container_->stopAllActions();
    if (direction == PLAYER_CHARACTER_DIR_CENTER) return;
    const double theta = double(angle) * M_PI / 180.0;
    const eng::Vec2 perSecond(float(speed_ * std::cos(theta)), float(speed_ * std::sin(theta)));
    container_->runAction(eng::RepeatForever::create(eng::MoveBy::create(1.0f, perSecond)));
}

void MissileWarCharacter::StopMoveAction() {
    if (container_) container_->stopAllActions();
}

void MissileWarCharacter::FadeOutCharacter() {
    if (container_) container_->runAction(eng::FadeOut::create(kShipFadeSeconds));
}

// Measured on the centre picture whichever one is showing, so the hit box does not change with
// steering. A box of 100 by 80 gives 30 by 24.
eng::Size MissileWarCharacter::GetPlayerCharacterCollisionSize() const {
    const eng::Sprite* centre = GetSprite(PLAYER_CHARACTER_DIR_CENTER);
    if (!centre) return eng::Size();
    const eng::Size b = centre->boundingBox().size;
    return eng::Size(kCollisionShare * b.width, kCollisionShare * b.height);
}
