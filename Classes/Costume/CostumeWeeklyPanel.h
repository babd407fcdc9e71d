// The weekly group-set offer at the common costume discount, which no tab of
// the costume shop opens.
#pragma once

#include <cstdint>
#include <vector>

#include "Classes/Costume/CostumeShopTab.h"

class CostumeWeeklyPanel : public CostumeShopTab {
public:
    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowEmbedded(); }
    void UpdateUi(float dt) override;
    PANEL_HEARS(CostumeWeeklyPanel)
    // The price before the discount d (percent) of price, for 1 <= d <= 99;
    // -1 otherwise (no price to strike through).
    static int64_t PriceBeforeDiscount(int64_t price, int32_t percent);
    // A card's title wider than 0.93 of its box goes to size 22, and one
    // still wider than its icon frame then to 20.
    static void FitTitle(eng::Node* card);
    // The buy and information buttons of card i.
    void buyTouched(size_t card);
    void infoTouched(size_t card);

private:
    struct Slot {
        int32_t shopType = 0;
        int16_t dataId = 0;
    };
    void onBuyCostume(const PacketBase& packet);

    std::vector<Slot> slots_;
};
