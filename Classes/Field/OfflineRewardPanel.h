// The scarecrow's offline reward: what the last collection brought (gold,
// experience, the time it covered), what the scarecrow yields at its level
// and the next (gold, experience, maximum time), and the upgrade: one level
// for gold, or at the last level the next scarecrow for rubies once the
// player's level allows, each through the action confirmation. Every number
// comes from the server's answers, the player and the scarecrow table.
// Its nodes: "title", "maxTime", "coveredTime", "gold", "exp",
// "goldNow"/"goldNext", "expNow"/"expNext", "timeNow"/"timeNext",
// "goldCost", "rubyCost", "cost", "levelLimit", "upgrade", "close".
#pragma once

#include "Classes/Panels/PanelBase.h"

class OfflineRewardPanel : public PanelBase {
public:
    // The last level within one scarecrow.
    static constexpr int kLastLevel = 20;

    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowAsModal(); }
    void UpdateUi(float) override;
    // 213 keeps the collection and shows; 214 shows; 216 refreshes.
    PANEL_HEARS(OfflineRewardPanel)

    int64_t GoldCost() const { return goldCost_; }
    int64_t RubyCost() const { return rubyCost_; }
    int64_t CollectedGold() const { return collectedGold_; }

private:
    void upgradeTouched();

    // What the labels show and which of the upgrade's parts stand.
    struct View {
        std::string title, maxTime, coveredTime, paying, gold, exp;
        std::string now[3], next[3];  // gold, exp, time
        std::string cost, levelLimit;
        bool nextShown = true, goldCost = true, rubyCost = true, costShown = true, limitShown = true;
        bool upgradeOn = true;
    };
    View view_;

    int64_t collectedGold_ = 0;
    int32_t collectedExp_ = 0;
    int16_t coveredTime_ = 0;
    int64_t goldCost_ = 0;
    int64_t rubyCost_ = 0;
};
