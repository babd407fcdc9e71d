// A panel's timeline, in the words of an animation's description: steps at a
// time from the start (At) or a while after the step before ends (After)
// that show, hide, enable, play, move, fade, call or close the slot. Nodes
// are named by their rows' names and looked up under the panel when the step
// comes; steps at time 0 run at once, the rest as one action on the panel,
// so the timeline stops with the panel; a new Run replaces the old one.
//
//   Timeline().At(0).Play("burst", "effect_item_receive")
//       .At(kRevealDelay).Show({"title", "description", "icon"}).Enable({"close"})
//       .Run(this);
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Fwd.h"
#include "platform/engine/Types.h"
class PanelBase;

class Timeline {
public:
    // The action tag the timeline runs under on its panel.
    static constexpr int kActionTag = 0x7173;

    enum class Do : uint8_t { Show, Hide, Enable, Disable, Play, Queue, Place, Set, Move, Fade, Call, Close };
    struct Step {
        float time = 0;
        Do what = Do::Call;
        std::vector<std::string> names;
        std::string animation;
        bool loop = false;
        float duration = 0;
        eng::Vec2 to;  // fractions of the node's parent
        uint8_t opacity = 255;
        std::function<void()> fn;
    };

    Timeline& At(float seconds);
    Timeline& After(float seconds);

    Timeline& Show(std::vector<std::string> names) { return add(Do::Show, std::move(names)); }
    Timeline& Hide(std::vector<std::string> names) { return add(Do::Hide, std::move(names)); }
    // Buttons (and other widgets) that take touches from then on, or stop.
    Timeline& Enable(std::vector<std::string> names) { return add(Do::Enable, std::move(names)); }
    Timeline& Disable(std::vector<std::string> names) { return add(Do::Disable, std::move(names)); }
    // A skeleton's animation on its first track.
    Timeline& Play(const std::string& name, const std::string& animation, bool loop = false);
    // An animation queued on that track after the one it plays.
    Timeline& Queue(const std::string& name, const std::string& animation, bool loop = false);
    // A start for the moves and fades after it: the node put at fractions of
    // its parent, or at an opacity, at once when the step comes.
    Timeline& From(const std::string& name, float fx, float fy);
    Timeline& From(const std::string& name, uint8_t opacity);
    // Moves to fractions of the parent, or fades to an opacity, over seconds.
    Timeline& Move(const std::string& name, float seconds, float fx, float fy);
    Timeline& Fade(const std::string& name, float seconds, uint8_t opacity);
    Timeline& Call(std::function<void()> fn);
    // Closes the panel through its slot.
    Timeline& Close();

    // Starts the steps on panel, stopping the timelines it runs.
    void Run(PanelBase* panel) const { start(panel, true); }
    // Starts them beside those the panel runs (a replay that leaves the
    // first showing's end in place).
    void RunBeside(PanelBase* panel) const { start(panel, false); }
    // Stops the timelines panel runs; steps not yet come are dropped.
    static void Stop(PanelBase* panel);

    const std::vector<Step>& Steps() const { return steps_; }
    // When the last step ends.
    float Length() const { return end_; }

private:
    void start(PanelBase* panel, bool replace) const;
    Timeline& add(Do what, std::vector<std::string> names);
    std::vector<Step> steps_;
    float cursor_ = 0;  // the time the next step is added at
    float end_ = 0;     // the end of the last step added
};
