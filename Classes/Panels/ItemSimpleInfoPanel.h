// The small box naming a consumable or material item and describing it,
// centred on a point of the screen; the end of any touch closes it.
#pragma once

#include <cstdint>

#include "Classes/Panels/PanelBase.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class ItemSimpleInfoPanel : public PanelBase {
public:
    ItemSimpleInfoPanel() = default;

    void Init(eng::Node* parent) override;
    // The grocery item's texts in the box centred on position (the UI root's
    // coordinates), then shown; an unknown item changes nothing.
    void SetData(int16_t dataId, const eng::Vec2& position);
    void ShowPanel() override;
    void UpdateUi(float dt) override {}

    eng::Sprite* Box() const { return box_; }
    eng::Label* Name() const { return name_; }
    eng::Label* Description() const { return description_; }

private:
    eng::Sprite* box_ = nullptr;
    eng::Label* name_ = nullptr;
    eng::Label* description_ = nullptr;
};
