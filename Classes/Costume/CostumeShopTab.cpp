/*
 * Holds what the shop's tabs share: table and player lookups that allow for null, the confirmation
 * calls, the strip sizes and the node rows of two kinds of card. A tab calls buildContent, then
 * buildStrip with rows from SaleCardRows or BoxCardRows, and later writes CostumeCard entries. The
 * rows carry functions that read those entries by card index, so changing an entry changes what
 * the card shows at the next refresh. Buttons find their card through a tag, written by TagButton
 * and read by CardOf.
 */
#include "Classes/Costume/CostumeShopTab.h"

#include "Classes/App/Util.h"
#include "Classes/Costume/CostumeManager.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Panels/CardStrip.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CostumeTables.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/ShopTables.h"
#include "platform/engine/SpriteFrame.h"

namespace costume_cards {

const eng::Color4B kTitleOutline(165, 77, 41, 255);
const eng::Color4B kPriceOutline(82, 15, 1, 255);

// The position counts, not the number in the name: index 5 is the picture with 8. The random tab
// tests its index against 8 before reading, so the length and that test belong together.
const char* const kEventBadges[8] = {"enhance_bonus_1_off.png", "enhance_bonus_2_off.png", "enhance_bonus_3_off.png",
                                     "enhance_bonus_4_off.png", "enhance_bonus_5_off.png", "enhance_bonus_8_off.png",
                                     "enhance_bonus_9_off.png", "enhance_bonus_10_off.png"};

User* Player() {
    World* w = World::GetInstance();
    return w ? w->GetUser() : nullptr;
}
const CommonData* ShopTables() {
    GameData* d = GameData::GetInstance();
    return d ? d->GetCommonData() : nullptr;
}
std::string AliasText(const std::string& alias) { return TextFor(alias); }
int32_t Language() { return TextManager::GetInstance()->GetLanguageType(); }
// Without a user or a costume manager nothing counts as owned, so the schedule then offers its
// costumes rather than hiding them.
bool Owned(int16_t costumeId) {
    const User* u = Player();
    const CostumeManager* m = u ? u->GetCostumeManager() : nullptr;
    return m && m->FindCostume(costumeId);
}
std::string FormattedPrice(int64_t v) { return Util::numberToCurrency(v); }

// An empty or unknown frame name is logged and replaced by the fallback. The fallback itself isn't
// checked; if it is empty, cardPicture later shows the row's own picture.
std::string CardPicture(const std::string& frame, const std::string& fallback) {
    if (!frame.empty() && eng::SpriteFrameCache::get().findFrame(frame)) return frame;
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,costume shop picture missing, name:%s", LOG_SRC, frame.c_str());
    return fallback;
}

// A null sender or a negative tag gives card 0, since a negative number cast to size_t would
// become huge. An index past the fill is not caught here, so callers compare it with their own
// list.
size_t CardOf(const eng::ui::Button* sender) { return sender ? size_t(std::max(sender->tag(), 0)) : 0; }
void TagButton(eng::Node* card, const char* name, size_t i) {
    if (eng::Node* b = FindNamed(card, name)) b->setTag(int(i));
}

// Opens the confirmation with the costume's price, id and name; nothing is bought here. The kind
// just words the log line. Id 0, which an empty schedule card gives, ends in the log when the
// table has no row for it.
void ConfirmCostume(int16_t id, const char* kind) {
    const CommonData* t = ShopTables();
    const CostumeData* c = t ? GetCostumeData(*t, id) : nullptr;
    if (!c) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid %s data, dataId:%d", LOG_SRC, kind, int(id));
        return;
    }
    ShowConfirmAction(26, c->costDia, c->dataId, 0, AliasText(c->nameAlias));
}

const ShopData* CardShopRow(int32_t shopType, int16_t dataId) {
    const CommonData* t = ShopTables();
    const ShopData* row = t ? GetShopData(*t, ShopType(shopType), dataId) : nullptr;
    if (!row)
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid shop data, shopTyp:%d, dataId:%d", LOG_SRC, int(shopType),
                   int(dataId));
    return row;
}

