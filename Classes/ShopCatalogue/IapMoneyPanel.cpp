/*
 * Fills a shop tab with goods earned by watching an ad, and turns a tap into the ad or a direct
 * request to the server. Init counts the rows of three kinds to size the strip. updateList then
 * fills it with one running index and notes which cell holds which kind. UpdateUi and the gold
 * refresh write to those noted cells, looking up quota and cooldown by ad kind. A tap runs through
 * buyTouched to rewardRoad, and the server's answer arrives in onAdReward, which refills the
 * strip.
 */
#include "Classes/ShopCatalogue/IapMoneyPanel.h"

#include "Classes/App/NetServices.h"
#include "Classes/App/PlatformServices.h"
#include "Classes/App/Util.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/ShopCouponMessages.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/ContentQuota.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/ShopCatalogue/ShopGoods.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/ShopTables.h"

namespace iap_money {

using namespace iap_cells;

// One number serves as the quota's subtype, the RewardAdType and the value sent in the reward
// request, so a kind can't be renumbered here alone.
constexpr int8_t kGoldAd = 1, kDiamondAd = 2, kBoxAd = 3;
// The first is also the size a free cell's price is built at. The used-up text leaves the label at
// the smaller one, so whatever is shown next has to set the size again.
constexpr int kMoneyPriceSize = 32, kUsedUpSize = 29;
// The equipment pieces past which the box ad is refused whatever the
// inventory size.
constexpr int kMostPieces = 179;
// EquipmentListNotify: int16 count, then 36-byte records opening with the
// 64-bit equipment id. ReceiveAdRewardRes: the RewardAdType, an int64 and
// an int32.
constexpr size_t kPieceRecord = 36;
// 1 + 8 + 4 bytes; a shorter answer is logged and dropped before its kind is read.
constexpr size_t kAdRewardBody = 13;

int32_t contentLevel() {
    const User* u = Player();
    return u ? u->GetUserLevel() : 0;
}

// The price label centred on the buy button, at the height it was built at.
void centrePrice(const IapPanelCells& cells, size_t i) {
    // A free cell's price is built at 0.58 of the button's width, beside the money sign. These
    // goods hide the sign, so on a button 250 wide the label moves from 145 to 125.
    auto* price = cells.Part<eng::Label>(i, "price");
    const eng::Node* button = cells.Part(i, "buy");
    if (!price || !button) return;
    price->setPosition(eng::Vec2(button->contentSize().width * 0.5f, price->position().y));
}

// The price label's text and size, shown at once.
void showPrice(IapPanelCells& cells, size_t i, const std::string& text, float size) {
    // The size goes to the label itself, but the text goes to the cell's stored texts, which the
    // label reads on Refresh. A text set on the label alone would be lost at the next one.
    if (auto* l = cells.Part<eng::Label>(i, "price")) l->setFontSize(size);
    if (IapCellShown* t = cells.Shown(i)) t->price = text;
    cells.Refresh(i);
}

// The button flag is changed first because showPrice ends with the Refresh that carries it to the
// button.
void usedUp(IapPanelCells& cells, size_t i) {
    if (IapCellShown* t = cells.Shown(i)) t->buyOn = false;
    showPrice(cells, i, TextFor("COMMON_TEXT_FREE_NO_REMAINED"), kUsedUpSize);
}

// Takes back what usedUp or a countdown left: the button goes on and the size returns to 32. With
// 3 of 5 uses left the label ends in "(3/5)".
void available(IapPanelCells& cells, size_t i, const ContentQuota* q) {
    if (IapCellShown* t = cells.Shown(i)) t->buyOn = true;
    showPrice(cells, i, QuotaText(TextFor("COMMON_TEXT_FREE"), q), kMoneyPriceSize);
}

// Null without a player or a quota entry. The widgets don't count null as used up, so a missing
// quota alone turns no button off.
const ContentQuota* adQuota(int8_t kind) { return Quota(CONTENT_QUOTA_AD_REWARD, kind); }

}  // namespace iap_money

namespace iapm = iap_money;
namespace iapc = iap_cells;

void IapMoneyPanel::Init(eng::Node* parent) {
    AttachAt(parent, 110);
    rootNode = BuildNodes(this, {ContentRow(parent, 110)}, this)[0];
    if (!rootNode) return;
    const CommonData* t = CurrentTables();
    const MarketType market = MarketType(CurrentMarketType());
    // The strip is sized only here. A later refill that finds more rows than this logs it and
    // stops at the last cell.
    const int count = t ? GetShopTypeCount(*t, SHOP_FREE_ADS) + GetIapTypeCount(*t, IAP_FREE_ADS, market) +
                              GetShopTypeCount(*t, SHOP_FREE_RANDOM_BOX)
                        : 0;
    // A negative count would turn into a huge size_t, so it becomes 0.
    cells_.Build(rootNode, size_t(count > 0 ? count : 0), IapCellKind::Free, [this](size_t i) { buyTouched(i); });
    HidePanel(false);
}

