// The pet hall's shop tab: the switched-on pet shop rows as cards in a
// horizontal strip, each bought for rubies, gold within the daily quota or an
// item through the action confirmation; the purchase answer opens the card
// draw or the tab's acquired-result popup, whose close posts 10043.
#pragma once

#include "Classes/Panels/CardStrip.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

class MyPetShopPanel : public PanelBase {
public:
    static constexpr int kAcquiredSlots = 4;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // Refills every card; called on show and after a purchase answer only.
    void UpdateUi(float) override;
    PANEL_HEARS(MyPetShopPanel)
    void updateAcquiredList();

    // The buttons of card i and of the popup, as their touches run them.
    void buyTouched(size_t card);
    void infoTouched(size_t card);
    void checkTouched();

    const CardStrip& Strip() const { return strip_; }
    size_t ShownCards() const { return strip_.Filled(); }
    eng::Node* AcquiredFrame() const { return acquired_; }
    eng::ui::Widget* AcquiredEntry(int i) const { return i >= 0 && i < kAcquiredSlots ? entries_[i] : nullptr; }

private:
    // The purchase answer of the pet shop: the acquired list or the card shown.
    void bought(const PacketBase& packet);
    // A card's goods and what the card shows of them.
    struct Goods {
        int32_t shopType = 0;
        int16_t dataId = 0;
        std::string title, desc, price;
        bool mark = false;
        bool info = true;
        bool buyOn = true;     // set by a gold price only
        bool currency = true;  // set by a gold price only
    };
    // What a popup entry shows.
    struct Reward {
        std::string name = "Name", count = "x 10";
        bool shown = false;
    };
    CardStrip strip_;
    RowPool pool_;  // the popup's entries
    std::vector<Goods> goods_;
    Reward rewards_[kAcquiredSlots];
    eng::Node* acquired_ = nullptr;
    bool acquiredShown_ = false;
    eng::ui::Widget* entries_[kAcquiredSlots] = {};
};
