// The enchant tab for accessories: the chosen accessory's icon, step and
// name and its option lines, and the accessory option scrolls held against
// those one change needs, 2 to the power of the changes the piece has had
// (saturated in 32 bits). The enchant button, open while enough scrolls are
// held, asks for the change through the action confirmation of kind 2; the
// answer (275) shows the new options and the new price, also while the
// panel is hidden. The guide button opens the accessory guide page.
// Nodes: "base", "left", "window", "header", "title", "guide", "name",
// "select", "scrollBox", "scrollIcon", "scrollCaption", "count",
// "optionHeading", "enchant".
#pragma once

#include <cstdint>

#include "Classes/Character/CharacterFrames.h"
#include "Classes/Panels/EquipmentIcon.h"
#include "Classes/Panels/EquipmentOption.h"
#include "Classes/Panels/PanelBase.h"

class AccessoryEnchantPanel : public PanelBase {
public:
    // The accessory option scroll (a consumable).
    static constexpr int16_t kScroll = 2110;

    // Before Init: the character screen's frames.
    void SetFrame(const CharacterFrames& frame) { frame_ = frame; }
    void Init(eng::Node* parent) override;
    // Refreshes on every call and shows the panel without swallowing touches.
    void ShowPanel() override;
    void UpdateUi(float) override;
    void ProcessPacket(const PacketBase* packet) override;
    // A piece the player does not hold shows the select hint.
    void Show(long long instanceId);

    // The scrolls a change costs after that many changes: 1 for none (or a
    // count below 0), doubling with each, INT32_MAX past 2^30.
    static int32_t NeededScrolls(int enchantCount);

    int64_t InstanceId() const { return instanceId_; }
    int32_t Needed() const { return needed_; }
    const EquipmentIcon& Icon() const { return icon_; }
    const EquipmentOption& Option() const { return option_; }

private:
    void enchantTapped();

    CharacterFrames frame_;
    int64_t instanceId_ = 0;
    int32_t needed_ = 0;
    EquipmentIcon icon_;
    EquipmentOption option_;
};
