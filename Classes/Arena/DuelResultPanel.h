// The end of a duel (slot 44): the victory animation or the defeat picture,
// the point change and the rewards, "again" (the next search, through the
// lobby with a repeat pending) and "back" (to the arena). Built hidden by the
// duel HUD, filled by FinishTrainingNotify and shown 1.2 s later; with the
// automatic entrance on and repeating allowed it repeats at once. A refused
// duel start (StartDuelFail) repeats without showing anything.
#pragma once

#include "Classes/Panels/PanelBase.h"

class DuelResultPanel : public PanelBase {
public:
    static constexpr float kShowDelay = 1.2f;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    PANEL_HEARS(DuelResultPanel);

    // To the lobby with a repeat pending; closes (and frees) the panel.
    void repeatDuel();

    // "%dpt" in red below 0, "+%dpt" in gold otherwise.
    static std::string PointsText(int16_t change);
    static eng::Color3B PointsColor(int16_t change);
    // The two gold parts summed, saturating at the 64-bit range.
    static int64_t GoldSum(int64_t first, int64_t second);

private:
    void onFinished(const PacketBase& p);
    // A refused duel start repeats without showing anything.
    void onStartRefused(const PacketBase&) { repeatDuel(); }
    void goBack();
    int32_t repeatBlock_ = 0;
    // What the result shows: -1 before one came (both looks stand), 0 a
    // defeat, 1 a victory; the rewards' texts.
    int8_t won_ = -1;
    std::string points_, gold_, exp_, scrolls_;
};
