/*
 * Drops pictures from above the screen to below it, by actions that run on the sprites. The object
 * holds the kind, fall time and delay, and each run reads them: an obstacle draws new ones and
 * clears its alive flag at the end, while a reward uses those set beforehand. Init has to make the
 * pictures first, for without them a run does nothing visible.
 */
#include "Classes/MiniGame/FallingObject.h"

#include <cstdlib>

#include "Classes/App/SpriteCache.h"
#include "Classes/App/VisibleRect.h"
#include "framework/Base/Log.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Node.h"
#include "platform/engine/Random.h"
#include "platform/engine/Sprite.h"

namespace {

// The order follows Kind: GetPicture takes entry kind - 1.
const char* const kPictures[3] = {"arrow.png", "fireball.png", "ingame_gold.png"};
constexpr int kPictureZ = 120;

eng::Size visible() { return VisibleRect::GetVisibleRect().size; }

}  // namespace

// The cached sprite serves only as the source of the frame and is not put into the scene.
bool TakeIconFrame(eng::Sprite* target, const std::string& icon) {
    if (!target) return false;
    SpriteCache* cache = SpriteCache::Running();
    eng::Sprite* from = cache ? cache->GetSprite(icon) : nullptr;
    if (!from || !from->frame()) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no picture %s, placeholder kept", LOG_SRC, icon.c_str());
        return false;
    }
    return target->setFrame(from->frame());
}

FallingObject::~FallingObject() { StopActions(); }

// A picture that can't be made leaves a null in its slot, which the other methods test. Without a
// parent nothing is made, yet the result is still true.
bool FallingObject::Init(eng::Node* parent) {
    if (!parent) return true;
    const eng::Size s = parent->contentSize();
    SpriteCache* cache = SpriteCache::Running();
    for (size_t i = 0; i < pictures_.size(); ++i) {
        eng::Sprite* sp = cache ? cache->GetSprite(kPictures[i]) : nullptr;
        if (!sp) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no picture %s", LOG_SRC, kPictures[i]);
            continue;
        }
        sp->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        sp->setPosition(s.width / 2, s.height);
        sp->setVisible(false);
        parent->addChild(sp, kPictureZ);
        pictures_[i] = sp;
    }
    SetObjectSpriteVisible(true);
    setObjectSpriteStartPos();
    return true;
}

eng::Sprite* FallingObject::GetPicture(int kind) const {
    return kind >= 1 && kind <= int(pictures_.size()) ? pictures_[size_t(kind - 1)] : nullptr;
}

void FallingObject::setObjectSpriteStartPos() {
    const eng::Size s = visible();
    const int w = int(s.width);
    const int n = std::rand();
    const double u = eng::Random::real01();
    eng::Sprite* sp = GetCurrentPicture();
    if (!sp) return;
    // The start lies 1.3 to 1.5 screen heights up. With a height of 1000 that is 1300 to 1500, and
    // the fall of 1530 ends between -230 and -30, below the screen. The test of w avoids a
    // remainder by zero.
    sp->setPosition(w > 0 ? float(n % w) : 0.0f, float(s.height * (kStartLow + kStartSpread * u)));
}

void FallingObject::SetObjectSpriteRandom() {
    kind_ = std::rand() % 2 + 1;
    if (eng::Sprite* sp = GetCurrentPicture()) {
        sp->setScaleY(-1.0f);
        sp->setVisible(true);
    }
    // From 3.5 s the time shrinks with each obstacle until the fourteenth brings it to 1.47 s,
    // where it stays.
    if (fallTime_ > kFastestAbove) fallTime_ -= kFallShrink;
}

void FallingObject::SetObjectSpriteByRewardIconName(const std::string& icon, float, float delay) {
    delay_ = delay;
    // The kind is set before the start position, which moves the current kind's picture.
    kind_ = KIND_REWARD;
    fallTime_ = kRewardFallSeconds;
    TakeIconFrame(GetPicture(KIND_REWARD), icon);
    setObjectSpriteStartPos();
}

void FallingObject::RunFallingAction() {
    // Stops the earlier run first, so that two moves never add up on one picture.
    StopActions();
    const float drop = -kFallDrop * visible().height;
    // A reward keeps the start position and delay it was given and doesn't touch alive_.
    if (kind_ == KIND_REWARD) {
        eng::Sprite* sp = GetPicture(KIND_REWARD);
        if (!sp) return;
        sp->runAction(eng::Sequence::make(eng::Show::create(), eng::Delay::create(delay_),
                                          eng::MoveBy::create(fallTime_, eng::Vec2(0, drop))));
        return;
    }
    // The kind is drawn before the position, as the position applies to the picture just chosen.
    SetObjectSpriteRandom();
    setObjectSpriteStartPos();
    alive_ = true;
    SetObjectSpriteVisible(true);
    delay_ = float(eng::Random::real01() * kMaxObstacleDelay);
    eng::Sprite* sp = GetCurrentPicture();
    if (!sp) {
        // With no picture there is no action to clear the flag at its end, so it is cleared here.
        alive_ = false;
        return;
    }
    sp->runAction(eng::Sequence::make(eng::Delay::create(delay_),
                                      eng::MoveBy::create(fallTime_, eng::Vec2(0, drop)), eng::Hide::create(),
                                      eng::Call::create([this] { SetIsAlive(false); })));
}

// A stopped obstacle doesn't reach its closing call, so alive_ keeps its value.
void FallingObject::StopActions() {
    for (eng::Sprite* sp : pictures_)
        if (sp) sp->stopAllActions();
}

void FallingObject::SetObjectSpriteVisible(bool visible) {
    if (eng::Sprite* sp = GetCurrentPicture()) sp->setVisible(visible);
}
