// The special event package shop (slot 16): up to four event packages on
// four cards under the title, each with its rewards listed and laid on its
// goods box, its price for the player's language and store, and how many
// more times it may be bought; a package bought up to its limit shows the
// purchased overlay. The back button frees the panel, so each opening
// builds and fills it anew. Nodes: "window", "background", "back"; on each
// card "title", "goodsBox", "reward0".."reward5", "listIcon0".."listIcon5",
// "listLabel0".."listLabel5", "repeatBox", "repeat", "plate", "sign",
// "price", "purchased".
#pragma once

#include <cstddef>

#include "Classes/ShopCatalogue/EventPackageShop.h"

class EventShopPanel : public EventPackageShop {
public:
    static constexpr size_t kCards = 4;
    static constexpr int kRewards = 6;

    EventShopPanel();
    void Init(eng::Node* parent) override;

    void updateIconListPos(size_t card, int count);

private:
    void fillCard(size_t i, eng::Node* card, const EventPackage& row) override;

    eng::Node* window_ = nullptr;
    float listIconScale_ = 0.46f;
};
