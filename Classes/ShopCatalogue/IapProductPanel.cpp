/*
 * Fills one strip of cells in three stages: energy and grocery rows, then diamond products, then
 * gold. An index is threaded through the stages, so each starts at the cell where the one before
 * stopped. Init fixes the number of cells from the table counts, and later fills only refill those
 * cells. A fill writes into what the cell shows and finishes with Hold, which records the good and
 * refreshes the labels. A press starts from that recorded good, looks its row up again in the
 * current tables and chooses the confirmation by price type. Purchase answers and changed boost
 * items run the whole fill again.
 */
#include "Classes/ShopCatalogue/IapProductPanel.h"

#include "Classes/App/PlatformServices.h"
#include "Classes/App/Util.h"
#include "Classes/Costume/PaidPrice.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Pet/PetPrice.h"
#include "Classes/Player/ContentQuota.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/ShopCatalogue/ShopGoods.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/ShopTables.h"

namespace iap_product {

using namespace iap_cells;

constexpr int8_t kBoostItems = 5;  // ItemType of the boost items
constexpr int kProductPriceSize = 34;
constexpr float kCoinScale = 0.7f;

int32_t language() { return TextManager::GetInstance()->GetLanguageType(); }

const GroceryData* grocery(int16_t id) {
    const GameData* d = GameData::IfExists();
    return d ? d->GetGroceryData(id) : nullptr;
}

// The energy purchase quota: sub-type ShopType - 1.
const ContentQuota* energyQuota(int32_t shopType) { return Quota(CONTENT_QUOTA_SHOP_PURCHASE, int8_t(shopType - 1)); }
// A grocery's daily quota: the data id's low byte, signed.
const ContentQuota* groceryQuota(int16_t dataId) {
    // The narrowing turns ids from 128 up negative: 200 is looked up as sub-type -56.
    return Quota(CONTENT_QUOTA_SHOP_GROCERY_PURCHASE, int8_t(dataId));
}

// A cell without a box gives 0, so an x worked out from this width becomes 0 as well.
float boxWidth(const IapPanelCells& cells, size_t i) {
    const eng::Node* box = cells.Part(i, "box");
    return box ? box->contentSize().width : 0;
}

// A node of the cell at a fraction of its parent's width, at the height it has.
void placeX(eng::Node* n, float x) {
    // Only x changes. The height is the one the node already has, which is why the fills call
    // Restore before they place anything.
    if (n) n->setPosition(eng::Vec2(x, n->position().y));
}
// Does nothing for a null node or one without a parent, so callers may pass a part they did not
// find.
void placeXOfParent(eng::Node* n, float fx) {
    const eng::Node* p = n ? n->parent() : nullptr;
    if (p) placeX(n, p->contentSize().width * fx);
}

// A coin picture of the tables on the currency icon, at its own scale.
void coinPicture(const IapPanelCells& cells, size_t i, const std::string& frame, float scale) {
    // SetPicture may keep the old picture when the frame is unknown; scale and anchor are applied
    // to whatever picture is there.
    cells.SetPicture(i, "currency", frame);
    if (auto* c = cells.Part<eng::Sprite>(i, "currency")) {
        c->setScale(scale);
        c->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    }
}

// The grocery's icon at the display scale of a grocery reward, anchored at
// its right edge.
void groceryPicture(const IapPanelCells& cells, size_t i, const GroceryData& g) {
    // Only the scale is taken from the reward lookup, and it starts at 1 so that it is defined
    // before the call; the picture itself comes from the grocery's own icon.
    float scale = 1;
    GameLogic::GetRewardAttachmentIconInfo(REWARD_ATTACHMENT_GROCERY, EquipmentType(0), g.dataId, &scale);
    cells.SetPicture(i, "currency", g.iconImg);
    if (auto* c = cells.Part<eng::Sprite>(i, "currency")) {
        c->setScale(scale);
        c->setAnchorPoint(eng::Vec2(1, 0.5f));
    }
}

// The gold a row gives depends on the player's level. Without a player the level counts as 0, and
// without the rules the weight does.
int64_t goldByLevel(const ShopData& row) {
    const User* u = Player();
    const CommonRuleData* rules = CurrentCommonRules();
    return GoldByLevel(row.rewards[0].value, u ? u->GetUserLevel() : 0, rules ? rules->shop_gold_weight_by_level : 0);
}

// A product or gold cell: its picture, name and one-plus mark, no event
// marks, the parts as built, the button on.
void plainLook(IapPanelCells& cells, size_t i, const std::string& icon, const std::string& nameAlias, bool onePlus) {
    // Writes only what the cell will show, apart from the head and the restored parts; the caller
    // still has to set price, description and currency and then call Hold.
    cells.FillHead(i, icon, nameAlias);
    if (IapCellShown* shown = cells.Shown(i)) {
        shown->onePlus = onePlus;
        shown->eventMark = shown->eventLabel = false;
        shown->buyOn = true;
    }
    // An earlier good may have moved the description for an event, or moved and resized the price
    // for a sold-out grocery. Without this the product or gold row would inherit that layout.
    for (const char* part : {"desc", "currency", "price"}) cells.Restore(i, part);
}

void logPriceType(const ShopData& row) {
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid price type, shopType:%d, dataId:%d, priceType:%d", LOG_SRC,
               int(row.shopType), int(row.dataId), int(row.priceType));
}

}  // namespace iap_product

