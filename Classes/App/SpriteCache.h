// Loads the game's sprite sheets on demand, once each, registers the frame
// animations that live on them, and makes sprites and animated sprites by
// frame name or by SpriteType.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "Classes/App/SpriteInfoData.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Types.h"

class GameData;
class SpriteCache {
public:
    SpriteCache();
    // Empties the engine's sprite-frame and animation caches.
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // Takes the engine's caches and the sheet and animation tables; always true.
    // The cache initialized last is the running game's until it goes.
    bool Initialize(GameData* data);
    // The running game's cache, for views and figures below the game manager;
    // null before the launch and after the game goes.
    static SpriteCache* Running() { return running_; }

    // Loads the sheet and registers its animations, the first time only.
    void InitCache(TextureSet sheet);
    // Keeps the sheet: other screens may still draw from it. A sheet goes
    // with the cache, when the game restarts.
    void ClearCache(TextureSet sheet);
    bool IsLoaded(TextureSet sheet) const;
    // The same on the running game's cache for each sheet of the list; no
    // cache, nothing to do.
    // A braced list of sheets takes the default type.
    template <class Sheets = std::initializer_list<TextureSet>>
    static void InitRunning(const Sheets& sheets) { eachRunning(&SpriteCache::InitCache, sheets); }
    template <class Sheets = std::initializer_list<TextureSet>>
    static void ClearRunning(const Sheets& sheets) { eachRunning(&SpriteCache::ClearCache, sheets); }

    // A new sprite of the cached frame of that name; when no loaded sheet has
    // it, of the image file of that name; null when that fails too.
    eng::Sprite* GetSprite(const std::string& frameName);
    eng::Sprite* GetSprite(const std::string& frameName, const eng::Vec2& position);
    // The same with the record's prefix as the name.
    eng::Sprite* GetSprite(SpriteType type);
    eng::Sprite* GetSprite(SpriteType type, const eng::Vec2& position);

    // A new sprite on the first frame of the registered animation, running it
    // `repeat` times (0: for ever). Null, with an ERROR line, when the
    // animation is not registered: its sheet was not loaded.
    eng::Sprite* GetAnimate(const std::string& animationName, int32_t repeat);
    eng::Sprite* GetAnimate(SpriteType type, int32_t repeat);

    // Registers the animation of frames "<prefix>0.png" ... under the prefix.
    void initAnimate(const std::string& prefix, int32_t frameCount, float delay);

    // Adds the animation of `type` to the parent and removes it after
    // `duration` seconds, looping meanwhile; with no duration it plays
    // `repeat` times and goes. Returns the seconds it stays.
    float PlayAnimation(eng::Node* parent, int32_t tag, int32_t zOrder, SpriteType type, const eng::Vec2& position,
                        const eng::Vec2& anchor, bool flipX, float duration, int32_t repeat, bool fitToParent,
                        float scale, int32_t opacity);
    // Frame count times frame delay: one run.
    float GetAnimationPlayTime(SpriteType type) const;

    static void removeNode(eng::Node* node);

private:
    const SpriteInfoData* info(SpriteType type) const;
    template <class Sheets>
    static void eachRunning(void (SpriteCache::*step)(TextureSet), const Sheets& sheets) {
        if (running_)
            for (TextureSet sheet : sheets) (running_->*step)(sheet);
    }

    std::vector<std::string> textures_;
    std::vector<SpriteInfoData> spriteInfo_;
    eng::SpriteFrameCache* frameCache_ = nullptr;
    eng::AnimationCache* animationCache_ = nullptr;
    uint8_t loaded_[TEXTURE_SET_COUNT] = {};
    static SpriteCache* running_;
};
