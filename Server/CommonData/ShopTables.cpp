// Shop, paid-shop catalogue, package and premium pass tables.
#include "Server/CommonData/ShopTables.h"

#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/EquipmentTables.h"
#include "Server/CommonData/TableFields.h"
#include "Server/CommonData/TableLayouts.h"

namespace tables {
namespace {
// Turns the shop, paid product, package and premium pass XML into rows and answers lookups, counts
// and checks over them. Name lists and field lists describe the plain elements, and the sinks add
// what those cannot express: packed keys, a list of goods on sale for each shop type, and numbered
// reward slots. The lookups for goods and products build their keys with the same functions as the
// sinks, so a key layout has to change for both at once. CheckPackage searches the weapon and
// armor maps, which have to be filled before it runs.
const char* const kShopTypeList[] = {
    "SHOP_GOLD",  "SHOP_ENERGY",  "SHOP_AUTO_TICKET", "SHOP_AUTO_REPAIR",        "SHOP_RANDOM",
    "SHOP_EVENT_RANDOM", "SHOP_RANDOM_BOX", "SHOP_BOOSTER", "SHOP_FREE_ADS",   "SHOP_FREE_RANDOM_BOX",
    "SHOP_GUILD", "SHOP_COSTUME", "SHOP_GROCERY",     "SHOP_COSTUME_RANDOM_BOX", "SHOP_PET",
    "SHOP_COSTUME_GROUP_SET", "SHOP_STAMP"};
const char* const kPriceTypeList[] = {"PRICE_FREE", "PRICE_GOLD", "PRICE_DIAMOND", "PRICE_GROCERY"};
const char* const kIAPTypeList[] = {"IAP_DIAMOND",        "IAP_VIP",         "IAP_RANDOM_BOX",
                                    "IAP_WEELKY_PACKAGE", "IAP_LIMITED_PACKAGE", "IAP_FREE_ADS",
                                    "IAP_COSTUME",        "IAP_FREE_CHARGING", "IAP_EVENT_PACKAGE",
                                    "IAP_SPECIAL_VOUCHER", "IAP_MONTHLY_PACKAGE", "IAP_COSTUME_SET"};
const char* const kIAPDisplayTypeList[] = {"IAP_DISPLAY_MONTHLY",  "IAP_DISPLAY_GROWTH",  "IAP_DISPLAY_LIMITED",
                                           "IAP_DISPLAY_EQUIPMENT", "IAP_DISPLAY_LEVEL_UP", "IAP_DISPLAY_ENHANCE",
                                           "IAP_DISPLAY_RESOURCE", "IAP_DISPLAY_EVENT"};
const char* const kMarketTypeList[] = {"MARKET_ANDROID", "MARKET_IOS", "MARKET_ONESTORE"};
}  // namespace
// Each list is paired with the enumerator of its first name and the names count on from there, so
// a list has to keep the order of its enumeration. A name inserted in the middle would shift the
// number of those after it.
const EnumNames kShopTypeNames = NamesOf(kShopTypeList, SHOP_GOLD);
const EnumNames kPriceTypeNames = NamesOf(kPriceTypeList, PRICE_FREE);
const EnumNames kIAPTypeNames = NamesOf(kIAPTypeList, IAP_DIAMOND);
const EnumNames kIAPDisplayTypeNames = NamesOf(kIAPDisplayTypeList, IAP_DISPLAY_MONTHLY);
const EnumNames kMarketTypeNames = NamesOf(kMarketTypeList, MARKET_ANDROID);
}  // namespace tables

