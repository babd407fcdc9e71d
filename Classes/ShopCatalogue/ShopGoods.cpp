/*
 * Does the shops' arithmetic and lookups as free functions that keep nothing between calls. Both
 * forms of CountChangedItems go through one counter over the packet's entries, and both product
 * walks return pointers to table rows. The picture functions all pass through TakeShopPicture,
 * which checks a frame name before anything is changed.
 */
#include "Classes/ShopCatalogue/ShopGoods.h"

#include <cmath>

#include "Classes/Costume/PaidPrice.h"
#include "Classes/Pet/PetPrice.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/Log.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"

namespace {

// ItemListNotify: an int16 count, then 24-byte entries: the change kind,
// then the item record, whose ItemType is at 8.
constexpr size_t kItemCountAt = 0;
constexpr size_t kItemEntry = 24;
// Entry offsets are record offsets plus 1 for the leading change kind: the type at 8 in the record
// is at 9 here.
constexpr size_t kItemTypeAt = 9;
constexpr size_t kItemDataIdAt = 10;

// A null dataId counts every changed item of the type.
int countItemChanges(const PacketBase& itemList, int8_t itemType, const int16_t* dataId) {
    const PacketList list = itemList.list(kItemCountAt, kItemEntry);
    int n = 0;
    for (int i = 0; i < list.count(); ++i) {
        const PacketBase e = list.entry(i);
        const int8_t kind = e.i8(0);
        if (kind < 1 || kind > 3 || e.i8(kItemTypeAt) != itemType) continue;
        if (!dataId || e.i16(kItemDataIdAt) == *dataId) ++n;
    }
    return n;
}

}  // namespace

int64_t PremiumDiscountPrice(const CommonData& data, int64_t price, int32_t premiumLevel, PremiumBenefitsType type) {
    // The upper bound is tested before the cast, so an oversized level gets the plain price.
    if (premiumLevel <= 0 || premiumLevel > INT16_MAX) return price;
    const PremiumBenefitsData* benefit = GetPremiumBenefitsData(data, type, PremiumLevel(premiumLevel));
    if (!benefit) return price;
    // A value of 10 on a price of 999 gives 899.1, cut to 899.
    return DiscountedPrice(price, double(benefit->value));
}

int64_t GoldByLevel(int64_t reward, int32_t level, float weight) {
    const float gold = float(reward) * (float(level) * weight);
    // NaN fails both range tests below and would reach the integer cast, which is undefined for
    // it. An ordinary case: reward 1000, level 3 and weight 0.5 give 1500.
    if (std::isnan(gold)) return 0;
    // 2^63 is the first float past the range; below it every float converts.
    constexpr float kTop = 9223372036854775808.0f;
    if (gold >= kTop) return INT64_MAX;
    if (gold <= -kTop) return INT64_MIN;
    return int64_t(gold);
}

int CountChangedItems(const PacketBase& itemList, int8_t itemType) {
    return countItemChanges(itemList, itemType, nullptr);
}

int CountChangedItems(const PacketBase& itemList, int8_t itemType, int16_t dataId) {
    return countItemChanges(itemList, itemType, &dataId);
}

std::vector<const IAPData*> IapRowsOnSale(const CommonData& data, IAPType type, MarketType market) {
    std::vector<const IAPData*> rows;
    for (int i = 0;; ++i) {
        const IAPData* p = GetIAPDataByIndex(data, i);
        if (!p) break;
        if (p->onOffSetting && p->inappType == type && p->market == market) rows.push_back(p);
    }
    return rows;
}

std::vector<const IAPData*> IapRowsOnDisplay(const CommonData& data, IAPDisplayType type, MarketType market) {
    std::vector<const IAPData*> rows;
    for (int i = 0; const IAPData* p = GetIAPDataByIndex(data, i); ++i)
        if (p->onOffSetting && p->displayType == type && p->market == market) rows.push_back(p);
    return rows;
}

bool TakeShopPicture(std::string& picture, const std::string& frame) {
    if (frame.empty() || !eng::SpriteFrameCache::get().findFrame(frame)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,shop picture missing, name:%s", LOG_SRC, frame.c_str());
        return false;
    }
    picture = frame;
    return true;
}

void TakePaidPrice(const IAPData& product, int32_t language, int32_t market, std::string& text, std::string& sign) {
    const PaidPrice price = PaidProductPrice(product, language, market);
    text = price.text;
    TakeShopPicture(sign, price.sign);
}

bool SetShopPicture(eng::Node* node, const std::string& frame) {
    auto* sprite = dynamic_cast<eng::Sprite*>(node);
    if (!sprite) return false;
    // A throwaway string: only the name check and its log are wanted here.
    std::string picture;
    return TakeShopPicture(picture, frame) && sprite->setFrame(frame);
}
