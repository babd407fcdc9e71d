// What the field panels' tests add to the running game of a logged-in
// player: the texts of their aliases, the region maps and fields of maps 0
// to 3 with a boss monster on every boss stage, the guild occupation's
// release row, and the stored tutorials that would otherwise start. Stage n
// of map m is region m*100+n; its field has the same id. Map 0's stage
// regions 1 to 7 keep the fixture's own rows (no aliases), so the region
// window's tests use maps 1 and 2.
//
// The chain of prerequisites on map m > 0: stage 1 needs the boss of the map
// before (m-1)*100+18, stages 2 and 3 need nothing, and stages 3k+1 to 3k+3
// need the boss of stage 3k.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Raid/BossChallenge.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"
#include "Classes/App/GameController.h"
#include "tests/game/Dialogs/DialogTables.h"

namespace field_world {

using eng::test::TableFields;

inline int16_t stageRegion(int map, int stage) { return int16_t(map * 100 + stage); }
inline std::string fieldName(int regionId) { return "FIELD_NAME_" + std::to_string(regionId); }
inline int16_t bossMonster(int map, int k) { return int16_t(9000 + map * 10 + k); }

inline int16_t precedingField(int map, int stage) {
    if (map == 0) return stage <= 3 ? 0 : stageRegion(0, (stage - 1) / 3 * 3);
    if (stage == 1) return stageRegion(map - 1, 18);
    if (stage <= 3) return 0;
    return stageRegion(map, (stage - 1) / 3 * 3);
}

// Bonuses of every field: kind k gets (k - 3) * 10 percent, so the
// one-handed sword (kind 0) has -30 and the spear (kind 4) +10.
inline float fieldBonus(int kind) { return float((kind - 3) * 10); }

inline void AddTexts() {
    TextManager* tm = TextManager::GetInstance();
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"TEXT_FIELD_PRE_REQUIRE_CONDITION", "Defeat the boss of %s first"},
        {"TEXT_FIELD_PRE_REQUIRE_CONDITION_2", "After %s"},
        {"TEXT_STAGE_NUM", "Stage %d"},
        {"TEXT_INCREASE", "more"},
        {"TEXT_DECREASE", "less"},
        {"OFFLINE_FIELD_INFO_NOT_SELECTED", "No offline field"},
        {"OFFLINE_FIELD_INFO", "Offline: %s %s"},
        {"FIELD_DIFFICULTY_1", "Normal"},
        {"FIELD_DIFFICULTY_2", "Hard"},
        {"CHALLENGE_TOWER_LIMIT_CONDITOIN", "The tower opens at level %d"},
        {"TEXT_CONTENT_AVALIABLE_OVER_HERO_LEVEL", "From level %d"},
        {"OPTION_PREPARING", "Coming later"},
        {"OPEN_SOON", "Opens soon"},
        {"GUILD_OCCUPATION_NOT_OPEN", "Occupation is closed"},
        {"ONLY_GUILD_MEMBER_AVAILABLE", "Guild members only"},
        {"TEXT_RECOMMEND_REGION_POWER", "Power"},
    };
    for (const auto& t : texts) tm->Add(t);
    for (int map = 0; map < 4; ++map) {
        tm->Add({"REGION_NAME_MAP_" + std::to_string(map), "Map " + std::to_string(map)});
        for (int stage = 1; stage <= 18; ++stage) {
            const int id = stageRegion(map, stage);
            tm->Add({fieldName(id), "Field " + std::to_string(id)});
        }
    }
}

// Map 3's third boss (stage 9) has no monster row.
constexpr int kMapWithoutBoss3 = 3;

