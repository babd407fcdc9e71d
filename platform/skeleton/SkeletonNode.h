// A skeletal-animation node: one animation per track, timed by the durations
// of its skeleton data, updated every frame while it runs.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/Node.h"
#include "platform/skeleton/SkeletonData.h"

namespace skel {

// The animation a track plays. Valid until the track plays another or is cleared.
struct TrackState {
    std::string name;
    bool loop = false;
    float time = 0;        // seconds since it started (a finished one stays at its duration)
    float timeScale = 1;
    float duration = 0;
    bool complete = false; // played to its end once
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

    // Null when the animation is unknown (strict mode; lenient mode plays a
    // 1 s stand-in and lists it among the missing assets) or the track is negative.
    TrackState* play(int track, const std::string& name, bool loop);
    TrackState* current(int track) const;
    void clearTracks();
    // Seconds, 0 for an animation the skeleton does not have.
    float duration(const std::string& name) const;

    // The data's bounds through the node's transform, in the parent's space.
    eng::Rect boundingBox() const;

    void describe(eng::Dump& d) const override;

private:
    SkeletonData* data_ = nullptr;
    std::map<int, std::unique_ptr<TrackState>> tracks_;
};

}  // namespace skel
