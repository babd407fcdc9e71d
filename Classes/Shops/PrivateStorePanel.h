// The forge's private store: the four offers of the store record, each with
// its icon, name and equipment-coin price or a sold-out mark and a button
// to its purchase popup; the refresh with its price and the countdown to
// the store's reset.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelHear.h"
#include "Classes/Shops/BuyEquipmentPanel.h"
#include "Classes/Shops/StorePanelParts.h"
#include "platform/engine/Ref.h"

class PrivateStorePanel : public PanelBase {
public:
    static constexpr int kOffers = 4;
    static constexpr int8_t kConfirmRefresh = 3;

    PrivateStorePanel() = default;
    ~PrivateStorePanel() override;

    // Builds the store and its purchase popup once, hidden.
    void Init(eng::Node* parent) override;
    // When built and hidden: the offers and the countdown; shown without
    // swallowing touches.
    void ShowPanel() override;
    // The countdown, once a second while it is not below 0.
    void UpdateUi(float dt) override;
    PANEL_HEARS(PrivateStorePanel)

    void updateList();
    void updateInitTime();

    void TouchDetail(int offer);
    void TouchRefresh();

    BuyEquipmentPanel* GetBuyPanel() const { return buyPanel_.get(); }

private:
    // Each message's handler.
    void onStoreList(const PacketBase& packet);
    void onBought(const PacketBase& packet);
    void onItemList(const PacketBase& packet);
    void onResetTime(const PacketBase& packet);
    struct Cell {
        eng::ui::Widget* cell = nullptr;  // retained
        eng::Sprite* icon = nullptr;
        // What the cell's rows show: the offer gone, a weapon's hand mark, its
        // name and price.
        bool isSoldOut = false;
        enum class Hand : int8_t { None, One, Two } hand = Hand::None;
        std::string nameText, priceText;
    };

    // Beside the store on its parent; it goes with the store.
    eng::RefPtr<BuyEquipmentPanel> buyPanel_;
    Cell cells_[kOffers];
    std::string refreshCost_ = "Free";
    eng::Label* countdown_ = nullptr;
    StoreCountdown ticker_;
};
