// The paid shop's free-goods and consumables tabs' rows for their tests, in
// place of the shop and product tables' rows.
// Free goods: the gold ad (1, reward 100), the diamond ad of the Android
// store (61; 62 is the iOS store's), the equipment box ad (1).
// Consumables, in table order: gold for rubies (1: 50 rubies, reward 1000),
// energy for gold (1: 100 gold), a grocery for rubies (2: 30, an event row),
// energy for rubies (3: 200, 10 stones), a grocery for grocery 1200 (5: 20),
// then the products: 11 (0.99 dollars, 100 diamonds) on Android, 12 on iOS.
// The event item is grocery 1100. Quotas (kind, sub-type, most): the ads
// (1, 1..3, 5), the energy purchase (11, 1, 80), the groceries (16, 2, 3)
// and (16, 5, 2); the player holds none until quota() gives one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/WorldFixture.h"

namespace iap_tab_tables {

constexpr int16_t kEventItem = 1100;
constexpr int16_t kPriceItem = 1200;

struct Shop {
    const char* type;
    int16_t id;
    const char* priceType;
    int64_t price;
    int64_t reward = 0;
    int16_t priceItem = 0;
    bool event = false;
    bool onePlus = false;
};

inline std::string name(const char* type, int16_t id) { return std::string(type) + "_" + std::to_string(id); }

inline void addShop(const Shop& r) {
    eng::test::AddTableRows(&CommonData::LoadShop,
                            eng::test::OneRecord({{"shop_type", r.type},
                                                  {"data_id", std::to_string(r.id)},
                                                  {"price_type", r.priceType},
                                                  {"price_data_id", std::to_string(r.priceItem)},
                                                  {"price", std::to_string(r.price)},
                                                  {"reward_type_1", "REWARD_ATTACHMENT_GOLD"},
                                                  {"reward_data_id_1", "0"},
                                                  {"reward_value_1", std::to_string(r.reward)},
                                                  {"event_enable", r.event ? "y" : "n"},
                                                  {"one_plus_event", r.onePlus ? "y" : "n"},
                                                  {"on_off_setting", "y"},
                                                  {"name_alias", name(r.type, r.id)},
                                                  {"desc_alias", name(r.type, r.id) + "_DESC"},
                                                  {"icon_img", "ingame_gold.png"}}));
    TextManager::GetInstance()->Add({name(r.type, r.id), name(r.type, r.id)});
    TextManager::GetInstance()->Add({name(r.type, r.id) + "_DESC", name(r.type, r.id) + "_DESC"});
}

inline void addProduct(const char* type, int16_t id, const char* market) {
    eng::test::AddTableRows(&CommonData::LoadIap, eng::test::OneRecord({{"inapp_type", type},
                                                                        {"market", market},
                                                                        {"data_id", std::to_string(id)},
                                                                        {"base_price", "0.99"},
                                                                        {"price", "1200.7"},
                                                                        {"price_jp", "120.9"},
                                                                        {"value", "100"},
                                                                        {"on_off_setting", "y"},
                                                                        {"name_alias", name(type, id)},
                                                                        {"desc_alias", name(type, id) + "_DESC"},
                                                                        {"icon_img", "ingame_ruby.png"}}));
    TextManager::GetInstance()->Add({name(type, id), name(type, id)});
}

inline void addQuotaRow(const char* kind, int sub, int most) {
    eng::test::AddTableRow(COMMON_DATA_TYPE_CONTENT_QUOTA, {{"content_type", kind},
                                                            {"sub_type", std::to_string(sub)},
                                                            {"quota", std::to_string(most)}});
}

// The player now holds that quota with `left` uses remaining.
inline void quota(int8_t kind, int8_t sub, int16_t left) { eng::test::WorldPlayer::HoldQuota(kind, sub, left); }

// The rule values the tabs read, the weights as given.
inline void setWeights(const char* freeAds, const char* shopGold) {
    eng::test::SetRules({{"shop_free_ads_gold_weight_by_level", freeAds}, {"shop_gold_weight_by_level", shopGold}});
}

// goodsBox: the width of the goods box picture the cells are placed by; 0
// leaves the picture out.
inline void loadTabTables(float goodsBox = 305) {
    for (const char* f : {"ingame_gold.png", "ingame_ruby.png", "icon_coin.png", "packagestore_sign.png",
                          "packagestore_sign_yen.png", "packagestore_sign_dollar.png"})
        eng::SpriteFrameCache::get().addFrame(f, eng::Size(40, 40));
    if (goodsBox > 0) eng::SpriteFrameCache::get().addFrame("packagestore_goosbox.png", eng::Size(goodsBox, 465));
    CommonData* data = GameData::GetInstance()->GetCommonData();
    data->ClearData(COMMON_DATA_TYPE_SHOP);
    data->ClearData(COMMON_DATA_TYPE_IAP);
    for (const Shop& r : std::vector<Shop>{
             {"SHOP_FREE_ADS", 1, "PRICE_FREE", 0, 100},
             {"SHOP_FREE_RANDOM_BOX", 1, "PRICE_FREE", 0, 1},
             {"SHOP_GOLD", 1, "PRICE_DIAMOND", 50, 1000, 0, false, true},
             {"SHOP_ENERGY", 1, "PRICE_GOLD", 100, 10},
             {"SHOP_GROCERY", 2, "PRICE_DIAMOND", 30, 1, 0, true},
             {"SHOP_ENERGY", 3, "PRICE_DIAMOND", 200, 10},
             {"SHOP_GROCERY", 5, "PRICE_GROCERY", 20, 1, kPriceItem},
         })
        addShop(r);
    addProduct("IAP_FREE_ADS", 61, "MARKET_ANDROID");
    addProduct("IAP_FREE_ADS", 62, "MARKET_IOS");
    addProduct("IAP_DIAMOND", 11, "MARKET_ANDROID");
    addProduct("IAP_DIAMOND", 12, "MARKET_IOS");
    for (const std::string& id : {std::to_string(kEventItem), std::to_string(kPriceItem)}) {
        eng::test::AddTableRow(COMMON_DATA_TYPE_GROCERY,
                               {{"data_id", id}, {"icon_img", "icon_coin.png"}, {"title_alias", "GROCERY_" + id}});
        TextManager::GetInstance()->Add({"GROCERY_" + id, "Grocery " + id});
    }
    for (int sub = 1; sub <= 3; ++sub) addQuotaRow("CONTENT_QUOTA_AD_REWARD", sub, 5);
    addQuotaRow("CONTENT_QUOTA_SHOP_PURCHASE", 1, 80);
    addQuotaRow("CONTENT_QUOTA_SHOP_GROCERY_PURCHASE", 2, 3);
    addQuotaRow("CONTENT_QUOTA_SHOP_GROCERY_PURCHASE", 5, 2);
    eng::test::SetRules({{"reward_ad_min_diamond", "5"},
                         {"reward_ad_max_diamond", "3000000000"},
                         {"max_energy", "100"},
                         {"event_item_grocery_id", std::to_string(kEventItem)}});
    setWeights("0.9", "0.7");
    TextManager* texts = TextManager::GetInstance();
    texts->Add({"SHOP_FREE_ADS_1_DESC", "Gold %s"});
    texts->Add({"IAP_FREE_ADS_61_DESC", "Diamonds %lld to %lld"});
    texts->Add({"IAP_DIAMOND_11_DESC", "%s diamonds"});
    texts->Add({"SHOP_GOLD_1_DESC", "%s gold"});
    texts->Add({"SHOP_GROCERY_2_DESC", "A grocery"});
}

}  // namespace iap_tab_tables
