// Rows of the shop, paid-shop catalogue, package and premium pass tables.
// Enumeration fields hold the value of their name (ShopType, PriceType,
// IAPType, IAPDisplayType, MarketType, ChargingIntervalType,
// RewardAttachmentType), 0 when never set.
#pragma once

#include <cstdint>
#include <string>

#include "Server/CommonData/PackageRewardData.h"
#include "Server/CommonData/TableEnum.h"

enum ShopType : int32_t {
    SHOP_TYPE_NONE = 0,
    SHOP_GOLD = 1,
    SHOP_ENERGY,
    SHOP_AUTO_TICKET,
    SHOP_AUTO_REPAIR,
    SHOP_RANDOM,
    SHOP_EVENT_RANDOM,
    SHOP_RANDOM_BOX,
    SHOP_BOOSTER,
    SHOP_FREE_ADS,
    SHOP_FREE_RANDOM_BOX,
    SHOP_GUILD,
    SHOP_COSTUME,
    SHOP_GROCERY,
    SHOP_COSTUME_RANDOM_BOX,
    SHOP_PET,
    SHOP_COSTUME_GROUP_SET,
    SHOP_STAMP,  // 17
};

enum PriceType : int32_t {
    PRICE_TYPE_NONE = 0,
    PRICE_FREE = 1,
    PRICE_GOLD = 2,
    PRICE_DIAMOND = 3,
    PRICE_GROCERY = 4,
};

enum IAPType : int32_t {
    IAP_TYPE_NONE = 0,
    IAP_DIAMOND = 1,
    IAP_VIP,
    IAP_RANDOM_BOX,
    IAP_WEELKY_PACKAGE,
    IAP_LIMITED_PACKAGE,
    IAP_FREE_ADS,
    IAP_COSTUME,
    IAP_FREE_CHARGING,
    IAP_EVENT_PACKAGE,
    IAP_SPECIAL_VOUCHER,
    IAP_MONTHLY_PACKAGE,
    IAP_COSTUME_SET,  // 12
};

// The tab of the package shop that shows a product.
enum IAPDisplayType : int32_t {
    IAP_DISPLAY_NONE = 0,
    IAP_DISPLAY_MONTHLY = 1,
    IAP_DISPLAY_GROWTH,
    IAP_DISPLAY_LIMITED,
    IAP_DISPLAY_EQUIPMENT,
    IAP_DISPLAY_LEVEL_UP,
    IAP_DISPLAY_ENHANCE,
    IAP_DISPLAY_RESOURCE,
    IAP_DISPLAY_EVENT,  // 8
};

// The store a product row is sold in; also the store of this device.
enum MarketType : int32_t {
    MARKET_NONE = 0,
    MARKET_ANDROID = 1,
    MARKET_IOS = 2,
    MARKET_ONESTORE = 3,
};

namespace tables {
extern const EnumNames kShopTypeNames;
extern const EnumNames kPriceTypeNames;
extern const EnumNames kIAPTypeNames;
extern const EnumNames kIAPDisplayTypeNames;
extern const EnumNames kMarketTypeNames;
}  // namespace tables

struct ShopData {
    int32_t shopType = 0;  // ShopType: the shop tab
    int16_t dataId = 0;    // within its shop type
    int32_t priceType = 0;  // PriceType
    int16_t priceDataId = 0;  // the grocery paid with, for PRICE_GROCERY
    int64_t price = 0;
    PackageRewardData rewards[2];
    int16_t rotationGroupId = 0;
    bool eventEnable = false;
    bool onePlusEvent = false;
    bool onOffSetting = false;  // on sale: the only rows the type lookups and counts see
    std::string productId;
    std::string nameAlias;
    std::string descAlias;
    std::string iconImg;
};

// One product of one store.
struct IAPData {
    int32_t inappType = 0;    // IAPType
    int32_t displayType = 0;  // IAPDisplayType
    int32_t market = 0;       // MarketType
    int16_t dataId = 0;       // the key of the package and premium pass rows
    int64_t userLevelLimit = 0;
    float basePrice = 0;
    float price = 0;
    float priceJp = 0;
    float salePrice = 0;
    int64_t value = 0;  // diamonds of an IAP_DIAMOND product
    float discountRate = 0;
    bool onOffDiscount = false;
    bool onePlusEvent = false;
    bool eventEnable = false;
    bool isNew = false;
    bool isBest = false;
    bool onOffSetting = false;  // on sale: the only rows the counts see
    std::string productId;
    std::string nameAlias;
    std::string descAlias;
    std::string iconImg;
    std::string discountDateText;
};

constexpr int kPackageRewardSlots = 6;

// What a package product holds.
struct PackageData {
    int16_t iapDataId = 0;
    int32_t purchaseInterval = 0;  // ChargingIntervalType: weekly or monthly, or none
    int32_t purchaseLimit = 0;
    int16_t weaponId = 0;  // the package's equipment set, 0 none
    int16_t helmetId = 0;
    int16_t bodyId = 0;
    int16_t shieldId = 0;
    PackageRewardData rewards[kPackageRewardSlots];
};

// What a premium pass product gives.
struct VipData {
    int16_t iapDataId = 0;
    int16_t duration = 0;
    float expUp = 0;
    float goldUp = 0;
    float groceryUp = 0;
    PackageRewardData immediateReward;  // at purchase
    PackageRewardData dailyReward;      // each day of the pass
};

class CommonData;

// Lookups: null (or 0) when nothing matches; rows stay valid until their
// table is cleared. Lookups by key return the first match in load order.
// Found on sale or not.
const ShopData* GetShopData(const CommonData& data, ShopType type, short dataId);
const ShopData* GetShopDataByIndex(const CommonData& data, int index);
// The index-th good on sale of the tab; null for an index not below the
// whole table's row count.
const ShopData* GetShopDataByTypeIndex(const CommonData& data, ShopType type, int index);
// The goods on sale of the tab.
int GetShopTypeCount(const CommonData& data, ShopType type);
const IAPData* GetIAPData(const CommonData& data, IAPType type, MarketType market, short dataId);
const IAPData* GetIAPDataByIndex(const CommonData& data, int index);
// Products on sale of that kind, or of that package-shop tab, in one store.
int GetIapTypeCount(const CommonData& data, IAPType type, MarketType market);
int GetIapDisplayTypeCount(const CommonData& data, IAPDisplayType type, MarketType market);
// By the data id of the product's IAPData row.
const PackageData* GetPackageData(const CommonData& data, short iapDataId);
const VipData* GetVipData(const CommonData& data, short iapDataId);
// Every equipment piece of a package is in its table.
bool CheckPackage(const CommonData& data);
