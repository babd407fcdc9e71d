// The equipment guide's pop-up of one listed piece at step 0: its icon, name,
// ability table and options, the ruby reward of its grade, and one action:
// claim the reward of a collected piece, wear or take off the look of a
// weapon or shield whose reward was taken, or the statement that the look
// cannot be worn. It sends the reward and look requests itself and redraws
// its action from the player's guide model when their answers come.
#pragma once

#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Panels/EquipmentSheet.h"
#include "Classes/Panels/PanelBase.h"

class EquipmentGuideDetailPanel : public PanelBase {
public:
    EquipmentGuideDetailPanel();
    ~EquipmentGuideDetailPanel() override;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float) override;
    PANEL_HEARS(EquipmentGuideDetailPanel)
    // entry: the player's guide entry of the piece, all zero when not collected.
    void Show(int8_t equipmentType, int16_t dataId, const EquipmentGuideProperty& entry);
    void updateEquipmentGuide();

    const EquipmentProperty& ShownPiece() const { return shown_; }
    const EquipmentGuideProperty& Entry() const { return entry_; }
    // The ruby reward of a grade (1 to 4); 0, logged, for another.
    static int64_t RewardOf(int32_t grade);

private:
    // What it hears.
    void onEntryChanged(const PacketBase& packet);
    void sendReward();
    void sendLook();

    eng::Node* window_ = nullptr;
    // What the window's rows show, applied by their bindings; the reward
    // button takes touches for a collected piece.
    struct View {
        std::string title, reward, lookLabel;
        bool rewardEnabled = true, rewardOpen = true, look = true, unavailable = true;
    };
    EquipmentProperty shown_;
    EquipmentGuideProperty entry_;
    View view_;
    EquipmentSheet sheet_;
};
