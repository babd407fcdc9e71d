// The mini-game hall (slot 77): a grid of nine cells, the four games' buttons
// (only the games the server's schedule features are enabled and framed in
// blue) and five announcements, the countdown to the schedule's change and
// the card of the game tapped. Back closes the card first, then the hall
// (showing a full-screen ad when one is due). Nodes: "frame", "game1".."game4",
// "featured1".."featured4", "countdown", "back"; the card is "card".
#pragma once

#include "Classes/Panels/PanelBase.h"

class MiniGameCardPanel;

class MiniGamePanel : public PanelBase {
public:
    static constexpr int kCellCount = 9;
    static constexpr int kGameCount = 4;
    enum ActionState : int { kGrid = -1, kCard = 0 };

    ~MiniGamePanel() override;
    void Init(eng::Node* parent) override;
    // Refreshes every call, the countdown at once.
    void ShowPanel() override;
    void UpdateUi(float dt) override { updateLeftTime(dt); }
    PANEL_HEARS(MiniGamePanel)

    void updateMinigameInfo();
    void updateLeftTime(float dt);
    void changeActionState(int state);
    void updateActionState();

    int GetActionState() const { return actionState_; }
    float GetCountdownAccumulator() const { return accumulator_; }
    MiniGameCardPanel* GetCard() const { return card_; }
    // "[NEXT GAME : ...]" for that many seconds left.
    static std::string CountdownText(int64_t secondsLeft);

private:
    // The answers and the quota list of its card, handed on.
    void handCard(const PacketBase& packet);
    void gameTouched(int type);
    void backTouched();

    MiniGameCardPanel* card_ = nullptr;
    float accumulator_ = 0;
    int actionState_ = kGrid;
    // By game, from the last schedule read; the grid is built before any,
    // every game taking touches.
    bool featured_[kGameCount] = {};
    bool enabled_[kGameCount] = {true, true, true, true};
    std::string countdown_ = CountdownText(0);
};
