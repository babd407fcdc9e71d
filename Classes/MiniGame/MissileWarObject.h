// One pooled flying object of missile war: a meteor aimed at the ship's
// place at launch, or a jewel crossing the playfield. The container lies
// under the playfield at z 130 with one sprite per type; only the current
// type's sprite shows. Meteors collide with half their sprite's box.
#pragma once

#include <array>

#include "platform/engine/Fwd.h"
#include "platform/engine/Types.h"

// The container a missile war figure keeps its pictures on: anchored at its
// origin, at `at` on parent at z 130, cascading its opacity, retained for the
// figure (which releases it); null when it cannot be made.
eng::Node* MakeMissileWarContainer(eng::Node* parent, const eng::Vec2& at);

class MissileWarObject {
public:
    enum ObjectType : int {
        OBJECT_TYPE_NONE = -1,
        OBJECT_TYPE_METEOR_A = 0,
        OBJECT_TYPE_METEOR_B = 1,
        OBJECT_TYPE_JEWELRY_A = 2,
        OBJECT_TYPE_JEWELRY_B = 3,
        OBJECT_TYPE_JEWELRY_C = 4,
    };
    static constexpr int kTypeCount = 5;
    static bool IsJewel(int type) { return type >= OBJECT_TYPE_JEWELRY_A && type <= OBJECT_TYPE_JEWELRY_C; }
    // Flight seconds by type.
    static float FlightSeconds(int type);

    MissileWarObject() = default;
    ~MissileWarObject();
    MissileWarObject(const MissileWarObject&) = delete;
    MissileWarObject& operator=(const MissileWarObject&) = delete;

    bool Init(eng::Node* parent);
    // Every sprite stopped and hidden, then the type's shown; the collision
    // size from its box as it stands (rotated or not).
    void SetObjectType(int type);
    // Launches towards target (meteors A, B and jewel C) or straight across
    // (jewels A and B).
    void RunObstacleAction(const eng::Vec2& target);
    eng::Rect GetObjectCollisionBox() const;
    // Collected or hit: no longer alive, stopped, its sprite hidden.
    void StopObjectMoveAction();
    // Stopped and faded out over 1.5 s.
    void GameOverStopActions();
    void SetIsAlive(bool alive) { alive_ = alive; }

    bool IsAlive() const { return alive_; }
    int GetObjectType() const { return type_; }
    float GetFlightDuration() const { return duration_; }
    eng::Size GetCollisionSize() const { return collision_; }
    eng::Node* GetContainer() const { return container_; }
    eng::Sprite* GetSprite(int type) const;

private:
    eng::Size spriteBox() const;

    int type_ = OBJECT_TYPE_NONE;
    eng::Node* container_ = nullptr;
    std::array<eng::Sprite*, kTypeCount> sprites_{};
    float duration_ = 0;
    bool alive_ = false;
    eng::Size collision_;
};
