// The paid shop's booster tab (tab 0): one card per switched-on booster
// row, with its icon, name, description (hours and multiplier), the price
// after the premium discount, the "CURRENTLY_APPLIED" note and the time
// left while the player holds it, and an information view listing the
// content areas where it works. Boosters are bought for gold or rubies
// through the action confirmation (138 with count 0); the purchase answer
// and every change of a held booster refill the cards.
// Card nodes: "box", "name", "leftTime", "goods", "icon", "mark", "desc",
// "applied", "buy", "currency", "price", "info", "mask", "area0".."area3".
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/Panels/PanelNodes.h"
#include "Classes/ShopCatalogue/IapGoodsTab.h"
#include "framework/Base/Countdown.h"
#include "platform/engine/Fwd.h"

class IapShopBoosterPanel : public IapGoodsTab {
public:
    static constexpr int kAreas = 4;

    void Init(eng::Node* parent) override;
    // The time-left labels, written once a second of dt has gathered.
    void UpdateUi(float dt) override;

    // The buttons of card i, as their touches run them.
    void buyTouched(size_t card);
    void infoTouched(size_t card, bool open);

    // The end of the booster card i last showed held, in server seconds.
    int64_t CardEndTime(size_t card) const { return card < cards_.size() ? cards_[card].endTime : 0; }

protected:
    void refill() override;
    // Changes of a held booster.
    int changedEntries(const PacketBase& itemList) const override;

private:
    // A card's time-left label, found once, and the row it shows.
    struct Card {
        eng::Label* leftTime = nullptr;
        // What the card shows, applied by its rows after each fill; as
        // built until then. The pictures stay when a later one is missing.
        std::string name, description, price;
        std::string areas[kAreas];
        std::string icon = "ingame_gold.png", currency = "ingame_ruby.png";
        bool event = false, held = false;
        bool priced = true;  // the currency sign shows
        Look descLook;       // the description's place in Japanese
        int32_t shopType = 0;  // 0 until filled
        int16_t dataId = 0;
        int64_t endTime = 0;   // 0 until a held booster was seen
        // The information view (the mask over the goods box) is open; the
        // info and mask buttons show and take touches by it.
        bool infoOpen = false;
    };
    std::vector<Card> cards_;
    SecondTicker leftTime_;
};

// The content areas of boosters 1 to 4, in the order of kIapBoosterAreaAliases.
extern const char* const kIapBoosterAreaAliases[IapShopBoosterPanel::kAreas];
// The area aliases a booster lists, in order; none for other data ids.
std::vector<const char*> IapBoosterAreas(int16_t dataId);

// The card the booster and voucher tabs share: a voucher card has no time
// left, applied note, information view or areas, and has the 1+1 mark
// ("onePlusOne").
struct IapCardLook {
    bool booster = true;
    NodeRow::Act buy, info, mask;
    // What fills a card's labels and pictures by its index, and whether
    // its marks show (none: left to the fill).
    std::function<std::string(size_t)> name, description, price, icon, currency;
    std::function<bool(size_t)> mark, onePlusOne, applied, currencyShown;
    std::function<Look(size_t)> descLook;
    float iconScale = 1, currencyScale = 0.7f;
    std::function<std::string(size_t, int)> area;
    // Whether a card's information view is open (none: left as built).
    std::function<bool(size_t)> infoOpen;
};
std::vector<NodeRow> IapShopCardRows(const IapCardLook& look);
// The name, description, price, icon, currency sign and event mark read
// from the cards' states, each with fields of those names.
template <class States>
void ReadCardsFrom(IapCardLook& look, const States& states) {
    using State = typename States::value_type;
    look.name = OfRow(states, &State::name);
    look.description = OfRow(states, &State::description);
    look.price = OfRow(states, &State::price);
    look.icon = OfRow(states, &State::icon);
    look.currency = OfRow(states, &State::currency);
    look.mark = OfRow(states, &State::event);
}
