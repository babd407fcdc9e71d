#include "Classes/ShopCatalogue/IapProductPanel.h"

#include <string>

#include "Classes/App/GameServices.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/Util.h"
#include "Classes/Costume/PaidPrice.h"
#include "Classes/Data/GameData.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Pet/PetPrice.h"
#include "Classes/Player/ContentQuota.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/Player/User.h"
#include "Classes/ShopCatalogue/ShopGoods.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/ShopTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

namespace iap_product {

using namespace iap_cells;

constexpr int8_t kBoostItems = 5;  // ItemType of the boost items
constexpr int kProductPriceSize = 34;
constexpr float kCoinScale = 0.7f;

int32_t language() { return TextManager::GetInstance()->GetLanguageType(); }

const GroceryData* grocery(int16_t id) {
    const GameData* d = GameData::Exists() ? GameData::GetInstance() : nullptr;
    return d ? d->GetGroceryData(id) : nullptr;
}

// The energy purchase quota: sub-type ShopType - 1.
const ContentQuota* energyQuota(int32_t shopType) { return Quota(CONTENT_QUOTA_SHOP_PURCHASE, int8_t(shopType - 1)); }
// A grocery's daily quota: the data id's low byte, signed.
const ContentQuota* groceryQuota(int16_t dataId) {
    return Quota(CONTENT_QUOTA_SHOP_GROCERY_PURCHASE, int8_t(dataId));
}

float boxWidth(const IapPanelCells& cells, size_t i) {
    const eng::Node* box = cells.Part(i, "box");
    return box ? box->contentSize().width : 0;
}

// A node of the cell at a fraction of its parent's width, at the height it has.
void placeX(eng::Node* n, float x) {
    if (n) n->setPosition(eng::Vec2(x, n->position().y));
}
void placeXOfParent(eng::Node* n, float fx) {
    const eng::Node* p = n ? n->parent() : nullptr;
    if (p) placeX(n, p->contentSize().width * fx);
}

// A coin picture of the tables on the currency icon, at its own scale.
void coinPicture(const IapPanelCells& cells, size_t i, const std::string& frame, float scale) {
    cells.SetPicture(i, "currency", frame);
    if (auto* c = cells.Part<eng::Sprite>(i, "currency")) {
        c->setScale(scale);
        c->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    }
}

// The grocery's icon at the display scale of a grocery reward, anchored at
// its right edge.
void groceryPicture(const IapPanelCells& cells, size_t i, const GroceryData& g) {
    float scale = 1;
    GameLogic::GetRewardAttachmentIconInfo(REWARD_ATTACHMENT_GROCERY, EquipmentType(0), g.dataId, &scale);
    cells.SetPicture(i, "currency", g.iconImg);
    if (auto* c = cells.Part<eng::Sprite>(i, "currency")) {
        c->setScale(scale);
        c->setAnchorPoint(eng::Vec2(1, 0.5f));
    }
}

int64_t goldByLevel(const ShopData& row) {
    const User* u = Player();
    const CommonRuleData* rules = Rules();
    return GoldByLevel(row.rewards[0].value, u ? u->GetHeroLevel() : 0, rules ? rules->shop_gold_weight_by_level : 0);
}

// A product or gold cell: no event marks, the parts as built, the button on.
void plainLook(const IapPanelCells& cells, size_t i) {
    cells.Show(i, "eventMark", false);
    cells.Show(i, "eventLabel", false);
    for (const char* part : {"desc", "currency", "price"}) cells.Restore(i, part);
    if (auto* b = cells.Part<eng::ui::Button>(i, "buy")) b->setEnabled(true);
}

void logPriceType(const ShopData& row) {
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid price type, shopType:%d, dataId:%d, priceType:%d", LOG_SRC,
               int(row.shopType), int(row.dataId), int(row.priceType));
}


}  // namespace iap_product

using namespace iap_product;

void IapProductPanel::Init(eng::Node* parent) {
    AttachAt(parent, 110);
    const eng::Size size = parent ? parent->contentSize() : eng::Size();
    const BuiltNodes n = BuildNodes(this, {GroupRow(Points(size.width, size.height), {0, 0}, 110).Anchor(0.5f, 0.5f)
                                               .Offset(size.width / 2, size.height / 2).Name("content")},
                                    this);
    rootNode = n[0];
    if (!rootNode) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,consumables tab not built", LOG_SRC);
        return;
    }
    const CommonData* t = Tables();
    const MarketType market = MarketType(CurrentMarketType());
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

void IapProductPanel::updateList() {
    const CommonData* t = Tables();
    if (!t) return;
    size_t i = 0;
    for (int idx = 0;; ++idx) {
        const ShopData* row = GetShopDataByIndex(*t, idx);
        if (!row) break;
        if (!row->onOffSetting || (row->shopType != SHOP_GROCERY && row->shopType != SHOP_ENERGY)) continue;
        if (i >= cells_.Size()) {
            LogMoreRowsThanCells("energy and grocery");
            break;
        }
        const Fill f = fillGoods(*row, i);
        if (f == Fill::EndAll) return;
        if (f == Fill::EndShopRows) break;
        ++i;
    }
    i = updateIapType(IAP_DIAMOND, i);
    updateShopType(SHOP_GOLD, i);
}

