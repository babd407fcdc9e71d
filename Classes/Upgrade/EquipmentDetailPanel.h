// The detail pop-up of one of the player's pieces on the character screen's
// equipment tab, over the left frame beside the inventory: its icon, step and
// name, type and category, the range and speed of a weapon or the speed
// penalty of a shield, the ability table against the piece worn in the same
// slot and the option list; and the actions on that piece alone: the lock
// box, putting it on or taking it off under the hand rules (a two-handed
// weapon and a shield do not go together; an occupied slot is freed first,
// the equip going on with each answer), the transform pop-up and the
// disassembly dialog, each behind its refusals.
#pragma once

#include "Classes/Character/CharacterFrames.h"
#include "Classes/Dialogs/EquipmentDialogs.h"
#include "Classes/Dialogs/OwnedDialog.h"
#include "Classes/Panels/EquipmentAbility.h"
#include "Classes/Panels/EquipmentIcon.h"
#include "Classes/Panels/EquipmentOption.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Upgrade/HostedPanelFrame.h"

class Equipment;
class TransformEquipmentPanel;
class EquipmentDetailPanel : public PanelBase {
public:
    // The action buttons by tag.
    enum ActionTag : int { TAG_DISASSEMBLE = 0, TAG_TRANSFORM = 1, TAG_EQUIP = 2 };
    static constexpr int kLabelTag = 10, kOverlayTag = 11;

    EquipmentDetailPanel();
    ~EquipmentDetailPanel() override;

    // Before Init: the character screen's frames.
    void SetFrame(const CharacterFrames& frame) { frame_ = frame; }
    void Init(eng::Node* parent) override;
    // Refreshes on every call, reports the look at the piece to the random
    // quests and shows the pop-up without swallowing touches.
    void ShowPanel() override;
    void UpdateUi(float) override;
    // 40 and 447 (an equip going on), 227, 293 and 396.
    PANEL_HEARS(EquipmentDetailPanel)
    // A piece the player does not hold is logged and not shown.
    void Show(long long instanceId);

    void actionEquip();
    void actionTransform();
    void actionDisassemble();
    void updateLockState();

    int64_t InstanceId() const { return instanceId_; }
    int64_t PendingEquipId() const { return pendingEquipId_; }
    bool IsTransformable() const { return transformable_; }
    TransformEquipmentPanel* TransformPanel() const { return transform_.Peek(); }
    DecomposeEquipmentPanel* DisassemblyDialog() const { return disassembly_.Peek(); }
    const EquipmentIcon& Icon() const { return icon_; }
    const EquipmentAbility& Ability() const { return ability_; }
    const EquipmentOption& Option() const { return option_; }

private:
    // What it hears.
    void onWornChanged(const PacketBase& packet);
    void onLockChanged(const PacketBase& packet);
    void onDisassembled(const PacketBase& packet);
    void onTransformed(const PacketBase& packet);
    void onAction(int tag);
    void continueEquip();
    // Asks the server to put the piece on (wear) or take it off.
    static void sendEquip(int64_t instanceId, bool wear);
    // True when the hand rules took something off first (the equip stays
    // pending) or refused (nothing pending).
    bool handRulesStop(const Equipment& piece);

    CharacterFrames frame_;
    eng::Node* window_ = nullptr;
    int64_t instanceId_ = 0;
    int64_t pendingEquipId_ = 0;
    // Kept to shrink a long name once it is shown.
    eng::Label* name_ = nullptr;
    // What the piece's labels show from the last refresh.
    bool worn_ = false;
    std::string nameText_, categoryText_, infoText_;
    EquipmentIcon icon_;
    EquipmentAbility ability_;
    EquipmentOption option_;
    eng::ui::Button* actions_[3] = {};
    eng::ui::CheckBox* lock_ = nullptr;
    bool transformable_ = false;
    RootChild<TransformEquipmentPanel> transform_;
    OwnedDialog<DecomposeEquipmentPanel> disassembly_;
};