namespace iapp = iap_product;
namespace iapc = iap_cells;

void IapProductPanel::Init(eng::Node* parent) {
    AttachAt(parent, 110);
    rootNode = BuildNodes(this, {ContentRow(parent, 110)}, this)[0];
    if (!rootNode) return;
    const CommonData* t = CurrentTables();
    const MarketType market = MarketType(CurrentMarketType());
    // Every type the tab lists adds to the count, because the strip is not enlarged later. Without
    // tables the count is 0, and a later fill stops at its first row.
    const int count = t ? GetShopTypeCount(*t, SHOP_ENERGY) + GetShopTypeCount(*t, SHOP_GROCERY) +
                              GetShopTypeCount(*t, SHOP_GOLD) + GetIapTypeCount(*t, IAP_DIAMOND, market)
                        : 0;
    cells_.Build(rootNode, size_t(count > 0 ? count : 0), IapCellKind::Product, [this](size_t i) { buyTouched(i); });
    HidePanel(false);
}

void IapProductPanel::ShowPanel() {
    if (!rootNode) return;
    updateList();
    setVisible(true);
    touchEnable(false);
}

// Each stage returns the index after its last filled cell. With three energy and grocery rows, the
// diamond products start at cell 3; four products then put the first gold row in cell 7.
void IapProductPanel::updateList() {
    const CommonData* t = CurrentTables();
    if (!t) return;
    size_t i = 0;
    // Both types go into one call so that their rows come mixed in table order; two calls would
    // group them by type.
    for (const ShopData* row : iapc::ShopRowsOnSale(*t, SHOP_GROCERY, SHOP_ENERGY)) {
        if (i >= cells_.Size()) {
            iapc::LogMoreRowsThanCells("energy and grocery");
            break;
        }
        const Fill f = fillGoods(*row, i);
        // EndAll leaves the product and gold cells untouched too, so they keep the goods of the
        // previous fill.
        if (f == Fill::EndAll) return;
        // The index has not moved on, so the first diamond product takes the cell this row would
        // have had.
        if (f == Fill::EndShopRows) break;
        ++i;
    }
    i = updateIapType(IAP_DIAMOND, i);
    updateShopType(SHOP_GOLD, i);
}