// The region map and field rows of one map, its six boss monsters (but the
// one of boss stage 3 * missingBoss, when given).
inline void AddMap(int map, int missingBoss = 0) {
    fixtures::XmlTable regions, fields, monsters;
    for (int stage = 1; stage <= 18; ++stage) {
        const int id = stageRegion(map, stage);
        const std::string sid = std::to_string(id);
        regions.record({{"region_id", sid}, {"field_id", sid}, {"contents_type", "FIELD_CONTENTS_HUNTING"},
                        {"difficulty", stage <= 9 ? "FIELD_DIFFICULTY_NORMAL" : "FIELD_DIFFICULTY_HARD"},
                        {"guild_occupation_id", std::to_string(500 + map)},
                        {"region_alias", "REGION_NAME_MAP_" + std::to_string(map)}, {"name_alias", fieldName(id)},
                        {"map_img", "map_stage_" + std::to_string(map) + ".png"}});
        TableFields f = {{"data_id", sid},
                         {"contents_type", "FIELD_CONTENTS_HUNTING"},
                         {"difficulty", "FIELD_DIFFICULTY_NORMAL"},
                         {"preceding_field_id", std::to_string(precedingField(map, stage))}};
        const char* bonuses[] = {"weapon_bonus_one_hand_sword", "weapon_bonus_two_hand_sword", "weapon_bonus_axe",
                                 "weapon_bonus_mace",           "weapon_bonus_spear",          "weapon_bonus_bow",
                                 "weapon_bonus_gun",            "weapon_bonus_wand"};
        for (int k = 0; k < 8; ++k) f.push_back({bonuses[k], std::to_string(int(fieldBonus(k)))});
        // Each slot ends with its gold maximum, which moves on to the next.
        for (int slot = 1; slot <= 3; ++slot) {
            const std::string n = "monster_" + std::to_string(slot);
            const int16_t monster = slot == 3 && stage % 3 == 0 ? bossMonster(map, stage / 3) : 0;
            f.push_back({n + "_id", std::to_string(monster)});
            f.push_back({n + "_reward_gold_max", "0"});
        }
        fields.record();
        for (const auto& [name, value] : f) fields.field(name, value);
    }
    for (int k = 1; k <= 6; ++k)
        if (k != missingBoss)
            monsters.record({{"data_id", std::to_string(bossMonster(map, k))}, {"creature_type", "CREATURE_KNIGHT"},
                         {"spine", "boss_" + std::to_string(map) + "_" + std::to_string(k)}, {"anim_idle", "idle"}});
    eng::test::AddTableRows(COMMON_DATA_TYPE_REGION_MAP, regions);
    eng::test::AddTableRows(&CommonData::LoadField, fields);
    eng::test::AddTableRows(&CommonData::LoadMonster, monsters);
}

inline void AddMaps() {
    AddTexts();
    for (int map = 0; map < 4; ++map) AddMap(map, map == kMapWithoutBoss3 ? 3 : 0);
}

inline void AddOccupationRelease(bool released) {
    eng::test::AddTableRow(COMMON_DATA_TYPE_CONTENTS_RELEASE,
                           {{"contents_type", "CONTENTS_GUILD_OCCUPATION"}, {"release", released ? "y" : "n"}});
}

inline StoredData* Stored() { return GameManager::GetInstance()->GetStoredData(); }

// The world map's and the region window's tutorials done, or not.
inline void SetTutorialsDone(bool done) {
    StoredData* s = Stored();
    if (done) {
        s->SaveTutorial(9);
        s->SaveTutorial(10);
    }
}

inline void DefeatBoss(int16_t regionId) {
    World::GetInstance()->GetUser()->GetBossChallenge()->Add(BossChallengeProperty(regionId));
}

// A message as the connection hands it on: the world applies it, then the
// controller hands it to the panels and the scene.
inline void Deliver(uint16_t type, const std::vector<uint8_t>& body = {}) {
    PacketBase p(type, body.data(), body.size());
    World::GetInstance()->ProcessPacket(&p);
    GameController::GetInstance()->ProcessPacket(&p);
}

// The player holds random quest id (the fixture's quest 7 asks for a potion).
inline void HoldQuest(int16_t id) {
    uint8_t body[15] = {uint8_t(id), uint8_t(uint16_t(id) >> 8)};
    RandomQuestProperty p;
    p.LoadBytes(body, sizeof body);
    World::GetInstance()->GetUser()->GetRandomQuest()->Load(p);
}

// The system messages queued, read before a frame takes them out.
inline std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    for (const auto& m : GameController::GetInstance()->systemMessageQueue()) out.push_back(m.text);
    return out;
}

inline std::vector<uint8_t> Le16(int16_t v) { return {uint8_t(v), uint8_t(uint16_t(v) >> 8)}; }

}  // namespace field_world
