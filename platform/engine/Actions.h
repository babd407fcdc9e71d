// Timed actions. An action started in frame N first steps in frame N+1: that
// first step applies the start state and advances 0; later steps add dt.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Types.h"

namespace eng {

class Node;
class Animation;

class Action : public Ref {
public:
    // Applies the start state against the target.
    virtual void start(Node* target);
    // Advances by dt. Returns the time left over once finished (>= 0), or a
    // negative value while still running.
    virtual float advance(float dt) = 0;
    virtual void stop() { target_ = nullptr; }
    virtual Action* clone() const = 0;
    virtual float duration() const { return 0; }
    bool isDone() const { return done_; }
    Node* target() const { return target_; }
    void setTag(int t) { tag_ = t; }
    int tag() const { return tag_; }

protected:
    Node* target_ = nullptr;
    bool done_ = false;
    int tag_ = -1;
};

// Base of actions that run over a duration.
class IntervalAction : public Action {
    friend class EaseExpOut;
public:
    void start(Node* target) override;
    float advance(float dt) override;
    float duration() const override { return duration_; }
    float elapsed() const { return elapsed_; }

protected:
    explicit IntervalAction(float d) : duration_(d < 0 ? 0 : d) {}
    // t from 0 to 1.
    virtual void apply(float t) = 0;
    float duration_;
    float elapsed_ = 0;
};

// Base of actions that happen at once.
class InstantAction : public Action {
public:
    float advance(float dt) override;

protected:
    virtual void fire() = 0;
};

class Delay : public IntervalAction {
public:
    static Delay* create(float d);
    Action* clone() const override { return create(duration_); }
protected:
    explicit Delay(float d) : IntervalAction(d) {}
    void apply(float) override {}
};

class FadeTo : public IntervalAction {
public:
    static FadeTo* create(float d, uint8_t opacity);
    void start(Node* target) override;
    Action* clone() const override { return create(duration_, to_); }
protected:
    FadeTo(float d, uint8_t o) : IntervalAction(d), to_(o) {}
    void apply(float t) override;
    uint8_t from_ = 0, to_;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float d);
    Action* clone() const override { return create(duration_); }
protected:
    explicit FadeIn(float d) : FadeTo(d, 255) {}
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float d);
    Action* clone() const override { return create(duration_); }
protected:
    explicit FadeOut(float d) : FadeTo(d, 0) {}
};

class MoveTo : public IntervalAction {
public:
    static MoveTo* create(float d, const Vec2& to);
    void start(Node* target) override;
    Action* clone() const override { return create(duration_, to_); }
protected:
    MoveTo(float d, const Vec2& to) : IntervalAction(d), to_(to) {}
    void apply(float t) override;
    Vec2 from_, to_;
};

// Adds its delta to the current position, so it stacks with other moves.
class MoveBy : public IntervalAction {
public:
    static MoveBy* create(float d, const Vec2& delta);
    void start(Node* target) override;
    Action* clone() const override { return create(duration_, delta_); }
protected:
    MoveBy(float d, const Vec2& delta) : IntervalAction(d), delta_(delta) {}
    void apply(float t) override;
    // Moves the target by what `offset` adds to the offset applied so far.
    void moveToOffset(const Vec2& offset);
    Vec2 delta_, applied_;
};

// A MoveBy along hops: it stacks with other moves the same way.
class JumpBy : public MoveBy {
public:
    static JumpBy* create(float d, const Vec2& delta, float height, int jumps);
    Action* clone() const override { return create(duration_, delta_, height_, jumps_); }
protected:
    JumpBy(float d, const Vec2& delta, float h, int j) : MoveBy(d, delta), height_(h), jumps_(j) {}
    void apply(float t) override;
    float height_;
    int jumps_;
};

class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(float d, float s) { return create(d, s, s); }
    static ScaleTo* create(float d, float sx, float sy);
    void start(Node* target) override;
    Action* clone() const override { return create(duration_, toX_, toY_); }
protected:
    ScaleTo(float d, float sx, float sy) : IntervalAction(d), toX_(sx), toY_(sy) {}
    void apply(float t) override;
    float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float d, float s) { return create(d, s, s); }
    static ScaleBy* create(float d, float sx, float sy);
    void start(Node* target) override;
    Action* clone() const override { return create(duration_, byX_, byY_); }
