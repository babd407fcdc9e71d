// The dice board game (slot 75): each throw asks the server for a value
// (425), the dice shows it and the doll walks that many of the 35 tiles,
// never past tile 34. A trap tile (GID 3) it stops on cracks and ends the
// game 2 s later; tile 34 ends it at once; the stop button ends it on any
// tile. The finish answer (423) shows the congratulation or the game-over
// dialog, or closes the board. The best is the tile number a game ended on.
// Nodes: "mask", "background", "throw", "stop", "goForward", "throwText",
// "rewardText", "rewardIcon", "rewardCount".
#pragma once

#include <cstdint>
#include <string>

#include "Classes/MiniGame/DiceDoll.h"
#include "Classes/MiniGame/MiniGameMapPanel.h"
#include "platform/engine/Fwd.h"

class DiceCheckPanel;
class DiceCongratulationPanel;
class DiceGameOverPanel;

class DiceGameMapPanel : public MiniGameMapPanel {
public:
    static constexpr float kFallFinishDelay = 2.0f;

    DiceGameMapPanel() : MiniGameMapPanel(2) {}
    ~DiceGameMapPanel() override;

    void Init(eng::Node* parent) override;
    // Nothing while shown; else a new game from tile 0.
    void ShowPanel() override;
    void HidePanel(bool fromManager) override;
    PANEL_HEARS(DiceGameMapPanel)
    int32_t CurrentScore() const override { return current_ + 1; }

    void initTileMap();
    void initReward();
    void initDoll();
    void moveDoll();
    void setButtonEnable();
    void fallenTile();
    void gameOver();
    void resetGame();
    void printMyReward();
    void saveBestScore() { checkBestScore(); }
    // The throw button's press: the dice request.
    void throwDice();
    // The stop button's press: the stop dialog.
    void askStop();

    int GetCurrentIndex() const { return current_; }
    int GetStepCount() const { return steps_; }
    const DiceTiles& GetTiles() const { return tiles_; }
    Doll* GetDoll() const { return doll_; }
    Dice* GetDice() const { return dice_; }
    eng::TileMap* GetTileMap() const { return map_; }
    DiceGameOverPanel* GetGameOverDialog() const { return overDialog_; }
    DiceCheckPanel* GetCheckDialog() const { return checkDialog_; }
    DiceCongratulationPanel* GetCongratulationDialog() const { return winDialog_; }
    // The tile's standing point on the background.
    eng::Vec2 StandingPoint(int tile) const;

private:
    void thrown(const PacketBase& packet);
    void finished(const PacketBase& packet);
    void dollIdle(const PacketBase& packet);
    void closeGame();
    eng::Sprite* tileSprite(int tile) const;

    eng::Node* background_ = nullptr;
    eng::TileMap* map_ = nullptr;
    DiceTiles tiles_{};
    Doll* doll_ = nullptr;
    Dice* dice_ = nullptr;
    int8_t steps_ = 0;
    int8_t current_ = 0;
    // What the side of the board shows: the throw prompt, the reward's
    // caption once thrown, and the reward itself once the doll stands.
    enum class Side : uint8_t { Throw, Thrown, Rewarded };
    Side side_ = Side::Throw;
    std::string rewardCount_ = "X 0";
    // Whether the throw and stop buttons take touches; both while walking not.
    bool throwOn_ = true, stopOn_ = true;
    DiceGameOverPanel* overDialog_ = nullptr;
    DiceCheckPanel* checkDialog_ = nullptr;
    DiceCongratulationPanel* winDialog_ = nullptr;
};
