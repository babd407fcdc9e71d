// The random box purchase event popup, a child of the random box tab: the
// accessory event's gauge of purchases held (ItemType 6, data id 1) toward
// the largest purchase count of its table, a marker every ten counts with
// its acquired label once reached, up to four reward lines and the time
// left until the weekly reset, which keeps counting while it is hidden.
// Nodes: "window", "close", "tab0", "tabLabel0", "desc", "gaugeBack", "gauge",
// "mark0".."mark3", "acquired0".."acquired3", "reward0".."reward3",
// "bottom", "leftTime".
#pragma once

#include <array>

#include "Classes/Panels/PanelBase.h"

class IapRandomBoxEventPanel : public PanelBase {
public:
    enum PurchaseEventTabType : int32_t { PURCHASE_EVENT_TAB_ACCESSORY = 0 };
    static constexpr int kTabs = 1;
    // Markers, acquired labels and reward lines the popup has.
    static constexpr int kMilestones = 4;

    void Init(eng::Node* parent) override;
    // Refreshes the time and the tab at once; nothing while shown.
    void ShowPanel() override;
    void UpdateUi(float dt) override;
    void ProcessPacket(const PacketBase*) override {}

    void changeTab(int tab);
    void updateAccessory();
    void updateAcquisition(long long target, int8_t itemType, int16_t dataId);
    void updateLeftTime(float dt);

    int CurrentTab() const { return currentTab_; }
    eng::Node* MilestoneMark(int k) const;
    eng::Label* AcquiredLabel(int k) const;
    eng::Label* RewardLine(int j) const;
    eng::Label* LeftTime() const;

private:
    eng::Node* window_ = nullptr;
    eng::Node* gaugeBack_ = nullptr;
    std::array<eng::Label*, kTabs> tabLabels_{};
    // What the popup shows: the description, the gauge (full without a text
    // until the first count), how many markers, acquired labels and reward
    // lines, and the time left.
    std::string descAlias_ = "RANDOMBOX_EVENT_DESC_WEAPON";
    std::string gaugeText_;
    float gaugePercent_ = 100;
    int marksShown_ = 0, acquiredShown_ = 0, rewardsShown_ = 0;
    std::string leftTime_;
    float timeAccumulator_ = 0;
    int currentTab_ = PURCHASE_EVENT_TAB_ACCESSORY;
    // The table outgrew the popup: said once in the log, not on every show.
    bool overflowLogged_ = false;
};
