// Selling a consumable and buying energy, on the counter dialog:
// - SellGroceryPanel (no slot: the character inventory keeps it) chooses
//   how many of a held consumable to sell, in steps of 1000 and 50000, and
//   opens the check;
// - SellGroceryCheckPanel (slot 84) asks once more and sends the sale; the
//   sale's answer closes it;
// - BuyEnergyPanel (slot 1) chooses an amount of energy in steps of 100 and
//   1000, raised only while it stays below the energy limit and the rubies
//   pay for it, and sends the purchase.
#pragma once

#include <cstdint>

#include "Classes/Dialogs/ConfirmPanel.h"
#include "Classes/Dialogs/CounterDialog.h"

struct GroceryData;
struct ShopData;

class SellGroceryPanel : public CounterDialog {
public:
    static constexpr int32_t kStartCount = 1000;

    // The consumable by its data id; a missing row is logged, and the
    // dialog then offers nothing.
    void SetData(int16_t dataId);
    // From the held item: the count starts at what is held, at most 1000.
    void UpdateUi(float dt) override;

    int64_t InstanceId() const { return instanceId_; }

protected:
    CounterRow Counter() const override;
    bool HasData() const override { return grocery_ != nullptr; }
    bool CanAdd(int32_t step) const override { return count_ < maxCount_; }
    int32_t Added(int32_t step) const override;
    std::string Total() const override;
    void OnConfirm() override;
    void OnClose() override { HidePanel(); }

private:
    int16_t dataId_ = 0;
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
    static constexpr int32_t kStartAmount = 100;
    // The rubies the shop row's price buys: one step of 100.
    static constexpr int32_t kPricedAmount = 100;

    BuyEnergyPanel() { count_ = kStartAmount; }
    // The energy good (shop type 2, data id 2); a missing row is logged, and
    // the dialog then offers nothing.
    void SetData();
    void UpdateUi(float dt) override { ShowCount(); }

    // The rubies an amount costs: whole hundreds at the row's price.
    int64_t PriceOf(int32_t amount) const;

protected:
    CounterRow Counter() const override;
    bool HasData() const override { return shop_ != nullptr; }
    bool CanAdd(int32_t step) const override;
    std::string Total() const override;
    void OnConfirm() override;
    void OnClose() override;

private:
    const ShopData* shop_ = nullptr;
};