namespace {

const tables::EnumRule kShopTypeRule{&tables::kShopTypeNames, "invalid shop type", LOG_ERROR, false};
const tables::EnumRule kShopPriceRule{&tables::kPriceTypeNames, "invalid price type", LOG_ERROR, false};
// No text gives 0; an unknown name leaves the kind, silently.
const tables::EnumRule kShopRewardKindRule{&tables::kRewardAttachmentTypeNames, nullptr, LOG_ERROR, true};
const tables::EnumRule kIapTypeRule{&tables::kIAPTypeNames, "invalid iap type", LOG_ERROR, false};
// Has no message text, so an unknown display type passes without a log line, unlike an unknown
// kind or store.
const tables::EnumRule kIapDisplayRule{&tables::kIAPDisplayTypeNames, nullptr, LOG_ERROR, false};
const tables::EnumRule kIapMarketRule{&tables::kMarketTypeNames, "invalid market type", LOG_ERROR, false};
// The premium pass leaves its reward kinds as they are for an empty element.
const tables::EnumRule kVipRewardKindRule{&tables::kRewardAttachmentTypeNames, nullptr, LOG_ERROR, false};

// The reward elements are numbered from 1 and the array from 0, so reward_type_1 fills rewards[0].
// The shop type and data id together form the row's key, and on_off_setting decides whether the
// good also joins the list of its tab.
const tables::Field kShopFields[] = {
    TABLE_ENUM(ShopData, "shop_type", shopType, kShopTypeRule),
    TABLE_FIELD(ShopData, "data_id", dataId),
    TABLE_ENUM(ShopData, "price_type", priceType, kShopPriceRule),
    TABLE_FIELD(ShopData, "price_data_id", priceDataId),
    TABLE_FIELD(ShopData, "price", price),
    TABLE_ENUM(ShopData, "reward_type_1", rewards[0].type, kShopRewardKindRule),
    TABLE_FIELD(ShopData, "reward_data_id_1", rewards[0].dataId),
    TABLE_FIELD(ShopData, "reward_value_1", rewards[0].value),
    TABLE_ENUM(ShopData, "reward_type_2", rewards[1].type, kShopRewardKindRule),
    TABLE_FIELD(ShopData, "reward_data_id_2", rewards[1].dataId),
    TABLE_FIELD(ShopData, "reward_value_2", rewards[1].value),
    TABLE_FIELD(ShopData, "rotation_group_id", rotationGroupId),
    TABLE_FIELD(ShopData, "event_enable", eventEnable),
    TABLE_FIELD(ShopData, "one_plus_event", onePlusEvent),
    TABLE_FIELD(ShopData, "on_off_setting", onOffSetting),
    TABLE_FIELD(ShopData, "product_id", productId),
    TABLE_FIELD(ShopData, "name_alias", nameAlias),
    TABLE_FIELD(ShopData, "desc_alias", descAlias),
    TABLE_FIELD(ShopData, "icon_img", iconImg),
};

// The kind, store and data id together form the key under which IapSink files the row. The
// on_off_setting field does not affect loading; the two counting functions read it later and skip
// products that are switched off.
const tables::Field kIapFields[] = {
    TABLE_ENUM(IAPData, "inapp_type", inappType, kIapTypeRule),
    TABLE_ENUM(IAPData, "display_type", displayType, kIapDisplayRule),
    TABLE_ENUM(IAPData, "market", market, kIapMarketRule),
    TABLE_FIELD(IAPData, "data_id", dataId),
    TABLE_FIELD(IAPData, "user_level_limit", userLevelLimit),
    TABLE_FIELD(IAPData, "base_price", basePrice),
    TABLE_FIELD(IAPData, "price", price),
    TABLE_FIELD(IAPData, "price_jp", priceJp),
    TABLE_FIELD(IAPData, "sale_price", salePrice),
    TABLE_FIELD(IAPData, "value", value),
    TABLE_FIELD(IAPData, "discount_rate", discountRate),
    TABLE_FIELD(IAPData, "on_off_discount", onOffDiscount),
    TABLE_FIELD(IAPData, "one_plus_event", onePlusEvent),
    TABLE_FIELD(IAPData, "event_enable", eventEnable),
    TABLE_FIELD(IAPData, "is_new", isNew),
    TABLE_FIELD(IAPData, "is_best", isBest),
    TABLE_FIELD(IAPData, "on_off_setting", onOffSetting),
    TABLE_FIELD(IAPData, "product_id", productId),
    TABLE_FIELD(IAPData, "name_alias", nameAlias),
    TABLE_FIELD(IAPData, "desc_alias", descAlias),
    TABLE_FIELD(IAPData, "icon_img", iconImg),
    TABLE_FIELD(IAPData, "discount_date_text", discountDateText),
};

// The named package elements; the purchase interval and the numbered reward
// slots are the sink's.
const tables::Field kPackageFields[] = {
    TABLE_FIELD(PackageData, "iap_data_id", iapDataId),
    TABLE_FIELD(PackageData, "purchase_limit", purchaseLimit),
    TABLE_FIELD(PackageData, "weapon_id", weaponId),
    TABLE_FIELD(PackageData, "helmet_id", helmetId),
    TABLE_FIELD(PackageData, "body_id", bodyId),
    TABLE_FIELD(PackageData, "shield_id", shieldId),
};

// One reward slot; each name is followed by the slot's number.
const tables::Field kPackageRewardSlotFields[] = {
    TABLE_ENUM(PackageRewardData, "reward_type_", type, kShopRewardKindRule),
    TABLE_FIELD(PackageRewardData, "reward_data_id_", dataId),
    TABLE_FIELD(PackageRewardData, "reward_value_", value),  // closes the slot
};

// Both rewards are a kind, an id and an amount, one set for the immediate reward and one for the
// daily reward. GetVipData searches by iap_data_id.
const tables::Field kVipFields[] = {
    TABLE_FIELD(VipData, "iap_data_id", iapDataId),
    TABLE_FIELD(VipData, "duration", duration),
    TABLE_FIELD(VipData, "exp_up", expUp),
    TABLE_FIELD(VipData, "gold_up", goldUp),
    TABLE_FIELD(VipData, "grocery_up", groceryUp),
    TABLE_ENUM(VipData, "immediate_reward_type", immediateReward.type, kVipRewardKindRule),
    TABLE_FIELD(VipData, "immediate_reward_id", immediateReward.dataId),
    TABLE_FIELD(VipData, "immediate_reward_value", immediateReward.value),
    TABLE_ENUM(VipData, "daily_reward_type", dailyReward.type, kVipRewardKindRule),
    TABLE_FIELD(VipData, "daily_reward_id", dailyReward.dataId),
    TABLE_FIELD(VipData, "daily_reward_value", dailyReward.value),
};

const tables::XmlRowsLayout kShopLayout = tables::XmlRows("shop data", kShopFields);
const tables::XmlRowsLayout kIapLayout = tables::XmlRows("iap data", kIapFields);
// Covers the named elements only; PackageSink::Custom takes the purchase interval and the reward
// slots.
const tables::XmlRowsLayout kPackageLayout = tables::XmlRows("package data", kPackageFields);

// The unique key of a shop good (its tab and id) and of a paid product (its
// kind, store and id). The enumeration fields hold name positions, which fit
// the bits given to them, so distinct keys stay distinct.
int64_t shopTableKey(int32_t shopType, int16_t dataId) {
    // Type 2 with id 5 gives 2 * 65536 + 5 = 131077. The unsigned cast matters for a negative id:
    // -1 becomes 65535 and stays in the low 16 bits, where a sign-extended value would overwrite
    // the type.
    return (int64_t(shopType) & 0xFFFF) << 16 | uint16_t(dataId);
}
int64_t iapTableKey(int32_t type, int32_t market, int16_t dataId) {
    // The id takes the low 16 bits, the store the next 8 and the kind the 16 above them. Kind 1,
    // store 2 and id 5 give 16777216 + 131072 + 5 = 16908293.
    return ((int64_t(type) & 0xFFFF) << 24 | (int64_t(market) & 0xFF) << 16) | uint16_t(dataId);
}

// The shop list, each good also among the goods on sale of its tab.
class ShopSink : public tables::ListSink {
public:
    // Takes the whole table set because one row can go into two lists, the full shop list and the
    // list of its tab. The sink refers to both, so the tables have to outlive it.
    ShopSink(CommonDataTables& t, const tables::Site& site)
        : ListSink(tables::RowTypeOf<ShopData>(), t.shops, site), onSale_(t.shopsOnSale) {}
    bool StoreRow(void* row) override {
        const ShopData& s = *static_cast<const ShopData*>(row);
        // Goods that are switched off are filed here too, so GetShopData still finds them.
        PushKeyed(row, shopTableKey(s.shopType, s.dataId), s.dataId);
        // The tab list gets the address of the row just filed, not a second row, so the two lists
        // have to be cleared together. The type is used as an index, hence the range test before
        // it.
        if (s.onOffSetting && s.shopType >= 0 && s.shopType < onSale_.size()) onSale_[s.shopType].push(&s);
        return true;
    }

private:
    decltype(CommonDataTables::shopsOnSale)& onSale_;
};

// Files each product under its packed key and keeps no separate list of those on sale; the
// counting functions filter the full list instead.
class IapSink : public tables::ListSink {
public:
    IapSink(tables::RowListBase& rows, const tables::Site& site) : ListSink(tables::RowTypeOf<IAPData>(), rows, site) {}
    bool StoreRow(void* row) override {
        const IAPData& p = *static_cast<const IAPData*>(row);
        PushKeyed(row, iapTableKey(p.inappType, p.market, p.dataId), p.dataId);
        return true;
    }
};

// The purchase interval, checked after each of its elements, and the reward
// slots. One slot counter serves the whole load and is not reset between
// records, so each record lists its six slots, kind, id and amount each, in
// slot order; a record with fewer makes the next one's first reward element
// the wrong number.
class PackageSink : public tables::ListSink {
public:
    PackageSink(tables::RowListBase& rows, const tables::Site& site)
        : ListSink(tables::RowTypeOf<PackageData>(), rows, site) {
        // Files packages under the product id, the key that GetPackageData asks for, so this sink
        // needs no StoreRow of its own.
        Keyed(TABLE_KEY(PackageData, iapDataId));
    }