void IapMoneyPanel::ShowPanel() {
    if (!rootNode) return;
    updateList();
    setVisible(true);
    touchEnable(false);
    if (World* w = World::IfExists()) {
        w->DeleteNotification(NotificationType(23));
        w->DeleteNotification(NotificationType(22));
    }
}

// A cell that was not filled is kNone, which is past any cell count, so updateAdWidget returns
// before it touches the ticker.
void IapMoneyPanel::UpdateUi(float dt) {
    updateAdWidget(dt, iapm::kDiamondAd, diamondCell_);
    updateAdWidget(dt, iapm::kBoxAd, boxCell_);
}

void IapMoneyPanel::updateList() {
    // Each call starts where the one before ended: with one gold and one diamond row, the box
    // lands in cell 2. The gold cell has no countdown, so its label is refreshed here and not in
    // UpdateUi.
    size_t i = updateShopType(SHOP_FREE_ADS, 0);
    i = updateIapType(IAP_FREE_ADS, i);
    updateShopType(SHOP_FREE_RANDOM_BOX, i);
    updateGoldAdWidget(goldCell_);
}

size_t IapMoneyPanel::updateShopType(ShopType type, size_t first) {
    const CommonData* t = CurrentTables();
    if (!t) return first;
    const CommonRuleData* rules = CurrentCommonRules();
    size_t i = first;
    for (const ShopData* row : iapc::ShopRowsOnSale(*t, type)) {
        if (i >= cells_.Size()) {
            iapc::LogMoreRowsThanCells("free goods");
            break;
        }
        cells_.FillHead(i, row->iconImg, row->nameAlias);
        cells_.Shown(i)->onePlus = row->onePlusEvent;
        cells_.Shown(i)->currency = false;
        iapm::centrePrice(cells_, i);
        cells_.Shown(i)->gradeShown = false;
        if (type == SHOP_FREE_ADS) {
            // With several rows of this type the last one's cell is the one remembered and
            // refreshed later.
            goldCell_ = i;
            // Without rules the weight is 0, and without a player the level is 0, so the
            // description is still filled.
            const float weight = rules ? rules->shop_free_ads_gold_weight_by_level : 0;
            const int64_t gold = GoldByLevel(row->rewards[0].value, iapm::contentLevel(), weight);
            cells_.Shown(i)->desc = TextFor(row->descAlias, Util::numberToCurrency(gold));
        } else if (type == SHOP_FREE_RANDOM_BOX) {
            boxCell_ = i;
            cells_.Shown(i)->desc = TextFor(row->descAlias);
            const std::string grade = GameLogic::GetLeagueNameByLevel(iapm::contentLevel());
            cells_.Shown(i)->grade = TextFormat::Format("[%s] %s", grade, TextFor("SHOP_RANDOMBOX_ADS_NAME"));
            cells_.Shown(i)->gradeShown = true;
        }
        // Hold refreshes the cell and makes it visible, so the texts above have to be set before
        // it.
        cells_.Hold(i, IapCellGoods{row->shopType, 0, 0, row->dataId});
        // A full second makes the tickers tick now, so a refilled cell gets its countdown or price
        // at once and not a second later. The cell's index must be noted before this call.
        UpdateUi(1.0f);
        ++i;
    }
    return i;
}

size_t IapMoneyPanel::updateIapType(IAPType type, size_t first) {
    const CommonData* t = CurrentTables();
    if (!t) return first;
    const CommonRuleData* rules = CurrentCommonRules();
    const int32_t market = CurrentMarketType();
    size_t i = first;
    for (const IAPData* row : IapRowsOnSale(*t, type, MarketType(market))) {
        if (i >= cells_.Size()) {
            iapc::LogMoreRowsThanCells("free product");
            break;
        }
        cells_.FillHead(i, row->iconImg, row->nameAlias);
        cells_.Shown(i)->onePlus = row->onePlusEvent;
        cells_.Shown(i)->currency = false;
        cells_.Shown(i)->gradeShown = false;
        diamondCell_ = i;
        iapm::centrePrice(cells_, i);
        // The zero shopType is how buyTouched tells a store product from a shop row.
        cells_.Hold(i, IapCellGoods{0, row->inappType, row->market, row->dataId});
        UpdateUi(1.0f);
        const int64_t least = rules ? rules->reward_ad_min_diamond : 0;
        const int64_t most = rules ? rules->reward_ad_max_diamond : 0;
        // Set after Hold has already refreshed the cell, so it needs the Refresh below to show.
        cells_.Shown(i)->desc = TextFor(row->descAlias, least, most);
        cells_.Refresh(i);
        ++i;
    }
    return i;
}

void IapMoneyPanel::updateGoldAdWidget(size_t cell) {
    if (cell >= cells_.Size()) return;
    const ContentQuota* q = iapm::adQuota(iapm::kGoldAd);
    if (q && q->GetRemaining() == 0) iapm::usedUp(cells_, cell);
    else iapm::available(cells_, cell, q);
}

