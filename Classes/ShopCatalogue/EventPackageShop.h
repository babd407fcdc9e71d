// What the two event shops share: their cards in a row pool on the
// background, filled on every showing and refill from the event products of
// the running store (EventPackages.h) up to the first without its package,
// the cards after it left as they were; the refill on a purchase answer and
// on an item list changing items of the types they follow, the price plate and the
// back button that frees the panel.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "Classes/App/SpriteInfoData.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelHear.h"
#include "Classes/Panels/PanelNodes.h"

struct EventPackage;

class EventPackageShop : public PanelBase {
public:
    // Nothing until built or while shown; else refilled, shown, swallowing.
    void ShowPanel() override;
    // 139 refills; 141 refills once when it adds, changes or deletes an
    // item of the followed types. Every other message passes.
    PANEL_HEARS(EventPackageShop)

    void updateList();

    eng::ui::Widget* Card(size_t i) const { return cards_.At(i); }
    // How many cards the last refill filled; the others kept what they showed.
    size_t FilledCards() const { return filled_; }
    // How many refills ran since the panel was built.
    int Refills() const { return refills_; }

    // The text of an alias; a label under the card so named gets a text.
    static std::string Text(const std::string& alias);
    static void SetLabel(const eng::Node* card, const std::string& name, const std::string& text);

protected:
    // The item types whose changes refill; how many rewards of a product
    // must have their rows for it to show (0: none are read).
    EventPackageShop(std::vector<int8_t> followedItems, int checkedRewards)
        : followed_(std::move(followedItems)), checkedRewards_(checkedRewards) {}

    // The cards, made from rows, on the background at fractions of its size.
    void buildCards(eng::Node* background, const std::vector<NodeRow>& rows, const std::vector<eng::Vec2>& places);
    virtual void fillCard(size_t i, eng::Node* card, const EventPackage& row) = 0;
    // The "price" label and the "sign" under the card for the player's
    // language and store.
    static void fillPrice(eng::Node* card, const EventPackage& row);
    // Bought up to its limit; else the "%d left"-style text of
    // "INAPP_PACKAGE_DESC_REPEAT" goes to the named label. A bought-up card
    // gets the disabled "plate" and the "purchased" overlay; a later refill
    // leaves it so.
    static bool fillRemaining(eng::Node* card, const EventPackage& row, const std::string& label);

private:
    void onItemList(const PacketBase& packet);
    std::vector<int8_t> followed_;
    int checkedRewards_ = 0;
    RowPool cards_;
    size_t filled_ = 0;
    int refills_ = 0;
};

// The back button of both event shops: with no paid shop in slot 14 the
// lobby's currency bar comes back and the shop's sprite sheets go; then the
// slot closes, its panel freed at the frame's end.
void CloseEventShop(PanelType slot, std::initializer_list<TextureSet> sheets);

// A frame on a sprite; a name no sheet has leaves the sprite as it is, logged.
bool SetShopPicture(eng::Node* sprite, const std::string& frame);
