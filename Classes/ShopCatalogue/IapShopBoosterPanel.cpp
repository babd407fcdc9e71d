/*
 * Shows the boosters on sale as cards with a price, a countdown and an overlay naming the areas
 * where each works, and opens the confirmation for a purchase. Init builds the strip from
 * IapShopCardRows, whose rows read cards_ through the functions in an IapCardLook; refill then
 * rewrites cards_ and UpdateUi only the countdown labels. Touches find their card by the index
 * tagged on its buttons, and a purchase looks up the row and its price again. IapShopCardRows also
 * lays out cards without the booster parts when look.booster is false.
 */
#include "Classes/ShopCatalogue/IapShopBoosterPanel.h"

#include <limits>

#include "Classes/App/NetServices.h"
#include "Classes/App/Util.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Panels/CardStrip.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Pet/PetPrice.h"
#include "Classes/Player/ContentQuota.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/ShopCatalogue/ShopGoods.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/ShopTables.h"

// The order here is the column order of kAreaTable; reordering one without the other would name
// the wrong areas.
const char* const kIapBoosterAreaAliases[IapShopBoosterPanel::kAreas] = {
    "HUNTING_FIELD_TEXT", "LOBBY_TOWER", "TEXT_AREA_GUILD_OCCUPATION", "TEXT_AREA_RANKER_CUT"};

