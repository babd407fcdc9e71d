#include "platform/skeleton/SkeletonNode.h"

#include "platform/engine/Dump.h"
#include "platform/engine/Runtime.h"

namespace skel {
namespace {
const float kStandInSeconds = 1.0f;
// Frame times are float sums; an animation due within this much has ended.
const float kEpsilon = 1e-4f;
}

SkeletonNode* SkeletonNode::fromFile(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    SkeletonData* d = SkeletonData::load(skeletonFile, atlasFile, scale);
    return d ? fromData(d, false) : nullptr;
}

SkeletonNode* SkeletonNode::fromData(SkeletonData* data, bool ownsData) {
    if (!data) {
        eng::log("ERROR SkeletonNode: no skeleton data");
        return nullptr;
    }
    return eng::create<SkeletonNode>(data, ownsData);
}

bool SkeletonNode::init(SkeletonData* data, bool ownsData) {
    if (!data) return false;
    if (!ownsData) data->retain();
    data_ = data;
    return true;
}

SkeletonNode::~SkeletonNode() {
    if (data_) data_->release();
}

void SkeletonNode::onEnter() {
    eng::Node::onEnter();
    if (!isUpdateScheduled()) scheduleUpdate();
}

void SkeletonNode::update(float dt) {
    for (auto& kv : tracks_) {
        TrackState& t = *kv.second;
        if (!t.loop && t.complete) continue;
        t.time += dt * t.timeScale;
        if (t.time < 0) t.time = 0;
        if (t.time + kEpsilon >= t.duration) {
            t.complete = true;
            if (!t.loop) t.time = t.duration;
        }
    }
}

TrackState* SkeletonNode::play(int track, const std::string& name, bool loop) {
    if (track < 0) {
        eng::log("ERROR SkeletonNode: %s: track %d", data_->skeletonFile().c_str(), track);
        return nullptr;
    }
    float secs;
    if (data_->hasAnimation(name)) {
        secs = data_->duration(name);
    } else {
        eng::Runtime& rt = eng::Runtime::get();
        if (rt.config().assets == eng::AssetPolicy::Strict || name.empty()) {
            eng::log("ERROR SkeletonNode: %s has no animation \"%s\"", data_->skeletonFile().c_str(), name.c_str());
            return nullptr;
        }
        rt.noteMissingAsset("animation " + name + " of " + data_->skeletonFile());
        secs = kStandInSeconds;
    }
    auto t = std::make_unique<TrackState>();
    t->name = name;
    t->loop = loop;
    t->duration = secs;
    TrackState* raw = t.get();
    tracks_[track] = std::move(t);
    return raw;
}

TrackState* SkeletonNode::current(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.get();
}

void SkeletonNode::clearTracks() { tracks_.clear(); }

float SkeletonNode::duration(const std::string& name) const { return data_->duration(name); }

eng::Rect SkeletonNode::boundingBox() const { return nodeToParent().applyRect(data_->bounds()); }

void SkeletonNode::describe(eng::Dump& d) const {
    eng::Node::describe(d);
    d.str("skel", data_->skeletonFile());
    if (const TrackState* t = current(0)) {
        d.str("anim", t->name);
        if (t->loop) d.flag("loop");
        if (t->time != 0) d.num("t", t->time);
    }
}

}  // namespace skel
