/*
 * Flies one pooled meteor or jewel by moving a container node that holds one sprite per type. Init
 * must come first, then SetObjectType and RunObstacleAction for each launch, because a launch
 * reads the chosen type's sprite box and flight time. The alive flag is raised at launch and
 * cleared when the flight's closing callback runs or when StopObjectMoveAction cuts it short.
 */
#include "Classes/MiniGame/MissileWarObject.h"

#include <cmath>
#include <cstdlib>

#include "Classes/App/SpriteCache.h"
#include "framework/Base/Log.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Node.h"
#include "platform/engine/Random.h"
#include "platform/engine/Sprite.h"

namespace {

// Indexed by ObjectType, as kSeconds is, so both tables must keep the enum's order.
const char* const kObjectPictures[MissileWarObject::kTypeCount] = {"meteor_a.png", "meteor_b.png", "jewelry_a.png",
                                                             "jewelry_b.png", "jewelry_c.png"};
constexpr float kSeconds[MissileWarObject::kTypeCount] = {5.7f, 15.0f, 15.0f, 10.0f, 8.0f};
constexpr float kSpinA = 4.5f, kSpinB = 10.0f, kObjectFadeSeconds = 1.5f;

float r01() { return float(eng::Random::real01()); }
// The coin of the process-wide sequence.
bool evenCoin() { return (std::rand() & 1) == 0; }

}  // namespace

eng::Node* MakeMissileWarContainer(eng::Node* parent, const eng::Vec2& at) {
    eng::Node* c = parent ? eng::create<eng::Node>() : nullptr;
    if (!c) return nullptr;
    c->retain();
    c->setAnchorPoint(eng::Vec2(0, 0));
    c->setPosition(at);
    c->setCascadeOpacityEnabled(true);
    parent->addChild(c, 130);
    return c;
}

float MissileWarObject::FlightSeconds(int type) {
    return type >= 0 && type < kTypeCount ? kSeconds[type] : 0.0f;
}

MissileWarObject::~MissileWarObject() {
    // The flights' ends reach back into this object.
    if (!container_) return;
    // The release below drops only this object's reference; a parent may still hold the container
    // and would go on running its actions.
    container_->stopAllActions();
    container_->release();
}

bool MissileWarObject::Init(eng::Node* parent) {
    // A repeated call builds nothing and returns true; a null parent before the first build
    // returns false.
    if (!parent || container_) return container_ != nullptr;
    const eng::Size s = parent->contentSize();
    container_ = MakeMissileWarContainer(parent, eng::Vec2(0.5f * s.width, 0.2f * s.height));
    if (!container_) return false;
    container_->setContentSize(s);
    SpriteCache* cache = SpriteCache::Running();
    for (int t = 0; t < kTypeCount; ++t) {
        eng::Sprite* sp = cache ? cache->GetSprite(kObjectPictures[t]) : nullptr;
        if (!sp) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no picture %s", LOG_SRC, kObjectPictures[t]);
            // A missing picture leaves a null slot, which later gives an empty box and no spin,
            // while the flight itself still runs.
            continue;
        }
        sp->setPosition(0, 0);
        sp->setVisible(false);
        container_->addChild(sp);
        sprites_[size_t(t)] = sp;
    }
    return true;
}

eng::Sprite* MissileWarObject::GetSprite(int type) const {
    return type >= 0 && type < kTypeCount ? sprites_[size_t(type)] : nullptr;
}

eng::Size MissileWarObject::spriteBox() const {
    const eng::Sprite* sp = GetSprite(type_);
    return sp ? sp->boundingBox().size : eng::Size();
}

void MissileWarObject::SetObjectType(int type) {
    for (eng::Sprite* sp : sprites_) {
        if (!sp) continue;
        sp->stopAllActions();
        sp->setVisible(false);
    }
    type_ = type;
    eng::Sprite* sp = GetSprite(type);
    if (sp) sp->setVisible(true);
    const eng::Size box = spriteBox();
    // A meteor whose box is 80 by 60 collides as 40 by 30; a jewel of that size keeps the full 80
    // by 60.
    collision_ = IsJewel(type) ? box : eng::Size(box.width * 0.5f, box.height * 0.5f);
}

