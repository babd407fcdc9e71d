// Shop, paid-shop catalogue, package and premium pass tables: their fields,
// the keys that make a duplicate, the goods on sale by tab, the package's
// numbered reward slots and purchase interval, and the package check.
#include "Server/CommonData/ShopTables.h"

#include <string>

#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonDataType.h"
#include "tests/support/LogLines.h"
#include "tests/tables/TableLoading.h"

using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

using fixtures::XmlTable;
using tabletest::TableTest;

namespace {

// Loads the shop, product, package and premium pass tables and checks the lookups, the duplicate
// rules and the log. The key differs by table: tab and id for a good, kind, store and id for a
// product, and the product id alone for a package or a pass. Lookup by key finds a row whether or
// not it is on sale, while the counts and the index within a tab take in rows on sale alone. The
// package check also reads the weapon and armor tables, so these must be loaded before it runs.
struct Shop : TableTest {};

TEST_F(Shop, AGoodFillsEveryField) {
    XmlTable t;
    t.record({{"version", "6"},          {"shop_type", "SHOP_PET"},           {"data_id", "3"},
              {"price_type", "PRICE_GROCERY"}, {"price_data_id", "801"},     {"price", "16777217"},
              {"reward_type_1", "REWARD_ATTACHMENT_PET"}, {"reward_data_id_1", "12"}, {"reward_value_1", "1"},
              {"reward_type_2", "REWARD_ATTACHMENT_GOLD"}, {"reward_data_id_2", "0"}, {"reward_value_2", "500"},
              {"rotation_group_id", "4"}, {"event_enable", "y"},           {"one_plus_event", "y"},
              {"on_off_setting", "y"},     {"product_id", "com.game.pet3"}, {"name_alias", "SHOP_NAME_3"},
              {"desc_alias", "SHOP_DESC_3"}, {"icon_img", "pet_3.png"}});
    // The version is an element of the record here, and load returns it.
    EXPECT_EQ(load(&CommonData::LoadShop, t), 6);
    const ShopData* s = GetShopData(data, SHOP_PET, 3);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->shopType, 15);
    EXPECT_EQ(s->priceType, PRICE_GROCERY);
    EXPECT_EQ(s->priceDataId, 801);
    // The price passes through single precision: 16777217 is 2^24 + 1, which a float cannot hold,
    // so it is stored as 16777216. Larger odd prices would be rounded as well.
    EXPECT_EQ(s->price, 16777216);
    EXPECT_EQ(s->rewards[0].type, REWARD_ATTACHMENT_PET);
    EXPECT_EQ(s->rewards[0].dataId, 12);
    EXPECT_EQ(s->rewards[0].value, 1);
    EXPECT_EQ(s->rewards[1].type, REWARD_ATTACHMENT_GOLD);
    EXPECT_EQ(s->rewards[1].value, 500);
    EXPECT_EQ(s->rotationGroupId, 4);
    EXPECT_TRUE(s->eventEnable);
    EXPECT_TRUE(s->onePlusEvent);
    EXPECT_TRUE(s->onOffSetting);
    EXPECT_EQ(s->productId, "com.game.pet3");
    EXPECT_EQ(s->nameAlias, "SHOP_NAME_3");
    EXPECT_EQ(s->descAlias, "SHOP_DESC_3");
    EXPECT_EQ(s->iconImg, "pet_3.png");
    EXPECT_EQ(GetShopData(data, SHOP_COSTUME, 3), nullptr);
    // SHOP_PET is 15, and 15 + 65536 has the same low 16 bits. The lookup must compare the whole
    // value, or this type would be taken for SHOP_PET.
    EXPECT_EQ(GetShopData(data, static_cast<ShopType>(SHOP_PET + 65536), 3), nullptr);
    EXPECT_EQ(GetShopDataByIndex(data, 0), s);
}

