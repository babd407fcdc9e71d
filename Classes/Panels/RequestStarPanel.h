// The one-time request for a store rating: a framed pop-up with stars, a
// short text and an NPC beside it, and two buttons that both close it (the
// go-review one opens the store page first). The opener stores the asked flag
// before showing it, so whichever button closes it the player is not asked
// again.
#pragma once

#include "Classes/Panels/PanelBase.h"

namespace eng {
class Label;
class NineSliceSprite;
namespace ui {
class Button;
}
}  // namespace eng

class RequestStarPanel : public PanelBase {
public:
    RequestStarPanel() = default;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float dt) override {}

    eng::Label* Description() const { return description_; }
    eng::ui::Button* NextTimeButton() const { return nextTimeButton_; }
    eng::ui::Button* GoReviewButton() const { return goReviewButton_; }

private:
    eng::NineSliceSprite* window_ = nullptr;
    eng::Label* description_ = nullptr;
    eng::ui::Button* nextTimeButton_ = nullptr;
    eng::ui::Button* goReviewButton_ = nullptr;
};