// The index must be below the number of cells, which updateList checks first, since Shown(i) is
// used here without a null test. The two checks at the top also let fillGrocery and fillEnergy
// dereference the grocery and the energy quota directly.
IapProductPanel::Fill IapProductPanel::fillGoods(const ShopData& row, size_t i) {
    // What ends the filling is found before the cell changes, so the cell
    // keeps what it showed.
    if (row.priceType == PRICE_GROCERY && !iapp::grocery(row.priceDataId)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,grocery data is null, %d", LOG_SRC, int(row.dataId));
        return Fill::EndAll;
    }
    if (row.shopType == SHOP_ENERGY && row.priceType == PRICE_GOLD && !iapp::energyQuota(row.shopType)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,quota data is null, subtype:%d", LOG_SRC, int(row.shopType - 1));
        return Fill::EndShopRows;
    }
    cells_.FillHead(i, row.iconImg, row.nameAlias);
    // A cell may have shown another good before (a row that ended the
    // listing moves the goods after it forward).
    cells_.Shown(i)->onePlus = false;
    cells_.Shown(i)->eventMark = row.eventEnable;
    cells_.Shown(i)->eventLabel = row.eventEnable;
    // Put back first, so a row without an event gets the built position even if an event row
    // lowered the description in this cell earlier.
    cells_.Restore(i, "desc");
    if (row.eventEnable)
        if (eng::Node* desc = cells_.Part(i, "desc")) PlaceInParent(desc, 0.5f, 0.28f);
    if (row.shopType == SHOP_GROCERY) fillGrocery(row, i);
    else fillEnergy(row, i);
    cells_.Shown(i)->desc = TextFor(row.descAlias);
    // Has to come last: the values set above only reach the labels when Hold refreshes the cell,
    // and buyTouched finds the row through the shop type and data id stored here.
    cells_.Hold(i, IapCellGoods{row.shopType, 0, 0, row.dataId});
    return Fill::Done;
}

void IapProductPanel::fillGrocery(const ShopData& row, size_t i) {
    // For a price type outside these three, the icon and the price label are not reset.
    const bool known = row.priceType == PRICE_DIAMOND || row.priceType == PRICE_GROCERY || row.priceType == PRICE_GOLD;
    if (known) {
        cells_.Restore(i, "currency");
        cells_.Restore(i, "price");
    }
    // A gold price shows the gold coin: the ruby the cell was built with
    // would tell the player the wrong currency.
    if (row.priceType == PRICE_DIAMOND) iapp::coinPicture(cells_, i, "ingame_ruby.png", iapp::kCoinScale);
    else if (row.priceType == PRICE_GOLD) iapp::coinPicture(cells_, i, "ingame_gold.png", iapp::kCoinScale);
    else if (row.priceType == PRICE_GROCERY) iapp::groceryPicture(cells_, i, *iapp::grocery(row.priceDataId));
    else iapp::logPriceType(row);  // the currency icon keeps what it showed
    // Whatever the price type, the price, the quota and the sold-out state.
    const ContentQuota* q = iapp::groceryQuota(row.dataId);
    // A missing quota does not count as sold out; the cell then shows its price with (0/0).
    const bool soldOut = q && q->GetRemaining() == 0;
    auto* currency = cells_.Part(i, "currency");
    auto* price = cells_.Part<eng::Label>(i, "price");
    cells_.Shown(i)->buyOn = !soldOut;
    cells_.Shown(i)->currency = !soldOut;
    if (soldOut) {
        // Chooses the wording only: ids 2 and 4 get the text without the daily part.
        const bool lasting = row.dataId == 2 || row.dataId == 4;
        const int32_t l = iapp::language();
        if (price) {
            // The coin is hidden when sold out, so the text sits near the middle, at 0.49 of the
            // width. With the coin at the left, the price goes to 0.61 instead.
            iapp::placeXOfParent(price, 0.49f);
            price->setFontSize(l == TEXT_LANGUAGE_KOREAN ? 29 : l == TEXT_LANGUAGE_JAPANESE ? 22 : 24);
            cells_.Shown(i)->price =
                TextFor(lasting ? "COMMON_TEXT_QUOTA_NO_REMAINED" : "COMMON_TEXT_QUOTA_NO_REMAINED_DAILY");
        }
        return;
    }
    // Measured from the box, not the icon's parent: a box 300 wide puts the coin at x 36.
    iapp::placeX(currency, 0.12f * iapp::boxWidth(cells_, i));
    if (price) {
        iapp::placeXOfParent(price, 0.61f);
        price->setFontSize(iapp::kProductPriceSize);
        // A price of 500 with two of three purchases left reads "500 (2/3)".
        cells_.Shown(i)->price = iapc::QuotaText(Util::numberToCurrency(row.price), q);
    }
}

