// The missile war game (slot 102): the ship steered by the joystick over a
// scrolling star field, meteors aimed at it from beyond the edges and jewels
// crossing at fixed intervals. A point a second survived plus the jewels'
// points; a meteor ends the game and the score leaves 2 s later. Objects
// are pooled: 60 made at Init, finished meteors relaunched (one a frame),
// new ones made only when a jewel or a difficulty step needs more.
// Nodes: "playfield", "starsA1", "starsA2", "starsB1", "starsB2", "ready",
// "score", "clock", "time", "popup0".."popup9".
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Classes/MiniGame/MiniGameMapPanel.h"
#include "platform/engine/Types.h"

class MissileWarCharacter;
class MissileWarObject;

namespace pondglass {
class Joystick;
}

class MissileWarMapPanel : public MiniGameMapPanel {
public:
    static constexpr int kPoolSize = 60;
    static constexpr int kStartInPlay = 15;
    static constexpr int kSmallJewelSeconds = 5, kMediumJewelSeconds = 10, kLargeJewelSeconds = 30;
    static constexpr int kSmallJewelPoints = 10, kMediumJewelPoints = 20, kLargeJewelPoints = 30;
    static constexpr int kPopupCount = 10;
    static constexpr int kStarCount = 25;
    static constexpr int kSteerThreshold = 7;  // degrees
    static constexpr int kTopLevel = 5;

    MissileWarMapPanel() : MiniGameMapPanel(4) {}
    ~MissileWarMapPanel() override;

    void Init(eng::Node* parent) override;
    // Nothing while shown; else the lobby music stops and the intro runs.
    void ShowPanel() override;
    void UpdateUi(float dt) override;
    int32_t CurrentScore() const override { return score_; }


    void settingStars();
    void repeatLayer(eng::Node* layer, float seconds);
    void runActionReadyStartText();
    void playStartEffectSound();
    void setIsGameStart(bool started) { started_ = started; }
    void settingMissiles();
    void recycleMissileObjectList();
    void settingJem(int type);
    void createNewObjects();
    // More objects take part in the game (a difficulty step), the pool
    // grown to hold them.
    void addObjectsInPlay(int count);
    void collisionWithObject();
    void runGetScoreLabelAction(const eng::Vec2& position, int points);

    // Points of a jewel type; 0 for a meteor.
    static int JewelPoints(int type);

    int GetDifficultyLevel() const { return level_; }
    int GetInPlayCount() const { return inPlay_; }
    int GetElapsedSeconds() const { return elapsed_; }
    int16_t GetLastJoystickAngle() const { return lastAngle_; }
    bool IsGameStarted() const { return started_; }
    bool IsGameOver() const { return gameOver_; }
    const std::vector<MissileWarObject*>& GetObjects() const { return pool_; }
    MissileWarCharacter* GetShip() const { return ship_; }
    pondglass::Joystick* GetJoystick() const { return joystick_; }
    eng::Size GetShipCollisionSize() const { return shipSize_; }
    // Pool objects made since Init.
    int GetObjectsMade() const { return made_; }

private:
    void steer();
    void keepShipOnField();
    void endGame();
    void launch(MissileWarObject* o, int type);
    void secondPassed();
    MissileWarObject* makeObject();
    eng::Vec2 shipPosition() const;

    eng::Node* playfield_ = nullptr;
    std::array<eng::Node*, 4> layers_{};
    eng::Label* ready_ = nullptr;
    std::array<eng::Label*, kPopupCount> popups_{};
    MissileWarCharacter* ship_ = nullptr;
    pondglass::Joystick* joystick_ = nullptr;
    std::vector<MissileWarObject*> pool_;
    eng::Size shipSize_;
    int level_ = 1;
    int16_t lastAngle_ = 0;
    int inPlay_ = kStartInPlay;
    int score_ = 0;
    int elapsed_ = 0;
    float accumulator_ = 0;
    bool started_ = false;
    bool gameOver_ = false;
    int made_ = 0;
};