// The price type picks the confirmation: 13 for rubies, 15 for a grocery item. Other types open
// nothing, and Payable has kept them off the random tab's cards.
void ConfirmShopRow(const ShopData& row) {
    if (row.priceType == PRICE_DIAMOND)
        ShowConfirmAction(13, row.price, row.shopType, row.dataId, AliasText(row.nameAlias));
    else if (row.priceType == PRICE_GROCERY)
        ShowConfirmAction(15, row.price, row.shopType, row.dataId, AliasText(row.nameAlias));
}

const GroceryData* PriceGrocery(const ShopData& row) {
    GameData* d = GameData::GetInstance();
    return d ? d->GetGroceryData(row.priceDataId) : nullptr;
}

// A ruby price needs no further row. A grocery price needs its item's row, which also gives the
// currency picture; without it the answer is false with no log. An unknown type is logged.
bool Payable(const ShopData& row) {
    if (row.priceType == PRICE_DIAMOND) return true;
    if (row.priceType == PRICE_GROCERY) return PriceGrocery(row) != nullptr;
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid price type, priceType:%d", LOG_SRC, int(row.priceType));
    return false;
}

CardStripLook BoxStrip() {
    // Both lengths follow the goods box: a width of 1000 gives 700 and 1500. The card width 330 is
    // the one BoxCardRows builds its frame with, so change them together.
    const float w = GoodsBoxWidth();
    CardStripLook look{330, 0.7f * w, 1.5f * w};
    // The draw and the weekly offer say nothing when they hold no box.
    look.soldOutNote = false;
    return look;
}
CardStripLook SaleStrip(float cardWidth, bool soldOutNote) {
    const float w = GoodsBoxWidth();
    // The cardWidth should be the width given in SaleCard as well; the schedule tab passes 305 to
    // both.
    CardStripLook look{cardWidth, 0.65f * w, 1.5f * w};
    look.soldOutNote = soldOutNote;
    return look;
}

// The description's look: black in Japanese, outlined elsewhere.
NodeRow descLook(NodeRow row) {
    if (Language() == TEXT_LANGUAGE_JAPANESE) return row.Color(0, 0, 0);
    return row.Color(255, 255, 255).Outline(eng::Color4B(0, 0, 0, 255), 1);
}

std::vector<int32_t> longAndJapanese() {
    std::vector<int32_t> l = LongTextLanguages();
    l.push_back(TEXT_LANGUAGE_JAPANESE);
    return l;
}

// A card's text, flag or picture from its state; a picture the state leaves
// empty keeps the row's own.
using Cards = std::vector<CostumeCard>;
// Catches the vector itself, not its entries, because the rows are made while cards_ may still be
// empty and buildStrip resizes it later. The vector must therefore outlive the nodes and stay the
// same object. An index past the end gives an empty text.
std::function<std::string(size_t)> cardText(const Cards& cards, std::string CostumeCard::*field) {
    return [&cards, field](size_t i) { return i < cards.size() ? cards[i].*field : std::string(); };
}
// The row's own text is caught by value, as callers pass literals whose temporary string ends with
// the call. It serves for an index past the end as well as for an empty field, so the first
// picture stays until a fill names another.
std::function<std::string(size_t)> cardTextOr(const Cards& cards, std::string CostumeCard::*field,
                                              const std::string& own) {
    return [&cards, field, own](size_t i) {
        return i < cards.size() && !(cards[i].*field).empty() ? cards[i].*field : own;
    };
}
// An index past the end counts as false, so asking before the state is sized does no harm.
std::function<bool(size_t)> cardFlag(const Cards& cards, bool CostumeCard::*field) {
    return [&cards, field](size_t i) { return i < cards.size() && cards[i].*field; };
}
std::function<std::string(size_t)> cardPicture(const Cards& cards, std::string CostumeCard::*field,
                                               const std::string& own) {
    return cardTextOr(cards, field, own);
}

}  // namespace costume_cards

