/*
 * Builder calls record steps at a cursor time and touch no node; start then copies, sorts and
 * plays them on a panel. Steps at time 0 run inside the call itself, and the later ones become one
 * sequence of delays and calls tagged on the panel. runStep finds nodes by name when a step comes,
 * so a node need not exist while the timeline is being described. Moves and fades run on the nodes
 * under tags of their own, apart from the panel's sequence.
 */
#include "Classes/Panels/PanelTimeline.h"

#include <algorithm>
#include <memory>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Widget.h"
#include "platform/skeleton/SkeletonNode.h"

// Sets the cursor for the steps added next; a negative time counts as 0. Steps need not be added
// in time order, since start sorts them.
Timeline& Timeline::At(float seconds) {
    cursor_ = std::max(0.0f, seconds);
    return *this;
}

// Counts from end_, the latest end of all steps so far, not from the step added last. After
// At(0).Move over 2 seconds and At(1).Show, After(0.5) puts the cursor at 2.5.
Timeline& Timeline::After(float seconds) {
    cursor_ = end_ + std::max(0.0f, seconds);
    return *this;
}

// Appends a step at the cursor without moving it, so calls in a row share one time. The builders
// fill in the rest through steps_.back(), which must directly follow this call. Move and Fade
// extend end_ by their duration themselves.
Timeline& Timeline::add(Do what, std::vector<std::string> names) {
    Step s;
    s.time = cursor_;
    s.what = what;
    s.names = std::move(names);
    steps_.push_back(std::move(s));
    end_ = std::max(end_, cursor_);
    return *this;
}

// The animation's length does not count towards end_, so an After that follows measures from the
// start of the animation unless another step ends later.
Timeline& Timeline::Play(const std::string& name, const std::string& animation, bool loop) {
    add(Do::Play, {name});
    steps_.back().animation = animation;
    steps_.back().loop = loop;
    return *this;
}

Timeline& Timeline::Queue(const std::string& name, const std::string& animation, bool loop) {
    Play(name, animation, loop);
    steps_.back().what = Do::Queue;
    return *this;
}

// The target stays a fraction here and becomes a position when the step runs, from the parent as
// it is then.
Timeline& Timeline::Move(const std::string& name, float seconds, float fx, float fy) {
    add(Do::Move, {name});
    steps_.back().duration = seconds;
    steps_.back().to = eng::Vec2(fx, fy);
    end_ = std::max(end_, cursor_ + seconds);
    return *this;
}

Timeline& Timeline::From(const std::string& name, float fx, float fy) {
    add(Do::Place, {name});
    steps_.back().to = eng::Vec2(fx, fy);
    return *this;
}

Timeline& Timeline::From(const std::string& name, uint8_t opacity) {
    add(Do::Set, {name});
    steps_.back().opacity = opacity;
    return *this;
}

Timeline& Timeline::Fade(const std::string& name, float seconds, uint8_t opacity) {
    add(Do::Fade, {name});
    steps_.back().duration = seconds;
    steps_.back().opacity = opacity;
    end_ = std::max(end_, cursor_ + seconds);
    return *this;
}

Timeline& Timeline::Call(std::function<void()> fn) {
    add(Do::Call, {});
    steps_.back().fn = std::move(fn);
    return *this;
}

Timeline& Timeline::Close() { return add(Do::Close, {}); }

namespace {

// The tags a timeline's moves and fades run under on their nodes.
constexpr int kMoveTag = Timeline::kActionTag + 1, kFadeTag = Timeline::kActionTag + 2;

// The tag is what lets a later Place or Set step find and stop this action.
void runTagged(eng::Node* n, int tag, eng::Action* action) {
    if (!action) return;
    action->setTag(tag);
    n->runAction(action);
}

// Call and Close name no nodes, so they are handled before the loop, which would do nothing for
// them. A name that finds no node is skipped, and so is a node of the wrong kind for Enable, Play
// or Queue; the other names still get the step.
void runStep(PanelBase* panel, const Timeline::Step& s) {
    using Do = Timeline::Do;
    switch (s.what) {
        case Do::Call:
            if (s.fn) s.fn();
            return;
        case Do::Close: panel->CloseSlot(); return;
        default: break;
    }
    for (const std::string& name : s.names) {
        eng::Node* n = FindNamed(panel, name);
        if (!n) continue;
        switch (s.what) {
            case Do::Show: n->setVisible(true); break;
            case Do::Hide: n->setVisible(false); break;
            case Do::Enable:
            case Do::Disable:
                if (auto* w = dynamic_cast<eng::ui::Widget*>(n)) w->setEnabled(s.what == Do::Enable);
                break;
            case Do::Play:
                if (auto* sk = dynamic_cast<skel::SkeletonNode*>(n)) sk->play(0, s.animation, s.loop);
                break;
            case Do::Queue:
                if (auto* sk = dynamic_cast<skel::SkeletonNode*>(n)) sk->queue(0, s.animation, s.loop);
                break;
            // A start ends the moves and fades an earlier run left on the node.
            case Do::Place:
                n->stopActionByTag(kMoveTag);
                PlaceInParent(n, s.to.x, s.to.y);
                break;
            case Do::Set:
                n->stopActionByTag(kFadeTag);
                n->setOpacity(s.opacity);
                break;
            case Do::Move: runTagged(n, kMoveTag, eng::MoveTo::create(s.duration, FractionOf(n->parent(), s.to.x, s.to.y)));
                break;
            case Do::Fade: runTagged(n, kFadeTag, eng::FadeTo::create(s.duration, s.opacity)); break;
            default: break;
        }
    }
}

}  // namespace

void Timeline::start(PanelBase* panel, bool replace) const {
    if (!panel) return;
    if (replace) Stop(panel);
    // A shared copy, because the Timeline is often a temporary that is gone before the first delay
    // ends.
    auto steps = std::make_shared<std::vector<Step>>(steps_);
    // Stable, so steps of equal time keep the order they were added in: a From must come before
    // the Move it prepares, as Place stops a running move.
    std::stable_sort(steps->begin(), steps->end(), [](const Step& a, const Step& b) { return a.time < b.time; });
    std::vector<eng::Action*> actions;
    float now = 0;
    for (size_t i = 0; i < steps->size(); ++i) {
        const Step& s = (*steps)[i];
        if (s.time <= 0) {
            runStep(panel, s);
            continue;
        }
        // Delays in a sequence add up, so each holds just the gap since the previous step. Times
        // 0.5, 0.5 and 2 give a delay of 0.5, two calls, a delay of 1.5 and a call.
        if (s.time > now) actions.push_back(eng::Delay::create(s.time - now));
        now = s.time;
        // The steps live with the action; the panel runs it, so it is there.
        actions.push_back(eng::Call::create([panel, steps, i] { runStep(panel, (*steps)[i]); }));
    }
    if (actions.empty()) return;
    eng::Action* seq = eng::Sequence::create(actions);
    if (!seq) return;
    seq->setTag(kActionTag);
    panel->runAction(seq);
}

// Drops the pending sequence; moves and fades already started on nodes carry other tags and run
// on.
void Timeline::Stop(PanelBase* panel) {
    if (panel) panel->stopActionByTag(kActionTag);
}
