// The tables the event window reads, as a server sends them: seven daily
// schedules each with its fever, eight enhancement-bonus rows (positions 0
// to 7), four weekly event rankings and the weekly ranking reward row.
#pragma once

#include <string>

#include "Classes/Data/GameData.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "tests/game/Dialogs/DialogTables.h"

namespace eng::test {

// The fevers of schedules 1 to 7: hunting fevers in the training ground,
// the regions and the field, and two crafting discounts.
struct EventFeverRow {
    // Every field is text because the row goes into the tables as strings. A ratio of "0" stands
    // for a kind the fever does not have: FeverText names the positive ones alone.
    const char* gameType;
    const char* gold;
    const char* item;
    const char* scroll;
    const char* exp;
    const char* craftGrocery;
    const char* craftGold;
};
// Schedule s reads entry s - 1. Tests depend on single entries: the "0.29" of schedule 5 is the
// 29% the daily tab's test expects.
inline const EventFeverRow kEventFevers[7] = {
    {"GAME_TRAINING", "1.5", "1.5", "0", "0", "0", "0"},
    {"GAME_REGION", "0", "0", "2", "0", "0", "0"},
    {"GAME_LOBBY", "0", "0", "0", "0", "0", "0.2"},
    {"GAME_FIELD", "0", "0", "0", "1.25", "0", "0"},
    {"GAME_LOBBY", "0", "0", "0", "0", "0.29", "0"},
    {"GAME_TRAINING", "0", "0", "0", "0.1", "0", "0"},
    {"GAME_REGION", "1", "0", "0", "0", "0", "0"},
};

// Each replaces what the fixture's tables hold of its kind.
inline void AddEventScheduleTables(int groupRows = 8) {
    // The three tables are emptied together, so a second call with fewer rows leaves none of the
    // first call's behind.
    CommonData* data = GameData::GetInstance()->GetCommonData();
    for (int type : {COMMON_DATA_TYPE_FEVER, COMMON_DATA_TYPE_ENHANCE_BONUS_SCHEDULE, COMMON_DATA_TYPE_ENHANCE_BONUS_GROUP})
        data->ClearData(type);
    // Fever ids start at 101, apart from the schedule ids: schedule 5 points to fever 105.
    for (int s = 1; s <= 7; ++s) {
        const EventFeverRow& f = kEventFevers[s - 1];
        AddTableRow(COMMON_DATA_TYPE_FEVER, {{"data_id", std::to_string(100 + s)}, {"game_type", f.gameType},
                                             {"gold_ratio", f.gold}, {"item_ratio", f.item},
                                             {"enhance_scroll_ratio", f.scroll}, {"exp_ratio", f.exp},
                                             {"craft_grocery_ratio", f.craftGrocery},
                                             {"craft_gold_ratio", f.craftGold}});
        AddTableRow(COMMON_DATA_TYPE_ENHANCE_BONUS_SCHEDULE,
                    {{"schedule_id", std::to_string(s)}, {"fever_id", std::to_string(100 + s)}});
    }
    // The daily tab takes the bonus row at the position equal to the schedule id, so schedule 5
    // shows +50%. Seven schedules therefore need eight rows; with groupRows 6, schedules 6 and 7
    // find none.
    for (int g = 0; g < groupRows; ++g)
        AddTableRow(COMMON_DATA_TYPE_ENHANCE_BONUS_GROUP,
                    {{"group_id", std::to_string(g + 1)}, {"equipment_type", "EQUIPMENT_HELMET"},
                     {"value", std::to_string(10 * g)}});
}

// Fewer rankings or no reward row can be asked for. Ranking 1 alone is switched on, whatever the
// count.
inline void AddEventRankingTables(int rankings = 4, bool reward = true) {
    CommonData* data = GameData::GetInstance()->GetCommonData();
    data->ClearData(COMMON_DATA_TYPE_EVENT_RANKING);
    // Cleared ahead of the early return, so reward = false gives an empty reward table and not the
    // fixture's own rows.
    data->ClearData(COMMON_DATA_TYPE_COMMON_RANKING_REWARD);
    for (int i = 1; i <= rankings; ++i)
        AddTableRow(COMMON_DATA_TYPE_EVENT_RANKING, {{"data_id", std::to_string(i)},
                                                     {"type", "EVENT_RANKING_TYPE_HERO_LEVEL"},
                                                     {"on_off_setting", i == 1 ? "y" : "n"},
                                                     {"name_alias", "TEXT_EVENT_RANKING_" + std::to_string(i)}});
    if (!reward) return;
    // The three amounts differ, so a count shown in the wrong place is noticed though gold comes
    // twice. The first, 1500, is the one the window test reads in weeklyCount0.
    AddTableRows(&CommonData::LoadCommonRankingReward,
                 OneRecord({{"ranking_type", "RANKING_REWARD_TYPE_WEEKLY_EVENT_RANKING"}, {"data_id", "1"},
                 {"reward_target", "RANKING_REWARD_TARGET_TOP_RANKER"}, {"target_count", "1"},
                 {"reward_type_1", "REWARD_ATTACHMENT_GOLD"}, {"reward_data_id_1", "0"}, {"reward_value_1", "1500"},
                 {"reward_type_2", "REWARD_ATTACHMENT_DIAMOND"}, {"reward_data_id_2", "0"}, {"reward_value_2", "30"},
                 {"reward_type_3", "REWARD_ATTACHMENT_GOLD"}, {"reward_data_id_3", "0"}, {"reward_value_3", "700"}}));
}

}  // namespace eng::test
