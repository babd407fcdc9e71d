// The stamp machine: one random stamp for rubies. It shows a hint, the draws
// left in the quota period and the (discounted) price; the draw is a shop
// purchase confirmed through the action confirmation, whose answer brings the
// won stamp (and its detail). Slot 6 of the panel manager.
#pragma once

#include "Classes/Panels/PanelBase.h"

class CommonData;
struct ShopData;

class StampMachinePanel : public PanelBase {
public:
    // The stamp good of the shop table.
    static constexpr int32_t kStampShopType = 17;
    static constexpr int16_t kStampGoodId = 1;
    // The quota of the draws: shop purchases, sub-type 5.
    static constexpr int8_t kQuotaSubType = 5;

    void Init(eng::Node* parent) override;
    // Refreshes, also when already shown.
    void ShowPanel() override;
    // Quota, price and a new hint (not per frame).
    void UpdateUi(float dt) override;

    // The good's price less the stamp discount of the premium level, when
    // the level is above 0 and has a discount row; truncated toward zero.
    static int64_t StampPrice(const CommonData& tables, const ShopData& good, int premiumLevel);

private:
    void onDraw();
    // The quota, price and hint into the texts below.
    void fill();

    eng::NineSliceSprite* machineWindow = nullptr;
    // What the hint, quota and price show.
    std::string advice_, quota_ = ": (3/3)", price_ = "0";
    eng::ui::Button* closeButton = nullptr;
    eng::ui::Button* drawButton = nullptr;
};
