// The figures of the dice board game: the dice showing a throw, and the doll
// walking the board tile by tile, 0.4 s a tile after a 0.8 s wait, turning
// at the row ends (6, 13, 20, 27, 34) and telling the board by client events
// when it rests (10032), falls into a trap (10033) or reaches tile 34 (10034).
#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/Fwd.h"
#include "platform/engine/Types.h"
namespace skel {
class SkeletonNode;
}

// One board tile: where the doll stands on it (tile map coordinates), its
// GID (3 a trap) and its coordinate in the layer.
struct TileInfo {
    float x = 0, y = 0;
    int32_t gid = 0;
    int32_t column = 0, row = 0;
};

constexpr int kDiceTileCount = 35;
constexpr int kDiceLastTile = kDiceTileCount - 1;
constexpr int32_t kDiceTrapGid = 3;
using DiceTiles = std::array<TileInfo, kDiceTileCount>;

class Dice {
public:
    Dice() = default;
    Dice(const Dice&) = delete;
    Dice& operator=(const Dice&) = delete;
    ~Dice();

    bool Init(eng::Node* parent);
    // The animation named by the value, once.
    void SetAnimation(int value);
    void ResetDice() { SetAnimation(1); }
    void UpdateUi(float) {}

    eng::Node* GetContainer() const { return container_; }
    skel::SkeletonNode* GetSkeleton() const { return skeleton_; }

private:
    eng::Node* container_ = nullptr;  // retained
    skel::SkeletonNode* skeleton_ = nullptr;
};

class Doll {
public:
    static constexpr float kStartWait = 0.8f, kTileSeconds = 0.4f, kTurnSeconds = 0.01f, kFallWait = 0.6f;
    static constexpr int kRowLength = 7;

    Doll() = default;
    Doll(const Doll&) = delete;
    Doll& operator=(const Doll&) = delete;
    ~Doll();

    bool Init(eng::Node* parent);
    void SetPosition(const eng::Vec2& point);
    void ResetDoll();
    // Walks from tile from to tile to; indices outside the board are pulled
    // onto it with a log line, and a walk backwards stands still.
    void SetMoveAnimation(int from, int to, const DiceTiles& tiles);
    void setWalkAnimation();
    void setIdleAnimation();
    void setSmileAnimation();
    void setDeadAnimation();
    void setIsDeadTrue() { dead_ = 1; }
    void sendActionPacketDollDead();
    void sendActionPacketDollWin();
    void SetIdle(bool idle) { idle_ = idle ? 1 : 0; }
    void UpdateUi(float) {}

    eng::Node* GetContainer() const { return container_; }
    skel::SkeletonNode* GetSkeleton() const { return skeleton_; }
    uint8_t IsIdle() const { return idle_; }
    uint8_t IsTrap() const { return trap_; }
    uint8_t IsDead() const { return dead_; }
    uint8_t IsWin() const { return win_; }

private:
    void play(const char* animation, bool loop);
    void post(uint16_t type, uint8_t flag);

    eng::Node* container_ = nullptr;  // retained
    skel::SkeletonNode* skeleton_ = nullptr;
    uint8_t idle_ = 1, trap_ = 0, dead_ = 0, win_ = 0;
};
