// The small box ("box") naming a consumable or material item ("name") and
// describing it ("description"), centred on a point of the screen; the end
// of any touch closes it.
#pragma once

#include "Classes/Panels/PanelBase.h"

class ItemSimpleInfoPanel : public PanelBase {
public:
    void Init(eng::Node* parent) override;
    // The grocery item's texts in the box centred on position (the UI root's
    // coordinates), then shown; an unknown item changes nothing.
    void SetData(int16_t dataId, const eng::Vec2& position);
    void ShowPanel() override { ShowAsModal(); }

private:
    std::string name_, description_;
};
