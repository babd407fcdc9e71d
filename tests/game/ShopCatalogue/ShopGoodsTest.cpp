// The price, gold and item-list rules the paid shop's tabs share.
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>

#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/ShopCatalogue/ShopGoods.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Headless.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"

namespace {

void load(CommonData& data, int type, const fixtures::XmlTable& t) {
    tinyxml2::XMLDocument doc;
    const std::string text = t.text();
    doc.Parse(text.c_str(), text.size());
    if (type == COMMON_DATA_TYPE_IAP) data.LoadIap(doc, false);
    else data.LoadRows(type, doc, false);
}

TEST(ShopGoods, PremiumDiscountByLevelAndBenefit) {
    CommonData data;
    fixtures::XmlTable t;
    t.record({{"type", "PREMIUM_BENEFITS_GODDESS_BUFF_DISCOUNT"}, {"level", "1"}, {"value", "7"}});
    t.record({{"type", "PREMIUM_BENEFITS_GODDESS_BUFF_DISCOUNT"}, {"level", "2"}, {"value", "33.3"}});
    t.record({{"type", "PREMIUM_BENEFITS_DUEL_COST_DISCOUNT"}, {"level", "3"}, {"value", "50"}});
    load(data, COMMON_DATA_TYPE_PREMIUM_BENEFITS, t);
    const struct {
        int64_t price;
        int32_t level;
        int64_t want;
    } cases[] = {
        {1000, 0, 1000},   // no premium: no discount
        {1000, 1, 929},    // 1 - 7 x 0.01 is 0.92999.. in double
        {999, 1, 929},
        {1000, 2, 667},    // value 33.3 as a float: 666.99.. + float error, truncated
        {1000, 3, 1000},   // level 3 has no row of this benefit
        {1000, -1, 1000},
        {0, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PremiumDiscountPrice(data, c.price, c.level), c.want) << c.price << " at level " << c.level;
    // The benefit's value is a float: the product is taken in double from it.
    const double v = double(33.3f);
    EXPECT_EQ(PremiumDiscountPrice(data, 1000, 2), int64_t(1000 * (1 - v * 0.01)));
    EXPECT_EQ(PremiumDiscountPrice(data, 1000, 3, PREMIUM_BENEFITS_DUEL_COST_DISCOUNT), 500);
}

TEST(ShopGoods, GoldByLevelInSinglePrecision) {
    const struct {
        int64_t reward;
        int32_t level;
        float weight;
        int64_t want;
    } cases[] = {
        {100, 10, 1.5f, 1500},
        {100, 7, 0.1f, 70},
        {3, 3, 0.1f, 0},            // 0.90000004 truncated
        {16777217, 1, 1.0f, 16777216},  // the reward itself rounds to float
        {1000, 0, 2.0f, 0},
        {INT64_MAX, 1000, 1000.0f, INT64_MAX},  // saturates
        {-100, 3, 1.0f, -300},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GoldByLevel(c.reward, c.level, c.weight), c.want) << c.reward << " x " << c.level << " x " << c.weight;
    EXPECT_EQ(GoldByLevel(1, 1, std::numeric_limits<float>::quiet_NaN()), 0);
    // The same product as the shop prints it, every factor a float.
    EXPECT_EQ(GoldByLevel(7, 13, 0.37f), int64_t(7.0f * (13.0f * 0.37f)));
}

PacketBase itemList(PacketBuilder& b, std::initializer_list<std::pair<int8_t, int8_t>> entries, int16_t count) {
    b.i16(count);
    for (const auto& [kind, type] : entries) {
        b.i8(kind).i64(1234).i8(type).i16(7).i32(1).i32(0);
        b.i32(0);
    }
    return b.packet();
}

TEST(ShopGoods, CountChangedItemsByKindAndType) {
    struct Case {
        std::initializer_list<std::pair<int8_t, int8_t>> entries;
        int16_t count;
        int8_t type;
        int want;
    };
    const Case cases[] = {
        {{{1, 5}, {2, 5}, {0, 5}}, 3, 5, 2},   // kind 0 does not count
        {{{3, 5}, {1, 6}, {4, 5}}, 3, 5, 1},   // kind 4 and type 6 do not
        {{{1, 6}, {2, 6}}, 2, 6, 2},
        {{}, 0, 5, 0},
        {{{1, 5}, {1, 5}}, 3, 5, 0},          // the count runs past the body: no entries
        {{{1, 5}}, -1, 5, 0},
    };
    for (const auto& c : cases) {
        PacketBuilder b(GameMessage::ItemListNotify);
        const PacketBase p = itemList(b, c.entries, c.count);
        EXPECT_EQ(CountChangedItems(p, c.type), c.want) << "count " << c.count;
    }
    const PacketBase empty(GameMessage::ItemListNotify, nullptr, 0);
    EXPECT_EQ(CountChangedItems(empty, 5), 0);
}

TEST(ShopGoods, IapRowsOnSaleByKindAndStore) {
    CommonData data;
    fixtures::XmlTable t;
    const struct {
        const char* type;
        const char* market;
        int id;
        bool on;
    } rows[] = {
        {"IAP_SPECIAL_VOUCHER", "MARKET_ANDROID", 1, true}, {"IAP_SPECIAL_VOUCHER", "MARKET_IOS", 2, true},
        {"IAP_DIAMOND", "MARKET_ANDROID", 3, true},         {"IAP_SPECIAL_VOUCHER", "MARKET_ANDROID", 4, false},
        {"IAP_SPECIAL_VOUCHER", "MARKET_ANDROID", 5, true},
    };
    for (const auto& r : rows)
        t.record({{"inapp_type", r.type}, {"market", r.market}, {"data_id", std::to_string(r.id)},
                  {"on_off_setting", r.on ? "y" : "n"}});
    load(data, COMMON_DATA_TYPE_IAP, t);
    const auto got = IapRowsOnSale(data, IAP_SPECIAL_VOUCHER, MARKET_ANDROID);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]->dataId, 1);
    EXPECT_EQ(got[1]->dataId, 5);
    EXPECT_EQ(int(got.size()), GetIapTypeCount(data, IAP_SPECIAL_VOUCHER, MARKET_ANDROID));
    EXPECT_EQ(IapRowsOnSale(data, IAP_SPECIAL_VOUCHER, MARKET_IOS).size(), 1u);
    EXPECT_TRUE(IapRowsOnSale(data, IAP_RANDOM_BOX, MARKET_ANDROID).empty());
}