protected:
    ScaleBy(float d, float sx, float sy) : ScaleTo(d, sx, sy), byX_(sx), byY_(sy) {}
    float byX_, byY_;
};

class RotateBy : public IntervalAction {
public:
    static RotateBy* create(float d, float degrees);
    void start(Node* target) override;
    Action* clone() const override { return create(duration_, by_); }
protected:
    RotateBy(float d, float by) : IntervalAction(d), by_(by) {}
    void apply(float t) override;
    float from_ = 0, by_;
};

// Runs its actions one after another; the time left by one goes to the next,
// and instants that come due together run in order in the same step.
class Sequence : public Action {
public:
    static Sequence* create(std::vector<Action*> actions);
    template <class... A>
    static Sequence* make(A*... a) { return create(std::vector<Action*>{a...}); }
    ~Sequence() override;
    void start(Node* target) override;
    float advance(float dt) override;
    void stop() override;
    Action* clone() const override;
    float duration() const override;
private:
    std::vector<Action*> actions_;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

class Spawn : public Action {
public:
    static Spawn* create(std::vector<Action*> actions);
    template <class... A>
    static Spawn* make(A*... a) { return create(std::vector<Action*>{a...}); }
    ~Spawn() override;
    void start(Node* target) override;
    float advance(float dt) override;
    void stop() override;
    Action* clone() const override;
    float duration() const override;
private:
    std::vector<Action*> actions_;
    std::vector<bool> finished_;
};

// times runs in all; the time left by one cycle goes into the next.
class Repeat : public Action {
public:
    static Repeat* create(Action* inner, int times);
    ~Repeat() override;
    void start(Node* target) override;
    float advance(float dt) override;
    void stop() override;
    Action* clone() const override { return create(inner_->clone(), times_); }
    float duration() const override { return inner_->duration() * times_; }
    int completedCycles() const { return cycles_; }
protected:
    Repeat();
    Action* inner_ = nullptr;
    int times_ = 1;  // -1 for ever
    int cycles_ = 0;
};

class RepeatForever : public Repeat {
public:
    static RepeatForever* create(Action* inner);
    Action* clone() const override { return create(inner_->clone()); }
};

class Call : public InstantAction {
public:
    static Call* create(std::function<void()> fn);
    Action* clone() const override { return create(fn_); }
protected:
    void fire() override;
    std::function<void()> fn_;
};

class Place : public InstantAction {
public:
    static Place* create(const Vec2& p);
    Action* clone() const override { return create(p_); }
protected:
    void fire() override;
    Vec2 p_;
};

class Show : public InstantAction {
public:
    static Show* create();
    Action* clone() const override { return create(); }
protected:
    void fire() override;
};

class Hide : public InstantAction {
public:
    static Hide* create();
    Action* clone() const override { return create(); }
protected:
    void fire() override;
};

class RemoveSelf : public InstantAction {
public:
    static RemoveSelf* create(bool cleanup = true);
    Action* clone() const override { return create(cleanup_); }
protected:
    void fire() override;
    bool cleanup_ = true;
};

// Eases the inner action's progress exponentially out.
class EaseExpOut : public IntervalAction {
public:
    static EaseExpOut* create(IntervalAction* inner);
    ~EaseExpOut() override;
    void start(Node* target) override;
    void stop() override;
    Action* clone() const override;
protected:
    explicit EaseExpOut(IntervalAction* inner);
    void apply(float t) override;
    IntervalAction* inner_;
};

// Runs the actions of all targets, in order of addition.
class ActionManager {
public:
    ~ActionManager();
    void add(Action* action, Node* target, bool paused);
    void removeAll(Node* target);
    void remove(Action* action);
    void removeByTag(int tag, Node* target);
    void pause(Node* target);
    void resume(Node* target);
    int countFor(const Node* target) const;
    void step(float dt);
    void clear();
    size_t size() const { return order_.size() + pendingOrder_.size(); }

private:
    struct Entry {
        Action* action;
        Node* target;
        bool started;
        bool removed;
        bool paused;
    };
    void drop(uint32_t slot);
    // Entries keep their slot until the step after they are dropped, so a
    // target's own list (Node::actionSlots_) finds them without a search of
    // every action running.
    std::vector<Entry> slots_;
    std::vector<uint32_t> free_;
    // Slots in order of addition: those stepped, and those added since.
    std::vector<uint32_t> order_, pendingOrder_;
    bool stepping_ = false;
};

}  // namespace eng
