/*
 * Plays skeleton animations as time only: each track is a queue of entries whose front one is
 * running, and update moves every track forward. play and queue build entries through entryFor,
 * which checks the name against the shared data. A queued entry waits on its predecessor's clock
 * and is promoted by advanceTrack, which carries leftover time across. Skin and slot state belong
 * to the node, so changing them leaves the shared data alone. The node holds one reference to that
 * data for its whole life.
 */
#include "platform/skeleton/SkeletonNode.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Dump.h"
#include "platform/engine/Runtime.h"

namespace skel {
namespace {
// Length given to an animation that a real skeleton lacks, when the asset policy is lenient.
const float kSkeletonNodeStandInSeconds = 1.0f;
// Frame times are float sums; an animation due within this much has ended.
const float kSkeletonNodeTimeSlack = 1e-4f;

// trackTime counts on past the end while time stops at the duration unless the entry loops. With
// duration 1, a step of 0.3 from 0.9 gives trackTime 1.2, time 1 and complete. A looping entry is
// marked complete after its first pass and its time is not wrapped. A negative step cannot go
// below 0.
void skeletonAdvanceEntry(TrackState& t, float step) {
    t.trackTime = std::max(0.0f, t.trackTime + step);
    t.time = t.loop ? t.trackTime : std::min(t.trackTime, t.duration);
    // The slack makes 0.99995 of a 1 second animation count as finished; without it the rounding
    // of summed frames could delay the end by a frame.
    if (t.trackTime + kSkeletonNodeTimeSlack >= t.duration) {
        t.complete = true;
        if (!t.loop) t.time = t.duration;
    }
}
}  // namespace

SkeletonNode* SkeletonNode::fromFile(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    SkeletonData* d = SkeletonData::load(skeletonFile, atlasFile, scale);
    return d ? fromData(d, false) : nullptr;
}

// With ownsData true the node takes over the caller's reference; otherwise it adds its own and the
// caller's is unaffected.
SkeletonNode* SkeletonNode::fromData(SkeletonData* data, bool ownsData) {
    if (!data) {
        eng::log("ERROR SkeletonNode: no skeleton data");
        return nullptr;
    }
    return eng::create<SkeletonNode>(data, ownsData);
}

bool SkeletonNode::init(SkeletonData* data, bool ownsData) {
    if (!data) return false;
    // Either way the node ends up with exactly one reference, which the destructor releases.
    if (!ownsData) data->retain();
    data_ = data;
    for (const SlotData& s : data->slots()) {
        SlotState st;
        st.name = s.name;
        // The setup attachment is kept beside the current one so that describe can tell which
        // slots were changed.
        st.attachment = st.setupAttachment = s.attachment;
        slots_.push_back(st);
    }
    return true;
}

SkeletonNode::~SkeletonNode() {
    if (data_) data_->release();
}

void SkeletonNode::onEnter() {
    eng::Node::onEnter();
    // A node can enter a scene more than once, and the test avoids asking for a second update.
    if (!isUpdateScheduled()) scheduleUpdate();
}

// The track must not be empty. One call may pass through several entries when the step is long or
// the entries are short.
void SkeletonNode::advanceTrack(Track& q, float dt) {
    TrackState* cur = q.front().get();
    float step = dt * cur->timeScale;
    // For the front entry the delay is a countdown. With 0.25 left and a step of 0.4 it falls to
    // -0.15, and the overshoot of 0.15 becomes the entry's first step, so no time is lost.
    if (cur->delay > 0) {
        cur->delay -= step;
        if (cur->delay > 0) return;
        step = -cur->delay;
        cur->delay = 0;
    }
    skeletonAdvanceEntry(*cur, step);
    while (q.size() > 1) {
        TrackState* nx = q[1].get();
        // For a queued entry the delay is a point on its predecessor's trackTime, not a countdown.
        if (cur->trackTime + kSkeletonNodeTimeSlack < nx->delay) break;
        // If the current entry is at 1.1 and the next was due at 1.0, the next one starts 0.1 in.
        // This is read before the pop, which removes the current entry.
        float over = std::max(0.0f, cur->trackTime - nx->delay);
        // As the front entry it would otherwise have this delay counted down a second time on the
        // next update.
        nx->delay = 0;
        q.pop_front();
        cur = nx;
        skeletonAdvanceEntry(*cur, over);
    }
}

void SkeletonNode::update(float dt) {
    // The node's scale multiplies each entry's own: 2 here and 0.5 on an entry play at normal
    // speed.
    float scaled = dt * timeScale_;
    for (auto& kv : tracks_)
        if (!kv.second.empty()) advanceTrack(kv.second, scaled);
}

// Touches no track, so when it returns null the callers leave what is playing as it was.
std::unique_ptr<TrackState> SkeletonNode::entryFor(int track, const std::string& name, bool loop) {
    if (track < 0) {
        eng::log("ERROR SkeletonNode: %s: track %d", data_->skeletonFile().c_str(), track);
        return nullptr;
    }
    float secs;
    if (data_->hasAnimation(name)) {
        secs = data_->duration(name);
    } else {
        eng::Runtime& rt = eng::Runtime::get();
        // An empty name is refused under either policy, and is not recorded as an asset because
        // there is nothing to name.
        if (rt.config().assets == eng::AssetPolicy::Strict || name.empty()) {
            eng::log("ERROR SkeletonNode: %s has no animation \"%s\"", data_->skeletonFile().c_str(), name.c_str());
            if (!name.empty()) rt.noteRefusedAsset("animation " + name + " of " + data_->skeletonFile());
            return nullptr;
        }
        rt.noteMissingAsset("animation " + name + " of " + data_->skeletonFile());
        secs = kSkeletonNodeStandInSeconds;
    }
    auto t = std::make_unique<TrackState>();
    t->name = name;
    t->loop = loop;
    t->duration = secs;
    return t;
}

TrackState* SkeletonNode::play(int track, const std::string& name, bool loop) {
    std::unique_ptr<TrackState> t = entryFor(track, name, loop);
    if (!t) return nullptr;
    TrackState* raw = t.get();
    Track& q = tracks_[track];
    // Drops the running entry and all that wait behind it, so pointers to them obtained earlier
    // must not be used again.
    q.clear();
    q.push_back(std::move(t));
    return raw;
}

TrackState* SkeletonNode::queue(int track, const std::string& name, bool loop, float delay) {
    std::unique_ptr<TrackState> t = entryFor(track, name, loop);
    if (!t) return nullptr;
    // Zero stands for "when the last entry ends" on a busy track and "at once" on an empty one.
    if (!std::isfinite(delay)) delay = 0;
    Track& q = tracks_[track];
    if (q.empty()) {
        t->delay = std::max(0.0f, delay);
    } else {
        const TrackState& last = *q.back();
        // A positive delay is used as given, counted from the predecessor's start. Zero or less
        // counts from its end, less the mix: after a single 2 second animation with a 0.2 mix,
        // -0.5 becomes -0.5 + 2 - 0.2 = 1.3.
        if (delay <= 0) {
            // A zero length would be a division by zero below for a loop, so the new entry is
            // simply due at the time the last one has reached.
            if (last.duration != 0) {
                // A loop is allowed to finish its current pass: with duration 1 and trackTime 2.4
                // the end is 1 * (1 + 2) = 3. A single run already past its end uses the time
                // reached.
                float end = last.loop ? last.duration * (1 + std::floor(last.trackTime / last.duration))
                                      : std::max(last.duration, last.trackTime);
                delay += end - mix(last.name, name);
            } else {
                delay = last.trackTime;
            }
        }
        t->delay = delay;
    }
    TrackState* raw = t.get();
    q.push_back(std::move(t));
    return raw;
}

// The front entry may still be counting down its delay, so a result here does not mean that the
// animation has begun.
TrackState* SkeletonNode::current(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() || it->second.empty() ? nullptr : it->second.front().get();
}

TrackState* SkeletonNode::next(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() || it->second.size() < 2 ? nullptr : it->second[1].get();
}

// Leaves out the front entry, so a track with one animation has a count of 0.
size_t SkeletonNode::queuedCount(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() || it->second.empty() ? 0 : it->second.size() - 1;
}

void SkeletonNode::clearTracks() { tracks_.clear(); }

void SkeletonNode::clearTrack(int track) { tracks_.erase(track); }

float SkeletonNode::duration(const std::string& name) const { return data_->duration(name); }

// The pair is ordered: a mix from walk to run says nothing about run to walk. queue reads it when
// an entry is added, so a later change does not move entries already waiting.
void SkeletonNode::setMix(const std::string& from, const std::string& to, float seconds) {
    mixes_[{from, to}] = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

float SkeletonNode::mix(const std::string& from, const std::string& to) const {
    auto it = mixes_.find({from, to});
    return it == mixes_.end() ? 0 : it->second;
}

bool SkeletonNode::setSkin(const std::string& name) {
    if (!name.empty() && !data_->isStandIn() && !data_->hasSkin(name)) {
        eng::log("ERROR SkeletonNode: %s has no skin \"%s\"", data_->skeletonFile().c_str(), name.c_str());
        return false;
    }
    skin_ = name;
    return true;
}

SlotState* SkeletonNode::slot(const std::string& name) {
    for (SlotState& s : slots_)
        if (s.name == name) return &s;
    if (!data_->isStandIn() || name.empty()) return nullptr;
    SlotState s;
    s.name = name;
    slots_.push_back(s);
    return &slots_.back();
}

// The attachment name is stored without a check, and an empty one means none; only an unknown slot
// makes this fail.
bool SkeletonNode::setAttachment(const std::string& slotName, const std::string& attachment) {
    SlotState* s = slot(slotName);
    if (!s) return false;
    s->attachment = attachment;
    return true;
}

bool SkeletonNode::setAttachment(const std::string& slotName, const char* attachment) {
    // Null means no attachment, and a std::string must not be built from null. The explicit
    // std::string also selects the other overload; a bare const char* would call this one again
    // without end.
    return setAttachment(slotName, std::string(attachment ? attachment : ""));
}

// Uses the declared bounds rather than the content size, so the box does not follow the
// animation's pose.
eng::Rect SkeletonNode::boundingBox() const { return nodeToParent().applyRect(data_->bounds()); }

eng::Rect SkeletonNode::worldBoundingBox() const { return nodeToWorld().applyRect(data_->bounds()); }

void SkeletonNode::describe(eng::Dump& d) const {
    eng::Node::describe(d);
    d.str("skel", data_->skeletonFile());
    if (const TrackState* t = current(0)) {
        const TrackState* n = next(0);
        // Only track 0 is shown; with an entry waiting it reads like walk>run.
        d.str("anim", n ? t->name + ">" + n->name : t->name);
        if (t->loop) d.flag("loop");
        if (t->time != 0) d.num("t", t->time);
    }
    if (!skin_.empty()) d.str("skin", skin_);
    for (const SlotState& s : slots_) {
        // Slots still in their setup state, with all four colour parts at 1, are left out to keep
        // the dump short.
        if (s.attachment == s.setupAttachment && s.r == 1 && s.g == 1 && s.b == 1 && s.a == 1) continue;
        d.field("slot:" + s.name,
                (s.attachment.empty() ? std::string("none") : eng::Dump::quote(s.attachment)) + "@" +
                    eng::Dump::number(s.a));
    }
}

}  // namespace skel
