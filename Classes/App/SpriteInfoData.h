// The sprite sheets (TextureSet) and the frame animations that live on them
// (SpriteType), as GameData hands them to the sprite cache.
#pragma once

#include <cstdint>
#include <string>

// Number 0 to 52 of a sprite sheet: its index in GameData::GetTextureData.
using TextureSet = int32_t;
constexpr int32_t TEXTURE_SET_COUNT = 53;
// The sheets that carry frame animations.
constexpr TextureSet TEXTURE_SET_BG_LOBBY_3 = 30;
constexpr TextureSet TEXTURE_SET_BG_LOBBY_LOW_QUALITY = 31;
constexpr TextureSet TEXTURE_SET_EFFECT = 35;

// Index of a record in GameData::GetSpriteInfoData.
enum SpriteType : int32_t {
    SPRITE_TYPE_EXPLOSION = 0,
    SPRITE_TYPE_FOUNTAIN = 1,
    SPRITE_TYPE_FOUNTAIN_LOW = 2,
    SPRITE_TYPE_FEATHER_ARROW = 3,
    SPRITE_TYPE_FEATHER_EFFECT = 4,
    SPRITE_TYPE_RED_EFFECT = 5,
    SPRITE_TYPE_BILLBOARD = 6,
    SPRITE_TYPE_COUNT = 7,
};

struct SpriteInfoData {
    std::string prefix;  // frame i of the animation is named "%s%d.png" with prefix and i
    TextureSet sheet;    // loading this sheet registers the animation
    int32_t animated;  // non-zero: registered when its sheet is loaded
    int32_t frameCount;
    float delay;  // seconds per frame
};
