// The enchant tab for weapons and armor: the chosen piece's icon, step and
// name, its option lines and the ruby price of one change; the enchant
// button (open from the step of the first option) asks for the change
// through the action confirmation of kind 1, and the answer (275) shows the
// new options, also while the panel is hidden. The guide button opens the
// guide page of the piece's kind.
// Nodes: "base", "left", "window", "header", "title", "guide", "name",
// "select", "optionHeading", "costRow", "costCaption", "ruby", "cost",
// "enchant".
#pragma once

#include <cstdint>

#include "Classes/Character/CharacterFrames.h"
#include "Classes/Panels/EquipmentIcon.h"
#include "Classes/Panels/EquipmentOption.h"
#include "Classes/Panels/PanelBase.h"

class EquipmentEnchantPanel : public PanelBase {
public:
    // Before Init: the character screen's frames.
    void SetFrame(const CharacterFrames& frame) { frame_ = frame; }
    void Init(eng::Node* parent) override;
    // Refreshes on every call and shows the panel without swallowing touches.
    void ShowPanel() override;
    void UpdateUi(float) override;
    void ProcessPacket(const PacketBase* packet) override;
    // A piece the player does not hold shows the select hint.
    void Show(long long instanceId);

    int64_t InstanceId() const { return instanceId_; }
    int ShownType() const { return shownType_; }
    const EquipmentIcon& Icon() const { return icon_; }
    const EquipmentOption& Option() const { return option_; }

private:
    void enchantTapped();
    void guideTapped();

    CharacterFrames frame_;
    int64_t instanceId_ = 0;
    int shownType_ = 0;
    EquipmentIcon icon_;
    EquipmentOption option_;
};
