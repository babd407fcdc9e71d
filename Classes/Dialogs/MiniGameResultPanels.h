// The dialogs that end a mini-game, children of the game's map panel, built
// with it and gone with it, each in its own buttons' mode (the stop
// confirmation two, the others one). The ranked result shows the score, opens the
// ranking reward list and leads out of the game; the dice board's trap and
// reward notices close the board and then say why; the stop confirmation
// reports the game finished and leaves the board to the answer. Node: the
// ranked result's "rewardInfo".
#pragma once

#include "Classes/Dialogs/ConfirmPanel.h"

class RankMiniGameOverPanel : public ConfirmPanel {
public:
    RankMiniGameOverPanel() { oneButton_ = 1; }
    // MinigameType: 1 the flappy game, 4 missile war.
    void SetData(int8_t minigameType) { minigameType_ = minigameType; }
    virtual void UpdateScore(int score);

protected:
    DialogRow Frame() override;
    void initSubUi() override;

private:
    int score_ = 0;
    int8_t minigameType_ = 0;
};

// The dice board's two notices, alike but for their texts and boxes: the
// confirm button closes the board, then the message says why.
class DiceNoticePanel : public ConfirmPanel {
public:
    DiceNoticePanel() { oneButton_ = 1; }

protected:
    // said: the alias the message shows once the board is closed.
    void buildNotice(const char* said);
};

class DiceGameOverPanel : public DiceNoticePanel {
protected:
    DialogRow Frame() override;
    void initSubUi() override;
};

class DiceCongratulationPanel : public DiceNoticePanel {
protected:
    DialogRow Frame() override;
    void initSubUi() override;
};

class DiceCheckPanel : public ConfirmPanel {
protected:
    DialogRow Frame() override;
    void initSubUi() override;
};
