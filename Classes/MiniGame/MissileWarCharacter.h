// The ship of missile war: three pictures (left, centre, right) on a
// container under the playfield, flying at a constant 250 points a second
// in the direction it was last steered.
#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/Fwd.h"
#include "platform/engine/Types.h"

class MissileWarCharacter {
public:
    enum PlayerCharacterDir : int {
        PLAYER_CHARACTER_DIR_LEFT = 0,
        PLAYER_CHARACTER_DIR_CENTER = 1,
        PLAYER_CHARACTER_DIR_RIGHT = 2,
    };
    static constexpr float kSpeed = 250.0f;
    static constexpr float kCollisionShare = 0.3f;

    MissileWarCharacter() = default;
    virtual ~MissileWarCharacter();
    MissileWarCharacter(const MissileWarCharacter&) = delete;
    MissileWarCharacter& operator=(const MissileWarCharacter&) = delete;

    // The container at the parent's centre, the centre picture shown.
    virtual bool Init(eng::Node* parent);
    // The direction's picture; centre stops, left or right fly at angle
    // (degrees) for ever.
    void UpdateState(PlayerCharacterDir direction, int16_t angle);
    void StopMoveAction();
    void FadeOutCharacter();
    // 0.3 of the centre picture's box.
    eng::Size GetPlayerCharacterCollisionSize() const;

    PlayerCharacterDir GetDirection() const { return direction_; }
    eng::Node* GetContainer() const { return container_; }
    eng::Sprite* GetSprite(PlayerCharacterDir d) const;

private:
    float speed_ = kSpeed;
    eng::Node* container_ = nullptr;
    std::array<eng::Sprite*, 3> sprites_{};
    PlayerCharacterDir direction_ = PLAYER_CHARACTER_DIR_CENTER;
};