void IapMoneyPanel::updateAdWidget(float dt, int8_t kind, size_t cell) {
    if (cell >= cells_.Size()) return;
    const ContentQuota* q = iapm::adQuota(kind);
    // Checked before the ticker, so the used-up text wins over a countdown and is written on every
    // call, not once a second.
    if (q && q->GetRemaining() == 0) {
        iapm::usedUp(cells_, cell);
        return;
    }
    // Each cell has its own ticker, so the time given to one does not move the other on.
    SecondTicker& ticker = kind == iapm::kDiamondAd ? diamondTicker_ : boxTicker_;
    if (ticker.Tick(dt) == 0) return;
    const int32_t left = GameLogic::GetRewardAdLeftCooltime(RewardAdType(kind));
    // At 0 the time is still shown and the button stays off; only a negative value opens it.
    if (left >= 0) {
        cells_.Shown(cell)->buyOn = false;
        iapm::showPrice(cells_, cell, GameLogic::GetTimeInfo(left), iapm::kMoneyPriceSize);
    } else {
        iapm::available(cells_, cell, q);
    }
}

void IapMoneyPanel::buyTouched(size_t cell) {
    const IapCellGoods* g = cells_.Goods(cell);
    if (!g) return;
    if (g->shopType != 0) {
        const CommonData* t = CurrentTables();
        // The cell holds only the row's type and id, so the row is looked up again at each tap.
        const ShopData* row = t ? GetShopData(*t, ShopType(g->shopType), g->dataId) : nullptr;
        if (!row) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid shop data, shopTyp:%d, dataId:%d", LOG_SRC,
                       int(g->shopType), int(g->dataId));
            return;
        }
        // The shop rows put in this strip are of two types, so one that is not the box is the gold
        // ad, which has no cooldown to check.
        if (row->shopType != SHOP_FREE_RANDOM_BOX) {
            rewardRoad(iapm::kGoldAd);
            return;
        }
        if (GameLogic::GetRewardAdLeftCooltime(RewardAdType(iapm::kBoxAd)) > 0) return;
        const User* u = iapc::Player();
        const EquipmentManager* pieces = u ? u->GetEquipmentManager() : nullptr;
        const int held = pieces ? pieces->GetInventoryCount() : 0;
        const int room = u ? u->GetRecord().equipmentInventorySize() : 0;
        // Without a player both numbers are 0 and 0 < 0 fails, so the ad is refused. With room for
        // 200, 179 pieces pass and 180 do not.
        if (held < room && held <= iapm::kMostPieces) rewardRoad(iapm::kBoxAd);
        else iapc::Toast(TextFor("ERROR_BUY_EQUIPMENT_FAIL_EQUIP_INVENTORY_EXCEEDED"));
        return;
    }
    if (g->iapType != 0) {
        if (GameLogic::GetRewardAdLeftCooltime(RewardAdType(iapm::kDiamondAd)) > 0) return;
        rewardRoad(iapm::kDiamondAd);
    }
}

void IapMoneyPanel::rewardRoad(int8_t kind) {
    const User* u = iapc::Player();
    if (u && u->IsBuyAdsBoosting()) {
        GameChannel* channel = CurrentGameChannel();
        // A missing channel and a failed send end alike, with a toast, so the tap gets some reply.
        // After a successful send nothing changes here; onAdReward does the refill.
        if (!channel || !channel->Send(kReceiveAdRewardReq, kind)) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,ad reward request not sent, type:%d", LOG_SRC, int(kind));
            iapc::Toast(TextFor("ADS_FAIL_NOTI"));
        }
        return;
    }
    ShowRewardedAd(kind);
}

// Handed by the paid shop while this tab shows.
const PanelHear<IapMoneyPanel> IapMoneyPanel::kHears[] = {
    {Asked(GameMessage::ReceiveAdRewardRes), &IapMoneyPanel::onAdReward},
    {Asked(GameMessage::EquipmentListNotify), &IapMoneyPanel::onEquipmentList},
};

PanelHearsSpan IapMoneyPanel::Hearing() { return PanelHearsOf(kHears); }

void IapMoneyPanel::onAdReward(const PacketBase& packet) {
    if (!packet.has(0, iapm::kAdRewardBody)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short ad reward answer, size:%d", LOG_SRC, int(packet.bodyLength()));
        return;
    }
    // The refill runs for an answer of any kind, the mail toast for the box alone.
    updateList();
    if (packet.i8(0) == iapm::kBoxAd) iapc::Toast(TextFor("ACQUIRE_EQUIPMENT_FROM_MAIL"));
}

// One piece that came with the ad's box shows its information.
void IapMoneyPanel::onEquipmentList(const PacketBase& packet) {
    const PacketList pieces = packet.list(0, iapm::kPieceRecord);
    // An empty list, or one with several pieces, opens nothing.
    if (pieces.count() == 1) ShowEquipmentInfo(static_cast<long long>(pieces.entry(0).i64(0)));
}
