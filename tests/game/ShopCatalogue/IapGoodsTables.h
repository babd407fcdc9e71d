// The paid shop's booster, voucher and guild goods rows for their tests.
// Boosters (shop type 8): 1 rubies 300 for 1 h 30 (5,400 s, event mark), 2
// gold 1,000 for 2 h, 3 rubies 15, 4 switched off, 5 free (a price type no
// booster takes); a guild row sits between them. The goddess-buff discount
// is 7 at premium level 1 and 10 at level 2; the booster purchase quota
// (11, 7) allows 5 (or boosterMost). Vouchers: 61 and 62 of the Android store (61 with both
// marks), 63 of iOS, 64 a ruby product, 65 switched off. Guild goods (shop
// type 11, guild coin grocery): 1 gold 10 and 2 gold 300 by the level, 3
// energy 20, 4 priced in gold, 5 rubies 1,500 without a quota; the weekly
// quotas (15, id) allow 3 (2 left), 1 (none left), 5, 2 and none; the
// probability list has guild good 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/WorldFixture.h"

namespace iap_goods_tables {

struct ShopRow {
    const char* shopType;
    int16_t id;
    const char* priceType;
    int64_t price;
    const char* rewardType;
    int64_t rewardValue;
    bool on = true;
    bool event = false;
};

inline const std::vector<ShopRow> kBoosters = {
    {"SHOP_BOOSTER", 1, "PRICE_DIAMOND", 300, "REWARD_ATTACHMENT_NONE", 5400, true, true},
    {"SHOP_BOOSTER", 2, "PRICE_GOLD", 1000, "REWARD_ATTACHMENT_NONE", 7200},
    {"SHOP_GUILD", 1, "PRICE_GROCERY", 100, "REWARD_ATTACHMENT_GOLD", 10},
    {"SHOP_BOOSTER", 3, "PRICE_DIAMOND", 15, "REWARD_ATTACHMENT_NONE", 3600},
    {"SHOP_BOOSTER", 4, "PRICE_DIAMOND", 500, "REWARD_ATTACHMENT_NONE", 3600, false},
    {"SHOP_BOOSTER", 5, "PRICE_FREE", 10, "REWARD_ATTACHMENT_NONE", 3600},
};
inline const std::vector<ShopRow> kGuildGoods = {
    {"SHOP_GUILD", 2, "PRICE_GROCERY", 250, "REWARD_ATTACHMENT_GOLD", 300},
    {"SHOP_GUILD", 3, "PRICE_GROCERY", 50, "REWARD_ATTACHMENT_ENERGY", 20},
    {"SHOP_GUILD", 4, "PRICE_GOLD", 1000, "REWARD_ATTACHMENT_RANDOM_BOX", 1},
    {"SHOP_GUILD", 5, "PRICE_GROCERY", 70, "REWARD_ATTACHMENT_DIAMOND", 1500},
};

// "BOOSTER_NAME_1" reads "Booster1", "GUILD_NAME_2" "Guild2".
inline std::string nameOf(const ShopRow& r) {
    const bool guild = std::string(r.shopType) == "SHOP_GUILD";
    return (guild ? "Guild" : "Booster") + std::to_string(r.id);
}

inline void addShop(const ShopRow& r) {
    const bool guild = std::string(r.shopType) == "SHOP_GUILD";
    const std::string alias = (guild ? "GUILD_NAME_" : "BOOSTER_NAME_") + std::to_string(r.id);
    eng::test::AddTableRows(&CommonData::LoadShop,
                            eng::test::OneRecord({{"shop_type", r.shopType},
                                                  {"data_id", std::to_string(r.id)},
                                                  {"price_type", r.priceType},
                                                  {"price_data_id", guild ? "2050" : "0"},
                                                  {"price", std::to_string(r.price)},
                                                  {"reward_type_1", r.rewardType},
                                                  {"reward_data_id_1", "0"},
                                                  {"reward_value_1", std::to_string(r.rewardValue)},
                                                  {"event_enable", r.event ? "y" : "n"},
                                                  {"on_off_setting", r.on ? "y" : "n"},
                                                  {"name_alias", alias},
                                                  {"desc_alias", (guild ? "GUILD_DESC_" : "BOOSTER_DESC_") +
                                                                     std::to_string(r.id)},
                                                  {"icon_img", guild ? "ingame_gold.png" : "ingame_ruby.png"}}));
    TextManager::GetInstance()->Add({alias, nameOf(r)});
}

inline void addProduct(int16_t id, const char* type, const char* market, bool on = true, bool marks = false) {
    eng::test::AddTableRows(&CommonData::LoadIap,
                            eng::test::OneRecord({{"inapp_type", type},
                                                  {"market", market},
                                                  {"data_id", std::to_string(id)},
                                                  {"base_price", id == 61 ? "0.99" : "4.99"},
                                                  {"price", id == 61 ? "1100" : "5500.7"},
                                                  {"price_jp", id == 61 ? "120" : "600"},
                                                  {"one_plus_event", marks ? "y" : "n"},
                                                  {"event_enable", marks ? "y" : "n"},
                                                  {"on_off_setting", on ? "y" : "n"},
                                                  {"name_alias", "VOUCHER_NAME_" + std::to_string(id)},
                                                  {"desc_alias", "VOUCHER_DESC_" + std::to_string(id)},
                                                  {"icon_img", "ingame_ruby.png"}}));
    TextManager::GetInstance()->Add({"VOUCHER_NAME_" + std::to_string(id), "Voucher" + std::to_string(id)});
}

// The name change released or not (the table holds that one row).
inline void releaseNameChange(bool released) {
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_CONTENTS_RELEASE);
    eng::test::AddTableRow(COMMON_DATA_TYPE_CONTENTS_RELEASE,
                           {{"contents_type", "CONTENTS_CHANGE_NAME"}, {"release", released ? "y" : "n"}});
}

