// The full-screen world map the player chooses where to go from: four
// hunting regions (locked until the boss before them falls), the challenge
// tower and the boss raid, the guild occupation entry with its countdown,
// the boss ranking button and the box naming the offline hunting field.
// Slot 78; refreshed every frame while visible.
#pragma once

#include <array>

#include "Classes/Panels/PanelBase.h"

namespace skel {
class SkeletonNode;
}

struct WorldMapRegionEntry {
    eng::ui::Layout* frame = nullptr;
    eng::ui::Button* button = nullptr;
    eng::Sprite* lockIcon = nullptr;
    eng::Label* conditionLabel = nullptr;
    eng::Label* nameLabel = nullptr;
};

class WorldMapPanel : public PanelBase {
public:
    static constexpr int kRegionCount = 6;
    static constexpr int kTowerRegion = 4;
    static constexpr int kRaidRegion = 5;

    ~WorldMapPanel() override;

    // Built hidden, whatever is missing.
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float dt) override;
    PANEL_HEARS(WorldMapPanel)

    // The locks of regions 1 to 3, then the offline box and the tower mark.
    void updateUi(float);
    void updateOfflineFieldInfo();
    void updateNotification();
    // The occupation countdown, rewritten once a second at most.
    void updateRefreshTime(float dt);
    void changeGuildOccupationState(bool open);

    int SelectedRegion() const { return selectedRegion_; }
    const WorldMapRegionEntry* Entry(int index) const {
        return index >= 0 && index < kRegionCount ? &regionEntries_[size_t(index)] : nullptr;
    }
    bool IsRegionLocked(int index) const;

private:
    void buildMap(bool lowQuality);
    void buildEntries();
    bool buildAroundMap();
    void regionTouched(int tag);
    void backTouched();
    void occupationTouched();

    eng::Node* mapRoot_ = nullptr;
    std::array<WorldMapRegionEntry, kRegionCount> regionEntries_{};
    skel::SkeletonNode* castleSkeleton_ = nullptr;
    skel::SkeletonNode* effectSkeleton_ = nullptr;
    skel::SkeletonNode* eyeSkeleton_ = nullptr;
    // Whether a region is locked and what its condition reads, filled for
    // regions 1 to 3 by updateUi.
    std::array<bool, kRegionCount> locked_{};
    std::array<std::string, kRegionCount> conditions_{};
    int selectedRegion_ = 0;
    std::string offlineField_;
    // The tower's notice shows (built shown) while the player may enter it.
    bool towerNotice_ = true;
    // The guild occupation is open: its button takes touches and its time
    // shows (built not taking them, hidden).
    bool occupationOpen_ = false;
    std::string occupationTime_;
    float refreshTimer_ = 1.0f;
};
