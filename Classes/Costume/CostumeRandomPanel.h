// The costume shop's random draw (tab 2): the draw boxes for rubies or a
// grocery item, the quota draw with its uses, and the detail button that
// opens the costume ability popup.
#pragma once

#include <cstdint>
#include <vector>

#include "Classes/Costume/CostumeShopTab.h"

class CostumeRandomPanel : public CostumeShopTab {
public:
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float dt) override;
    PANEL_HEARS(CostumeRandomPanel)
    void updateQuota();
    // The buy button of card i.
    void buyTouched(size_t card);

private:
    struct Slot {
        int32_t shopType = 0;
        int16_t dataId = 0;
    };
    void detailTouched();
    void onBuyShopItem(const PacketBase& packet);

    std::vector<Slot> slots_;
    // The ability popup with its try-on, made on the first detail touch and
    // held as a child panel of the tab.
    PanelBase* abilityPopup_ = nullptr;
};
