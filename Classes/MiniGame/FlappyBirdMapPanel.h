// The flappy game (slot 74): the dragon hops on every tap while three pairs
// of columns sweep from the right; each pair passed scores a point, and a
// column, the bottom or the top ends the game. The background scrolls from
// the reset on; the columns start 1.3 s apart once the intro is over.
// Nodes: "background", "ready", "plate", "score", "tap".
#pragma once

#include <cstdint>
#include <vector>

#include "Classes/MiniGame/MiniGameMapPanel.h"

class HurdleColumn;
class PlayerCharacter;

class FlappyBirdMapPanel : public MiniGameMapPanel {
public:
    static constexpr int kColumnCount = 3;
    static constexpr float kScrollDistance = 1282, kScrollSeconds = 40;
    static constexpr float kColumnEntry = 1.2f;  // of W
    static constexpr float kColumnStep = 1.3f;
    static constexpr float kTestWindow = 160, kPassLine = 100;
    static constexpr float kSpeedUp = 3.7f;

    FlappyBirdMapPanel() : MiniGameMapPanel(1) {}
    ~FlappyBirdMapPanel() override;

    void Init(eng::Node* parent) override;
    // Nothing while shown; else the game's music and a new game.
    void ShowPanel() override;
    // The per-frame test; on a hit everything stops and the finish leaves 2 s later.
    void UpdateUi(float dt) override;
    int32_t CurrentScore() const override { return score_; }

    void resetGame();
    void playAllActions();
    // True when the game must end; scores the columns passed.
    bool collisionPlayerNColumns();
    void hurdlesSpeedUp();
    void columnRunAction(int index);
    void setIsGameOver(bool over) { gameOver_ = over; }

    bool IsGameOver() const { return gameOver_; }
    bool IsPlaying() const { return playing_; }
    const std::vector<HurdleColumn*>& GetColumns() const { return columns_; }
    PlayerCharacter* GetDragon() const { return dragon_; }

private:
    void tapped();
    void endGame();

    eng::Node* strip_ = nullptr;
    eng::Label* ready_ = nullptr;
    std::vector<HurdleColumn*> columns_;
    PlayerCharacter* dragon_ = nullptr;
    bool gameOver_ = true;
    bool playing_ = false;
    int16_t score_ = 0;
};
