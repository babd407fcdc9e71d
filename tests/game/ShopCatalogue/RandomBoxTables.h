// The random box tab's table rows for its tests. Shop boxes (ShopType 7),
// in table order: 7 gold 1,000 with the event mark, 8 gold 1,000 doubling
// by quota (11, 4), 11 gold 5,000 limited by quota (11, 11), 3 rubies 300
// with the 1+1 mark and probabilities, 4 for 20 of grocery 1100; a booster
// row and a switched-off box between them are not shown. Paid boxes
// (IAPType 3): 21 on Android (4.99 / 5,500 won / 600 yen, probabilities), 22
// on Android without a random box row, 23 on iOS (0.99). The skill book
// discount is 10 % at premium level 1 and 33.3 % at level 2. Texts are the
// aliases without "RB_" ("NAME_7").
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/game/Dialogs/DialogTables.h"

namespace random_box_tables {

constexpr int16_t kGroceryPrice = 1100;

inline void addShop(const char* shopType, int16_t id, const char* priceType, int64_t price, bool event = false,
                    bool onePlus = false, bool on = true) {
    eng::test::AddTableRows(&CommonData::LoadShop,
                            eng::test::OneRecord({{"shop_type", shopType},
                                                  {"data_id", std::to_string(id)},
                                                  {"price_type", priceType},
                                                  {"price_data_id", std::to_string(kGroceryPrice)},
                                                  {"price", std::to_string(price)},
                                                  {"reward_type_1", "REWARD_ATTACHMENT_RANDOM_BOX"},
                                                  {"reward_data_id_1", "1"},
                                                  {"reward_value_1", "1"},
                                                  {"event_enable", event ? "y" : "n"},
                                                  {"one_plus_event", onePlus ? "y" : "n"},
                                                  {"on_off_setting", on ? "y" : "n"},
                                                  {"name_alias", "RB_NAME_" + std::to_string(id)},
                                                  {"desc_alias", "RB_DESC_" + std::to_string(id)},
                                                  {"icon_img", "ingame_ruby.png"}}));
}

inline void addPaid(int16_t id, const char* market, const char* basePrice, const char* price, const char* priceJp) {
    eng::test::AddTableRows(&CommonData::LoadIap,
                            eng::test::OneRecord({{"inapp_type", "IAP_RANDOM_BOX"},
                                                  {"market", market},
                                                  {"data_id", std::to_string(id)},
                                                  {"base_price", basePrice},
                                                  {"price", price},
                                                  {"price_jp", priceJp},
                                                  {"event_enable", "y"},
                                                  {"on_off_setting", "y"},
                                                  {"name_alias", "RB_NAME_" + std::to_string(id)},
                                                  {"desc_alias", "RB_DESC_" + std::to_string(id)},
                                                  {"icon_img", "ingame_gold.png"}}));
}

inline void setBenefits(std::initializer_list<std::pair<int, const char*>> levels) {
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_PREMIUM_BENEFITS);
    for (const auto& [level, value] : levels)
        eng::test::AddTableRow(COMMON_DATA_TYPE_PREMIUM_BENEFITS, {{"type", "PREMIUM_BENEFITS_SKILLBOOK_DISCOUNT"},
                                                                   {"level", std::to_string(level)},
                                                                   {"value", value}});
}

