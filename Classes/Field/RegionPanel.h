// The window of one region map the world map opens: on the left the stage
// map (18 stages, every third a boss stage), on the right the detail of the
// selected stage's field (its weapon bonuses, drop information and
// recommended power), the deck button and the entry button that sends the
// enter-region request. Slot 33. Stage n of map m is the region m*100+n.
// The frame is RegionPanel.cpp, the stage map RegionPanelStageMap.cpp and
// the field detail RegionPanelFieldDetail.cpp.
#pragma once

#include <array>

#include "Classes/Field/OfflineHuntingBoxPanel.h"
#include "Classes/Panels/PanelBase.h"

namespace skel {
class SkeletonNode;
}
struct RegionMapData;

class RegionPanel : public PanelBase {
public:
    static constexpr int kStageCount = 18;
    static constexpr int kBossCount = kStageCount / 3;
    static constexpr int kWeaponKinds = 8;
    // The stage scroll view's content height and its scrollable range.
    static constexpr float kStageContentHeight = 2116;
    static constexpr float kStageScrollRange = 1496;

    ~RegionPanel() override;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // Every part of the window for the selected stage; the time is unused.
    void UpdateUi(float) override;
    PANEL_HEARS(RegionPanel)

    // Keeps the map number and shows the panel.
    void SetInfo(int mapNumber);
    int32_t getSelectedRegionId() const { return mapNumber_ * 100 + selectedStage_ + 1; }
    void updateEnterButton();
    void checkIsSendRankingReqPacket();

    // --- the stage map ---
    void initStageMap();
    void updateStageMap();
    void updatePreClearInfo();
    // A touch on stage button index (0 to 17).
    void stageTouched(int index);
    // The previous selection enabled again, index selected, refreshed.
    void selectStage(int index);

    // --- the field detail ---
    void updateFieldDetail();
    void updateRecommendPower();

    int MapNumber() const { return mapNumber_; }
    int SelectedStage() const { return selectedStage_; }
    int UnlockedStageCount() const { return unlockedCount_; }
    bool IsStageOpen(int index) const {
        return index >= 0 && index < kStageCount && unlocked_[size_t(index)] != 0;
    }
    // The offline hunting choice and the boss clear reward under the detail.
    const OfflineHuntingBox& OfflineBox() const { return offlineBox_; }

private:
    // The region map row of the selected stage; null (logged) when none.
    const RegionMapData* selectedRegionRow() const;
    void buildFrame();
    void buildFieldDetail();
    void enter();
    void closeTouched();
    void scrollToUnlocked();
    // The region id of a stage of the map shown.
    int16_t stageRegionId(int index) const { return int16_t(mapNumber_ * 100 + index + 1); }

    int32_t mapNumber_ = 0;
    int32_t selectedStage_ = 0;
    int32_t unlockedCount_ = 0;

    // frame
    eng::Node* window_ = nullptr;
    eng::Node* detailPanel_ = nullptr;

    // stage map
    eng::ui::ScrollView* stageScroll_ = nullptr;
    eng::Sprite* mapImage_ = nullptr;
    std::array<eng::ui::Button*, kStageCount> stageButtons_{};
    std::array<eng::Label*, kStageCount> stageLabels_{};
    std::array<uint8_t, kStageCount> unlocked_{};
    // The stages drawn selected (disabled, at scale 1.5): marked by UpdateUi,
    // cleared when another stage is selected.
    std::array<uint8_t, kStageCount> marked_{};
    std::array<skel::SkeletonNode*, kBossCount> bossFigures_{};

    // field detail
    std::array<eng::Label*, kWeaponKinds> bonusLabels_{};
    // What the window shows for the selected stage: its names, the entry or
    // the boss challenge, the recommended power and each locked stage's
    // prerequisite ("" while open).
    struct View {
        std::string title, fieldName, power;
        bool bossDefeated = false;
        std::array<std::string, kStageCount> prerequisites;
    };
    View view_;

    OfflineHuntingBox offlineBox_;
};
