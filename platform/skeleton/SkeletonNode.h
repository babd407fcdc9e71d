// A skeletal-animation node: animations on tracks, timed by the durations of
// its skeleton data, updated every frame while it runs; a skin, and slots
// with an attachment and a colour each. Nothing is drawn or blended: a mix
// only moves the moment a queued animation takes over.
//
// Each track plays one animation and may hold a queue behind it. A queued
// animation takes over when the track time of the one before it reaches the
// queued one's delay, and starts with the time left over. queue() with a
// delay of 0 or less waits for the end of the animation before it (for a
// looping one, the end of its current cycle), less the mix between the two,
// plus the delay; a positive delay counts from the start of the one before.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Node.h"
#include "platform/skeleton/SkeletonData.h"

namespace skel {

// An animation on a track. Valid until it leaves the track: another play()
// there, the take-over of the animation queued after it, or a clear.
struct TrackState {
    std::string name;
    bool loop = false;
    float time = 0;        // animation time (a finished one stays at its duration)
    float timeScale = 1;
    float duration = 0;
    bool complete = false; // played to its end once
    // Queued: seconds from the start of the one before until it takes over.
    // Current: seconds left before its time starts to run.
    float delay = 0;
    float trackTime = 0;   // seconds it has played (not held at the end)
};

struct SlotState {
    std::string name;
    std::string attachment;       // "" for none
    std::string setupAttachment;  // as the skeleton data sets it up
    float r = 1, g = 1, b = 1, a = 1;
};

class SkeletonNode : public eng::Node {
public:
    // Autoreleased, or null when the data cannot be loaded (strict mode).
    static SkeletonNode* fromFile(const std::string& skeletonFile, const std::string& atlasFile, float scale = 1);
    // A node on existing data. With ownsData the node takes over the
    // reference the caller holds; otherwise it takes one of its own. The data
    // lives while anything holds it.
    static SkeletonNode* fromData(SkeletonData* data, bool ownsData = false);

    using eng::Node::init;
    bool init(SkeletonData* data, bool ownsData);
    ~SkeletonNode() override;

    SkeletonData* data() const { return data_; }

    void onEnter() override;
    void update(float dt) override;

    // Replaces what the track plays and drops its queue. Null when the
    // animation is unknown (strict mode; lenient mode plays a 1 s stand-in
    // and lists it among the missing assets) or the track is negative.
    TrackState* play(int track, const std::string& name, bool loop);
    // Queues behind what the track plays (see the top of this file); on an
    // empty track it plays at once, after a positive delay. Null as for play.
    TrackState* queue(int track, const std::string& name, bool loop, float delay = 0);
    TrackState* current(int track) const;
    // The first animation queued on the track, or null.
    TrackState* next(int track) const;
    size_t queuedCount(int track) const;
    void clearTracks();
    void clearTrack(int track);
    // Seconds, 0 for an animation the skeleton does not have.
    float duration(const std::string& name) const;

    // How long the change from one animation to another mixes.
    void setMix(const std::string& from, const std::string& to, float seconds);
    float mix(const std::string& from, const std::string& to) const;
    // Scales the time of every track.
    void setTimeScale(float s) { timeScale_ = s; }
    float timeScale() const { return timeScale_; }

    // False (and an ERROR line) for a skin the skeleton does not have; "" is
    // the default skin. The lenient stand-in has every skin.
    bool setSkin(const std::string& name);
    const std::string& skin() const { return skin_; }
    // Null for a slot the skeleton does not have (the lenient stand-in has
    // every slot). The colour may be changed through it.
    SlotState* slot(const std::string& name);
    // Puts an attachment into a slot; "" or null leaves it empty. False for
    // an unknown slot.
    bool setAttachment(const std::string& slot, const std::string& attachment);
    bool setAttachment(const std::string& slot, const char* attachment);
    const std::deque<SlotState>& slots() const { return slots_; }

    // The data's bounds through the node's transform (a mirroring scale
    // turns it over), in the parent's space and in world space.
    eng::Rect boundingBox() const override;
    eng::Rect worldBoundingBox() const override;

    void describe(eng::Dump& d) const override;

private:
    using Track = std::deque<std::unique_ptr<TrackState>>;
    std::unique_ptr<TrackState> entryFor(int track, const std::string& name, bool loop);
    void advanceTrack(Track& q, float dt);

    SkeletonData* data_ = nullptr;
    std::map<int, Track> tracks_;
    std::map<std::pair<std::string, std::string>, float> mixes_;
    float timeScale_ = 1;
    std::string skin_;
    std::deque<SlotState> slots_;  // a deque: slot pointers stay valid as slots are added
};

}  // namespace skel
