// The popup that counts three seconds down before the game repeats an action
// by itself, with a turning loading mark and a cancel button: kind 1
// re-enters the region chosen last in the region window, kind 2 posts client
// event 10022 for the duel search that asked for it. Its state is settled
// before it acts, since acting may close (and free) it. The panel manager
// updates it every frame; a hidden popup does not count.
#pragma once

#include "Classes/Panels/PanelBase.h"

class AutoActionPanel : public PanelBase {
public:
    enum AutoActionType : int32_t { NONE = 0, REGION = 1, DUEL = 2 };
    static constexpr int kCountdown = 3;

    void Init(eng::Node* parent) override;
    // Nothing while shown; else the countdown from 3, shown at once.
    void ShowPanel() override;
    // The countdown step of the frame.
    void UpdateUi(float dt) override;
    void SetInfo(int32_t kind);

    int32_t Kind() const { return kind_; }
    int32_t Countdown() const { return countdown_; }
    bool Finished() const { return finished_; }

private:
    // One line in the languages shown as English: the number inside the text.
    static bool oneLine();

    int32_t kind_ = NONE;
    int32_t countdown_ = 0;
    // The count on screen; below 0 before the first.
    int32_t shown_ = -1;
    float elapsed_ = 0;
    bool finished_ = false;
};
