// The bingo board's player and tables for its tests: a player holding the
// event item (the fixture's soul stone) and bingo draws, the rules naming
// the item and a price of 2, and five reward tiers needing 1, 2, 3, 5 and 12
// lines.
#pragma once

#include <cstdint>
#include <string>

#include "Server/CommonData/CommonDataType.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/game/Dialogs/DialogTexts.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace bingo_tables {

constexpr int8_t kBingoQuota = 24;
constexpr int64_t kPrice = 2;

inline eng::test::WorldPlayer player(int16_t draws, int32_t items) {
    eng::test::WorldPlayer p = eng::test::WorldPlayer::Default();
    p.quotas.push_back(eng::test::WorldPlayer::Quota(kBingoQuota, 1, draws));
    if (items > 0) p.items.push_back({0, eng::test::WorldPlayer::Item(770001, 3, fixtures::world_rows::kSoulStone, items)});
    return p;
}

inline bool loadBingoTables() {
    if (!dialog_fixtures::LoadRules({{"event_item_grocery_id", fixtures::world_rows::kSoulStone},
                                     {"event_bingo_draw_price", kPrice}}))
        return false;
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_BINGO_REWARD);
    fixtures::XmlTable t;
    int id = 1;
    for (int lines : {1, 2, 3, 5, 12})
        t.record({{"data_id", std::to_string(id++)}, {"bingo_count", std::to_string(lines)},
                  {"reward_type", "REWARD_ATTACHMENT_GOLD"}, {"reward_value", "1000"}});
    eng::test::AddTableRows(COMMON_DATA_TYPE_BINGO_REWARD, t);
    return true;
}

}  // namespace bingo_tables
