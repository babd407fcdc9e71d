// The duel league and ranker-cut tables of the arena's tests, loaded into
// the running game over the world fixture's tables, and the bodies the game
// server sends them. Leagues 1 to 8 start at levels 1, 10, 20 ... 70, so the
// fixture player (user level 40) lies in league 5; group 1's season rewards
// are ranks 1, 2, 3, 4~10, then 11%~10%... as the server's example has them
// (kinds 1, 1, 1, 1, 2, 2 with bounds 1, 2, 3, 10, 10, 30), group 2 has three.
#pragma once

#include <tinyxml2.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Arena/Ranking.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataCatalog.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBase.h"
#include "tests/support/TableFixtures.h"

namespace league_fixture {

using fixtures::XmlTable;

// Replaces a table (or adds to it when keep) with the rows of t.
inline bool load(int type, const XmlTable& t, bool keep = false) {
    CommonData* data = GameData::GetInstance()->GetCommonData();
    const CommonDataTypeInfo* info = GetCommonDataTypeInfo(type);
    if (!data || !info) return false;
    const std::string text = t.text();
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS) return false;
    if (!keep) data->ClearData(type);
    if (info->loadXml) (data->*info->loadXml)(doc, false);
    else data->LoadRows(type, doc, false);
    return true;
}

struct League {
    int id;
    int entrance;
};
inline const std::vector<League> kLeagues = {{1, 1}, {2, 10}, {3, 20}, {4, 30}, {5, 40}, {6, 50}, {7, 60}, {8, 70}};

inline XmlTable leagueTable(const std::vector<League>& leagues) {
    XmlTable t;
    for (const League& l : leagues) {
        t.record({{"data_id", std::to_string(l.id)}, {"entrance_level", std::to_string(l.entrance)},
                  {"reward_gold_min", std::to_string(100 * l.id)}, {"reward_gold_max", std::to_string(200 * l.id)},
                  {"reward_exp_min", std::to_string(10 * l.id)}, {"reward_exp_max", std::to_string(20 * l.id)},
                  {"reward_enhance_min", std::to_string(l.id)}, {"reward_enhance_max", std::to_string(2 * l.id)},
                  {"name_alias", "LEAGUE_NAME_" + std::to_string(l.id)},
                  {"icon_name", "pvp_league" + std::to_string(l.id) + ".png"}});
        if (t.records() == 1) t.version(5);
    }
    return t;
}

// The rule values: season reward bounds, ranker potion slots and kill
// scores, the league skill rules.
inline const std::vector<std::pair<const char*, std::string>> kRules = {
    {"duel_top_ranker_group_1", "1"},   {"duel_top_ranker_group_2", "2"},   {"duel_top_ranker_group_3", "3"},
    {"duel_top_ranker_group_4", "10"},  {"duel_high_rank_group_1", "10"},   {"duel_high_rank_group_2", "30"},
    {"normal_ranker_potion_slot_count", "2"}, {"hard_ranker_potion_slot_count", "5"},
    {"nightmare_ranker_potion_slot_count", "9"}, {"normal_ranker_kill_score", "1"},
    {"hard_ranker_kill_score", "3"},    {"nightmare_ranker_kill_score", "10"},
    {"dash_damage_up_by_league", "5"},  {"dash_cooltime_down_by_league", "0.1"},
};

inline void loadRules(const std::vector<std::pair<const char*, std::string>>& rules) {
    XmlTable t;
    for (const auto& r : rules) t.record({{"key", r.first}, {"value", r.second}});
    load(COMMON_DATA_TYPE_COMMON_RULE, t, true);
}

