// The transcend tab: raises a unique or legend weapon or armor piece one
// transcend level, paid with a material piece of the same data id and level
// (kind 0) or with 2^level transcend items (kind 1), and gold. It chooses the
// pieces, shows the cost and the level reached and opens the confirmation
// (kinds 9 and 10), whose gauge sends the request; the answer plays the
// transcendence animation and empties both slots.
#pragma once

#include "Classes/Panels/EquipmentAbility.h"
#include "Classes/Panels/EquipmentIcon.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Upgrade/UpgradeOpeners.h"

class TranscendEnhancementPanel : public PanelBase {
public:
    static constexpr int16_t kTranscendItem = 3010;
    static constexpr int kMaxLevel = 4;

    void SetFrame(const CharacterFrames& frame) { frame_ = frame; }
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // The answer (522): the animation, then both slots empty.
    PANEL_HEARS(TranscendEnhancementPanel)
    // Offers a piece: the target, or in kind 0 with a target the material.
    // quiet: shown again by a tab switch, without refusals about the piece.
    void Show(long long instanceId, bool quiet);
    // Between a material piece and transcend items.
    void changeType();

    bool getIsShowSelectMsg() const { return target_ == 0 || (kind_ == 0 && material_ == 0); }
    int64_t Target() const { return target_; }
    int64_t Material() const { return material_; }
    int32_t ItemNeed() const { return itemNeed_; }
    int32_t MaterialKind() const { return kind_; }

private:
    // What it hears.
    void onTranscended(const PacketBase& packet);
    void accept(bool quiet);
    void updatePanel();
    void updateSrcPanel();
    void updateTranscendUpdateInfo();
    void transcendTapped();
    void resetTapped();
    // The target's level from its row; false (logged) for a missing row or another type.
    bool targetLevel(int8_t type, int16_t dataId, int16_t& level) const;

    // What the window's labels show, applied by their rows.
    struct View {
        std::string mainName = "AAA", materialName = "AAA", itemCount = "100/10", cost, preview;
        bool mainShown = true, materialShown = true, previewShown = true, select = true, maxStep = false;
        bool mainFrame = true, materialFrame = true, itemSlot = false;
        // Whether the transcend button takes touches; unchanged while no target level is read.
        bool transcendOpen = true;
    };

    CharacterFrames frame_;
    View view_;
    int64_t target_ = 0, material_ = 0;
    int32_t itemNeed_ = 0, itemsHeld_ = 0;
    bool atMax_ = false;
    int32_t kind_ = 0;
    EquipmentIcon main_, material_icon_;
    EquipmentAbility ability_;
};