    Element Custom(void* row, const tinyxml2::XMLElement*& e) override {
        auto& r = *static_cast<PackageData*>(row);
        if (tables::XmlIs(e, "purchase_interval")) {
            // A scratch value, so a name that does not match leaves the interval of the row
            // untouched.
            int32_t v = 0;
            if (tables::MatchEnumName(e, tables::kChargingIntervalTypeNames, v)) r.purchaseInterval = v;
            // Purchase limits run per week or per month, or not at all.
            if (r.purchaseInterval != CHARGING_INTERVAL_NONE && r.purchaseInterval != CHARGING_INTERVAL_WEEKLY &&
                r.purchaseInterval != CHARGING_INTERVAL_MONTHLY)
                tables::LogInvalidEnum(site_, LOG_ERROR, "invalid interval type", e);
            // A refused interval is logged but stays in the row, and the element still counts as
            // handled.
            return Element::Taken;
        }
        // The sixth amount leaves the counter at 7, and the next element that is not an interval
        // brings it back to 1. This has to come before the counter is used, as it keeps slot_ - 1
        // inside the rewards array.
        if (slot_ > kPackageRewardSlots) slot_ = 1;
        const char* name = e->Name();
        for (const tables::Field& f : kPackageRewardSlotFields) {
            // Only the current number matches. With the counter at 3, reward_type_3 is accepted,
            // while reward_type_4 falls through the loop and is reported as unknown.
            if (!tables::IsNumberedName(name, f.name, slot_)) continue;
            // These fields are relative to one PackageRewardData, so the target passed is the slot
            // and not the package row.
            tables::ApplyField(f, &r.rewards[slot_ - 1], e, site_);
            // Compares with the third entry of the field list, so the amount has to stay in that
            // place. Once the amount of slot 2 is read, a later reward_type_2 no longer matches;
            // kind and id therefore have to come before the amount.
            if (&f == &kPackageRewardSlotFields[2]) ++slot_;
            return Element::Taken;
        }
        return Element::Unknown;
    }

private:
    // Lives as long as the sink, and LoadPackage makes a new one, so numbering starts again at 1
    // with each load.
    int slot_ = 1;
};

}  // namespace