// Group g's rewards: top rows 1..tops and high rows 1..highs, diamonds
// 1000 g + row and gold 10000 g + row (high rows from 50).
inline XmlTable duelRewardGrid(const int (&tops)[8], const int (&highs)[8]) {
    XmlTable t;
    const char* runs[] = {"top_%d_dia", "top_%d_gold", "high_group_%d", "high_%d_dia", "high_%d_gold"};
    for (int run = 0; run < 5; ++run)
        for (int n = 1; n <= 10; ++n) {
            char key[24];
            std::snprintf(key, sizeof key, runs[run], n);
            t.record().field("key", key);
            for (int g = 1; g <= 7; ++g) {
                const bool top = run < 2;
                const int rows = top ? tops[g] : highs[g];
                const int row = top ? n : 50 + n;
                long long v = 0;
                if (n <= rows) v = run == 2 ? 1 : (run == 0 || run == 3) ? 1000LL * g + row : 10000LL * g + row;
                t.field("league_" + std::to_string(g), v);
            }
        }
    return t;
}

struct Tier {
    const char* target;  // "" for none
    int count;
    int rewardTypes[3];
};

inline XmlTable rankingRewardTable(const std::vector<Tier>& tiers) {
    XmlTable t;
    int id = 1;
    for (const Tier& tier : tiers) {
        t.record().field("ranking_type", "RANKING_REWARD_TYPE_RANKER_CUT").field("data_id", id++);
        if (*tier.target) t.field("reward_target", tier.target);
        t.field("target_count", tier.count);
        // The three rewards in order; one of no kind keeps its place empty.
        for (int j = 0; j < 3; ++j) {
            const char* kinds[] = {"", "REWARD_ATTACHMENT_GOLD", "REWARD_ATTACHMENT_DIAMOND"};
            const std::string n = std::to_string(j + 1);
            if (tier.rewardTypes[j] == 0) t.empty("reward_type_" + n);
            else t.field("reward_type_" + n, kinds[tier.rewardTypes[j]]);
            t.field("reward_data_id_" + n, 0).field("reward_value_" + n, tier.rewardTypes[j] ? 1000 * (j + 1) : 0);
        }
    }
    return t;
}

inline XmlTable scoreRewardTable(const std::vector<int>& scores) {
    XmlTable t;
    for (size_t k = 0; k < scores.size(); ++k)
        t.record({{"ranking_type", "RANKING_REWARD_TYPE_RANKER_CUT"}, {"data_id", std::to_string(k + 1)},
                  {"score", std::to_string(scores[k])}, {"reward_type", "REWARD_ATTACHMENT_GOLD"},
                  {"reward_data_id", "0"}, {"reward_value", std::to_string(500 * (k + 1))}});
    return t;
}

// The knight's dash and charging shot, added after the fixture's skills.
inline XmlTable leagueSkills() {
    XmlTable t;
    t.record({{"data_id", "9001"}, {"creature_type", "CREATURE_KNIGHT"}, {"skill_type", "SKILL_DASH"},
              {"cooltime", "3"}});
    t.record({{"data_id", "9002"}, {"creature_type", "CREATURE_KNIGHT"}, {"skill_type", "SKILL_CHARGING_SHOT"},
              {"cooltime", "5"}});
    return t;
}

// The ranker-cut regions 40, 41 and 42 by difficulty, added after the fixture's regions.
inline XmlTable rankerCutRegions() {
    XmlTable t;
    const char* difficulties[] = {"FIELD_DIFFICULTY_NORMAL", "FIELD_DIFFICULTY_HARD", "FIELD_DIFFICULTY_NIGHTMARE"};
    for (int d = 0; d < 3; ++d)
        t.record({{"region_id", std::to_string(40 + d)}, {"contents_type", "FIELD_CONTENTS_RANKER_CUT"},
                  {"difficulty", difficulties[d]}, {"map_id", "1"}, {"map_width", "3000"}, {"map_height", "720"}});
    return t;
}

inline const std::vector<Tier> kTiers = {
    {"RANKING_REWARD_TARGET_TOP_RANKER", 1, {1, 2, 0}},   {"RANKING_REWARD_TARGET_TOP_RANKER", 2, {1, 0, 0}},
    {"RANKING_REWARD_TARGET_TOP_RANKER", 3, {1, 0, 0}},   {"RANKING_REWARD_TARGET_TOP_RANKER", 10, {1, 2, 1}},
    {"RANKING_REWARD_TARGET_TOP_RANKER", 100, {0, 2, 0}}, {"RANKING_REWARD_TARGET_HIGH_RANKER", 10, {1, 0, 0}},
    {"RANKING_REWARD_TARGET_HIGH_RANKER", 30, {2, 0, 0}},
};
inline const std::vector<int> kStepScores = {40, 140, 200};

