// Pet shop rows for the pet tests: rubies (1, with an event mark), gold
// within the daily quota (2) and the pet coin item (3).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/game/Dialogs/DialogTables.h"

namespace pet_shop_tables {

struct Row {
    int16_t id;
    const char* priceType;
    int64_t price;
    int16_t priceItem = 0;
};
// Rubies (with an event mark), gold within the quota, the pet coin item.
inline const std::vector<Row> kRows = {{1, "PRICE_DIAMOND", 1000}, {2, "PRICE_GOLD", 1000}, {3, "PRICE_GROCERY", 50, 1300}};

inline void addShop(const Row& r) {
    eng::test::AddTableRows(&CommonData::LoadShop,
                            eng::test::OneRecord({{"shop_type", "SHOP_PET"},
                                                  {"data_id", std::to_string(r.id)},
                                                  {"price_type", r.priceType},
                                                  {"price_data_id", std::to_string(r.priceItem)},
                                                  {"price", std::to_string(r.price)},
                                                  {"reward_type_1", "REWARD_ATTACHMENT_PET"},
                                                  {"reward_data_id_1", "11"},
                                                  {"reward_value_1", "1"},
                                                  {"event_enable", r.id == 1 ? "y" : "n"},
                                                  {"on_off_setting", "y"},
                                                  {"name_alias", "PET_SHOP_" + std::to_string(r.id)},
                                                  {"desc_alias", "PET_SHOP_DESC"},
                                                  {"icon_img", "ingame_ruby.png"}}));
    TextManager::GetInstance()->Add({"PET_SHOP_" + std::to_string(r.id), "Goods" + std::to_string(r.id)});
}

// The three rows above in place of the shop table's pet rows, with their
// pictures and the pet coin item; gold rows show only with the quota.
inline void loadShopRows() {
    for (const char* f : {"ingame_ruby.png", "ingame_gold.png"})
        eng::SpriteFrameCache::get().addFrame(f, eng::Size(40, 40));
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_SHOP);
    for (const Row& r : kRows) addShop(r);
    eng::test::AddTableRow(COMMON_DATA_TYPE_GROCERY,
                           {{"data_id", "1300"}, {"icon_img", "ingame_gold.png"}, {"title_alias", "PET_COIN"}});
    TextManager::GetInstance()->Add({"PET_COIN", "Pet Coin"});
    TextManager::GetInstance()->Add({"PET_SHOP_DESC", "A pet's goods."});
}

}  // namespace pet_shop_tables
