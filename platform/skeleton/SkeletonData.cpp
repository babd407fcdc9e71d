#include "platform/skeleton/SkeletonData.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

#include "platform/engine/FileUtilities.h"
#include "platform/engine/Runtime.h"

namespace skel {
namespace {
const float kStandInSeconds = 1.0f;

// The whole word has to be a number: "12px" stops at the p and is refused, as are infinities, NaN
// and sizes above 1e9. The output is untouched on failure.
bool number(const std::string& w, float& out) {
    if (w.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(w.c_str(), &end);
    if (*end != 0 || !std::isfinite(v) || std::fabs(v) > 1e9) return false;
    out = float(v);
    return true;
}
}  // namespace

SkeletonData* SkeletonData::standIn(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    auto* d = new SkeletonData();
    d->file_ = skeletonFile;
    d->atlas_ = atlasFile;
    d->scale_ = scale;
    // Centred on x = 0 and standing on y = 0: at scale 2 this is x -100, y 0, width 200, height
    // 360. Slots and skins stay empty.
    d->bounds_ = eng::Rect(-50 * scale, 0, 100 * scale, 180 * scale);
    d->standIn_ = true;
    d->autorelease();
    return d;
}

SkeletonData* SkeletonData::load(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    eng::Runtime& rt = eng::Runtime::get();
    eng::FileUtilities& files = eng::FileUtilities::get();
    std::string why;
    SkeletonData* d = nullptr;
    // Checked before any file is looked up, since a NaN or infinite scale would spoil the bounds
    // it multiplies.
    if (!std::isfinite(scale)) {
        why = "scale is not a number";
    } else {
        std::string path = files.fullPath(skeletonFile);
        if (path.empty()) why = "missing";
        else if (files.fullPath(atlasFile).empty()) why = "atlas " + atlasFile + " missing";
        else {
            d = new SkeletonData();
            d->file_ = skeletonFile;
            d->atlas_ = atlasFile;
            if (!d->parse(files.readText(path), scale, why)) {
                // The object has not been autoreleased or handed out yet, so it is deleted
                // directly.
                delete d;
                d = nullptr;
            }
        }
    }
    if (d) {
        d->autorelease();
        return d;
    }
    if (rt.config().assets == eng::AssetPolicy::Strict) {
        eng::log("ERROR SkeletonData: %s: %s", skeletonFile.c_str(), why.c_str());
        rt.noteRefusedAsset("skeleton " + skeletonFile);
        return nullptr;
    }
    rt.noteMissingAsset("skeleton " + skeletonFile);
    return standIn(skeletonFile, atlasFile, std::isfinite(scale) ? scale : 1);
}

// Works line by line and stops at the first bad entry. The entries may come in any order.
bool SkeletonData::parse(const std::string& text, float scale, std::string& error) {
    eng::Rect bounds;
    bool haveBounds = false;
    std::vector<SlotData> slots;
    std::vector<std::string> skins;
    std::map<std::string, float> anims;
    std::set<std::string> slotNames;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The cut is made at the first '#' even inside a word, so no name can hold one: "slot a#b"
        // declares a slot called a.
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream ws(line);
        std::vector<std::string> w;
        // Splitting on white space means names cannot contain blanks; an extra word trips the
        // count checks below.
        for (std::string x; ws >> x;) w.push_back(x);
        if (w.empty()) continue;
        const std::string& kind = w[0];
        if (kind == "bounds") {
            float v[4];
            if (w.size() != 5) return fail("bounds takes x y w h");
            for (int i = 0; i < 4; ++i)
                if (!number(w[size_t(i) + 1], v[i])) return fail("bounds: not a number: " + w[size_t(i) + 1]);
            // A zero width or height is accepted.
            if (v[2] < 0 || v[3] < 0) return fail("bounds: negative size");
            if (haveBounds) return fail("bounds given twice");
            bounds = eng::Rect(v[0], v[1], v[2], v[3]);
            haveBounds = true;
        } else if (kind == "slot") {
            if (w.size() < 2 || w.size() > 3) return fail("slot takes a name and an optional attachment");
            // The set only finds duplicates; the vector keeps the slots in file order.
            if (!slotNames.insert(w[1]).second) return fail("slot " + w[1] + " given twice");
            slots.push_back(SlotData{w[1], w.size() == 3 ? w[2] : ""});
        } else if (kind == "skin") {
            if (w.size() != 2) return fail("skin takes a name");
            for (const auto& s : skins)
                if (s == w[1]) return fail("skin " + w[1] + " given twice");
            skins.push_back(w[1]);
        } else if (kind == "animation") {
            float secs;
            if (w.size() != 3) return fail("animation takes a name and seconds");
            // Zero seconds is allowed, so users of a duration must be ready for it before
            // dividing.
            if (!number(w[2], secs) || secs < 0) return fail("animation " + w[1] + ": bad duration " + w[2]);
            if (!anims.emplace(w[1], secs).second) return fail("animation " + w[1] + " given twice");
        } else {
            // An unknown word fails the whole manifest, so a new kind of entry needs a branch here
            // before any file uses it.
            return fail("unknown entry " + kind);
        }
    }
    // Text that is empty or all comments ends here too. The message has no line number because no
    // single line is to blame.
    if (!haveBounds) {
        error = "no bounds";
        return false;
    }
    // Nothing below can fail, which is what keeps the old data intact on error. Only the bounds
    // are scaled; durations stay in seconds.
    scale_ = scale;
    bounds_ = eng::Rect(bounds.origin.x * scale, bounds.origin.y * scale, bounds.size.width * scale,
                        bounds.size.height * scale);
    slots_ = std::move(slots);
    skins_ = std::move(skins);
    animations_ = std::move(anims);
    standIn_ = false;
    return true;
}

// The pointer leads into slots_, so it must not be kept across another successful parse.
const SlotData* SkeletonData::slot(const std::string& name) const {
    for (const auto& s : slots_)
        if (s.name == name) return &s;
    return nullptr;
}

bool SkeletonData::hasSkin(const std::string& name) const {
    for (const auto& s : skins_)
        if (s == name) return true;
    return false;
}

bool SkeletonData::hasAnimation(const std::string& name) const {
    return standIn_ ? !name.empty() : animations_.count(name) > 0;
}

// Zero is also a valid declared length, so ask hasAnimation to tell an instant animation from an
// absent one.
float SkeletonData::duration(const std::string& name) const {
    if (standIn_) return name.empty() ? 0 : kStandInSeconds;
    auto it = animations_.find(name);
    return it == animations_.end() ? 0 : it->second;
}

}  // namespace skel