// Pet good 1 is off sale, so the pet tab holds goods 2 and 3 at indexes 0 and 1. The gold good
// between them in the table does not shift that numbering.
TEST_F(Shop, OnlyGoodsOnSaleAreCountedAndListedByTab) {
    XmlTable t;
    t.record({{"shop_type", "SHOP_PET"}, {"data_id", "1"}, {"on_off_setting", "n"}});
    t.record({{"shop_type", "SHOP_GOLD"}, {"data_id", "1"}, {"on_off_setting", "y"}});
    t.record({{"shop_type", "SHOP_PET"}, {"data_id", "2"}, {"on_off_setting", "y"}});
    t.record({{"shop_type", "SHOP_PET"}, {"data_id", "3"}, {"on_off_setting", "y"}});
    load(&CommonData::LoadShop, t);
    EXPECT_EQ(GetShopTypeCount(data, SHOP_PET), 2);
    EXPECT_EQ(GetShopTypeCount(data, SHOP_STAMP), 0);
    EXPECT_EQ(GetShopDataByTypeIndex(data, SHOP_PET, 0)->dataId, 2);
    EXPECT_EQ(GetShopDataByTypeIndex(data, SHOP_PET, 1)->dataId, 3);
    // Row 2 exists in the table, but the tab has just two goods on sale, so the index is checked
    // against the tab.
    EXPECT_EQ(GetShopDataByTypeIndex(data, SHOP_PET, 2), nullptr);
    EXPECT_EQ(GetShopDataByTypeIndex(data, SHOP_PET, -1), nullptr);
    EXPECT_EQ(GetShopDataByTypeIndex(data, SHOP_GOLD, 4), nullptr);  // past the whole table
    EXPECT_EQ(GetShopDataByTypeIndex(data, static_cast<ShopType>(40), 0), nullptr);
    EXPECT_FALSE(GetShopData(data, SHOP_PET, 1)->onOffSetting) << "found, on sale or not";
    data.ClearData(COMMON_DATA_TYPE_SHOP);
    // The count by tab must go with the rows. A count or list that outlived them would lead to
    // goods that are no longer there.
    EXPECT_EQ(GetShopTypeCount(data, SHOP_PET), 0);
    EXPECT_EQ(GetShopDataByTypeIndex(data, SHOP_PET, 0), nullptr);
}

