// Skeleton data, loaded from a (skeleton, atlas, scale) triple. The skeleton
// file is our own small text manifest, one entry a line ('#' starts a comment):
//
//   bounds <x> <y> <w> <h>          once: the bounding box at scale 1
//   slot <name> [attachment]        a slot and its setup attachment
//   skin <name>
//   animation <name> <seconds>
//
// The atlas only has to exist. Data is shared by reference count: every node
// made from it holds a reference.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Types.h"

namespace skel {

struct SlotData {
    std::string name;
    std::string attachment;  // "" for none
};

class SkeletonData : public eng::Ref {
public:
    // Autoreleased. When a file is missing or the manifest is malformed:
    // null with an ERROR line in strict mode; in lenient mode a stand-in
    // skeleton (100 x 180 at scale 1, any animation lasting 1 s), listed
    // among the missing assets.
    static SkeletonData* load(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    // The stand-in of lenient mode, autoreleased.
    static SkeletonData* standIn(const std::string& skeletonFile, const std::string& atlasFile, float scale);

    // Reads manifest text at a scale; on failure says why (with the line) and
    // leaves the data as it was.
    bool parse(const std::string& text, float scale, std::string& error);

    const std::string& skeletonFile() const { return file_; }
    const std::string& atlasFile() const { return atlas_; }
    float scale() const { return scale_; }
    // The declared bounds times the scale.
    const eng::Rect& bounds() const { return bounds_; }
    const std::vector<SlotData>& slots() const { return slots_; }
    const SlotData* slot(const std::string& name) const;
    const std::vector<std::string>& skins() const { return skins_; }
    bool hasSkin(const std::string& name) const;
    // Name to seconds, as declared.
    const std::map<std::string, float>& animations() const { return animations_; }
    // The stand-in has every animation.
    bool hasAnimation(const std::string& name) const;
    // Seconds, 0 for an animation it does not have.
    float duration(const std::string& name) const;
    bool isStandIn() const { return standIn_; }

private:
    std::string file_, atlas_;
    float scale_ = 1;
    eng::Rect bounds_;
    std::vector<SlotData> slots_;
    std::vector<std::string> skins_;
    std::map<std::string, float> animations_;
    bool standIn_ = false;
};

}  // namespace skel
