// Selling a consumable and buying energy, on the counter dialog: the sale
// (no slot: the character inventory keeps it) counts a held consumable in
// steps of 1000 and 50000 and opens its check (slot 84), which sends it; the
// purchase (slot 1) counts energy in steps of 100 and 1000, raised only while
// it stays below the energy limit and the rubies pay for it.
#pragma once

#include "Classes/Dialogs/ConfirmPanel.h"
#include "Classes/Dialogs/CounterDialog.h"

struct GroceryData;
struct ShopData;

class SellGroceryPanel : public CounterDialog {
public:
    // The consumable's row; without it (logged) the dialog offers nothing.
    void SetData(int16_t dataId);
    // From the held item: the count starts at what is held, at most 1000.
    void UpdateUi(float dt) override;
    int64_t InstanceId() const { return instanceId_; }

protected:
    CounterRow Counter() const override;
    bool HasData() const override { return grocery_ != nullptr; }
    bool CanAdd(int32_t step) const override { return count_ < maxCount_; }
    int32_t Added(int32_t step) const override { return maxCount_ - count_ > step ? count_ + step : maxCount_; }
    std::string Total() const override;
    void OnConfirm() override;

private:
    int64_t instanceId_ = 0;
    int32_t maxCount_ = 0;
    const GroceryData* grocery_ = nullptr;
};

class SellGroceryCheckPanel : public ConfirmPanel {
public:
    void SetData(int64_t instanceId, int32_t count);

protected:
    DialogRow Frame() override;
    void initSubUi() override;

private:
    int64_t instanceId_ = 0;
    int32_t count_ = 0;
};

class BuyEnergyPanel : public CounterDialog {
public:
    BuyEnergyPanel() { count_ = 100; }
    // The energy good's row; without it (logged) the dialog offers nothing.
    void SetData();

protected:
    CounterRow Counter() const override;
    bool HasData() const override { return shop_ != nullptr; }
    bool CanAdd(int32_t step) const override;
    std::string Total() const override;
    void OnConfirm() override;

private:
    // The rubies an amount costs: whole hundreds at the row's price.
    int64_t priceOf(int32_t amount) const;

    const ShopData* shop_ = nullptr;
};
