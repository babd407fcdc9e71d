// The regions of the field display's game modes beside the fixture tables'
// lobby and hunting ones (a tower floor 1 and 100, a ranker cut, a guild
// territory, dungeons of several fields), their fields, the rule values the
// display reads and the texts it shows; for the field display's tests and
// smoke rows. Header-only.
#pragma once

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>
#include <utility>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldTables.h"

namespace fixtures::field_regions {

// Region ids, not field ids: LoadFieldTables pairs each with a field_id. The two kinds of number
// overlap, as 4030 is the id of kDungeonPlain and also the field of kDungeonTimed, so a test must
// know which one it passes.
constexpr int16_t kHunting = 3, kTowerFirst = 1201, kTowerLast = 1300, kRankerCut = 2001, kOccupation = 3001,
                  kMissionDungeon = 4023, kDungeonTimed = 4100, kDungeonBelow = 4101, kDungeonAbove = 4102,
                  kDungeonPlain = 4030;
// Written into the rule table below, so a test can compare with these names instead of repeating
// the numbers.
constexpr int kBossMinutes = 2, kDungeonMinutes = 5;

// Replaces one table of the shared game data with the rows of t. The ASSERT returns from this
// function alone, so after a failed parse the caller carries on, and the old table stays because
// clearing comes after parsing.
inline void loadXml(int type, const fixtures::XmlTable& t) {
    CommonData* tables = GameData::GetInstance()->GetCommonData();
    tinyxml2::XMLDocument doc;
    const std::string text = t.text();
    ASSERT_EQ(doc.Parse(text.c_str(), text.size()), tinyxml2::XML_SUCCESS);
    tables->ClearData(type);
    // Rules and fields have loaders of their own; other types share LoadRows, which is told the
    // type.
    switch (type) {
        case COMMON_DATA_TYPE_COMMON_RULE: tables->LoadCommonRule(doc, false); break;
        case COMMON_DATA_TYPE_FIELD: tables->LoadField(doc, false); break;
        default: tables->LoadRows(type, doc, false); break;
    }
}

inline void LoadFieldTables() {
    fixtures::XmlTable regions;
    // Regions share the map size, map_id and guild_occupation_id, so rows differ only in the five
    // arguments.
    auto region = [&](int id, const char* contents, int field, const char* difficulty, const char* alias) {
        regions.record({{"region_id", std::to_string(id)}, {"field_id", std::to_string(field)},
                        {"contents_type", contents}, {"difficulty", difficulty}, {"map_id", "1"},
                        {"guild_occupation_id", "77"}, {"map_width", "3000"}, {"map_height", "720"},
                        {"region_alias", alias}});
    };
    // Covers kHunting, which is 3.
    for (int id = 0; id <= 4; ++id) region(id, "FIELD_CONTENTS_HUNTING", 0, "FIELD_DIFFICULTY_NORMAL", "MEADOW");
    region(kTowerFirst, "FIELD_CONTENTS_CHALLENGE", 0, "FIELD_DIFFICULTY_NORMAL", "TOWER");
    region(kTowerLast, "FIELD_CONTENTS_CHALLENGE", 0, "FIELD_DIFFICULTY_NORMAL", "TOWER");
    region(kRankerCut, "FIELD_CONTENTS_RANKER_CUT", 0, "FIELD_DIFFICULTY_HARD", "CUT");
    region(kOccupation, "FIELD_CONTENTS_GUILD_OCCUPATION", 0, "FIELD_DIFFICULTY_NORMAL", "KEEP");
    region(kMissionDungeon, "FIELD_CONTENTS_DUNGEON", 4023, "FIELD_DIFFICULTY_NORMAL", "CAVE");
    region(kDungeonTimed, "FIELD_CONTENTS_DUNGEON", 4030, "FIELD_DIFFICULTY_NORMAL", "CAVE");
    // Fields 4020 and 4031 fall outside the span from 4023 to 4030 that the two rows above use.
    region(kDungeonBelow, "FIELD_CONTENTS_DUNGEON", 4020, "FIELD_DIFFICULTY_NORMAL", "CAVE");
    region(kDungeonAbove, "FIELD_CONTENTS_DUNGEON", 4031, "FIELD_DIFFICULTY_NORMAL", "CAVE");
    region(kDungeonPlain, "FIELD_CONTENTS_DUNGEON", 4001, "FIELD_DIFFICULTY_NORMAL", "CAVE");
    loadXml(COMMON_DATA_TYPE_REGION_MAP, regions);

    // No region above points at these two fields. Their spawn counts differ, so a lookup that
    // takes the wrong row shows.
    fixtures::XmlTable fields;
    fields.record({{"data_id", "1001"}, {"max_spawn_count", "30"}});
    fields.record({{"data_id", "1100"}, {"max_spawn_count", "50"}});
    loadXml(COMMON_DATA_TYPE_FIELD, fields);

    fixtures::XmlTable rules;
    // Loading replaces the whole rule table, so the shared world rules go in beside the ones added
    // here.
    for (const fixtures::WorldRule& r : fixtures::kWorldRules)
        rules.record({{"key", r.key}, {"value", std::to_string(r.value)}});
    rules.record({{"key", "boss_challenge_clear_time_limit"}, {"value", std::to_string(kBossMinutes)}});
    rules.record({{"key", "dungeon_clear_time_limit"}, {"value", std::to_string(kDungeonMinutes)}});
    rules.record({{"key", "total_event_ranking_value_visible"}, {"value", "1"}});
    loadXml(COMMON_DATA_TYPE_COMMON_RULE, rules);

    TextManager* tm = TextManager::GetInstance();
    // The first five aliases are the region_alias values used above. Each pair deduces to two
    // const char pointers, which gives the braced list the single element type it needs.
    for (auto [alias, text] : {std::pair{"MEADOW", "Meadow"}, std::pair{"TOWER", "Tower"}, std::pair{"CUT", "Cut"},
                               std::pair{"KEEP", "Keep"}, std::pair{"CAVE", "Cave"}, std::pair{"TOWER_FLOOR", "F"},
                               std::pair{"TEXT_RANKER_LEFT", "Left"}, std::pair{"TEXT_WAVE", "Wave"},
                               std::pair{"SKILL_FAIL_NOT_ACQUIRED", "Not learned"},
                               std::pair{"TEXT_INVALID", "Not now"}, std::pair{"ARMOR_NAME_201", "Iron Helm"}})
        tm->Add({alias, text});
}

}  // namespace fixtures::field_regions