void MissileWarObject::RunObstacleAction(const eng::Vec2& target) {
    if (!container_) return;
    alive_ = true;
    // Drops the previous flight together with its closing callback, which would otherwise clear
    // the flag just raised.
    container_->stopAllActions();
    const eng::Size s = container_->contentSize();
    const float W = s.width, H = s.height;
    const eng::Size box = spriteBox();
    const float sw = box.width, sh = box.height;
    // The start lies outside the field. With W 640, H 960 and a 40 by 40 box, x runs from -40 to
    // 680. A draw of 0.5 gives 320, within the width, so y falls in -80 to -40 or 1000 to 1040. A
    // draw of 0.02 gives -25.6, beside the field, so y may be anywhere from -40 to 1000.
    float x = r01() * (W + 2 * sw) - sw;
    float y = 0;
    if (x >= 0 && x <= W)
        y = evenCoin() ? -2 * sh + r01() * sh : H + sh + r01() * sh;
    else
        y = r01() * (H + 2 * sh) - sh;
    container_->setPosition(x, y);
    // The diagonal of the whole start area, so an aimed flight from any edge carries on past the
    // target and across the field. In the example above it is about 1331 points, which meteor A
    // covers in 5.7 s at about 234 points a second.
    const float d = std::sqrt((W + 2 * sw) * (W + 2 * sw) + (H + 4 * sh) * (H + 4 * sh));
    const float phi = std::atan2(target.y - y, target.x - x);
    const eng::Vec2 aimed(d * std::cos(phi), d * std::sin(phi));
    duration_ = FlightSeconds(type_);
    eng::Vec2 move = aimed;
    double delay = 0;
    eng::Sprite* sp = GetSprite(type_);
    switch (type_) {
        case OBJECT_TYPE_METEOR_A:
            if (sp) sp->runAction(eng::RepeatForever::create(eng::RotateBy::create(kSpinA, 360)));
            break;
        case OBJECT_TYPE_METEOR_B:
            delay = 2.0 * eng::Random::real01();
            if (sp) sp->runAction(eng::RepeatForever::create(eng::RotateBy::create(kSpinB, 360)));
            break;
        case OBJECT_TYPE_JEWELRY_A: {
            // Replaces the edge start with a vertical crossing; x stays one sprite width inside
            // both sides.
            x = sw + r01() * (W - 2 * sw);
            if (evenCoin()) {
                y = H + sh;
                move = eng::Vec2(0, -(H + 2 * sh));
            } else {
                y = -sh;
                move = eng::Vec2(0, H + 2 * sh);
            }
            container_->setPosition(x, y);
            delay = eng::Random::real01();
            break;
        }
        case OBJECT_TYPE_JEWELRY_B: {
            // The same crossing turned sideways, with y kept one sprite height from top and
            // bottom.
            y = sh + r01() * (H - 2 * sh);
            if (evenCoin()) {
                x = W + sw;
                move = eng::Vec2(-(W + 2 * sw), 0);
            } else {
                x = -sw;
                move = eng::Vec2(W + 2 * sw, 0);
            }
            container_->setPosition(x, y);
            delay = 1.5 * eng::Random::real01();
            break;
        }
        case OBJECT_TYPE_JEWELRY_C:
            // Keeps the edge start and the aimed move, without a spin, after a wait of up to 3 s.
            delay = 3.0 * eng::Random::real01();
            break;
        default:
            // With no valid type nothing is launched, so the flag raised above is taken back.
            alive_ = false;
            return;
    }
    // Runs last in the sequence, so the object counts as alive during the delay as well as the
    // flight.
    eng::Action* done = eng::Call::create([this] { SetIsAlive(false); });
    eng::Action* flight = eng::MoveBy::create(duration_, move);
    if (delay > 0)
        container_->runAction(eng::Sequence::make(eng::Delay::create(float(delay)), flight, done));
    else
        container_->runAction(eng::Sequence::make(flight, done));
}

eng::Rect MissileWarObject::GetObjectCollisionBox() const {
    const eng::Vec2 p = container_ ? container_->position() : eng::Vec2();
    // Centred on the container's position: a 40 by 30 size at (100, 200) gives a box from (80,
    // 185).
    return eng::Rect(p.x - collision_.width / 2, p.y - collision_.height / 2, collision_.width, collision_.height);
}

void MissileWarObject::StopObjectMoveAction() {
    alive_ = false;
    if (container_) container_->stopAllActions();
    if (eng::Sprite* sp = GetSprite(type_)) sp->setVisible(false);
}

// Cancels the closing callback too, so the alive flag keeps its value. The fade reaches the
// sprites through the container's cascading opacity.
void MissileWarObject::GameOverStopActions() {
    if (!container_) return;
    container_->stopAllActions();
    container_->runAction(eng::FadeOut::create(kObjectFadeSeconds));
}
