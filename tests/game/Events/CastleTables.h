// The castle tests' mission and kingdom quest rows and the server's bodies
// of the mission list, mission update, kingdom quest list and tax notice.
//
// Missions: daily 1001 (100 gold, 10 steps) and 1002 (5 rubies in two table
// steps of one mission), weekly 2001, guild weekly 3001, achievement 4001,
// growth package 7001; kingdom 601 (rank C, intermediate league, 3 steps,
// 10 to 100 rubies), 602 (rank B, any league, 5 steps, 10 to 90 rubies) and
// 603 (rank A, legend league, 2 steps, no kingdom row's prices given).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldTables.h"

namespace castle_tables {

struct MissionRow {
    int16_t id;
    int8_t link;
    const char* repeat;
    int32_t goal;
    const char* reward;
    int64_t value;
    int32_t repeatType;  // the same as numbers, for the binary form
    int32_t rewardType;
};

inline const std::vector<MissionRow>& MissionRows() {
    static const std::vector<MissionRow> rows = {
        {1001, 1, "MISSION_REPEAT_DAILY", 10, "REWARD_ATTACHMENT_GOLD", 100, 1, 1},
        {1002, 1, "MISSION_REPEAT_DAILY", 10, "REWARD_ATTACHMENT_DIAMOND", 5, 1, 2},
        {1002, 2, "MISSION_REPEAT_DAILY", 20, "REWARD_ATTACHMENT_DIAMOND", 5, 1, 2},
        {2001, 1, "MISSION_REPEAT_WEEKLY", 5, "REWARD_ATTACHMENT_GOLD", 1000, 3, 1},
        {3001, 1, "MISSION_REPEAT_WEEKLY_GUILD", 3, "REWARD_ATTACHMENT_GOLD", 2000, 5, 1},
        {4001, 1, "MISSION_REPEAT_PERMANENT", 1, "REWARD_ATTACHMENT_DIAMOND", 50, 2, 2},
        {7001, 1, "MISSION_REPEAT_GROWTH_PACKAGE", 1, "REWARD_ATTACHMENT_DIAMOND", 300, 7, 2},
        {601, 1, "MISSION_REPEAT_KINGDOM", 3, "REWARD_ATTACHMENT_GOLD", 0, 6, 1},
        {602, 1, "MISSION_REPEAT_KINGDOM", 5, "REWARD_ATTACHMENT_GOLD", 0, 6, 1},
        {603, 1, "MISSION_REPEAT_KINGDOM", 2, "REWARD_ATTACHMENT_GOLD", 0, 6, 1},
    };
    return rows;
}

inline std::string MissionName(int16_t id) { return "MISSION_NAME_" + std::to_string(id); }

inline fixtures::XmlTable MissionTable() {
    fixtures::XmlTable t;
    for (const MissionRow& r : MissionRows()) {
        t.record({{"data_id", std::to_string(r.id)}, {"link_id", std::to_string(r.link)}, {"available", "y"},
                  {"repeat_type", r.repeat}, {"repeat_count", std::to_string(r.goal)}, {"reward_type", r.reward},
                  {"reward_data_id", "0"}, {"reward_value", std::to_string(r.value)}, {"name_alias", MissionName(r.id)}});
        if (t.records() == 1) t.version(fixtures::kWorldTableVersion);
    }
    return t;
}

// The same rows in the form the server stores the mission table in.
inline std::string MissionBinaryTable() {
    fixtures::Bytes b = fixtures::Bytes::table(fixtures::kWorldTableVersion, int16_t(MissionRows().size()));
    for (const MissionRow& r : MissionRows())
        b.i16(r.id).i8(r.link).i8(1).i32(r.repeatType).i8(0).i16(0).i32(r.goal).i32(r.goal).i32(r.rewardType).i16(0)
            .i64(r.value).str(MissionName(r.id)).str("");
    return b.str();
}

inline fixtures::XmlTable KingdomTable() {
    fixtures::XmlTable t;
    auto quest = [&](int id, int rank, const char* league, int minRuby, int maxRuby) {
        t.record({{"mission_id", std::to_string(id)}, {"rank_id", std::to_string(rank)}, {"league", league},
                  {"quota", "3"}, {"deadline", "24"}, {"reward_type_1", "REWARD_ATTACHMENT_GOLD"},
                  {"reward_value_1", "1000"}, {"reward_type_2", "REWARD_ATTACHMENT_DIAMOND"}, {"reward_value_2", "20"},
                  {"on_off_setting", "y"}, {"ruby_value_min", std::to_string(minRuby)},
                  {"ruby_value_max", std::to_string(maxRuby)}});
        if (t.records() == 1) t.version(fixtures::kWorldTableVersion);
    };
    quest(601, 1, "DUEL_GROUP_INTERMEDIATE", 10, 100);
    quest(602, 2, "DUEL_GROUP_BEGINNER", 10, 90);
    quest(603, 3, "DUEL_GROUP_LEGEND", 0, 0);
    return t;
}

// The rows added to the running game's tables (before any mission arrives).
inline void AddCastleTables() {
    eng::test::AddTableRows(&CommonData::LoadMission, MissionTable());
    eng::test::AddTableRows(COMMON_DATA_TYPE_KINGDOM_QUEST, KingdomTable());
}

inline void AddCastleTexts() {
    TextManager* t = TextManager::GetInstance();
    for (const MissionRow& r : MissionRows()) t->Add({MissionName(r.id), "Mission " + std::to_string(r.id)});
    // The kingdom quests' names, by mission id.
    for (int id : {601, 602, 603})
        t->Add({"MISSION_KINGDOM_NAME_" + std::to_string(id), "Kingdom quest " + std::to_string(id)});
}

// One 13-byte mission record.
struct MissionRecord {
    int16_t id;
    int32_t count = 0;
    int8_t achieved = 0;
    int8_t rewarded = 0;
    int32_t endTime = 0;
    int8_t link = 1;
};

inline PacketBuilder& Record(PacketBuilder& b, const MissionRecord& m) {
    return b.i16(m.id).i8(m.link).i32(m.count).i8(m.achieved).i8(m.rewarded).i32(m.endTime);
}

// The bodies are built into a builder, which owns the bytes its packet views.
inline PacketBuilder MissionList(const std::vector<MissionRecord>& missions) {
    PacketBuilder b(GameMessage::MissionListNotify);
    b.i16(int16_t(missions.size()));
    for (const MissionRecord& m : missions) Record(b, m);
    return b;
}

inline PacketBuilder MissionUpdate(const MissionRecord& m) {
    PacketBuilder b(GameMessage::UpdateMissionNotify);
    Record(b, m);
    return b;
}

// One 9-byte slot record of the kingdom quest list.
struct Slot {
    int8_t index;
    int16_t id = 0;
    int16_t appliable = 0;
    int32_t time = 0;
};

inline PacketBuilder KingdomList(const std::vector<Slot>& slots) {
    PacketBuilder b(GameMessage::KingdomQuestListNotify);
    for (const Slot& s : slots) b.i8(s.index).i16(s.id).i16(s.appliable).i32(s.time);
    return b;
}

// The message applied by the world, as the game connection hands it on.
template <class Receiver>
void Apply(Receiver* to, const PacketBuilder& b) {
    const PacketBase p = b.packet();
    if (to) to->ProcessPacket(&p);
}

}  // namespace castle_tables
