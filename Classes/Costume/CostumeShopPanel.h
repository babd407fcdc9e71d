// The costume shop (slot 13): a framed window with four tab buttons on the
// left ("tab0".."tab3"), the shown tab's goods on the right, and under the
// buttons the extraction-coin counter ("coinCount") and, when the common
// rules switch it on, the event-item counter ("eventCount"). The tabs are
// its child panels; it hands the current tab its messages, the first tab the
// frame time always, and keeps the counters current on every goods message.
#pragma once

#include <array>
#include <cstdint>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"
#include "platform/engine/Fwd.h"

class CostumeShopPanel : public PanelBase {
public:
    enum TabType : int32_t { kSchedule = 0, kLimited = 1, kRandom = 2, kMonster = 3 };
    static constexpr int kTabCount = 4;

    ~CostumeShopPanel() override;
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float dt) override;
    void ProcessPacket(const PacketBase* packet) override;

    void changeTab(int tab);
    void updateEventItem();
    void updateExtractionCoin();

    int CurrentTab() const { return currentTab_; }
    PanelBase* TabPanel(int tab) const { return tab >= 0 && tab < kTabCount ? tabs_[size_t(tab)] : nullptr; }

private:
    void closeTouched();

    int currentTab_ = kSchedule;
    std::array<PanelBase*, kTabCount> tabs_{};
    TabBar bar_;
    eng::Label* coinLabel_ = nullptr;
    eng::Label* eventLabel_ = nullptr;
};
