// The costume shop's table rows for its tests: five costumes (1 to 5; 5 is
// free), sale schedule 3 naming 1, 2, 0, 4, two paid products (a costume and
// a set), the draw boxes (the quota entry 8 in rubies, box 9 for grocery
// 1100 with an event badge), two weekly group sets, the monster missions,
// the extraction coin and texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Costume/CostumeManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/game/Dialogs/DialogTables.h"

namespace costume_shop_tables {

// Fills the shared game tables with a small fixed stock and feeds the world the messages that
// decide what is on sale and what is held. The row helpers turn typed arguments into string fields
// and pass them to add, which picks the loader; loadShopTables empties the shop's tables and then
// calls those helpers. The running schedule and the held costumes are not table rows: scheduleOf
// and own build packets for the world. Everything lands in singletons, so the tables and the
// schedule should be set before a shop panel is opened.
constexpr int16_t kSchedule = 3;

// One row through its table's own loader where it has one.
inline void add(int type, const eng::test::TableFields& fields) {
    // Stays null for types without a case, such as the schedule, grocery and quota rows, which are
    // then added by type number.
    int (CommonData::*load)(tinyxml2::XMLDocument&, bool) = nullptr;
    switch (type) {
        case COMMON_DATA_TYPE_COSTUME: load = &CommonData::LoadCostume; break;
        case COMMON_DATA_TYPE_SHOP: load = &CommonData::LoadShop; break;
        case COMMON_DATA_TYPE_IAP: load = &CommonData::LoadIap; break;
        case COMMON_DATA_TYPE_PACKAGE: load = &CommonData::LoadPackage; break;
        case COMMON_DATA_TYPE_MISSION: load = &CommonData::LoadMission; break;
        default: break;
    }
    // With a loader, the fields are wrapped as a one-record document, so the row goes through the
    // same parsing as the table itself.
    if (load) eng::test::AddTableRows(load, eng::test::OneRecord(fields));
    else eng::test::AddTableRow(type, fields);
}

// A price of 0 keeps a costume out of the monster tab, so five rows give a strip of four there. A
// mission id without a mission row leaves that costume's card unshown.
inline void addCostume(int16_t id, int64_t price, int16_t mission, bool on = true) {
    add(COMMON_DATA_TYPE_COSTUME, {{"data_id", std::to_string(id)},
                                                      {"cost_dia", std::to_string(price)},
                                                      {"mission_id", std::to_string(mission)},
                                                      {"link_id", "0"},
                                                      {"hero_spine", "y"},
                                                      {"on_off_setting", on ? "y" : "n"},
                                                      {"name_alias", "COSTUME_NAME_" + std::to_string(id)},
                                                      {"icon_img", "ingame_ruby.png"}});
}

// The reward id is read together with rewardType, and the reward value is fixed at 1. priceItem
// names the grocery to pay with, so box 9 costs 20 of grocery 1100. The event flag is what puts a
// badge on a draw card.
inline void addShop(const char* type, int16_t id, const char* priceType, int64_t price, int16_t reward,
                    bool event = false, int16_t priceItem = 0, const char* rewardType = "REWARD_ATTACHMENT_GROCERY") {
    add(COMMON_DATA_TYPE_SHOP, {{"shop_type", type},
                                                   {"data_id", std::to_string(id)},
                                                   {"price_type", priceType},
                                                   {"price_data_id", std::to_string(priceItem)},
                                                   {"price", std::to_string(price)},
                                                   {"reward_type_1", rewardType},
                                                   {"reward_data_id_1", std::to_string(reward)},
                                                   {"reward_value_1", "1"},
                                                   {"event_enable", event ? "y" : "n"},
                                                   {"on_off_setting", "y"},
                                                   {"name_alias", "SHOP_NAME_" + std::to_string(id)},
                                                   {"desc_alias", "SHOP_DESC_" + std::to_string(id)},
                                                   {"icon_img", "ingame_ruby.png"}});
}

// The three prices differ, so a test can tell from a card's label which one was chosen. A weapon
// of 0 makes a plain costume product; the set passes 1001.
inline void addProduct(const char* type, int16_t id, int16_t costume, int16_t weapon, const char* market) {
    add(COMMON_DATA_TYPE_IAP, {{"inapp_type", type},
                                                  {"market", market},
                                                  {"data_id", std::to_string(id)},
                                                  {"base_price", "4.99"},
                                                  {"price", "5500"},
                                                  {"price_jp", "600"},
                                                  {"on_off_setting", "y"},
                                                  {"name_alias", "IAP_NAME_" + std::to_string(id)},
                                                  {"desc_alias", "IAP_DESC_" + std::to_string(id)}});
    // iap_data_id repeats the product's own id and ties the reward to it: product 71 grants
    // costume 2 with weapon 1001.
    add(COMMON_DATA_TYPE_PACKAGE, {{"iap_data_id", std::to_string(id)},
                                                      {"weapon_id", std::to_string(weapon)},
                                                      {"reward_type_1", "REWARD_ATTACHMENT_COSTUME"},
                                                      {"reward_data_id_1", std::to_string(costume)},
                                                      {"reward_value_1", "1"}});
}

inline void loadShopTables() {
    CommonData* data = GameData::GetInstance()->GetCommonData();
    // Mission and grocery tables are not emptied here, and the rows below join whatever they hold.
    // A test that wants no missions has to clear that table itself.
    for (int t : {COMMON_DATA_TYPE_COSTUME, COMMON_DATA_TYPE_COSTUME_SCHEDULE, COMMON_DATA_TYPE_SHOP,
                  COMMON_DATA_TYPE_IAP, COMMON_DATA_TYPE_PACKAGE})
        data->ClearData(t);
    addCostume(1, 1500, 9001);
    addCostume(2, 300, 9002);
    addCostume(3, 0, 9003);
    addCostume(4, 700, 9099);  // no mission row
    // Shares mission 9001 with costume 1, so the monster tab has a mission to show for it although
    // it is switched off.
    addCostume(5, 900, 9001, false);
    // The 0 in the third slot ends the sale after costumes 1 and 2. Costume 4 therefore stays off
    // the sale tab even though it is switched on and has a price.
    add(COMMON_DATA_TYPE_COSTUME_SCHEDULE, {{"data_id", std::to_string(kSchedule)},
                                                               {"costume_id_1", "1"},
                                                               {"costume_id_2", "2"},
                                                               {"costume_id_3", "0"},
                                                               {"costume_id_4", "4"}});
    add(COMMON_DATA_TYPE_MISSION, {{"data_id", "9001"},
                                                      {"repeat_count", "10"},
                                                      {"name_alias", "MISSION_HUNT"}});
    add(COMMON_DATA_TYPE_MISSION, {{"data_id", "9002"},
                                                      {"repeat_count", "5"},
                                                      {"name_alias", "MISSION_RAID"}});
    addProduct("IAP_COSTUME_SET", 71, 2, 1001, "MARKET_ANDROID");
    addProduct("IAP_COSTUME", 72, 1, 0, "MARKET_ANDROID");
    // The one product for the other store: MARKET_ANDROID shows 71 and 72, MARKET_IOS only this
    // one.
    addProduct("IAP_COSTUME", 73, 3, 0, "MARKET_IOS");
    addShop("SHOP_COSTUME_RANDOM_BOX", 8, "PRICE_DIAMOND", 3000, 20001);
    addShop("SHOP_COSTUME_RANDOM_BOX", 9, "PRICE_GROCERY", 20, 20026, true, 1100);
    // This set carries reward id 4, so holding costume 4 takes it off the weekly offer.
    addShop("SHOP_COSTUME_GROUP_SET", 11, "PRICE_DIAMOND", 1000, 4, false, 0, "REWARD_ATTACHMENT_RANDOM_BOX");
    addShop("SHOP_COSTUME_GROUP_SET", 12, "PRICE_DIAMOND", 2000, 1, false, 0, "REWARD_ATTACHMENT_RANDOM_BOX");
    add(COMMON_DATA_TYPE_GROCERY, {{"data_id", "1100"}, {"icon_img", "ingame_ruby.png"}});
    for (const char* alias : {"COSTUME_NAME_1", "COSTUME_NAME_2", "COSTUME_NAME_3", "COSTUME_NAME_4", "COSTUME_NAME_5",
                              "IAP_NAME_71", "IAP_NAME_72", "IAP_NAME_73", "IAP_DESC_71", "IAP_DESC_72", "IAP_DESC_73",
                              "SHOP_NAME_8", "SHOP_NAME_9", "SHOP_NAME_11", "SHOP_NAME_12", "SHOP_DESC_8",
                              "SHOP_DESC_9", "SHOP_DESC_11", "SHOP_DESC_12"}) {
        // The text is the part after the first underscore: SHOP_NAME_8 reads NAME_8, which is how
        // the recorded confirm calls end. The table prefix is lost, so names are told apart by
        // their ids alone.
        const std::string a = alias;
        TextManager::GetInstance()->Add({a, a.substr(a.find('_') + 1)});  // "NAME_1"
    }
    // Takes the mission's name, the progress and the repeat count: costume 1 with no progress
    // reads "Hunt 0/10".
    TextManager::GetInstance()->Add({"COSTUME_MONSTER_ACQUISITION_DESC", "%s %d/%d"});
    TextManager::GetInstance()->Add({"MISSION_HUNT", "Hunt"});
    TextManager::GetInstance()->Add({"MISSION_RAID", "Raid"});
}

// The login record naming the sale schedule, as the world hears it.
inline void scheduleOf(int8_t id) {
    // The schedule id is the last byte of the body, at index 4605, and the rest is zero. The size
    // and the index belong together: change one and the other has to follow.
    std::vector<uint8_t> body(4606, 0);
    body[4605] = uint8_t(id);
    PacketBase p(GameMessage::ConnectServerRes, body.data(), body.size());
    World::GetInstance()->ProcessPacket(&p);
}

// The player now holds these costumes.
inline void own(std::initializer_list<int16_t> ids) {
    // Writes a 16-bit count, then for each costume its 16-bit id and a zero byte, so the count
    // must match the ids that follow. Calls add up: own({1}) and then own({2}) leaves both held.
    // Only the world hears it; an open shop keeps its old cards until a tab change or a message of
    // its own makes it refill.
    PacketBuilder b(GameMessage::CostumeListNotify);
    b.i16(int16_t(ids.size()));
    for (int16_t id : ids) b.i16(id).i8(0);
    PacketBase p = b.packet();
    World::GetInstance()->ProcessPacket(&p);
}

}  // namespace costume_shop_tables
