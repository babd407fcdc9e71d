/*
 * Holds lists of sprite frames, plays them on a sprite as an interval action, and looks animations
 * up by name. FrameAnimate turns the progress from IntervalAction::advance into a frame index and
 * touches the sprite when that index changes.
 */
#include "platform/engine/Animation.h"

#include <cmath>

#include "platform/engine/Sprite.h"

namespace eng {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delay, int loops) {
    auto* a = new Animation();
    for (SpriteFrame* f : frames) a->addFrame(f);
    a->setDelay(delay);
    a->setLoops(loops);
    a->autorelease();
    return a;
}

void Animation::addFrame(SpriteFrame* f) {
    // Nulls are skipped, so frameCount() counts real frames.
    if (f) frames_.emplace_back(f);
}

void Animation::addFrame(const std::string& name) { addFrame(SpriteFrameCache::get().frame(name)); }

FrameAnimate* FrameAnimate::create(Animation* anim) {
    if (!anim) {
        log("FrameAnimate: no animation");
        return nullptr;
    }
    auto* a = new FrameAnimate(anim);
    a->autorelease();
    return a;
}

FrameAnimate::FrameAnimate(Animation* anim)
    : IntervalAction(anim->duration() * float(anim->loops())), anim_(anim) {
    anim_->retain();
}

FrameAnimate::~FrameAnimate() { anim_->release(); }

void FrameAnimate::start(Node* target) {
    IntervalAction::start(target);
    // No index matches -1, so each run sets its first frame even if the last run ended on it.
    shown_ = -1;
    if (!dynamic_cast<Sprite*>(target)) log("FrameAnimate: target %s is not a sprite", typeName(target).c_str());
}

void FrameAnimate::apply(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    size_t n = anim_->frameCount();
    if (!sprite || n == 0) return;
    // Frame i shows from i x delay until the next; the last stays at the end.
    size_t total = n * size_t(anim_->loops());
    // The slack keeps a frame boundary reached by summed frame steps on time.
    size_t step = t >= 1 ? total - 1 : size_t(std::floor(t * float(total) + 1e-4f));
    if (step >= total) step = total - 1;
    int idx = int(step % n);
    if (idx == shown_) return;
    shown_ = idx;
    sprite->setFrame(anim_->frameAt(size_t(idx)));
}

void AnimationCache::add(const std::string& name, Animation* anim) {
    if (!anim) return;
    anims_[name] = anim;
}

Animation* AnimationCache::get(const std::string& name) const {
    auto it = anims_.find(name);
    if (it == anims_.end()) {
        log("AnimationCache: no animation \"%s\"", name.c_str());
        return nullptr;
    }
    return it->second.get();
}

}  // namespace eng
