// The grocery shop's random store: six slots of dimension stones or grocery
// items, each with its count and its discounted gold or ruby price, or sold
// out; the selected slot bought through the confirmation, the refresh with
// its price and the countdown to the store's reset. Showing it clears the
// new-stock badge and the to-do item, and remembers when it was opened.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelHear.h"
#include "Classes/Shops/StorePanelParts.h"

class RandomStoreGroceryPanel : public PanelBase {
public:
    static constexpr int kSlots = 6;
    static constexpr int8_t kConfirmRefresh = 4, kConfirmBuy = 5;

    RandomStoreGroceryPanel() = default;

    // Builds the store once, hidden, with slot 0 selected.
    void Init(eng::Node* parent) override;
    // When built and hidden: the slots; shown without swallowing touches;
    // one new-stock badge less, the opening stored, the to-do item done.
    void ShowPanel() override;
    // The countdown, once a second while it is not below 0.
    void UpdateUi(float dt) override;
    PANEL_HEARS(RandomStoreGroceryPanel)

    void selectSlot(int slot);
    void updateList();
    void updateInitTime();

    void TouchBuy();
    void TouchRefresh();

    int32_t GetSelectedSlot() const { return selectedSlot_; }

private:
    // Each message's handler.
    void onItemList(const PacketBase& packet);
    void onResetTime(const PacketBase& packet);
    void onStoreList(const PacketBase& packet);
    struct Cell {
        eng::ui::Button* cell = nullptr;
        eng::Label* name = nullptr;
        eng::Sprite* icon = nullptr;
        // What its nodes show; as built until a fill writes it.
        std::string nameText, countText, priceText;
        bool shown = true;
        bool goldShown = true;
        bool rubyShown = true;
    };

    Cell cells_[kSlots];
    bool freeRefresh_ = false;
    std::string countdownText_;
    StoreCountdown ticker_;
    int32_t selectedSlot_ = 0;
};