// The row's price is shown as it stands unless it is in gold, where the uses of the purchase quota
// raise it.
void IapProductPanel::fillEnergy(const ShopData& row, size_t i) {
    int64_t shown = row.price;
    if (row.priceType == PRICE_GOLD || row.priceType == PRICE_DIAMOND || row.priceType == PRICE_GROCERY) {
        cells_.Restore(i, "currency");
        cells_.Restore(i, "price");
        // The gates of the press decide; a button a sold-out grocery left
        // disabled in this cell would refuse the energy for good.
        cells_.Shown(i)->buyOn = true;
    }
    switch (row.priceType) {
        case PRICE_GOLD:
            iapp::coinPicture(cells_, i, "ingame_gold.png", iapp::kCoinScale);
            // The quota is dereferenced untested because fillGoods has already turned away a
            // gold-priced energy row without one. A price of 100 shows as 400 after two uses.
            shown = DoubledPrice(row.price, iapp::energyQuota(row.shopType)->GetConsumedQuotaCount());
            iapp::placeX(cells_.Part(i, "currency"), 0.22f * iapp::boxWidth(cells_, i));
            break;
        case PRICE_DIAMOND: iapp::coinPicture(cells_, i, "ingame_ruby.png", iapp::kCoinScale); break;
        case PRICE_GROCERY: iapp::groceryPicture(cells_, i, *iapp::grocery(row.priceDataId)); break;
        default: iapp::logPriceType(row); return;
    }
    cells_.Shown(i)->currency = true;
    cells_.Shown(i)->price = Util::numberToCurrency(shown);
}

// Returns first unchanged without tables or rows, so the gold rows then follow straight after the
// energy and groceries.
size_t IapProductPanel::updateIapType(IAPType type, size_t first) {
    const CommonData* t = CurrentTables();
    if (!t) return first;
    const int32_t market = CurrentMarketType();
    const int32_t lang = iapp::language();
    size_t i = first;
    for (const IAPData* row : IapRowsOnSale(*t, type, MarketType(market))) {
        if (i >= cells_.Size()) {
            iapc::LogMoreRowsThanCells("diamond product");
            break;
        }
        iapp::plainLook(cells_, i, row->iconImg, row->nameAlias, row->onePlusEvent);
        const PaidPrice price = PaidProductPrice(*row, lang, market);
        cells_.Shown(i)->price = price.text;
        cells_.Shown(i)->desc = TextFor(row->descAlias, Util::numberToCurrency(row->value));
        // The currency sign is a picture here, not part of the price text, and is drawn at full
        // scale where the coins use 0.7.
        iapp::coinPicture(cells_, i, price.sign, 1);
        cells_.Shown(i)->currency = true;
        // Shop type 0 marks a paid product; buyTouched relies on it to ignore the press.
        cells_.Hold(i, IapCellGoods{0, row->inappType, row->market, row->dataId});
        ++i;
    }
    return i;
}

size_t IapProductPanel::updateShopType(ShopType type, size_t first) {
    const CommonData* t = CurrentTables();
    if (!t) return first;
    size_t i = first;
    for (const ShopData* row : iapc::ShopRowsOnSale(*t, type)) {
        if (i >= cells_.Size()) {
            iapc::LogMoreRowsThanCells("gold");
            break;
        }
        iapp::plainLook(cells_, i, row->iconImg, row->nameAlias, row->onePlusEvent);
        // The ruby is set for each row without looking at its price type.
        iapp::coinPicture(cells_, i, "ingame_ruby.png", iapp::kCoinScale);
        cells_.Shown(i)->currency = true;
        cells_.Shown(i)->price = Util::numberToCurrency(row->price);
        // The amount is worked out for the player's level at the time of the fill, so a new level
        // shows only after the next one.
        cells_.Shown(i)->desc =
            TextFor(row->descAlias, Util::numberToCurrency(iapp::goldByLevel(*row)));
        cells_.Hold(i, IapCellGoods{row->shopType, 0, 0, row->dataId});
        ++i;
    }
    return i;
}

