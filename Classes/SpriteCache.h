// Sprite sheets loaded once and shared.
#pragma once

#include <cstdint>

class GameData;

// Keeps one loaded mark for each sheet number from 0 to 52; marking or clearing a number outside
// that range does nothing, and asking about one gives false.
class SpriteCache {
public:
    bool Initialize(GameData* data) { return true; }
    void InitCache(int sheet) {
        if (sheet >= 0 && sheet < 53) loaded_[sheet] = 1;
    }
    void ClearCache(int sheet) {
        if (sheet >= 0 && sheet < 53) loaded_[sheet] = 0;
    }
    bool IsLoaded(int sheet) const { return sheet >= 0 && sheet < 53 && loaded_[sheet]; }

private:
    uint8_t loaded_[53] = {};
};