IapProductPanel::Fill IapProductPanel::fillGoods(const ShopData& row, size_t i) {
    // What ends the filling is found before the cell changes, so the cell
    // keeps what it showed.
    if (row.priceType == PRICE_GROCERY && !grocery(row.priceDataId)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,grocery data is null, %d", LOG_SRC, int(row.dataId));
        return Fill::EndAll;
    }
    if (row.shopType == SHOP_ENERGY && row.priceType == PRICE_GOLD && !energyQuota(row.shopType)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,quota data is null, subtype:%d", LOG_SRC, int(row.shopType - 1));
        return Fill::EndShopRows;
    }
    cells_.SetPicture(i, "icon", row.iconImg);
    // A cell may have shown another good before (a row that ended the
    // listing moves the goods after it forward).
    cells_.Show(i, "onePlus", false);
    cells_.Show(i, "eventMark", row.eventEnable);
    cells_.Show(i, "eventLabel", row.eventEnable);
    cells_.Restore(i, "desc");
    if (row.eventEnable)
        if (eng::Node* desc = cells_.Part(i, "desc")) PlaceInParent(desc, 0.5f, 0.28f);
    cells_.SetText(i, "name", TextOf(row.nameAlias));
    if (row.shopType == SHOP_GROCERY) fillGrocery(row, i);
    else fillEnergy(row, i);
    cells_.SetText(i, "desc", TextOf(row.descAlias));
    if (IapCellGoods* g = cells_.Goods(i)) *g = IapCellGoods{row.shopType, 0, 0, row.dataId};
    cells_.Reveal(i);
    return Fill::Done;
}

void IapProductPanel::fillGrocery(const ShopData& row, size_t i) {
    if (row.priceType == PRICE_DIAMOND || row.priceType == PRICE_GROCERY) {
        cells_.Restore(i, "currency");
        cells_.Restore(i, "price");
    }
    if (row.priceType == PRICE_DIAMOND) {
        coinPicture(cells_, i, "ingame_ruby.png", kCoinScale);
    } else if (row.priceType == PRICE_GROCERY) {
        groceryPicture(cells_, i, *grocery(row.priceDataId));
    } else {
        logPriceType(row);
        return;
    }
    const ContentQuota* q = groceryQuota(row.dataId);
    const bool soldOut = q && q->GetRemaining() == 0;
    auto* buy = cells_.Part<eng::ui::Button>(i, "buy");
    auto* currency = cells_.Part(i, "currency");
    auto* price = cells_.Part<eng::Label>(i, "price");
    if (buy) buy->setEnabled(!soldOut);
    if (currency) currency->setVisible(!soldOut);
    if (soldOut) {
        const bool lasting = row.dataId == 2 || row.dataId == 4;
        const int32_t l = language();
        if (price) {
            placeXOfParent(price, 0.49f);
            price->setFontSize(l == TEXT_LANGUAGE_KOREAN ? 29 : l == TEXT_LANGUAGE_JAPANESE ? 22 : 24);
            price->setText(TextOf(lasting ? "COMMON_TEXT_QUOTA_NO_REMAINED" : "COMMON_TEXT_QUOTA_NO_REMAINED_DAILY"));
        }
        return;
    }
    placeX(currency, 0.12f * boxWidth(cells_, i));
    if (price) {
        placeXOfParent(price, 0.61f);
        price->setFontSize(kProductPriceSize);
        price->setText(QuotaText(Util::numberToCurrency(row.price), q));
    }
}

void IapProductPanel::fillEnergy(const ShopData& row, size_t i) {
    int64_t shown = row.price;
    if (row.priceType == PRICE_GOLD || row.priceType == PRICE_DIAMOND || row.priceType == PRICE_GROCERY) {
        cells_.Restore(i, "currency");
        cells_.Restore(i, "price");
        // The gates of the press decide; a button a sold-out grocery left
        // disabled in this cell would refuse the energy for good.
        if (auto* b = cells_.Part<eng::ui::Button>(i, "buy")) b->setEnabled(true);
    }
    switch (row.priceType) {
        case PRICE_GOLD:
            coinPicture(cells_, i, "ingame_gold.png", kCoinScale);
            shown = DoubledPrice(row.price, energyQuota(row.shopType)->GetConsumedQuotaCount());
            placeX(cells_.Part(i, "currency"), 0.22f * boxWidth(cells_, i));
            break;
        case PRICE_DIAMOND: coinPicture(cells_, i, "ingame_ruby.png", kCoinScale); break;
        case PRICE_GROCERY: groceryPicture(cells_, i, *grocery(row.priceDataId)); break;
        default: logPriceType(row); return;
    }
    cells_.Show(i, "currency", true);
    cells_.SetText(i, "price", Util::numberToCurrency(shown));
}