TEST_F(Shop, GoodKindsAndDuplicates) {
    XmlTable t;
    // Both the tab and the price type are unknown, and both are logged, so the first error does
    // not stop the reading of the record.
    t.record({{"shop_type", "SHOP_MARKET"}, {"data_id", "1"}, {"price_type", "PRICE_STAR"}});
    t.record({{"shop_type", "SHOP_GOLD"}, {"data_id", "1"}, {"reward_type_2", "REWARD_ATTACHMENT_EXP"}});
    // The empty element follows a valid kind in the same record and resets it to 0. The premium
    // pass table treats the same case the other way and keeps the kind.
    t.empty("reward_type_2");
    t.record({{"shop_type", "SHOP_GOLD"}, {"data_id", "1"}, {"reward_type_1", "REWARD_ATTACHMENT_GEM"}});
    t.record({{"shop_type", "SHOP_ENERGY"}, {"data_id", "1"}});
    EXPECT_EQ(load(&CommonData::LoadShop, t), 0);
    EXPECT_TRUE(logged("ERROR,invalid shop type, textValue:SHOP_MARKET"));
    EXPECT_TRUE(logged("ERROR,invalid price type, textValue:PRICE_STAR"));
    EXPECT_EQ(GetShopData(data, SHOP_GOLD, 1)->rewards[1].type, 0) << "an empty kind is none";
    // Index 2 is the third record, so the record with unknown types and the duplicate both take a
    // place in the table. Its unknown reward kind is left at 0 without a log line.
    EXPECT_EQ(GetShopDataByIndex(data, 2)->rewards[0].type, 0);
    // Four records have id 1, but only the two in SHOP_GOLD share a tab as well, which gives one
    // report.
    EXPECT_EQ(logCount("CRASH,data key duplicated, dataId:1"), 1u) << "the same id in another tab is no duplicate";
    EXPECT_EQ(logCount("textValue:REWARD", Match::Part), 0u);

    XmlTable unknown;
    unknown.record({{"shop_type", "SHOP_GOLD"}, {"discount", "1"}});
    EXPECT_EQ(load(&CommonData::LoadShop, unknown), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of shop data, elementName:discount"));
}

// The first two records agree in kind and id and differ in store, so all three parts of the key
// are needed to tell them apart.
TEST_F(Shop, AProductFillsEveryFieldAndIsKeyedByKindStoreAndId) {
    XmlTable t;
    t.record({{"version", "4"},          {"inapp_type", "IAP_MONTHLY_PACKAGE"}, {"display_type", "IAP_DISPLAY_MONTHLY"},
              {"market", "MARKET_IOS"},  {"data_id", "40"},            {"user_level_limit", "70"},
              {"base_price", "9.99"},    {"price", "1200"},            {"price_jp", "1100"},
              {"sale_price", "4.99"},    {"value", "3000"},            {"discount_rate", "50"},
              {"on_off_discount", "y"},  {"one_plus_event", "y"},      {"event_enable", "y"},
              {"is_new", "y"},           {"is_best", "y"},             {"on_off_setting", "y"},
              {"product_id", "com.game.monthly"}, {"name_alias", "IAP_NAME_40"}, {"desc_alias", "IAP_DESC_40"},
              {"icon_img", "monthly.png"}, {"discount_date_text", "until Sunday"}});
    t.record({{"inapp_type", "IAP_MONTHLY_PACKAGE"}, {"market", "MARKET_ANDROID"}, {"data_id", "40"},
              {"display_type", "IAP_DISPLAY_MONTHLY"}, {"on_off_setting", "y"}});
    // This product is off sale, which keeps the Android counts below at 1 although two Android
    // products are loaded.
    t.record({{"inapp_type", "IAP_MONTHLY_PACKAGE"}, {"market", "MARKET_ANDROID"}, {"data_id", "41"},
              {"display_type", "IAP_DISPLAY_MONTHLY"}, {"on_off_setting", "n"}});
    EXPECT_EQ(load(&CommonData::LoadIap, t), 4);
    EXPECT_EQ(logCount("duplicated", Match::Part), 0u) << "another store is another product";
    const IAPData* p = GetIAPData(data, IAP_MONTHLY_PACKAGE, MARKET_IOS, 40);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->displayType, IAP_DISPLAY_MONTHLY);
    EXPECT_EQ(p->userLevelLimit, 70);
    // The field is a float, so the comparison is with 9.99f. The double 9.99 is a different number
    // and would not be equal.
    EXPECT_EQ(p->basePrice, 9.99f);
    EXPECT_EQ(p->price, 1200.0f);
    EXPECT_EQ(p->priceJp, 1100.0f);
    EXPECT_EQ(p->salePrice, 4.99f);
    EXPECT_EQ(p->value, 3000);
    EXPECT_EQ(p->discountRate, 50.0f);
    EXPECT_TRUE(p->onOffDiscount && p->onePlusEvent && p->eventEnable && p->isNew && p->isBest && p->onOffSetting);
    EXPECT_EQ(p->productId, "com.game.monthly");
    EXPECT_EQ(p->nameAlias, "IAP_NAME_40");
    EXPECT_EQ(p->descAlias, "IAP_DESC_40");
    EXPECT_EQ(p->iconImg, "monthly.png");
    EXPECT_EQ(p->discountDateText, "until Sunday");
    // The Android product is the second row, so finding it by key and by index must give the same
    // pointer.
    EXPECT_EQ(GetIAPData(data, IAP_MONTHLY_PACKAGE, MARKET_ANDROID, 40), GetIAPDataByIndex(data, 1));
    EXPECT_EQ(GetIAPData(data, IAP_MONTHLY_PACKAGE, MARKET_ONESTORE, 40), nullptr);
    EXPECT_EQ(GetIAPData(data, IAP_DIAMOND, MARKET_IOS, 40), nullptr);
    EXPECT_EQ(GetIapTypeCount(data, IAP_MONTHLY_PACKAGE, MARKET_ANDROID), 1);
    EXPECT_EQ(GetIapTypeCount(data, IAP_MONTHLY_PACKAGE, MARKET_IOS), 1);
    EXPECT_EQ(GetIapDisplayTypeCount(data, IAP_DISPLAY_MONTHLY, MARKET_ANDROID), 1);
    EXPECT_EQ(GetIapDisplayTypeCount(data, IAP_DISPLAY_EVENT, MARKET_ANDROID), 0);
    EXPECT_EQ(GetIAPDataByIndex(data, 3), nullptr);
}