namespace iap_booster {

constexpr int8_t kItemTypeBooster = 5;
constexpr int kSeconds = 3600;
// Where boosters 1 to 4 work, by the columns of kIapBoosterAreaAliases.
constexpr bool kAreaTable[4][IapShopBoosterPanel::kAreas] = {
    {true, true, true, false},
    {true, false, true, false},
    {true, true, true, false},
    {true, true, true, false},
};
const eng::Color4B kNameOutline(165, 77, 41, 255);
const eng::Color4B kPriceOutline(82, 15, 1, 255);
const eng::Color4B kBlack(0, 0, 0, 255);

const User* player() {
    const World* w = World::IfExists();
    return w ? w->GetUser() : nullptr;
}

// The sign beside a booster's price, by what it is paid with.
const char* signOf(int32_t priceType) {
    // Null for any other price type, which refill takes as a reason to hide the currency sign.
    switch (priceType) {
        case PRICE_GOLD: return "ingame_gold.png";
        case PRICE_DIAMOND: return "ingame_ruby.png";
        default: return nullptr;
    }
}

// Part hours are dropped: 7200 seconds give 2 and 5400 give 1. The clamp comes before the
// narrowing cast, so a huge value ends at the int32 limit and doesn't wrap.
int32_t wholeHours(int64_t seconds) {
    const int64_t h = seconds / kSeconds;
    return int32_t(std::clamp<int64_t>(h, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace iap_booster

namespace ib = iap_booster;

std::vector<const char*> IapBoosterAreas(int16_t dataId) {
    std::vector<const char*> out;
    // Data ids count from 1 and table rows from 0. An id outside 1 to 4 gives an empty list here
    // and doesn't read past the table.
    if (dataId < 1 || dataId > 4) return out;
    // Keeps the column order and leaves no gaps. Booster 2 has columns 0 and 2, so it gives
    // HUNTING_FIELD_TEXT and TEXT_AREA_GUILD_OCCUPATION as its first and second entries.
    for (int j = 0; j < IapShopBoosterPanel::kAreas; ++j)
        if (ib::kAreaTable[dataId - 1][j]) out.push_back(kIapBoosterAreaAliases[j]);
    return out;
}

// Each function in the look is handed a card's index, so one set of rows serves all cards of a
// strip. A parent row must come before its children, since Under takes the index AddRow returned
// for it.
std::vector<NodeRow> IapShopCardRows(const IapCardLook& look) {
    TextManager* texts = TextManager::GetInstance();
    const int32_t language = texts->GetLanguageType();
    const bool japanese = language == TEXT_LANGUAGE_JAPANESE;
    std::vector<NodeRow> rows;
    const auto [box, band] = AddGoodsCardFrame(rows, 305, "box", "packagestore_sale.png", "band");
    rows.push_back(LabelRow("", japanese ? 22.0f : 26.0f, {0.5f, 0.5f}, 100).Under(band)
                       .Font(texts->GetNameFont()).Color(255, 255, 255).Outline(ib::kNameOutline, 1).Name("name")
                       .Text(look.name));
    // Has no text function, unlike the labels around it: UpdateUi writes it directly through the
    // pointer Init keeps.
    if (look.booster)
        rows.push_back(LabelRow("", 20, {0.5f, 0.85f}, 100).Under(box).Color(255, 184, 0).Outline(ib::kBlack, 1)
                           .Name("leftTime"));
    const int goods = AddRow(rows, SpriteRow("packagestore_goodsbox.png", {0.5f, 0.65f}, 100).Under(box)
                                       .Name("goods"));
    // The picture is only a starting one; look.icon supplies the card's own.
    rows.push_back(SpriteRow("ingame_gold.png", {0.5f, 0.5f}, 100).Under(goods).Scale(look.iconScale).Name("icon")
                       .Image(look.icon));
    rows.push_back(SpriteRow("event_icon.png", {0.125f, 0.93f}, 100).Under(goods).Hidden().Name("mark")
                       .Shown(look.mark));
    if (!look.booster)
        rows.push_back(SpriteRow("1plus1_icon.png", {0.125f, 0.93f}, 100).Under(goods).Hidden().Name("onePlusOne")
                           .Shown(look.onePlusOne));
    IapDescLook desc;
    desc.size = look.booster ? 20.0f : 22.0f;
    rows.push_back(IapDescRow(desc, language).Under(box).Text(look.description).LookOf(look.descLook));
    if (look.booster)
        rows.push_back(LabelRow("CURRENTLY_APPLIED", 21, {0.5f, 0.19f}, 100).Under(box).Alias().Color(165, 42, 42)
                           .Lang({TEXT_LANGUAGE_JAPANESE}, Look().At(0.5f, 0.175f))
                           .Lang(ChineseLanguages(), Look().FontSize(19).At(0.5f, 0.177f)).Hidden()
                           .Name("applied").Shown(look.applied));
    const int buy = AddRow(rows, ButtonRow("transparent_10x10.png", {0.5f, 0.085f}, 110, look.buy).Under(box)
                                     .Size(Points(250, 150)).Name("buy"));
    rows.push_back(SpriteRow("ingame_ruby.png", {0.2f, 0.5f}, 100).Under(buy).Scale(look.currencyScale)
                       .Name("currency").Shown(look.currencyShown).Image(look.currency));
    rows.push_back(LabelRow("", 34, {0.56f, 0.51f}, 100).Under(buy).Color(255, 255, 255).Outline(ib::kPriceOutline, 1)
                       .Lang({TEXT_LANGUAGE_JAPANESE}, Look().At(0.56f, 0.5f))
                       .Lang(ChineseLanguages(), Look().At(0.58f, 0.52f)).Name("price").Text(look.price));
    // The overlay, its info button and the area lines belong to boosters alone, so other cards are
    // complete here.
    if (!look.booster) return rows;
    // The exact opposite of infoOpen, so either the info button or the mask is shown and enabled,
    // not both. It stays empty when infoOpen is empty, because calling an empty std::function
    // throws. The lambda keeps its own copy, so it doesn't depend on look staying alive.
    std::function<bool(size_t)> infoClosed;
    if (look.infoOpen) infoClosed = [open = look.infoOpen](size_t i) { return !open(i); };
    // The area labels hang under this mask and have no visibility function of their own, so they
    // come and go with it.
    const int mask = AddRow(rows, ButtonRow("mask_bg.png", {0.5f, 0.5f}, 110, look.mask).Under(goods)
                                      .Size(Points(183, 169)).Hidden().Name("mask")
                                      .Shown(look.infoOpen).Enabled(look.infoOpen));
    rows.push_back(ButtonRow("icon_information2.png", {0.98f, 0.99f}, 110, look.info).Under(goods).Scale(0.6f)
                       .Name("info").Shown(infoClosed).Enabled(infoClosed));
    const float f = texts->GetDisplayLanguageType() == 0 ? 0.07f : 0.15f;
    // The lines go down in steps of 0.2 of the mask's height: j = 0 sits at 0.8 and j = 3 at 0.2,
    // so a fifth line would land on the bottom edge.
    for (int j = 0; j < IapShopBoosterPanel::kAreas; ++j) {
        NodeRow area = LabelRow("", 21, {f, 0.8f - 0.2f * float(j)}, 100).Under(mask).Anchor(0, 0.5f)
                           .Color(255, 255, 255).Name("area" + std::to_string(j));
        // A text function is given only the card's index, so the line number is bound in by value;
        // the loop variable is gone when the text is asked for.
        if (look.area) area.Text([fill = look.area, j](size_t i) { return fill(i, j); });
        rows.push_back(std::move(area));
    }
    return rows;
}

void IapShopBoosterPanel::Init(eng::Node* parent) {
    eng::Node* content = buildContent(parent);
    if (content) {
        const CommonData* t = CurrentTables();
        // The number of cards is fixed here; a negative count or missing tables give an empty
        // strip.
        const int n = t ? std::max(GetShopTypeCount(*t, SHOP_BOOSTER), 0) : 0;
        IapCardLook look;
        look.buy = [this](eng::ui::Button* b) { buyTouched(IapCardOf(b)); };
        look.info = [this](eng::ui::Button* b) { infoTouched(IapCardOf(b), true); };
        look.mask = [this](eng::ui::Button* b) { infoTouched(IapCardOf(b), false); };
        ReadCardsFrom(look, cards_);
        look.applied = OfRow(cards_, &Card::held);
        look.currencyShown = OfRow(cards_, &Card::priced);
        look.descLook = OfRow(cards_, &Card::descLook);
        // cards_ is empty until the resize after Build, so this function and infoOpen check the
        // index and answer with an empty text or false until then.
        look.area = [this](size_t i, int j) { return i < cards_.size() ? cards_[i].areas[j] : std::string(); };
        look.infoOpen = [this](size_t i) { return i < cards_.size() && cards_[i].infoOpen; };
        strip_.Build(content, size_t(n), IapShopStripLook(), IapShopCardRows(look));
        if (strip_.SoldOut()) strip_.SoldOut()->setVisible(false);
        // Has to come before the loop, which writes into cards_, and matches the strip so that
        // refill can index it by card.
        cards_.resize(strip_.Size());
        for (size_t i = 0; i < strip_.Size(); ++i) {
            const eng::Node* card = strip_.Card(i);
            // IapCardOf reads this index back on a touch. A refill changes what a card holds but
            // not its position, so tagging once is enough.
            IapTagCard(card, i, {"buy", "info", "mask"});
            // Kept so that UpdateUi needn't search the card by name at each tick.
            cards_[i].leftTime = FindNamed<eng::Label>(card, "leftTime");
        }
    }
    HidePanel(false);
}

void IapShopBoosterPanel::UpdateUi(float dt) {
    // Frames on which the timer reports nothing end here, so the labels aren't rewritten on every
    // frame.
    if (leftTime_.Tick(dt) == 0) return;
    const int64_t now = CurrentServerTime();
    for (size_t i = 0; i < strip_.Filled() && i < cards_.size(); ++i) {
        // With 60 seconds to go the label shows the formatted time; at zero or below it is
        // emptied, so an expired booster leaves no text.
        const int64_t left = cards_[i].endTime - now;
        if (cards_[i].leftTime) cards_[i].leftTime->setText(left > 0 ? GameLogic::GetTimeInfo(left) : "");
    }
}

int IapShopBoosterPanel::changedEntries(const PacketBase& itemList) const {
    // The same item type refill looks up in the inventory, so both follow one kind of item.
    return CountChangedItems(itemList, ib::kItemTypeBooster);
}

void IapShopBoosterPanel::refill() {
    const CommonData* t = CurrentTables();
    // The callback dereferences the tables without a check and runs once for each of these rows,
    // so rowsOnSale must give none when there are no tables.
    const std::vector<const ShopData*> rows = rowsOnSale(SHOP_BOOSTER);
    const User* u = ib::player();
    // Without a user or an inventory the cards are still filled, with no booster marked as held.
    const Inventory* inv = u ? u->GetInventory() : nullptr;
    const int32_t premium = User::GetPreminumLevel();
    const bool japanese = TextManager::GetInstance()->GetLanguageType() == TEXT_LANGUAGE_JAPANESE;
    strip_.Refill(rows.size(), [&](eng::ui::Widget*, size_t p) {
        const ShopData& row = *rows[p];
        // Written field by field on purpose of keeping the rest: assigning a new Card would lose
        // the label pointer Init stored and close an open overlay.
        Card& c = cards_[p];
        TakeShopPicture(c.icon, row.iconImg);
        c.event = row.eventEnable;
        c.name = IapShopText(row.nameAlias);
        const Item* held = inv ? inv->GetItemByDataId(ib::kItemTypeBooster, row.dataId) : nullptr;
        c.held = held != nullptr;
        // The item's value is taken as the moment the booster ends, on the server's clock, since
        // UpdateUi subtracts the server time from it.
        if (held) c.endTime = held->GetValue();
        const double multiplier = row.dataId == 2 ? 1.5 : 3.0;
        const int32_t hours = ib::wholeHours(row.rewards[0].value);
        // The translated description is itself the format text, so each language must take a whole
        // number of hours and then a floating multiplier, in that order. Booster 2 with a first
        // reward of 7200 passes 2 and 1.5.
        c.description = TextFormat::Format(IapShopText(row.descAlias), hours, multiplier);
        c.descLook = japanese ? Look().At(0.5f, 0.34f) : Look();
        c.price = Util::numberToCurrency(PremiumDiscountPrice(*t, row.price, premium));
        const char* signFrame = ib::signOf(row.priceType);
        // A price type without a sign hides the sprite but leaves the card and its price in place.
        c.priced = signFrame != nullptr;
        if (signFrame) TakeShopPicture(c.currency, signFrame);
        c.shopType = row.shopType;
        c.dataId = row.dataId;
        const std::vector<const char*> areas = IapBoosterAreas(row.dataId);
        // Runs over all the lines and not just the areas found, so a card reused for another
        // booster doesn't keep old names. Booster 2 fills two lines and empties the rest.
        for (int j = 0; j < kAreas; ++j)
            c.areas[j] = size_t(j) < areas.size() ? IapShopText(areas[size_t(j)]) : "";
    });
}

void IapShopBoosterPanel::buyTouched(size_t card) {
    // A shop type of 0 means no refill has written this card yet.
    if (card >= cards_.size() || card >= strip_.Filled() || cards_[card].shopType == 0) return;
    const Card c = cards_[card];
    const ShopData* row = pressedRow(c.shopType, c.dataId);
    if (!row) return;
    // The tables are dereferenced unchecked, which relies on pressedRow having just found the row
    // in them.
    const int64_t price = PremiumDiscountPrice(*CurrentTables(), row->price, User::GetPreminumLevel());
    const std::string name = IapShopText(row->nameAlias);
    switch (row->priceType) {
        case PRICE_GOLD: {
            const User* u = ib::player();
            const ContentQuotaManager* q = u ? u->GetContentQuotaManager() : nullptr;
            // The quota's sub-type is the row's shop type less one. Without such a quota the
            // number of uses is unknown, so no dialog opens.
            const ContentQuota* quota =
                q ? q->FindContentQuota(CONTENT_QUOTA_SHOP_PURCHASE, int8_t(row->shopType - 1)) : nullptr;
            if (!quota) return;
            ShowConfirmAction(14, DoubledPrice(price, quota->GetConsumedQuotaCount()), row->shopType, row->dataId,
                              name);
            return;
        }
        case PRICE_DIAMOND: ShowConfirmAction(13, price, row->shopType, row->dataId, name); return;
        // A grocery price ends here as well, unlike in the random box tab; signOf has no sign for
        // it either.
        default:
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid price type, priceType:%d", LOG_SRC, int(row->priceType));
            return;
    }
}

void IapShopBoosterPanel::infoTouched(size_t card, bool open) {
    if (card >= cards_.size()) return;
    // The flag alone changes nothing on screen; Reapply makes the card's rows read it again and
    // swap the info button and the mask. refill doesn't touch the flag, so an open overlay stays
    // open through one.
    cards_[card].infoOpen = open;
    strip_.Reapply(card);
}
