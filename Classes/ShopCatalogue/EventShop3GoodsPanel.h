// The limited-time three-goods package shop (slot 17): beside its NPC, up
// to three event packages on tall cards, each with its icon and title, the
// amount of its first reward, its price for the player's language and
// store, how many more times it may be bought and the event's end date; a
// package bought up to its limit shows the purchased overlay. The back
// button frees the panel, so each opening builds and fills it anew. Nodes:
// "background", "npc", "back"; on each card "icon", "title", "amount",
// "plate", "sign", "price", "limit", "date", "purchased".
#pragma once

#include <cstddef>

#include "Classes/ShopCatalogue/EventPackageShop.h"

class EventShop3GoodsPanel : public EventPackageShop {
public:
    static constexpr size_t kCards = 3;

    EventShop3GoodsPanel();
    void Init(eng::Node* parent) override;

    eng::Node* Npc() const { return npc_; }

private:
    // The goods icon stays when a later picture is missing.
    struct Goods {
        std::string icon = "icon_bmstamp.png";
        std::string amount, limit;
    };

    void fillCard(size_t i, const EventPackage& row) override;
    std::vector<NodeRow> cardRows() const;

    eng::Node* background_ = nullptr;
    eng::Node* npc_ = nullptr;
    std::vector<Goods> goods_ = std::vector<Goods>(kCards);  // sized once: the rows read it
};
