// The pet hall's window: the shop and setting tabs on its left, the held pet
// coins and (while an event runs) event items below them. It hands the pet
// messages to the tab that handles them, shown or not.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelShapes.h"

class MyPetTabMenuPanel : public PanelBase {
public:
    enum TabType : int32_t { kShop = 0, kSetting = 1 };
    static constexpr int kTabCount = 2;
    static constexpr int16_t kPetCoin = 1300;  // the pet coin's grocery data id

    void Init(eng::Node* parent) override;
    // When built and hidden: the current tab shown again, both counters
    // read, shown and swallowing.
    void ShowPanel() override;
    PANEL_HEARS(MyPetTabMenuPanel)

    // Hides both tab panels and shows tab t's; the current tab shows again.
    void changeTab(int32_t tab);
    void updatePetCoin();
    void updateEventItem();

    int32_t CurrentTab() const { return current_; }
    // Null where the tab has no panel.
    PanelBase* TabPanel(int32_t tab) const { return tabs_.Page(tab); }
    int64_t ShownPetCoins() const { return shownCoins_; }
    int64_t ShownEventItems() const { return shownEventItems_; }

private:
    void handTab(int32_t tab, const PacketBase& packet);
    void handShop(const PacketBase& packet) { handTab(kShop, packet); }
    void handSetting(const PacketBase& packet) { handTab(kSetting, packet); }
    void itemsListed(const PacketBase& packet);
    void followQuestLink(const PacketBase& packet);
    TabWindow tabs_;
    int32_t current_ = kShop;
    // The counts the boxes show.
    int64_t shownCoins_ = 0;
    int64_t shownEventItems_ = 0;
};
