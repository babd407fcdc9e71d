// The ranker-cut ranking rewards (slot 79): one row per reward tier of the
// common ranking-reward table, the first three places with their rank
// icon, the later tiers with their range of ranks or of top percentages,
// each with up to three rewards. Nodes: "window", "list", "close"; rows with
// "rankIcon" or "range", "reward0".."reward2" and "amount0".."amount2".
#pragma once

#include <array>

#include "Classes/Panels/PanelFrames.h"

class RankerCutRewardPanel : public SelfClosingPopup {
public:
    static constexpr int kRewards = 3;

    RankerCutRewardPanel() : SelfClosingPopup(true) {}

protected:
    bool Build() override;

private:
    // A listed tier's rank icon or range and its rewards' icons, scales
    // and amounts; a row's nodes keep their built looks where it has none.
    struct Tier {
        std::string rankIcon = "ranking_icon1.png";
        std::string range;
        std::array<std::string, kRewards> icons{{"make_stone.png", "make_stone.png", "make_stone.png"}};
        std::array<float, kRewards> scales{};
        std::array<std::string, kRewards> amounts;
    };
    std::vector<Tier> tiers_;
    RowPool rows_;
};
