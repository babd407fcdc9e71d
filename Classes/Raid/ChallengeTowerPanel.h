// The challenge tower (slot 55): the map of the hundred floors on the left,
// a lock on every floor above the one after the highest cleared, a marker on
// the selected floor; the selected floor's detail on the right (name,
// recommended power, weapon bonuses, clear reward, entries) with enter,
// sweep, claim, drops and deck. Nodes: "floor1".."floor100" (each with its
// "lock"), "marker", "map", "title", "floorName", "power", "bonus0".."bonus7",
// "quota", "rewardText", "rewardSlot", "rewardIcon", "rewardCount",
// "received", "drops", "deck", "enter", "sweep", "ranking", "help", "close".
#pragma once

#include <array>

#include "Classes/Panels/PanelBase.h"

class ChallengeTowerPanel : public PanelBase {
public:
    static constexpr int kFloors = 100;
    static constexpr int kFirstRegion = 1000;  // floor n is region 1000 + n
    static constexpr int kBonusKinds = 8;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float dt) override;
    PANEL_HEARS(ChallengeTowerPanel);

    // The player's highest cleared floor, held in 0..100 whatever the server said.
    static int ClearedFloor();
    int SelectedRegionId() const { return selectedRegionId_; }
    bool IsWeaponBonusMatched() const { return weaponBonusMatched_; }
    eng::ui::Button* Floor(int floor) const;

private:
    // A quota list that names the tower's entries refreshes the window.
    void onQuota(const PacketBase& p);
    void onMissions(const PacketBase&) { UpdateUi(0); }
    void onDeckChanged(const PacketBase&) { updateFieldDetail(); }
    void initTowerMap(eng::Node* window);
    void updateTowerMap();
    void updateFieldDetail();
    void updateRecommendPower();
    void checkWeaponBonusAndSkillSet();
    void selectFloor(int floor);
    void claimReward();
    void sweep();

    // What the selected floor's detail shows, filled by UpdateUi; enter and
    // sweep take touches by the floor and the tower's quota, once it is read.
    struct View {
        std::string title, floorName, quota, rewardText, rewardCount, power;
        bool received = false, enterEnabled = true, sweepEnabled = true;
    };

    eng::Node* window_ = nullptr;
    eng::ui::ScrollView* map_ = nullptr;
    std::array<eng::ui::Button*, kFloors> floors_{};
    eng::Sprite* marker_ = nullptr;
    std::array<eng::Label*, kBonusKinds> bonus_{};
    eng::Sprite* rewardIcon_ = nullptr;
    View view_;
    int32_t selectedRegionId_ = 0;
    bool weaponBonusMatched_ = false;
};
