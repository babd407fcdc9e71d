// The ranker-cut lobby, a child panel of the arena: per difficulty the
// targets left of its hundred rankers, the entries left and the start, the
// player's potion deck against the potion slots the rankers carry, and the
// ways to the step rewards, the ranking rewards, the ranking, the help and
// the deck setting. Nodes: "backdrop", "playerName", "targetTitle",
// "quota", "start", "deckSetting", "ranking", "rankingReward",
// "stepReward", "help", "difficulty1".."difficulty3"; the slots
// "playerSlot0".."playerSlot4" and "targetSlot0".."targetSlot4", each with
// "filled", "empty", "icon" and "count".
#pragma once

#include "Classes/Arena/UiFighterBox.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Panels/PanelBase.h"
#include "Server/CommonData/CommonDataEnums.h"

using RankerCutSlotView = PotionSlotView;
// The player window holds a name and a figure; the rankers' neither.
using RankerCutWindow = FighterBox;

class RankerCutTargetPanel : public PanelBase {
public:
    // The targets of a difficulty.
    static constexpr int16_t kTargets = 100;

    void Init(eng::Node* parent) override;
    // Refreshes the player window, the targets and the quota; shown without
    // swallowing, so the arena's own widgets stay touchable.
    void ShowPanel() override;
    // The player window: name, figure and potion deck.
    void UpdateUi(float) override;

    void changeDifficulty(FieldDifficulty difficulty);
    void updateTarget();
    void updateEntranceQuota();
    // window 0 the player's, 1 the rankers'.
    void updatePotionSlot(int window, const PotionSlotProperty& deck);
    int16_t getCurrentTargetNum(FieldDifficulty difficulty) const;
    int16_t getPotionCount(FieldDifficulty difficulty) const;
    // The start button's touch: the run's enter-region request, or the
    // completed-stage message when no target is left.
    void start();

    FieldDifficulty SelectedDifficulty() const { return FieldDifficulty(selected_); }
    const RankerCutWindow& Window(int i) const { return i == 0 ? player_ : target_; }

private:
    std::string quota_ = "a/a";
    std::string playerName_, targetTitle_;
    eng::ui::Button* deckSetting_ = nullptr;
    // Whether the start takes touches: a quota left, or as it was without a quota record.
    bool startOn_ = true;
    RankerCutWindow player_;
    RankerCutWindow target_;
    int8_t selected_ = FIELD_DIFFICULTY_NORMAL;
};
