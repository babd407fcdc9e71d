// The celebration of won enhancement steps over a dimmed screen: the
// reinforce effect, then the caption, the piece's icon and name and the step
// before and after. Steps are shown one per tap, from before -> before + 1 up
// to after - 1 -> after (one step when after is not above before); the tap
// after the last closes it, posting client event 10024 first when asked to.
// The tap button takes touches only while the texts show. The back key does
// nothing to it.
#pragma once

#include <cstdint>
#include <string>

#include "Classes/Panels/PanelBase.h"

class EnhancementEffectPanel : public PanelBase {
public:
    // How long after a step starts its texts appear.
    static constexpr float kDescDelay = 0.17f;

    void Init(eng::Node* parent) override;
    // Plays the first step of the data last set (once) and shows the panel.
    void ShowPanel() override;
    void SetData(int32_t rewardType, int32_t equipmentType, int16_t dataId, int64_t before, int64_t after,
                 bool postDone);

    int64_t CurrentStep() const { return current_; }
    int64_t TargetStep() const { return target_; }

private:
    void runAnimationAction();
    void updateStepNumberText();
    void appearDesc();
    void hideDesc();
    void tapped();

    // What the description shows, applied by its rows: the caption, name and
    // icon go with a new piece, the step numbers only with the next step.
    struct View {
        std::string name = "reward desc x 100", icon = "paladin.png", before = "8", after = "9";
        bool desc = true, steps = true;
    };
    View view_;
    int64_t current_ = 0;
    int64_t target_ = 0;
    bool postDone_ = false;
    bool fresh_ = false;  // data set and not played yet
    eng::Node* effect_ = nullptr;
};
