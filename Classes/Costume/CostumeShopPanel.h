// The costume shop (slot 13): a framed window with four tab buttons on the
// left ("tab0".."tab3", captions "tabCaption0"...), the shown tab's goods on
// the right, and under the buttons the extraction-coin counter ("coinCount")
// and, when the common rules switch it on, the event-item counter
// ("eventCount"). The tabs are its pages, all made with the window; it hands
// the current tab its messages, the first tab the frame time always, and
// keeps the counters current on every goods message.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelHear.h"
#include "Classes/Panels/PanelShapes.h"

class CostumeShopPanel : public PanelBase {
public:
    enum TabType : int32_t { kSchedule = 0, kLimited = 1, kRandom = 2, kMonster = 3 };
    static constexpr int kTabCount = 4;

    ~CostumeShopPanel() override;
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float dt) override;
    PANEL_HEARS(CostumeShopPanel)

    // Opens tab; the open tab is shown again, so it refills.
    void changeTab(int tab);
    void updateEventItem();
    void updateExtractionCoin();

    int CurrentTab() const { return tabs_.Current(); }
    PanelBase* TabPanel(int tab) const { return tabs_.Page(tab); }

private:
    void closeTouched();
    // Each message's handler.
    void onGoods(const PacketBase& packet);
    void onCostumes(const PacketBase& packet);
    void onRandomQuestGo(const PacketBase& packet);
    void handToCurrent(const PacketBase& packet);

    TabWindow tabs_;
    std::string coinCount_ = "0", eventCount_ = "0";
};