size_t IapProductPanel::updateIapType(IAPType type, size_t first) {
    const CommonData* t = Tables();
    if (!t) return first;
    const int32_t market = CurrentMarketType();
    const int32_t lang = language();
    size_t i = first;
    for (const IAPData* row : IapRowsOnSale(*t, type, MarketType(market))) {
        if (i >= cells_.Size()) {
            LogMoreRowsThanCells("diamond product");
            break;
        }
        cells_.SetPicture(i, "icon", row->iconImg);
        cells_.Show(i, "onePlus", row->onePlusEvent);
        cells_.SetText(i, "name", TextOf(row->nameAlias));
        plainLook(cells_, i);
        const PaidPrice price = PaidProductPrice(*row, lang, market);
        cells_.SetText(i, "price", price.text);
        cells_.SetText(i, "desc", TextFormat::Format(TextOf(row->descAlias), Util::numberToCurrency(row->value)));
        coinPicture(cells_, i, price.sign, 1);
        cells_.Show(i, "currency", true);
        if (IapCellGoods* g = cells_.Goods(i)) *g = IapCellGoods{0, row->inappType, row->market, row->dataId};
        cells_.Reveal(i);
        ++i;
    }
    return i;
}

size_t IapProductPanel::updateShopType(ShopType type, size_t first) {
    const CommonData* t = Tables();
    if (!t) return first;
    size_t i = first;
    for (int idx = 0;; ++idx) {
        const ShopData* row = GetShopDataByIndex(*t, idx);
        if (!row) break;
        if (!row->onOffSetting || row->shopType != type) continue;
        if (i >= cells_.Size()) {
            LogMoreRowsThanCells("gold");
            break;
        }
        cells_.SetPicture(i, "icon", row->iconImg);
        cells_.Show(i, "onePlus", row->onePlusEvent);
        cells_.SetText(i, "name", TextOf(row->nameAlias));
        plainLook(cells_, i);
        coinPicture(cells_, i, "ingame_ruby.png", kCoinScale);
        cells_.Show(i, "currency", true);
        cells_.SetText(i, "price", Util::numberToCurrency(row->price));
        cells_.SetText(i, "desc",
                       TextFormat::Format(TextOf(row->descAlias), Util::numberToCurrency(goldByLevel(*row))));
        if (IapCellGoods* g = cells_.Goods(i)) *g = IapCellGoods{row->shopType, 0, 0, row->dataId};
        cells_.Reveal(i);
        ++i;
    }
    return i;
}

void IapProductPanel::buyTouched(size_t cell) {
    const IapCellGoods* g = cells_.Goods(cell);
    // A paid product is bought in the store, not from this button.
    if (!g || g->shopType == 0) return;
    const CommonData* t = Tables();
    const ShopData* row = t ? GetShopData(*t, ShopType(g->shopType), g->dataId) : nullptr;
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid shop data, shopTyp:%d, dataId:%d", LOG_SRC, int(g->shopType),
                   int(g->dataId));
        return;
    }
    const std::string name = TextOf(row->nameAlias);
    switch (row->priceType) {
        case PRICE_GOLD: {
            const ContentQuota* q = energyQuota(row->shopType);
            if (!q) return;
            ShowConfirmAction(14, DoubledPrice(row->price, q->GetConsumedQuotaCount()), row->shopType, row->dataId,
                              name);
            return;
        }
        case PRICE_GROCERY: {
            if (!groceryQuota(row->dataId)) return;
            const CommonRuleData* rules = Rules();
            const User* u = Player();
            const Inventory* inv = u ? u->GetInventory() : nullptr;
            const Item* item = inv && rules ? inv->GetItemByDataId(ITEM_TYPE_CONSUMABLE, rules->event_item_grocery_id)
                                            : nullptr;
            const int64_t held = item ? item->GetCount() : 0;
            if (held < row->price) Toast(TextOf("ERROR_NOT_ENOUGH_MONEY"));
            else ShowConfirmAction(15, row->price, row->shopType, row->dataId, name);
            return;
        }
        case PRICE_DIAMOND: {
            if (row->shopType != SHOP_ENERGY) {
                ShowConfirmAction(13, row->price, row->shopType, row->dataId, name);
                return;
            }
            const User* u = Player();
            const CommonRuleData* rules = Rules();
            if (!u || !rules) return;
            const int32_t most = rules->max_energy;
            if (u->GetRuby() < row->price) {
                Toast(TextOf("ERROR_OPEN_PRIVATE_STORE_COST_NOT_ENOUGH"));
            } else if (int64_t(u->GetRecord().energy()) + row->rewards[0].value > int64_t(most)) {
                Toast(TextFormat::Format(TextOf("MSG_IAP_OVER_NUMBER_ITEM"), TextOf("MAILBOX_DIMENSION_STONE"), most));
            } else {
                ShowBuyEnergyConfirmAction();
            }
            return;
        }
        default: logPriceType(*row); return;
    }
}

void IapProductPanel::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    if (packet->type() == GameMessage::BuyShopItemRes) {
        updateList();
    } else if (packet->type() == GameMessage::ItemListNotify) {
        for (int n = CountChangedItems(*packet, kBoostItems); n > 0; --n) updateList();
    }
}
