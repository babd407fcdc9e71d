// The celebration of won enhancement steps over a dimmed screen: the
// reinforce effect, then the caption, the piece's icon and name and the step
// before and after. One step a tap, from before -> before + 1 up to
// after - 1 -> after (one step when after is not above before); the tap
// after the last closes it, posting client event 10024 first when asked to.
#pragma once

#include "Classes/Panels/PanelBase.h"

class EnhancementEffectPanel : public PanelBase {
public:
    void Init(eng::Node* parent) override;
    // Plays the first step of the data last set (once) and shows the panel.
    void ShowPanel() override;
    void SetData(int32_t rewardType, int32_t equipmentType, int16_t dataId, int64_t before, int64_t after,
                 bool postDone);

    int64_t CurrentStep() const { return current_; }
    int64_t TargetStep() const { return target_; }

private:
    // Plays the next step; a later one hides the last step's texts first.
    void runAnimationAction(bool later);
    void tapped();

    // What the rows show; the placeholders until the first step.
    std::string name_ = "reward desc x 100", icon_ = "paladin.png";
    int64_t current_ = 0;
    int64_t target_ = 0;
    bool postDone_ = false;
    bool fresh_ = false;  // data set and not played yet
};