// Three unknown names in one record are handled in two ways: the kind and the store are logged,
// while the display tab is left at 0 in silence. The record still takes index 0.
TEST_F(Shop, ProductKindsStoresAndTabsFollowTheirRules) {
    XmlTable t;
    t.record({{"inapp_type", "IAP_GOLD"}, {"market", "MARKET_STEAM"}, {"display_type", "IAP_DISPLAY_SOON"},
              {"data_id", "1"}});
    t.record({{"inapp_type", "IAP_DIAMOND"}, {"market", "MARKET_IOS"}, {"data_id", "2"}});
    // Repeats kind, store and id with value 9. The duplicate is logged, and lookup by key goes on
    // returning the earlier row, whose value is 0.
    t.record({{"inapp_type", "IAP_DIAMOND"}, {"market", "MARKET_IOS"}, {"data_id", "2"}, {"value", "9"}});
    EXPECT_EQ(load(&CommonData::LoadIap, t), 0);
    EXPECT_TRUE(logged("ERROR,invalid iap type, textValue:IAP_GOLD"));
    EXPECT_TRUE(logged("ERROR,invalid market type, textValue:MARKET_STEAM"));
    EXPECT_EQ(logCount("IAP_DISPLAY_SOON", Match::Part), 0u);
    EXPECT_EQ(GetIAPDataByIndex(data, 0)->displayType, 0);
    EXPECT_TRUE(logged("CRASH,data key duplicated, dataId:2"));
    EXPECT_EQ(GetIAPData(data, IAP_DIAMOND, MARKET_IOS, 2)->value, 0) << "the first row is found";
    XmlTable unknown;
    unknown.record({{"inapp_type", "IAP_DIAMOND"}, {"currency", "USD"}});
    EXPECT_EQ(load(&CommonData::LoadIap, unknown), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of iap data, elementName:currency"));
}

// A package record with its named elements and `slots` reward slots; slot n
// gives kind `kinds[n % 3]`, id 100 + n and amount 1000 * n.
XmlTable& package(XmlTable& t, int iapId, int slots, const char* interval = "CHARGING_INTERVAL_WEEKLY") {
    // Picked by n % 3, so slot 1 gives an item, slot 2 an empty kind, slot 3 a diamond, and slots
    // 4 to 6 the same again.
    const char* kinds[] = {"REWARD_ATTACHMENT_DIAMOND", "REWARD_ATTACHMENT_ITEM", ""};
    t.record({{"iap_data_id", std::to_string(iapId)}, {"purchase_interval", interval}, {"purchase_limit", "2"},
              {"weapon_id", "10"}, {"helmet_id", "20"}, {"body_id", "30"}, {"shield_id", "40"}});
    for (int n = 1; n <= slots; ++n) {
        const std::string k = std::to_string(n);
        // An empty name is written as an empty element rather than left out, so the slot still has
        // its kind, id and value in sequence.
        if (*kinds[n % 3]) t.field("reward_type_" + k, kinds[n % 3]);
        else t.empty("reward_type_" + k);
        t.field("reward_data_id_" + k, 100 + n).field("reward_value_" + k, 1000LL * n);
    }
    return t;
}

TEST_F(Shop, APackageHoldsSixRewardSlotsInOrder) {
    XmlTable t;
    // The version sits in a record of its own before the packages, and load returns it all the
    // same.
    t.record().version(3);
    package(t, 7, 6);
    package(t, 8, 6, "CHARGING_INTERVAL_MONTHLY");
    EXPECT_EQ(load(&CommonData::LoadPackage, t), 3);
    const PackageData* p = GetPackageData(data, 7);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->purchaseInterval, CHARGING_INTERVAL_WEEKLY);
    EXPECT_EQ(p->purchaseLimit, 2);
    EXPECT_EQ(p->weaponId, 10);
    EXPECT_EQ(p->helmetId, 20);
    EXPECT_EQ(p->bodyId, 30);
    EXPECT_EQ(p->shieldId, 40);
    for (int n = 1; n <= kPackageRewardSlots; ++n) {
        const PackageRewardData& r = p->rewards[n - 1];
        // The same order as in the helper that built the table, with NONE where it wrote an empty
        // element. The two lists must be changed together.
        const int kinds[] = {REWARD_ATTACHMENT_DIAMOND, REWARD_ATTACHMENT_ITEM, REWARD_ATTACHMENT_NONE};
        EXPECT_EQ(r.type, kinds[n % 3]) << n;
        EXPECT_EQ(r.dataId, 100 + n) << n;
        EXPECT_EQ(r.value, 1000 * n) << n;
    }
    EXPECT_EQ(GetPackageData(data, 8)->purchaseInterval, CHARGING_INTERVAL_MONTHLY);
    // Slot 6 of the second package holds 1000 * 6. After six slots the numbering starts again at
    // 1, so the second package fills its own slots.
    EXPECT_EQ(GetPackageData(data, 8)->rewards[5].value, 6000);
    EXPECT_EQ(GetPackageData(data, 9), nullptr);
    // The empty kinds in slots 2 and 5 of both packages must not be reported as invalid.
    EXPECT_EQ(logCount("invalid", Match::Part), 0u);
}

