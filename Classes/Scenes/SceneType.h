// The scene numbers of the game controller; scenes ask for the next one by
// number and the controller carries it out at the next frame.
#pragma once

#include <cstdint>

enum class SceneType : int32_t {
    None = -1,  // before the first scene; no change pending
    Logo = 0,
    Title = 1,
    Lobby = 2,
    Prologue = 3,
    CharacterMaking = 4,
    World = 5,
};

constexpr int32_t kSceneTypeCount = 6;

constexpr bool IsValidSceneType(SceneType type) {
    return int32_t(type) >= 0 && int32_t(type) < kSceneTypeCount;
}