using namespace costume_cards;

eng::Node* CostumeShopTab::buildContent(eng::Node* parent) {
    backKeyBlocked = true;
    AttachAt(parent, 110);
    // The tab's layer spans the screen from the parent's origin.
    rootNode = BuildNodes(this, {ContentRow(parent, 110)}, this)[0];
    return rootNode;
}

void CostumeShopTab::buildStrip(eng::Node* content, size_t count, const CardStripLook& look,
                                const std::vector<NodeRow>& cardRows) {
    // The state is sized from the strip once that is built, so cards_ holds one entry per card;
    // the row functions bear the shorter vector before that.
    strip_.Build(content, count, look, cardRows);
    cards_.resize(strip_.Size());
}

std::vector<NodeRow> costume_cards::SaleCardRows(const SaleCard& c, const Cards& cards, NodeRow::Act buy) {
    // Rows name their parent by index: AddRow returns it and Under takes it. A parent therefore
    // has to be added before its children.
    std::vector<NodeRow> rows;
    const auto [box, strip] = AddGoodsCardFrame(rows, c.width, "box", "guild_informationtap.png");
    rows.push_back(LabelRow("", c.titleSize, {0.5f, 0.49f}, 100).Under(strip).Anchor(0.5f, 0.5f)
                       .Color(255, 255, 255).Outline(kTitleOutline, 1)
                       .Lang(ChineseLanguages(), Look().FontSize(23))
                       .Lang(longAndJapanese(), Look().At(0.5f, 0.5f)).Name("title")
                       .Text(cardText(cards, &CostumeCard::title)));
    // Either branch leaves the index of the row named "frame", under which the icon and the mark
    // hang, so the rows below needn't know which was built.
    int frame;
    if (c.oldBox) {
        frame = AddRow(rows, SpriteRow("skin_box_old.png", {0.5f, 0.645f}, 100).Under(box).Name("frame"));
    } else {
        frame = AddRow(rows, NineSliceRow("shop_skin.png", Points(205, 205), {0.5f, 0.645f}, 100).Under(box)
                                 .Anchor(0.5f, 0.5f).Name("frame"));
        rows.push_back(NineSliceRow("hide_edge.png", Points(210, 210), {0.5f, 0.5f}, 0).Under(frame)
                           .Anchor(0.5f, 0.5f));
    }
    rows.push_back(SpriteRow("ingame_gold.png", {0.5f, 0.5f}, 100).Under(frame).Name("icon")
                       .Shown(cardFlag(cards, &CostumeCard::iconShown))
                       .Image(cardPicture(cards, &CostumeCard::icon, "ingame_gold.png")));
    if (!c.mark.empty())
        rows.push_back(SpriteRow(c.mark, {0, 1}, 100).Under(frame).Anchor(0.01f, 1).Scale(0.7f).Name("mark")
                           .Image(cardPicture(cards, &CostumeCard::mark, c.mark)));
    NodeRow desc = LabelRow("", 21, {0.5f, c.descY}, 100).Under(box).Anchor(0.5f, 0.5f)
                       .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP).Name("desc")
                       .Text(cardText(cards, &CostumeCard::desc));
    if (c.chineseDescSmall) desc.Lang(ChineseLanguages(), Look().FontSize(15));
    rows.push_back(descLook(desc));
    // Both forms have the same name and size, so the price can hang under either. The plain one
    // takes no touch handler, and buy is then left unused.
    const int area = c.button
        ? AddRow(rows, ButtonRow("transparent_10x10.png", {0.5f, 0.085f}, 110, std::move(buy)).Under(box)
                           .Size(Points(250, 150)).Name("buy"))
        : AddRow(rows, NineSliceRow("transparent_10x10.png", Points(250, 150), {0.5f, 0.085f}, 110).Under(box)
                           .Anchor(0.5f, 0.5f).Name("buy"));
    // The place is a share of the parent, and the parent differs: {0.25, 0.09} is measured on the
    // whole card, {0.2, 0.5} on the buy area. currencyScale counts in the second case alone.
    NodeRow currency = c.currencyOnCard
        ? SpriteRow(c.currency, {0.25f, 0.09f}, 100).Under(box).Scale(0.8f)
        : SpriteRow(c.currency, {0.2f, 0.5f}, 100).Under(area).Scale(c.currencyScale);
    rows.push_back(currency.Name("currency").Image(cardPicture(cards, &CostumeCard::currency, c.currency)));
    NodeRow price = LabelRow("", 34, c.priceAt, 100).Under(area).Anchor(0.5f, 0.5f).Color(255, 255, 255)
                        .Outline(kPriceOutline, 1).Name("price").Text(cardText(cards, &CostumeCard::price));
    if (c.chinesePriceSmall) {
        price.Lang(ChineseLanguages(), Look().FontSize(29));
    } else {
        price.Lang({TEXT_LANGUAGE_JAPANESE}, Look().At(0.56f, 0.5f));
        price.Lang(ChineseLanguages(), Look().At(0.58f, 0.52f));
    }
    rows.push_back(price);
    return rows;
}

