// The paid shop's random box tab (tab 3): a strip of cards, first the
// switched-on random boxes of the shop table (ShopType 7) bought for gold,
// rubies or an item through the action confirmation, then the switched-on
// paid random boxes (IAPType 3) of the app's store, whose price button
// sends nothing. Gold boxes may double in price with every use of their
// quota (data id 8), have a limited number of purchases (11) or take the
// premium discount (7, 8). The event button opens the purchase event popup,
// which the tab holds as its child.
// Card nodes: "name", "desc", "icon", "eventMark", "onePlusMark", "info",
// "buy", "currency", "price"; the tab's "eventButton".
#pragma once

#include <cstddef>

#include "Classes/Panels/CardStrip.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelHear.h"

class IapRandomBoxEventPanel;

class IapRandomBoxPanel : public PanelBase {
public:
    // What a card shows: a shop row (iapType 0) or a paid product.
    struct Goods {
        int32_t iapType = 0;
        int32_t marketType = 0;
        int16_t dataId = 0;
        int32_t shopType = 0;
    };
    // What a card's nodes show; as built until a fill writes it.
    struct Card {
        std::string name, desc, price;
        bool buyEnabled = true;
        bool eventMark = false;
        bool onePlusMark = false;
        bool info = true;
    };

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // Passes the frame time on to the event popup, shown or not.
    void UpdateUi(float dt) override;
    PANEL_HEARS(IapRandomBoxPanel)

    void updateList();
    void initIapRandomBoxEventPanel();

    // The buttons, as their touches run them.
    void buyTouched(size_t card);
    void infoTouched(size_t card);
    void eventTouched();

    const CardStrip& Strip() const { return strip_; }
    size_t ShownCards() const { return strip_.Filled(); }
    Goods CardGoods(size_t card) const { return card < goods_.size() ? goods_[card] : Goods{}; }
    IapRandomBoxEventPanel* EventPanel() const { return eventPanel_; }

private:
    // Each message's handler.
    void onBought(const PacketBase& packet);
    void onItemList(const PacketBase& packet);
    CardStrip strip_;
    std::vector<Goods> goods_;  // by card, as last filled
    std::vector<Card> cards_;  // by card, applied by its rows after each fill
    IapRandomBoxEventPanel* eventPanel_ = nullptr;
};