// The layouts the catalogue reads these tables by.
namespace tables::layouts {

const XmlRowsLayout kVipLayout = XmlRows("vip data", kVipFields);

}  // namespace tables::layouts

int CommonData::LoadShop(tinyxml2::XMLDocument& document, bool versionOnly) {
    const tables::Site site = TABLE_SITE;
    // Gets all tables and not just the shop list, since the sink also fills the lists of goods on
    // sale.
    ShopSink sink(*t_, site);
    return tables::ReadXmlRows(document, versionOnly, site, kShopLayout, sink);
}

int CommonData::LoadIap(tinyxml2::XMLDocument& document, bool versionOnly) {
    const tables::Site site = TABLE_SITE;
    IapSink sink(t_->iaps, site);
    return tables::ReadXmlRows(document, versionOnly, site, kIapLayout, sink);
}

int CommonData::LoadPackage(tinyxml2::XMLDocument& document, bool versionOnly) {
    const tables::Site site = TABLE_SITE;
    PackageSink sink(t_->packages, site);
    return tables::ReadXmlRows(document, versionOnly, site, kPackageLayout, sink);
}

// The key finds the first row of the key; a type past the key's bits finds
// another type's row, which is then no match.
const ShopData* GetShopData(const CommonData& data, ShopType type, short dataId) {
    const ShopData* s = data.Tables().shops.firstWithKey(shopTableKey(type, dataId));
    return s && s->shopType == type && s->dataId == dataId ? s : nullptr;
}

