// Frame animations: a list of frames shown in turn, the FrameAnimate action
// that plays one on a sprite, and the cache of named animations.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Actions.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteFrame.h"

namespace eng {

class Animation : public Ref {
public:
    // delay: seconds each frame shows; loops: plays in one run (at least 1).
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delay, int loops = 1);
    static Animation* create(float delay = 0, int loops = 1) { return create({}, delay, loops); }

    void addFrame(SpriteFrame* f);
    // Through the frame cache (a missing name is skipped in strict runs).
    void addFrame(const std::string& name);
    size_t frameCount() const { return frames_.size(); }
    SpriteFrame* frameAt(size_t i) const { return i < frames_.size() ? frames_[i].get() : nullptr; }
    void setDelay(float d) { delay_ = d < 0 ? 0 : d; }
    float delay() const { return delay_; }
    void setLoops(int n) { loops_ = n < 1 ? 1 : n; }
    int loops() const { return loops_; }
    // One loop.
    float duration() const { return delay_ * float(frames_.size()); }

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delay_ = 0;
    int loops_ = 1;
};

// Shows the animation's frames on a sprite target over frames x delay x loops.
class FrameAnimate : public IntervalAction {
public:
    static FrameAnimate* create(Animation* anim);
    ~FrameAnimate() override;
    void start(Node* target) override;
    Action* clone() const override { return create(anim_); }
    Animation* animation() const { return anim_; }

protected:
    explicit FrameAnimate(Animation* anim);
    void apply(float t) override;
    Animation* anim_;
    int shown_ = -1;
};

class AnimationCache : public Service {
public:
    static AnimationCache& get() { return Runtime::get().service<AnimationCache>(); }
    void add(const std::string& name, Animation* anim);
    // Null (and a log line) for an unknown name.
    Animation* get(const std::string& name) const;
    void remove(const std::string& name) { anims_.erase(name); }
    void clear() { anims_.clear(); }

private:
    std::map<std::string, RefPtr<Animation>> anims_;
};

}  // namespace eng
