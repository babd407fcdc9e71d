// The store tables and store records the shops' tests stand on: rows
// added to the loaded tables of a running game, and the private and random
// store records as the server sends them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/TableFixtures.h"

namespace store_tables {

// Weapon 301 one-handed for 1,000 coins, 302 two-handed, armor 401 a
// helmet; rubies at 1.5 a coin; premium level 1 takes 10 % off at the forge
// and 20 % at the random store; grocery 1301 is a herb.
inline void AddStoreTables() {
    eng::test::SetRules({{"private_store_free_refresh_count", "1"},
                         {"private_store_refresh_cost", "150"},
                         {"forge_equipment_diamond_price_scale", "1.5"},
                         {"random_store_free_refresh_count", "1"},
                         {"random_store_refresh_cost", "50"}});
    fixtures::XmlTable w;
    w.record({{"data_id", "301"}, {"weapon_type", "WEAPON_SWORD"}, {"one_hand", "y"}, {"purchase_price_coin", "1000"},
              {"name_alias", "W301"}, {"icon_img", "w301.png"}});
    w.record({{"data_id", "302"}, {"weapon_type", "WEAPON_SWORD"}, {"one_hand", "n"}, {"purchase_price_coin", "2000"},
              {"name_alias", "W302"}});
    eng::test::AddTableRows(COMMON_DATA_TYPE_WEAPON, w);
    eng::test::AddTableRow(COMMON_DATA_TYPE_ARMOR, {{"data_id", "401"}, {"equipment_type", "EQUIPMENT_HELMET"},
                                                    {"purchase_price_coin", "500"}, {"name_alias", "A401"}});
    fixtures::XmlTable p;
    p.record({{"type", "PREMIUM_BENEFITS_FORGE_DISCOUNT"}, {"level", "1"}, {"value", "10"}});
    p.record({{"type", "PREMIUM_BENEFITS_RANDOM_STORE_DISCOUNT"}, {"level", "1"}, {"value", "20"}});
    eng::test::AddTableRows(COMMON_DATA_TYPE_PREMIUM_BENEFITS, p);
    eng::test::AddTableRow(COMMON_DATA_TYPE_GROCERY,
                           {{"data_id", "1301"}, {"title_alias", "HERB"}, {"icon_img", "herb.png"}});
    TextManager* tm = TextManager::GetInstance();
    for (const char* alias : {"W301", "W302", "A401", "HERB", "DIMENSION_STONE"}) tm->Add({alias, alias});
    tm->Add({"GROCERY_EQUIPMENT_POWDER_TITLE", "Coin"});
    tm->Add({"IMMEDIATE_REFRESH", "Refresh now"});
    tm->Add({"ACQUIRE_EQUIPMENT_FROM_MAIL", "Sent to your mail"});
}

// A private store record (messages 48, 51, 57, 461): the refreshes, then
// each of the four offers as (kind, data id); offers left out are empty.
inline PacketBuilder PrivateStoreBody(uint16_t id, int16_t refreshes,
                                      const std::vector<std::pair<int16_t, int16_t>>& offers) {
    PacketBuilder b(id);
    b.i16(refreshes);
    for (size_t i = 0; i < 4; ++i) b.i16(i < offers.size() ? offers[i].first : int16_t(0));
    for (size_t i = 0; i < 4; ++i) b.i16(i < offers.size() ? offers[i].second : int16_t(0));
    return b;
}

// A random store slot: its kind, grocery, currency, price and count.
struct Slot {
    int8_t kind;
    int16_t dataId;
    int8_t currency;
    int64_t price, count;
};

// A random store record of type 1 (messages 311, 314): slots left out are empty.
inline PacketBuilder RandomStoreBody(uint16_t id, int16_t refreshes, const std::vector<Slot>& slots) {
    PacketBuilder b(id);
    b.i8(0).i8(1).i32(1000).i16(refreshes);
    for (size_t i = 0; i < 6; ++i) {
        const Slot s = i < slots.size() ? slots[i] : Slot{0, 0, 0, 0, 0};
        b.i8(s.kind).i16(s.dataId).i8(s.currency).i64(s.price).i64(s.count);
    }
    return b;
}

}  // namespace store_tables