// The slot number carries over from one record to the next. After three slots the loader expects
// slot 4, so reward_type_1 of the second package is out of turn and ends the load. The error thus
// names an element of the good package, while the short one before it is kept.
TEST_F(Shop, APackageWithThreeSlotsMakesTheNextOneFail) {
    XmlTable t;
    package(t, 1, 3);
    package(t, 2, 6);
    EXPECT_EQ(load(&CommonData::LoadPackage, t), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of package data, elementName:reward_type_1"));
    EXPECT_NE(GetPackageData(data, 1), nullptr);
    EXPECT_EQ(GetPackageData(data, 2), nullptr);
}

// A known interval that is not allowed and an unknown name have different results. DAILY is logged
// but stored as read. YEARLY is not logged and leaves 0.
TEST_F(Shop, OnlyWeeklyAndMonthlyLimitsAreValidAndTheValueStays) {
    XmlTable t;
    package(t, 1, 6, "CHARGING_INTERVAL_DAILY");
    package(t, 2, 6, "CHARGING_INTERVAL_YEARLY");
    package(t, 2, 6);
    EXPECT_EQ(load(&CommonData::LoadPackage, t), 0);
    EXPECT_EQ(GetPackageData(data, 1)->purchaseInterval, CHARGING_INTERVAL_DAILY);
    EXPECT_TRUE(logged("ERROR,invalid interval type, textValue:CHARGING_INTERVAL_DAILY"));
    // Two packages have id 2, and the weekly one came second. A value of 0 shows that lookup gives
    // the first.
    EXPECT_EQ(GetPackageData(data, 2)->purchaseInterval, 0) << "an unknown name leaves none, which is valid";
    EXPECT_EQ(logCount("invalid interval type", Match::Part), 1u);
    EXPECT_TRUE(logged("CRASH,data key duplicated, dataId:2"));
}

TEST_F(Shop, ThePackageCheckFindsEachPieceInItsTable) {
    XmlTable weapons, armors;
    weapons.record({{"data_id", "10"}});
    // The helmet, the body and the shield are all looked up in the armor table; the weapon has a
    // table of its own. The ids match those the package helper writes.
    for (int id : {20, 30, 40}) armors.record({{"data_id", std::to_string(id)}});
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_WEAPON>, weapons);
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_ARMOR>, armors);
    XmlTable t;
    package(t, 1, 6);
    load(&CommonData::LoadPackage, t);
    EXPECT_TRUE(CheckPackage(data));

    // Adds to the table used above, so t now holds packages 1 and 2. The stored packages are
    // cleared before the second load, or package 1 would be there twice.
    t.record({{"iap_data_id", "2"}, {"weapon_id", "0"}, {"body_id", "31"}});
    data.ClearData(COMMON_DATA_TYPE_PACKAGE);
    load(&CommonData::LoadPackage, t);
    EXPECT_FALSE(CheckPackage(data));
    // Of the armor ids in the two packages, 31 is the one that names a piece not loaded.
    EXPECT_TRUE(logged("CRASH,invalid armor data, dataId:31"));

    // The check reads the tables as they are when it is called: package 1 has not changed, but its
    // weapon 10 is now gone.
    data.ClearData(COMMON_DATA_TYPE_WEAPON);
    EXPECT_FALSE(CheckPackage(data));
    EXPECT_TRUE(logged("CRASH,invalid weapon data, dataId:10"));
}