inline void loadTables() {
    CommonData* data = GameData::GetInstance()->GetCommonData();
    for (int t : {COMMON_DATA_TYPE_SHOP, COMMON_DATA_TYPE_IAP, COMMON_DATA_TYPE_RANDOM_BOX,
                  COMMON_DATA_TYPE_RANDOM_PROB_INFO})
        data->ClearData(t);
    addShop("SHOP_RANDOM_BOX", 7, "PRICE_GOLD", 1000, true);
    addShop("SHOP_BOOSTER", 1, "PRICE_GOLD", 50);
    addShop("SHOP_RANDOM_BOX", 8, "PRICE_GOLD", 1000);
    addShop("SHOP_RANDOM_BOX", 9, "PRICE_DIAMOND", 100, false, false, false);
    addShop("SHOP_RANDOM_BOX", 11, "PRICE_GOLD", 5000);
    addShop("SHOP_RANDOM_BOX", 3, "PRICE_DIAMOND", 300, false, true);
    addShop("SHOP_RANDOM_BOX", 4, "PRICE_GROCERY", 20);
    addPaid(21, "MARKET_ANDROID", "4.99", "5500", "600");
    addPaid(22, "MARKET_ANDROID", "1.99", "2200", "240");
    addPaid(23, "MARKET_IOS", "0.99", "1100", "120");
    eng::test::AddTableRow(COMMON_DATA_TYPE_RANDOM_BOX, {{"data_id", "21"}, {"random_reward_group_id", "1"}});
    eng::test::AddTableRow(COMMON_DATA_TYPE_RANDOM_BOX, {{"data_id", "23"}, {"random_reward_group_id", "1"}});
    for (const auto& [scene, id] : {std::pair<const char*, int>{"shop_random_box", 3}, {"iap_random_box", 21},
                                    {"iap_random_box", 23}})
        eng::test::AddTableRow(COMMON_DATA_TYPE_RANDOM_PROB_INFO,
                               {{"scene", scene}, {"dataid", std::to_string(id)}, {"item_alias", "RB_NAME_3"},
                                {"item_prob", "50"}, {"groupid", "1"}, {"value", "1"}});
    setBenefits({{1, "10"}, {2, "33.3"}});
    const std::string price = std::to_string(kGroceryPrice);
    eng::test::AddTableRow(COMMON_DATA_TYPE_GROCERY,
                           {{"data_id", price}, {"icon_img", "ingame_gold.png"}, {"title_alias", "GROCERY_" + price}});
    TextManager::GetInstance()->Add({"GROCERY_" + price, "Grocery " + price});
    for (const auto& [type, sub, quota] : {std::tuple<const char*, int, int>{"CONTENT_QUOTA_SHOP_PURCHASE", 4, 10},
                                           {"CONTENT_QUOTA_SHOP_PURCHASE", 11, 5}})
        eng::test::AddTableRow(COMMON_DATA_TYPE_CONTENT_QUOTA,
                               {{"content_type", type}, {"sub_type", std::to_string(sub)},
                                {"quota", std::to_string(quota)}});
    for (int id : {7, 8, 11, 3, 4, 21, 22, 23}) {
        for (const char* kind : {"NAME_", "DESC_"}) {
            const std::string text = kind + std::to_string(id);
            TextManager::GetInstance()->Add({"RB_" + text, text});
        }
    }
}

// A message the world takes first, then the panel when one is given.
inline void deliver(const PacketBuilder& b, PanelBase* panel = nullptr) {
    PacketBase p = b.packet();
    World::GetInstance()->ProcessPacket(&p);
    if (panel) panel->ProcessPacket(&p);
}

// The shop purchase quota of that sub-type with these uses left: added the
// first time (bound to its table row), updated after.
inline void quota(int8_t subType, int16_t remaining, bool first) {
    PacketBuilder b(GameMessage::ContentQuotaNotify);
    b.i8(first ? 1 : 2).i16(1).i8(11).i8(subType).i16(remaining).i32(0);
    deliver(b);
}

// An item list of one entry: the item of that type and data id now held
// count times (change kind 0 adds it, 2 sets it).
inline PacketBuilder itemList(int8_t kind, int64_t serial, int8_t itemType, int16_t dataId, int32_t count) {
    PacketBuilder b(GameMessage::ItemListNotify);
    b.i16(1).i8(kind).i64(serial).i8(itemType).i16(dataId).i32(count).i32(0).i32(0);
    return b;
}

}  // namespace random_box_tables
