// The ranker-cut score rewards (slot 80): one horizontal gauge cut into
// steps, each ending at a score with its reward, filled up to the player's
// ranker-cut score (the kills of each difficulty times its kill score).
// Nodes: "window", "gauge" (the scroll view), "close"; each step's bar
// "step0", "step1"... with "fill", "marker", "icon", "amount", "score".
#pragma once

#include <cstdint>
#include <vector>

#include "Classes/Panels/PanelFrames.h"
#include "platform/engine/Fwd.h"

struct RankerCutStepSegment {
    eng::Node* bar = nullptr;
    eng::Node* fill = nullptr;
    eng::Sprite* marker = nullptr;
    eng::Sprite* icon = nullptr;
    eng::Label* amount = nullptr;
    eng::Label* threshold = nullptr;
    int32_t score = 0;
    float fullFillWidth = 0;
    float fillHeight = 0;
};

class RankerCutStepRewardPanel : public SelfClosingPopup {
public:
    // A step this many points wide or more is drawn at the widest.
    static constexpr float kPointsWidth = 8;
    static constexpr float kMaxBarWidth = 500;
    static constexpr float kBarHeight = 50;
    static constexpr float kFillInset = 8.8f;

    RankerCutStepRewardPanel() : SelfClosingPopup(true) {}
    void UpdateUi(float) override { updateProgressState(); }
    void updateProgressState();

    // The player's ranker-cut score.
    static int64_t PlayerScore();
    // The width a step's fill takes at score, from the step before it at
    // previous to its own threshold.
    static float FillWidth(int64_t score, int64_t previous, int64_t threshold, float fullWidth);

    const std::vector<RankerCutStepSegment>& Segments() const { return segments_; }

protected:
    bool Build() override;

private:
    std::vector<RankerCutStepSegment> segments_;
};