TEST_F(Shop, APremiumPassFillsEveryFieldAndKeepsAKindOverAnEmptyElement) {
    XmlTable t;
    t.record({{"version", "3"},        {"iap_data_id", "60"},       {"duration", "30"},
              {"exp_up", "1.5"},       {"gold_up", "1.25"},         {"grocery_up", "2"},
              {"immediate_reward_type", "REWARD_ATTACHMENT_DIAMOND"}, {"immediate_reward_id", "0"},
              {"immediate_reward_value", "3000"}, {"daily_reward_type", "REWARD_ATTACHMENT_GOLD"},
              {"daily_reward_id", "5"}, {"daily_reward_value", "100000"}});
    // An empty kind after GOLD in the same record leaves GOLD in place; record 61, which has just
    // the empty element, ends up with 0.
    t.empty("daily_reward_type");
    t.record({{"iap_data_id", "61"}}).empty("daily_reward_type");
    // Repeats id 60 with another duration. Nothing is logged, unlike in the other tables of this
    // kind, and the lookup still returns the first with 30.
    t.record({{"iap_data_id", "60"}, {"duration", "7"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_VIP>, t), 3);
    const VipData* v = GetVipData(data, 60);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->duration, 30) << "no duplicate test; the first is found";
    EXPECT_EQ(v->expUp, 1.5f);
    EXPECT_EQ(v->goldUp, 1.25f);
    EXPECT_EQ(v->groceryUp, 2.0f);
    EXPECT_EQ(v->immediateReward.type, REWARD_ATTACHMENT_DIAMOND);
    EXPECT_EQ(v->immediateReward.value, 3000);
    EXPECT_EQ(v->dailyReward.type, REWARD_ATTACHMENT_GOLD);
    EXPECT_EQ(v->dailyReward.dataId, 5);
    EXPECT_EQ(v->dailyReward.value, 100000);
    EXPECT_EQ(GetVipData(data, 61)->dailyReward.type, 0);
    EXPECT_EQ(logCount("duplicated", Match::Part), 0u);
    XmlTable unknown;
    // The price element is valid for goods and products but unknown to this table, so the load
    // ends here.
    unknown.record({{"iap_data_id", "1"}, {"price", "1"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_VIP>, unknown), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of vip data, elementName:price"));
}

}  // namespace
