// Sprite frames (a named rectangle of a texture) and the cache that loads
// them from sheet lists.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Types.h"

namespace eng {

class Texture;

class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(const std::string& name, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize, const std::string& texture = "");
    // A whole texture as one frame.
    static SpriteFrame* fromTexture(const Texture* t);

    const std::string& name() const { return name_; }
    const Rect& rect() const { return rect_; }
    bool rotated() const { return rotated_; }
    const Vec2& offset() const { return offset_; }
    // The untrimmed size: what a sprite showing the frame measures.
    const Size& originalSize() const { return originalSize_; }
    const std::string& textureName() const { return texture_; }
    bool isSubstitute() const { return substitute_; }

private:
    friend class SpriteFrameCache;
    std::string name_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string texture_;
    bool substitute_ = false;
};

class SpriteFrameCache : public Service {
public:
    static SpriteFrameCache& get() { return Runtime::get().service<SpriteFrameCache>(); }

    // Loads the "frames" dictionary of a sheet list under the asset root.
    // A sheet is read once; later calls return true without reading. A
    // missing or malformed list fails (lenient runs note it); entries that
    // do not parse are logged and skipped.
    bool loadSheet(const std::string& plist);
    bool isSheetLoaded(const std::string& plist) const { return sheets_.count(plist) > 0; }

    // The frame of a name. Strict runs log and give null when it is missing;
    // lenient runs give a 64 x 64 stand-in and note it.
    SpriteFrame* frame(const std::string& name);
    // The frame of a name, or null: no log, no stand-in.
    SpriteFrame* findFrame(const std::string& name) const;

    // Test hook: a frame of that size at the origin of no texture.
    SpriteFrame* addFrame(const std::string& name, const Size& size);
    // Adds a frame under its name; an existing frame of that name is kept.
    void addFrame(SpriteFrame* f);
    size_t frameCount() const { return frames_.size(); }
    // Forgets every frame and sheet, as destroying the engine's cache does;
    // sprites keep the frames they show.
    void clear() {
        frames_.clear();
        substitutes_.clear();
        sheets_.clear();
    }

private:
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, RefPtr<SpriteFrame>> substitutes_;
    std::set<std::string> sheets_;
};

}  // namespace eng
