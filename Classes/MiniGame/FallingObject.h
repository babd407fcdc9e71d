// One falling thing of the avoid-the-droppings game: an arrow or a fireball
// that the game starts again and again, or a reward icon that falls once on
// its schedule. Its three pictures lie on the game panel (z 120); only the
// current kind's shows. The pictures belong to the scene graph.
#pragma once

#include <array>
#include <string>

#include "platform/engine/Fwd.h"
#include "platform/engine/Types.h"

// Gives target the frame of the picture named icon; a missing picture keeps
// target's frame with a log line. False when nothing changed.
bool TakeIconFrame(eng::Sprite* target, const std::string& icon);

class FallingObject {
public:
    enum Kind : int { KIND_ARROW = 1, KIND_FIREBALL = 2, KIND_REWARD = 3 };
    static constexpr float kStartFallSeconds = 3.5f, kRewardFallSeconds = 3.7f, kStartDelay = 1.0f;
    static constexpr float kFastestAbove = 1.5f, kFallShrink = 0.145f;
    static constexpr float kFallDrop = 1.53f;              // of H
    static constexpr float kStartLow = 1.3f, kStartSpread = 0.2f;  // of H
    static constexpr float kMaxObstacleDelay = 7.0f;

    FallingObject() = default;
    FallingObject(const FallingObject&) = delete;
    FallingObject& operator=(const FallingObject&) = delete;
    // The actions of the pictures end in this object: they are stopped.
    ~FallingObject();

    bool Init(eng::Node* parent);
    void setObjectSpriteStartPos();
    // An arrow or a fireball, evenly, pointing down; a fall above 1.5 s
    // gets 0.145 s shorter.
    void SetObjectSpriteRandom();
    // A reward: waits delay seconds from the start of the falling, then
    // falls in 3.7 s. The scale is not used (the icon keeps its own size).
    void SetObjectSpriteByRewardIconName(const std::string& icon, float scale, float delay);
    void RunFallingAction();
    void StopActions();
    void SetIsAlive(bool alive) { alive_ = alive; }
    void SetObjectSpriteVisible(bool visible);
    void SetFallTime(float seconds) { fallTime_ = seconds; }

    int GetKind() const { return kind_; }
    bool IsAlive() const { return alive_; }
    float GetFallTime() const { return fallTime_; }
    float GetDelay() const { return delay_; }
    // Picture 1 to 3; null for another number or a picture not made.
    eng::Sprite* GetPicture(int kind) const;
    eng::Sprite* GetCurrentPicture() const { return GetPicture(kind_); }

private:
    int kind_ = KIND_ARROW;
    std::array<eng::Sprite*, 3> pictures_{};
    float fallTime_ = kStartFallSeconds;
    float delay_ = kStartDelay;
    bool alive_ = false;
};
