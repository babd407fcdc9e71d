// The celebration of won enhancement steps over a dimmed screen: the reinforce effect, then the caption, the piece's
// icon and name and the step before and after. One step a tap, before -> before + 1 up to after - 1 -> after (one
// when after is not above before); the tap after the last closes it, posting client event 10024 when asked to.
#pragma once

#include "Classes/Panels/PanelBase.h"

class EnhancementEffectPanel : public PanelBase {
public:
    void Init(eng::Node* parent) override;
    // Plays the first step of the data last set once: showing again would step past its numbers.
    void ShowPanel() override { if (ShowAnew() && fresh_) runAnimationAction(); }
    void SetData(int32_t rewardType, int32_t equipmentType, int16_t dataId, int64_t before, int64_t after,
                 bool postDone);

    int64_t TargetStep() const { return target_; }

private:
    // Plays the next step, its texts coming after the effect's start.
    void runAnimationAction();

    std::string name_ = "reward desc x 100", icon_ = "paladin.png";  // the rows' placeholders until the first step
    int64_t current_ = 0, target_ = 0;  // the after numbers of the step shown and of the last
    bool postDone_ = false;
    bool fresh_ = false;  // data set and not played yet
};
