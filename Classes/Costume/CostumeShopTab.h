// What the costume shop's tabs share: each tab's content node over the whole
// of the shop's window, its card strip (built once, refilled on every show)
// and what each card shows, laid on by the card's rows. The cards come in
// two kinds: the sale cards of the ruby and paid tabs, and the box cards of
// the draw and weekly tabs. Card nodes: "title", "desc", "icon", "mark",
// "buy", "currency", "price", "info", "ribbon", "ribbonText", "strike".
#pragma once

#include <cstddef>

#include "Classes/Panels/CardStrip.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelHear.h"
#include "Classes/Panels/PanelNodes.h"

struct CommonData;
struct GroceryData;
struct ShopData;
class User;

// What a card shows; a tab's refill writes it, the card's rows show it.
struct CostumeCard {
    std::string title, desc, price, ribbonText;
    // Pictures: the card's own placeholders until a fill finds its frame.
    std::string icon = "ingame_gold.png";
    std::string mark, currency, badge;
    bool iconShown = true, markShown = true, offerShown = false, badgeShown = false, infoShown = true;
    bool ribbonShown = false, strikeShown = false;
};

class CostumeShopTab : public PanelBase {
public:
    const CardStrip& Strip() const { return strip_; }
    size_t ShownCards() const { return strip_.Filled(); }

protected:
    // The back key stays with the frame; the content node ("content") over
    // the whole of parent.
    eng::Node* buildContent(eng::Node* parent);
    // Builds count cards of cardRows on content; one card state per card.
    void buildStrip(eng::Node* content, size_t count, const CardStripLook& look, const std::vector<NodeRow>& cardRows);
    CostumeCard& card(size_t i) { return cards_[i]; }

    CardStrip strip_;
    std::vector<CostumeCard> cards_;
};

namespace costume_cards {

// The look of a sale card.
struct SaleCard {
    float width = 305;
    float titleSize = 27;
    bool oldBox = false;           // the monster tab's plain costume box
    std::string mark;              // "" none
    bool button = true;            // a buy button, or a bare price area
    std::string currency = "ingame_ruby.png";
    float currencyScale = 0.7f;
    bool currencyOnCard = false;   // at (0.25, 0.09) of the card, scale 0.8
    eng::Vec2 priceAt{0.56f, 0.51f};
    float descY = 0.29f;
    bool chineseDescSmall = true;
    bool chinesePriceSmall = false;
};

// A sale card's rows, its texts, pictures and marks bound to cards.
std::vector<NodeRow> SaleCardRows(const SaleCard& look, const std::vector<CostumeCard>& cards, NodeRow::Act buy);
// A draw (or, weekly, a weekly offer) card's rows, bound to cards.
std::vector<NodeRow> BoxCardRows(bool weekly, const std::vector<CostumeCard>& cards, NodeRow::Act buy,
                                 NodeRow::Act info);
CardStripLook BoxStrip();
// soldOutNote: an empty strip says "sold out" (the schedule and limited tabs).
CardStripLook SaleStrip(float cardWidth, bool soldOutNote = true);

// The event badges of the draw boxes, by reward from 20021 on.
extern const char* const kEventBadges[8];
// The draw with a purchase quota.
constexpr int16_t kQuotaEntry = 8;

User* Player();
const CommonData* ShopTables();
std::string AliasText(const std::string& alias);
int32_t Language();
bool Owned(int16_t costumeId);
std::string FormattedPrice(int64_t value);
// frame when the sprite sheets have it; else fallback, logged.
std::string CardPicture(const std::string& frame, const std::string& fallback);

// The card a button lies on, by the tag its fill gave it.
size_t CardOf(const eng::ui::Button* sender);
void TagButton(eng::Node* card, const char* name, size_t i);

// The costume purchase confirmation, kind 26: price, costume, 0. A costume
// the table lacks is logged as invalid data of that kind and asks nothing.
void ConfirmCostume(int16_t id, const char* kind);
// The shop row a card shows; null, logged, when the table lacks it.
const ShopData* CardShopRow(int32_t shopType, int16_t dataId);
// The shop purchase confirmation: kind 13 for rubies, 15 for a grocery item.
void ConfirmShopRow(const ShopData& row);
// The grocery a price is paid with; null when the tables lack it.
const GroceryData* PriceGrocery(const ShopData& row);
// A box the draw and weekly tabs can price: rubies, or a grocery item the
// tables have; the fills stop at any other (an unknown price type logged).
bool Payable(const ShopData& row);

}  // namespace costume_cards