// Everything above.
inline void loadArenaTables() {
    loadRules(kRules);
    load(COMMON_DATA_TYPE_DUEL_LEAGUE, leagueTable(kLeagues));
    // The leagues' names come with the server's text table.
    for (const League& l : kLeagues)
        TextManager::GetInstance()->Add({"LEAGUE_NAME_" + std::to_string(l.id), "League " + std::to_string(l.id)});
    const int tops[8] = {0, 4, 3, 0, 0, 0, 0, 0}, highs[8] = {0, 2, 0, 0, 0, 0, 0, 0};
    load(COMMON_DATA_TYPE_DUEL_RANKING_REWARD, duelRewardGrid(tops, highs));
    load(COMMON_DATA_TYPE_COMMON_RANKING_REWARD, rankingRewardTable(kTiers));
    load(COMMON_DATA_TYPE_COMMON_SCORE_REWARD, scoreRewardTable(kStepScores));
    load(COMMON_DATA_TYPE_SKILL, leagueSkills(), true);
    load(COMMON_DATA_TYPE_REGION_MAP, rankerCutRegions(), true);
}

// The player's standing in league with wins, losses and points.
inline void setStanding(int8_t league, int32_t wins = 0, int32_t losses = 0, int16_t points = 0) {
    RankingProperty p;
    p.setLeague(league);
    p.setDuelWins(wins);
    p.setDuelLosses(losses);
    p.setDuelPoints(points);
    World::GetInstance()->GetUser()->GetRanking()->Load(p);
}

// RankerKillCountNotify as the server sends it.
inline void setKills(int8_t difficulty, uint16_t kills) {
    const uint8_t body[3] = {uint8_t(difficulty), uint8_t(kills & 0xff), uint8_t(kills >> 8)};
    PacketBase p(GameMessage::RankerKillCountNotify, body, sizeof body);
    World::GetInstance()->GetUser()->ProcessPacket(&p);
}

// 83: type, sub-key, 50 entries of 49 bytes (player id, duel points at 12,
// the name at 23), the player's record, the player's rank.
struct Entry {
    int64_t id;
    int16_t points;
    std::string name;
};
inline std::vector<uint8_t> rankingListBody(int8_t type, int16_t subKey, const std::vector<Entry>& entries,
                                            int64_t rank = 0, uint32_t wins = 0, uint32_t losses = 0,
                                            int16_t points = 0, int8_t league = 0) {
    std::vector<uint8_t> b(2498, 0);
    auto put = [&b](size_t at, uint64_t v, size_t n) {
        for (size_t i = 0; i < n; ++i) b[at + i] = uint8_t(v >> (8 * i));
    };
    put(0, uint8_t(type), 1);
    put(1, uint16_t(subKey), 2);
    for (size_t k = 0; k < entries.size() && k < 50; ++k) {
        const size_t at = 3 + 49 * k;
        put(at, uint64_t(entries[k].id), 8);
        put(at + 12, uint16_t(entries[k].points), 2);
        std::memcpy(&b[at + 23], entries[k].name.data(), std::min<size_t>(entries[k].name.size(), 26));
    }
    put(2453 + 8, wins, 4);
    put(2453 + 12, losses, 4);
    put(2453 + 16, uint16_t(points), 2);
    put(2453 + 18, uint8_t(league), 1);
    put(2478, uint64_t(rank), 8);
    return b;
}

// One entry of 83 as the test peer's scenario lines write it (49 bytes).
inline std::string scenarioEntry(long long id, int value, int points, const std::string& name) {
    return "i64:" + std::to_string(id) + " i32:" + std::to_string(value) + " i16:" + std::to_string(points) +
           " i8:0 i16:0 i16:0 i32:0 text26:\"" + name + "\"";
}

}  // namespace league_fixture