// Counts through the full list, including goods that are switched off, unlike
// GetShopDataByTypeIndex.
const ShopData* GetShopDataByIndex(const CommonData& data, int index) { return data.Tables().shops.at(index); }

// The index counts within the goods on sale of one tab, in load order, so a caller walks from 0 up
// to GetShopTypeCount - 1.
const ShopData* GetShopDataByTypeIndex(const CommonData& data, ShopType type, int index) {
    if (index < 0 || index >= data.Tables().shops.size()) return nullptr;
    // The type selects the list below, so it has to be tested before the lookup.
    if (type < 0 || type >= data.Tables().shopsOnSale.size()) return nullptr;
    return data.Tables().shopsOnSale[type].at(index);
}

// A type outside the range counts as an empty tab. Goods switched off were left out by ShopSink at
// load time, so the size needs no further filter.
int GetShopTypeCount(const CommonData& data, ShopType type) {
    if (type < 0 || type >= data.Tables().shopsOnSale.size()) return 0;
    return data.Tables().shopsOnSale[type].size();
}

const IAPData* GetIAPData(const CommonData& data, IAPType type, MarketType market, short dataId) {
    const IAPData* p = data.Tables().iaps.firstWithKey(iapTableKey(type, market, dataId));
    // The key keeps only 8 bits of the store and 16 of the kind, so store 256 would pack like
    // store 0. Comparing the fields themselves turns such a hit into null.
    return p && p->inappType == type && p->market == market && p->dataId == dataId ? p : nullptr;
}

const IAPData* GetIAPDataByIndex(const CommonData& data, int index) { return data.Tables().iaps.at(index); }

int GetIapTypeCount(const CommonData& data, IAPType type, MarketType market) {
    int n = 0;
    // The condition adds 1 for a matching product and 0 otherwise. Each call walks the whole
    // product list, so a caller that needs the number repeatedly does better to keep it.
    for (const IAPData* p : data.Tables().iaps) n += p->onOffSetting && p->inappType == type && p->market == market;
    return n;
}

int GetIapDisplayTypeCount(const CommonData& data, IAPDisplayType type, MarketType market) {
    int n = 0;
    // Groups by display type where GetIapTypeCount groups by kind, so one product can count in
    // both.
    for (const IAPData* p : data.Tables().iaps) n += p->onOffSetting && p->displayType == type && p->market == market;
    return n;
}

const PackageData* GetPackageData(const CommonData& data, short iapDataId) {
    return data.Tables().packages.firstWithKey(iapDataId);
}

const VipData* GetVipData(const CommonData& data, short iapDataId) {
    // Walks the rows in load order and stops at the first match, where the package lookup goes by
    // key.
    return data.Tables().vips.first([&](const VipData& v) { return v.iapDataId == iapDataId; });
}

// Stops at the first id that has no row and returns false; without packages it returns true.
bool CheckPackage(const CommonData& data) {
    for (const PackageData* p : data.Tables().packages) {
        // An id of 0 means the package has no weapon, so only other ids are looked up.
        if (p->weaponId != 0 && !data.Tables().weaponMap.find(p->weaponId)) {
            Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,invalid weapon data, dataId:%d", LOG_SRC, p->weaponId);
            return false;
        }
        // Helmet, body and shield are all searched in the armor map, the shield included, and 0
        // again stands for no item.
        for (int16_t armor : {p->helmetId, p->bodyId, p->shieldId}) {
            if (armor != 0 && !data.Tables().armorMap.find(armor)) {
                Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,invalid armor data, dataId:%d", LOG_SRC, armor);
                return false;
            }
        }
    }
    return true;
}
