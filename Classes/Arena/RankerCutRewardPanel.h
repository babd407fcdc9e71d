// The ranker-cut ranking rewards (slot 79): one row per reward tier of the
// common ranking-reward table, the first three places with their rank
// icon, the later tiers with their range of ranks or of top percentages,
// each with up to three rewards. Nodes: "window", "list", "close"; rows with
// "rankIcon" or "range", "reward0".."reward2" and "amount0".."amount2".
#pragma once

#include "Classes/Panels/PanelFrames.h"

class RankerCutRewardPanel : public SelfClosingPopup {
public:
    static constexpr int kRewards = 3;

    RankerCutRewardPanel() : SelfClosingPopup(true) {}

protected:
    bool Build() override;

private:
    RowPool rows_;
};