// Lays out two variants that share node names such as title, icon, desc, price, currency, buy and
// info, so a fill can address either in the same way. The ribbon and the strike exist in the
// weekly one, the offer line and the badge in the other.
std::vector<NodeRow> costume_cards::BoxCardRows(bool weekly, const Cards& cards, NodeRow::Act buy, NodeRow::Act info) {
    std::vector<NodeRow> rows;
    const auto [box, strip] =
        AddGoodsCardFrame(rows, 330, "box", weekly ? "packagestore_sale.png" : "guild_informationtap.png");
    NodeRow title = LabelRow("", 27, {0.5f, 0.49f}, 100).Under(strip).Anchor(0.5f, 0.5f).Color(255, 255, 255)
                        .Outline(kTitleOutline, 1).Lang(ChineseLanguages(), Look().FontSize(23)).Name("title")
                        .Text(cardText(cards, &CostumeCard::title));
    if (weekly) title.Lang(longAndJapanese(), Look().At(0.5f, 0.52f));
    else title.Lang(longAndJapanese(), Look().FontSize(23).At(0.5f, 0.51f));
    rows.push_back(title);
    const float side = weekly ? 205 : 209;
    const int frame = AddRow(rows, NineSliceRow("shop_skin.png", Points(side, side), {0.5f, 0.63f}, 100)
                                       .Under(box).Anchor(0.5f, 0.5f).Name("frame"));
    if (weekly) {
        rows.push_back(NineSliceRow("window_edge.png", Points(209, 209), {0.5f, 0.5f}, 0).Under(frame)
                           .Anchor(0.5f, 0.5f));
    } else {
        rows.push_back(SpriteRow("packagestore_goodsbox.png", {0.5f, 0.5f}, 0).Under(frame).Scale(1.168f));
        rows.push_back(NineSliceRow("window_edge3.png", Points(211, 211), {0.5f, 0.5f}, 0).Under(frame)
                           .Anchor(0.5f, 0.5f));
    }
    // The index is kept because the badge further down hangs under the icon, not under the frame.
    const int icon = AddRow(rows, SpriteRow("ingame_gold.png", {0.5f, 0.5f}, 100).Under(frame).Name("icon")
                                      .Image(cardPicture(cards, &CostumeCard::icon, "ingame_gold.png")));
    rows.push_back(descLook(LabelRow("", 21, {0.5f, weekly ? 0.28f : 0.27f}, 100).Under(box).Anchor(0.5f, 0.5f)
                                .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP).Name("desc")
                                .Text(cardText(cards, &CostumeCard::desc))));
    rows.push_back(SpriteRow("event_icon.png", {weekly ? 0.125f : 0.05f, 0.93f}, 100).Under(frame).Hidden()
                       .Name("mark").Shown(cardFlag(cards, &CostumeCard::markShown)));
    if (weekly) {
        const int ribbon = AddRow(rows, SpriteRow("shop_ribbon.png", {0, 1.0f}, 100).Under(frame).Anchor(0, 1)
                                            .Scale(1.4f).Hidden().Name("ribbon")
                                            .Shown(cardFlag(cards, &CostumeCard::ribbonShown)));
        // The text stays "50% OFF" while ribbonText is empty; whether the ribbon appears is up to
        // ribbonShown.
        rows.push_back(LabelRow("50% OFF", 18, {0.35f, 0.63f}, 100).Under(ribbon).Anchor(0.5f, 0.5f)
                           .Font(TextManager::GetInstance()->GetNameFont()).Color(255, 255, 255)
                           .Outline(kTitleOutline, 1).Align(eng::TextHAlignment::CENTER)
                           .Tweak([](eng::Node* n) { n->setRotation(-45); }).Name("ribbonText")
                           .Text(cardTextOr(cards, &CostumeCard::ribbonText, "50% OFF")));
    } else {
        rows.push_back(LabelRow("TEXT_EVENT_PERIOD_LIMITED_OFFER", 21, {0.5f, 0.335f}, 100).Under(box).Alias()
                           .Anchor(0.5f, 0.5f).Align(eng::TextHAlignment::CENTER).Color(255, 187, 0)
                           .Outline(eng::Color4B(0, 0, 0, 255), 1).Hidden().Name("offer")
                           .Shown(cardFlag(cards, &CostumeCard::offerShown)));
        rows.push_back(SpriteRow(kEventBadges[0], {0.185f, 0.81f}, 100).Under(icon).Scale(0.4f).Hidden()
                           .Name("badge").Shown(cardFlag(cards, &CostumeCard::badgeShown))
                           .Image(cardPicture(cards, &CostumeCard::badge, kEventBadges[0])));
    }
    rows.push_back(ButtonRow("icon_information2.png", {0.98f, 0.98f}, 110, std::move(info)).Under(frame)
                       .Scale(0.7f).Name("info").Shown(cardFlag(cards, &CostumeCard::infoShown)));
    const int buyAt = AddRow(rows, ButtonRow("transparent_10x10.png", {0.5f, 0.085f}, 110, std::move(buy))
                                       .Under(box).Size(Points(250, 150)).Name("buy"));
    // One reader serves both variants, but the node hangs under the box in the weekly one and
    // under the buy button in the other. The random tab's fill sets 0.22 and 0.505 again as shares
    // of that button, so giving the node another parent would misplace it.
    const auto currency = cardPicture(cards, &CostumeCard::currency, "ingame_ruby.png");
    if (weekly) {
        rows.push_back(SpriteRow("ingame_ruby.png", {0.25f, 0.09f}, 100).Under(box).Scale(0.8f).Name("currency")
                           .Image(currency));
        rows.push_back(SpriteRow("broken_icon.png", {0.35f, 0.5f}, 100).Under(buyAt).Scale(0.7f).Hidden()
                           .Name("strike").Shown(cardFlag(cards, &CostumeCard::strikeShown)));
    } else {
        rows.push_back(SpriteRow("ingame_ruby.png", {0.22f, 0.505f}, 100).Under(buyAt).Scale(0.8f)
                           .Name("currency").Image(currency));
    }
    NodeRow price = LabelRow("", 34, {weekly ? 0.58f : 0.55f, 0.5f}, 100).Under(buyAt).Anchor(0.5f, 0.5f)
                        .Color(255, 255, 255).Outline(kPriceOutline, 1).Name("price")
                        .Text(cardText(cards, &CostumeCard::price));
    if (weekly) price.Lang(ChineseLanguages(), Look().FontSize(29));
    rows.push_back(price);
    return rows;
}