// One item of a type: the guild coin among other groceries.
TEST(ShopGoods, CountChangedItemsOfOneDataId) {
    const struct {
        std::initializer_list<std::tuple<int8_t, int8_t, int16_t>> entries;  // kind, ItemType, data id
        int16_t count;
        int want;
    } cases[] = {
        {{{1, 3, 2050}, {2, 3, 2050}, {3, 3, 2050}}, 3, 3},
        {{{0, 3, 2050}, {1, 3, 1100}, {1, 5, 2050}}, 3, 0},  // a first load, another grocery, another type
        {{{1, 3, 2050}, {1, 3, 2050}}, 5, 0},                // the count runs past the body
    };
    for (const auto& c : cases) {
        PacketBuilder b(GameMessage::ItemListNotify);
        b.i16(c.count);
        for (const auto& [kind, type, id] : c.entries) b.i8(kind).i64(1).i8(type).i16(id).i32(1).i32(0).i32(0);
        const PacketBase p = b.packet();
        EXPECT_EQ(CountChangedItems(p, 3, int16_t(2050)), c.want) << "count " << c.count;
    }
}

// The price's text always; its sign only when a sheet has that frame, else
// the card's sign stays, logged.
TEST(ShopGoods, APaidPriceTakesItsTextAndASignASheetHas) {
    eng::test::Headless h{eng::test::gameConfig()};
    eng::SpriteFrameCache::get().addFrame("packagestore_sign_yen.png", eng::Size(20, 20));
    IAPData p;
    p.basePrice = 4.99f;
    p.priceJp = 1200.5f;
    std::string text, sign = "packagestore_sign.png";
    TakePaidPrice(p, TEXT_LANGUAGE_JAPANESE, MARKET_ANDROID, text, sign);
    EXPECT_EQ(text, "1,200");
    EXPECT_EQ(sign, "packagestore_sign_yen.png");
    const int missing = eng::test::logCount("ERROR,shop picture missing, name:packagestore_sign_dollar.png");
    TakePaidPrice(p, TEXT_LANGUAGE_ENGLISH, MARKET_ANDROID, text, sign);
    EXPECT_EQ(text, "4.99");
    EXPECT_EQ(sign, "packagestore_sign_yen.png") << "no sheet has the dollar sign";
    EXPECT_EQ(eng::test::logCount("ERROR,shop picture missing, name:packagestore_sign_dollar.png"), missing + 1);
}

}  // namespace
