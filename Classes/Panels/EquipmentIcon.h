// One equipment piece as a square icon: the frame, the piece's picture, its
// enhancement step in the lower right, the one- or two-hand mark of a weapon
// in the upper right and the break-limit badge with its transcend level in
// the upper left. A plain object a panel holds by value: Init builds its
// nodes under one of the panel's nodes (they die with it), UpdateProp
// redraws it whole from the piece.
#pragma once

#include <string>

#include "Classes/Net/Messages/SharedRecords.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Types.h"

class EquipmentIcon {
public:
    EquipmentIcon();

    // The frame at `position` in the parent's space, scaled by `scale`.
    void Init(eng::Node* parent, const std::string& framePicture, const eng::Vec2& position, float scale);
    void UpdateProp(const EquipmentProperty& prop);
    void update();
    // Keeps the piece for the next update; the icon shows no lock mark.
    void UpdateLockState(const EquipmentProperty& prop);
    void SetVisible(bool visible);

    const EquipmentProperty& Shown() const { return prop_; }
    eng::Sprite* Frame() const { return frame_; }
    eng::Sprite* Picture() const { return picture_; }
    eng::Label* StepLabel() const { return stepLabel_; }
    eng::Sprite* OneHandMark() const { return oneHand_; }
    eng::Sprite* TwoHandMark() const { return twoHand_; }
    eng::Sprite* Badge() const { return badge_; }
    eng::Label* BadgeNumber() const { return badgeNumber_; }
    float Scale() const { return scale_; }

private:
    EquipmentProperty prop_;
    eng::Sprite* frame_ = nullptr;
    eng::Sprite* picture_ = nullptr;
    eng::Label* stepLabel_ = nullptr;
    eng::Sprite* oneHand_ = nullptr;
    eng::Sprite* twoHand_ = nullptr;
    eng::Sprite* badge_ = nullptr;
    eng::Label* badgeNumber_ = nullptr;
    float scale_ = 0.0f;
};
