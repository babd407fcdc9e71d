// The short full-screen celebration of one receipt: a mask, a burst in the
// middle, then the reward word ("title"), its icon ("icon") and a line with
// its name and amount ("description"); a tap anywhere ("close") closes it.
// The game controller's queue opens one receipt at a time.
#pragma once

#include "Classes/Panels/PanelBase.h"

class ItemReceiveEffectPanel : public PanelBase {
public:
    // The pet coin, not celebrated while the pet card draw is open.
    static constexpr int16_t kPetCoinGrocery = 1300;
    // From the burst's start to the reveal.
    static constexpr float kRevealDelay = 0.17f;

    void Init(eng::Node* parent) override;
    void SetData(int32_t kind, int32_t equipmentType, int16_t dataId, int64_t amount);
    void ShowPanel() override;

    int16_t GroceryDataId() const { return groceryDataId_; }

private:
    int16_t groceryDataId_ = 0;
    std::string description_, icon_;
};
