// The costume shop's scheduled sale (tab 0): the costumes of the week's
// schedule for rubies, with the weekly reset countdown.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Classes/Costume/CostumeShopTab.h"

class CostumeSchedulePanel : public CostumeShopTab {
public:
    static constexpr int kCardCount = 10;
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // The left-time label, rewritten once per gathered second.
    void UpdateUi(float dt) override;
    PANEL_HEARS(CostumeSchedulePanel)
    bool updateCostumeDataIdList();
    void updateCostumeScheduleWidgetList();
    int16_t CardDataId(size_t i) const { return i < kCardCount ? cardIds_[i] : 0; }
    // The buy button of card i.
    void buyTouched(size_t card);

private:
    void onBuyCostume(const PacketBase& packet);

    std::array<int16_t, kCardCount> costumeIds_{};
    std::array<int16_t, kCardCount> cardIds_{};
    std::string leftTime_;
    float elapsed_ = 0;
};