// Every row above in place of the shop and product tables, their pictures
// and texts, the benefits, the quota rows and the gold weight; the name
// change released.
inline void loadTables(int16_t boosterMost = 5) {
    for (const char* f : {"ingame_ruby.png", "ingame_gold.png", "packagestore_sign.png", "packagestore_sign_yen.png",
                          "packagestore_sign_dollar.png"})
        eng::SpriteFrameCache::get().addFrame(f, eng::Size(40, 40));
    CommonData* data = GameData::GetInstance()->GetCommonData();
    for (int t : {COMMON_DATA_TYPE_SHOP, COMMON_DATA_TYPE_IAP, COMMON_DATA_TYPE_PREMIUM_BENEFITS,
                  COMMON_DATA_TYPE_RANDOM_PROB_INFO})
        data->ClearData(t);
    for (const ShopRow& r : kBoosters) addShop(r);
    for (const ShopRow& r : kGuildGoods) addShop(r);
    addProduct(61, "IAP_SPECIAL_VOUCHER", "MARKET_ANDROID", true, true);
    addProduct(63, "IAP_SPECIAL_VOUCHER", "MARKET_IOS");
    addProduct(64, "IAP_DIAMOND", "MARKET_ANDROID");
    addProduct(65, "IAP_SPECIAL_VOUCHER", "MARKET_ANDROID", false);
    addProduct(62, "IAP_SPECIAL_VOUCHER", "MARKET_ANDROID");
    for (const auto& [level, value] : {std::pair{"1", "7"}, std::pair{"2", "10"}})
        eng::test::AddTableRow(COMMON_DATA_TYPE_PREMIUM_BENEFITS, {{"type", "PREMIUM_BENEFITS_GODDESS_BUFF_DISCOUNT"},
                                                                   {"level", level},
                                                                   {"value", value}});
    eng::test::AddTableRow(COMMON_DATA_TYPE_CONTENT_QUOTA,
                           {{"content_type", "CONTENT_QUOTA_SHOP_PURCHASE"}, {"sub_type", "7"},
                            {"quota", std::to_string(boosterMost)}});
    for (const auto& [id, most] : {std::pair{"1", "3"}, std::pair{"2", "1"}, std::pair{"3", "5"}, std::pair{"4", "2"}})
        eng::test::AddTableRow(COMMON_DATA_TYPE_CONTENT_QUOTA,
                               {{"content_type", "CONTENT_QUOTA_GUILD_SHOP_PURCHASE"}, {"sub_type", id},
                                {"quota", most}});
    eng::test::AddTableRow(COMMON_DATA_TYPE_RANDOM_PROB_INFO, {{"scene", "shop_guild"},
                                                               {"dataid", "1"},
                                                               {"item_alias", "GUILD_NAME_1"},
                                                               {"item_prob", "1"}});
    eng::test::SetRules({{"shop_gold_weight_by_level", "0.7"}});
    TextManager* texts = TextManager::GetInstance();
    for (int id = 1; id <= 5; ++id) {
        texts->Add({"BOOSTER_DESC_" + std::to_string(id), "%d h x%.1f"});
    }
    texts->Add({"GUILD_DESC_1", "%s gold"});
    texts->Add({"GUILD_DESC_2", "%s gold"});
    texts->Add({"GUILD_DESC_3", "%lld energy, %d left"});
    texts->Add({"GUILD_DESC_4", "%d boxes left"});
    texts->Add({"GUILD_DESC_5", "%s rubies"});
    texts->Add({"VOUCHER_DESC_61", "Rename once"});
    texts->Add({"VOUCHER_DESC_62", "Rename twice"});
    releaseNameChange(true);
}

// The quotas the fixture player holds: boosters' (11, 7) with `boosterLeft`
// uses left, and the guild goods' weekly ones.
inline std::vector<ContentQuotaProperty> quotas(int16_t boosterLeft) {
    using eng::test::WorldPlayer;
    return {WorldPlayer::Quota(11, 7, boosterLeft), WorldPlayer::Quota(15, 1, 2), WorldPlayer::Quota(15, 2, 0),
            WorldPlayer::Quota(15, 3, 5), WorldPlayer::Quota(15, 4, 1)};
}

// An ItemListNotify of these entries (change kind, ItemType, data id).
struct Change {
    int8_t kind;
    int8_t itemType;
    int16_t dataId;
    int32_t value = 0;
};
// The builder holds the bytes its packet() views.
inline PacketBuilder itemList(const std::vector<Change>& changes) {
    PacketBuilder b(GameMessage::ItemListNotify);
    b.i16(int16_t(changes.size()));
    int64_t uid = 7000;
    for (const Change& c : changes) b.i8(c.kind).i64(uid++).i8(c.itemType).i16(c.dataId).i32(1).i32(c.value).i32(0);
    return b;
}

}  // namespace iap_goods_tables
