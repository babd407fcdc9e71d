// The short full-screen celebration of one receipt: a mask, a burst in the
// middle, then the reward word, its icon and a line with its name and
// amount; a tap anywhere closes it. The game controller's queue opens one
// receipt at a time.
#pragma once

#include <cstdint>

#include "Classes/Panels/PanelBase.h"

namespace eng {
class Label;
class NineSliceSprite;
class Sprite;
namespace ui {
class Button;
}
}  // namespace eng
namespace skel {
class SkeletonNode;
}

class ItemReceiveEffectPanel : public PanelBase {
public:
    // The pet coin, not celebrated while the pet card draw is open.
    static constexpr int16_t kPetCoinGrocery = 1300;
    // From the burst's start to the reveal.
    static constexpr float kRevealDelay = 0.17f;

    ItemReceiveEffectPanel() = default;

    void Init(eng::Node* parent) override;
    void SetData(int32_t kind, int32_t equipmentType, int16_t dataId, int64_t amount);
    void ShowPanel() override;
    void UpdateUi(float dt) override {}
    void runAnimationAction();
    void appearDesc();

    eng::ui::Button* CloseButton() const { return closeButton_; }
    eng::Label* Title() const { return title_; }
    eng::Sprite* Icon() const { return icon_; }
    eng::Label* Description() const { return description_; }
    skel::SkeletonNode* Effect() const { return effect_; }
    int16_t GroceryDataId() const { return groceryDataId_; }

private:
    eng::ui::Button* closeButton_ = nullptr;
    eng::NineSliceSprite* board_ = nullptr;
    eng::Label* title_ = nullptr;
    eng::Sprite* icon_ = nullptr;
    eng::Label* description_ = nullptr;
    skel::SkeletonNode* effect_ = nullptr;
    int16_t groceryDataId_ = 0;
};
