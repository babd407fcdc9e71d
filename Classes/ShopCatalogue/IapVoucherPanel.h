// The paid shop's voucher tab (tab 4): one card per switched-on special
// voucher product of the device's store, in the booster tab's card strip,
// with its icon, name, description, event and 1+1 marks and the store price
// in the player's language. The cards show only while the name change is
// released; a paid product's price button sends nothing.
// Card nodes: "box", "name", "goods", "icon", "mark", "onePlusOne", "desc",
// "buy", "currency", "price".
#pragma once

#include "Classes/ShopCatalogue/IapGoodsTab.h"

class IapVoucherPanel : public IapGoodsTab {
public:
    void Init(eng::Node* parent) override;

protected:
    void refill() override;
    // Changes of a held booster, as on the booster tab.
    int changedEntries(const PacketBase& itemList) const override;

private:
    // What a card shows; its pictures stay when a later one is missing.
    struct Voucher {
        std::string name, description, price;
        std::string icon = "ingame_gold.png", currency = "ingame_ruby.png";
        bool event = false, onePlusOne = false;
    };
    std::vector<Voucher> vouchers_;  // sized at Init: the cards read it
};
