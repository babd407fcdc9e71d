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

    // The reward images of the card take their places on the goods box at
    // its next fill (a count of 0 or above six leaves them).
    void updateIconListPos(size_t card, int count);

private:
    // A reward's line, its list icon and its image on the goods box; the
    // pictures stay when a later one is missing.
    struct Reward {
        std::string line;
        std::string icon = "ingame_ruby.png", image = "button_grey.png";
        float iconScale = 0;  // 0: the scale the icon had
        bool randomBox = false;
    };
    struct Rewards {
        Reward at[kRewards];
        int listed = 0;
        int placed = 0;  // the arrangement of that many images
    };

    void fillCard(size_t i, const EventPackage& row) override;
    std::vector<NodeRow> cardRows() const;

    eng::Node* window_ = nullptr;
    float listIconScale_ = 0.46f;
    std::vector<Rewards> rewards_ = std::vector<Rewards>(kCards);  // sized once: the rows read it
};
