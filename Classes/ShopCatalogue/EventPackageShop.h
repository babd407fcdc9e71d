// What the two event shops share: their cards in a row pool on the
// background, filled on every showing and refill from the event products of
// the running store (EventPackages.h) up to the first without its package,
// the cards after it left as they were; the refills on a purchase answer and
// on changed items of the types they follow; the back button's close.
#pragma once

#include "Classes/App/SpriteInfoData.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

struct EventPackage;

class EventPackageShop : public PanelBase {
public:
    void ShowPanel() override;
    PANEL_HEARS(EventPackageShop)

    void updateList();

    eng::ui::Widget* Card(size_t i) const { return cards_.At(i); }
    // How many refills ran since the panel was built.
    int Refills() const { return refills_; }

protected:
    // What a card shows of its product, written by each fill and read by
    // the card's rows.
    struct CardState {
        std::string title;
        // The price and its sign for the player's language and store.
        std::string price, sign;
        // "INAPP_PACKAGE_DESC_REPEAT" with the purchases left, of the last
        // fill that found the product open.
        std::string remaining;
        // Bought up at some fill: the plate takes no touches and the
        // purchased overlay shows from then on; no later fill reopens it.
        bool boughtUp = false;
    };

    // The item types whose changes refill; how many rewards of a product
    // are checked for their rows (0: none).
    EventPackageShop(size_t cards, std::vector<int8_t> followedItems, int checkedRewards)
        : states_(cards), followed_(std::move(followedItems)), checkedRewards_(checkedRewards) {}

    // The cards, made from rows, on the background at fractions of its size.
    void buildCards(eng::Node* background, const std::vector<NodeRow>& rows, const std::vector<eng::Vec2>& places);
    // What the shop's own rows of card i show, after its title and
    // remaining purchases and before its price are written.
    virtual void fillCard(size_t i, const EventPackage& row) = 0;
    CardState& state(size_t i) { return states_[i]; }
    // The back button: with no paid shop in slot 14 the lobby's currency bar
    // comes back and the shop's sprite sheets go; then the slot closes, its
    // panel freed at the frame's end.
    void closeShop(std::initializer_list<TextureSet> sheets);
    template <class T>
    std::function<T(size_t)> OfCard(T CardState::*field) const {
        return OfRow(states_, field);
    }

private:
    void onItemList(const PacketBase& packet);
    std::vector<CardState> states_;  // sized once: the rows read it
    std::vector<int8_t> followed_;
    int checkedRewards_ = 0;
    RowPool cards_;
    int refills_ = 0;
};