void IapProductPanel::buyTouched(size_t cell) {
    // An index past the cells gives null, and a cell that never held a good has shop type 0, so
    // both end here as well.
    const IapCellGoods* g = cells_.Goods(cell);
    // A paid product is bought in the store, not from this button.
    if (!g || g->shopType == 0) return;
    // The cell keeps ids and no row pointer, so tables loaded again since the fill are read
    // afresh; a row that has gone is logged and nothing opens.
    const CommonData* t = CurrentTables();
    const ShopData* row = t ? GetShopData(*t, ShopType(g->shopType), g->dataId) : nullptr;
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid shop data, shopTyp:%d, dataId:%d", LOG_SRC, int(g->shopType),
                   int(g->dataId));
        return;
    }
    const std::string name = TextFor(row->nameAlias);
    switch (row->priceType) {
        case PRICE_GOLD: {
            const ContentQuota* q = iapp::energyQuota(row->shopType);
            if (!q) return;
            // The price is worked out again from the quota instead of being taken from the label,
            // so uses since the last fill are counted.
            ShowConfirmAction(14, DoubledPrice(row->price, q->GetConsumedQuotaCount()), row->shopType, row->dataId,
                              name);
            return;
        }
        case PRICE_GROCERY: {
            if (!iapp::groceryQuota(row->dataId)) return;
            const CommonRuleData* rules = CurrentCommonRules();
            const User* u = iapc::Player();
            const Inventory* inv = u ? u->GetInventory() : nullptr;
            const Item* item = inv && rules ? inv->GetItemByDataId(ITEM_TYPE_CONSUMABLE, rules->event_item_grocery_id)
                                            : nullptr;
            // A missing player, inventory, rules or item all count as holding 0, which ends in the
            // toast for any price above 0.
            const int64_t held = item ? item->GetCount() : 0;
            if (held < row->price) iapc::Toast(TextFor("ERROR_NOT_ENOUGH_MONEY"));
            else ShowConfirmAction(15, row->price, row->shopType, row->dataId, name);
            return;
        }
        case PRICE_DIAMOND: {
            // Other ruby goods go straight to the confirmation; the balance and limit checks below
            // are for energy alone.
            if (row->shopType != SHOP_ENERGY) {
                ShowConfirmAction(13, row->price, row->shopType, row->dataId, name);
                return;
            }
            const User* u = iapc::Player();
            const CommonRuleData* rules = CurrentCommonRules();
            if (!u || !rules) return;
            const int32_t most = rules->max_energy;
            // Rubies are checked before the energy limit, so a player failing both sees only the
            // cost message. Having exactly the price is enough. Reaching the limit exactly is
            // allowed too: with a limit of 100 and 60 held, a reward of 40 passes and 41 is
            // refused. The sum is made in 64 bits so it can't overflow.
            if (u->GetRuby() < row->price) {
                iapc::Toast(TextFor("ERROR_OPEN_PRIVATE_STORE_COST_NOT_ENOUGH"));
            } else if (int64_t(u->GetRecord().energy()) + row->rewards[0].value > int64_t(most)) {
                iapc::Toast(TextFor("MSG_IAP_OVER_NUMBER_ITEM", TextFor("MAILBOX_DIMENSION_STONE"), most));
            } else {
                ShowBuyEnergyConfirmAction();
            }
            return;
        }
        default: iapp::logPriceType(*row); return;
    }
}

// Handed by the paid shop while this tab shows.
const PanelHear<IapProductPanel> IapProductPanel::kHears[] = {
    {Asked(GameMessage::BuyShopItemRes), &IapProductPanel::onBought},
    {Asked(GameMessage::ItemListNotify), &IapProductPanel::onItemList},
};

PanelHearsSpan IapProductPanel::Hearing() { return PanelHearsOf(kHears); }

// The whole list is refilled because the quotas are read during a fill: the doubled energy price,
// the uses left and the sold-out state all follow from it.
void IapProductPanel::onBought(const PacketBase&) { updateList(); }

void IapProductPanel::onItemList(const PacketBase& packet) {
    // A packet without changed boost items leaves the cells alone.
    for (int i = CountChangedItems(packet, iapp::kBoostItems); i > 0; --i) updateList();  // one per changed entry
}
