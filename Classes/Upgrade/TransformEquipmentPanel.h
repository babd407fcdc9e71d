// The transform pop-up of one of the player's pieces: the piece, how many
// transforms it has left, the transform material held against the material
// needed and the gold price. Its button checks the gold and that some
// material is held and asks the server at once; the server picks the new
// piece, which the answer (396, handed on by the equipment detail) opens in
// the equipment information before the pop-up closes.
#pragma once

#include "Classes/Panels/EquipmentIcon.h"
#include "Classes/Panels/PanelBase.h"

class TransformEquipmentPanel : public PanelBase {
public:
    // The transform material (a consumable).
    static constexpr int16_t kMaterial = 2060;

    void Init(eng::Node* parent) override;
    // Nothing before Init or while shown; else refreshed, shown, swallowing.
    void ShowPanel() override;
    // The transform answer (396) only.
    PANEL_HEARS(TransformEquipmentPanel)
    // A piece the player does not hold is logged and not shown.
    void Show(long long instanceId);

    int64_t InstanceId() const { return instanceId_; }
    int32_t HeldMaterial() const { return heldMaterial_; }
    const EquipmentIcon& Icon() const { return icon_; }

private:
    // What it hears.
    void onTransformed(const PacketBase& packet);
    void updatePanel();
    void transformTapped();

    int64_t instanceId_ = 0;
    int32_t heldMaterial_ = 0;
    EquipmentIcon icon_;
    // What the labels show, applied by their rows.
    struct View {
        std::string name = "AAA", remaining = "0/0", materialCount;
    };
    View view_;
};
