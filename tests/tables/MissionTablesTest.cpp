// Mission, attendance, mini attendance, kingdom quest, random quest and
// random probability info tables: the binary mission record, the map of the
// first step, the boards by type and the league mapping.
#include "Server/CommonData/MissionTables.h"

#include <string>

#include "Server/CommonData/CommonDataEnums.h"
#include "tests/tables/TableLoading.h"

using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

using fixtures::Bytes;
using fixtures::XmlTable;
using tabletest::TableTest;

namespace {

// GoogleTest builds a new object of this fixture for each test, so nothing kept in it passes from
// one test to the next. Within one body, ClearData or fresh does that work.
struct Mission : TableTest {};

// The 33 fixed bytes of a binary mission record, before its two strings.
Bytes& missionFixed(Bytes& b, int16_t id, int8_t link, int32_t repeatType = MISSION_REPEAT_DAILY) {
    // The writes follow the record's own order: 2 + 1 + 1 + 4 + 1 + 2 + 4 + 4 + 4 + 2 + 8 bytes. A
    // changed width or order shifts what comes after it, both strings included. The last value,
    // 5000000000, does not fit in 32 bits, so a reader that narrows it is noticed. Returning b
    // lets the caller append the strings in the same chain.
    return b.i16(id).i8(link).u8(1).i32(repeatType).i8(3).i16(1200).i32(5).i32(250).i32(REWARD_ATTACHMENT_GOLD).i16(77)
        .i64(5000000000LL);
}

// The header's count comes from the number of steps, so the table is well formed and only ids and
// links vary. Step {700, 1} gets the name M_700 and an empty achievement.
Bytes missionTable(std::initializer_list<std::pair<int16_t, int8_t>> steps, int16_t version = 9) {
    Bytes b = Bytes::table(version, static_cast<int16_t>(steps.size()));
    for (auto [id, link] : steps) missionFixed(b, id, link).str("M_" + std::to_string(id)).str("");
    return b;
}

TEST_F(Mission, ABinaryRecordIsItsFixedPartAndTwoStrings) {
    Bytes b = Bytes::table(9, 2);
    missionFixed(b, 700, 1).str("ABCDE").str("");
    // The length 5 is passed to std::string because a plain literal would end at the zero byte and
    // drop cd. The reader must step over all 5 bytes to reach achv_701.
    missionFixed(b, 701, 1, MISSION_REPEAT_KINGDOM).strWithLength(5, std::string("ab\0cd", 5)).str("achv_701");
    // Each string has a two-byte length before it, so a record costs 33 + 2 + 2 = 37 bytes plus
    // its text. The sum is 4 + 42 + 50 = 96. A wrongly built blob stops here, before it can be
    // blamed on the loader.
    ASSERT_EQ(b.size(), 4u + 42 + 37 + 5 + 8);  // 37 + 5 + 0 bytes for the first
    EXPECT_EQ(load(&CommonData::LoadMissionFromBinary, b), 9);
    const MissionData* m = GetMissionData(data, 700);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->linkId, 1);
    EXPECT_TRUE(m->available);
    EXPECT_EQ(m->repeatType, MISSION_REPEAT_DAILY);
    EXPECT_EQ(m->wday, 3);
    EXPECT_EQ(m->resetTime, 1200);
    EXPECT_EQ(m->repeatCount, 5);
    EXPECT_EQ(m->achieveTarget, 250);
    EXPECT_EQ(m->rewardType, REWARD_ATTACHMENT_GOLD);
    EXPECT_EQ(m->rewardDataId, 77);
    EXPECT_EQ(m->rewardValue, 5000000000LL);
    EXPECT_EQ(m->nameAlias, "ABCDE");
    EXPECT_EQ(m->googleAchievement, "");
    const MissionData* k = GetMissionData(data, 701);
    EXPECT_EQ(k->nameAlias, "ab");  // up to its zero byte
    EXPECT_EQ(k->googleAchievement, "achv_701");
    EXPECT_EQ(GetMissionDataSize(data), 2);
    // The same bytes give their version with the flag set too. No row is read afterwards, so what
    // this mode stores is left open here.
    EXPECT_EQ(load(&CommonData::LoadMissionFromBinary, b, true), 9);
}

// An id alone is looked up in the map, which takes an entry where a run of equal ids begins; with
// a link as well, a later step can be found. Of these four rows the map holds only mission 700, at
// link 1.
TEST_F(Mission, TheMapHoldsTheFirstStepOfEachMission) {
    EXPECT_EQ(load(&CommonData::LoadMissionFromBinary, missionTable({{0, 1}, {700, 1}, {700, 2}, {700, 3}})), 9);
    EXPECT_EQ(GetMissionData(data, 700)->linkId, 1);
    // Rows keep table order, so step 3, the fourth row, has index 3. Equal addresses show that
    // both getters answer with the same stored row.
    EXPECT_EQ(GetMissionData(data, 700, 3), GetMissionDataByIndex(data, 3));
    EXPECT_EQ(GetMissionData(data, 700, 4), nullptr);
    EXPECT_EQ(GetMissionData(data, 0), nullptr);  // a leading id 0 is compared with 0 and stays out
    EXPECT_NE(GetMissionData(data, 0, 1), nullptr);
    EXPECT_EQ(GetMissionDataByIndex(data, 4), nullptr);
    EXPECT_EQ(GetMissionDataByIndex(data, -1), nullptr);
    EXPECT_TRUE(CheckMission(data));
}

TEST_F(Mission, AnIdWhoseStepsAreApartEndsTheLoad) {
    // The third row starts a new run of id 700, which the map already holds, so the load stops
    // there with 0 and 702 is not reached. The steps of one mission must therefore stand next to
    // each other.
    EXPECT_EQ(load(&CommonData::LoadMissionFromBinary, missionTable({{700, 1}, {701, 1}, {700, 2}, {702, 1}})), 0);
    EXPECT_TRUE(logged("ERROR,duplicated mission data key, missionId:700"));
    EXPECT_EQ(GetMissionDataSize(data), 2);  // the clashing row is not kept
    EXPECT_EQ(GetMissionData(data, 702), nullptr);
}

TEST_F(Mission, TheCheckWantsRisingLinksFromOne) {
    // Link 2 follows link 3 within one mission, and the log line names the link of that third row.
    load(&CommonData::LoadMissionFromBinary, missionTable({{700, 1}, {700, 3}, {700, 2}}));
    EXPECT_FALSE(CheckMission(data));
    EXPECT_TRUE(logged("CRASH,invalid mission link id, missionId:700, linkId:2"));
    // Both tables begin with mission 700, so the first rows are removed before the second load.
    data.ClearData(COMMON_DATA_TYPE_MISSION);
    // Links are counted within a mission: 701 has a single step numbered 2, and link 1 of mission
    // 700 before it does not help.
    load(&CommonData::LoadMissionFromBinary, missionTable({{700, 1}, {701, 2}}));
    EXPECT_FALSE(CheckMission(data));
    EXPECT_TRUE(logged("CRASH,invalid mission link id, missionId:701, linkId:2"));
}

TEST_F(Mission, ABinaryTableThatDoesNotHoldItsRecordsIsRefused) {
    // Cuts off the four header bytes and leaves one complete record, ready to stand behind a
    // header with another count.
    const std::string good = missionTable({{700, 1}}).str().substr(4);
    // A negative count or length comes back unchanged as the result, as with -2, -3 and -1 below;
    // a count of zero and data that runs out give 0. The log line is compared by its beginning
    // only.
    struct Case {
        const char* what;
        std::string blob;
        int result;
        int rowsKept;
        const char* line;
    } cases[] = {
        {"count 0", Bytes::table(9, 0).str(), 0, 0, "ERROR,count less than 0"},
        {"count -2", Bytes::table(9, -2).str(), -2, 0, "ERROR,count less than 0"},
        {"a count past the records", Bytes::table(9, 2).raw(good).str(), 0, 1, "ERROR,binary record does not fit"},
        {"a negative name length", [] {
             Bytes b = Bytes::table(9, 1);
             missionFixed(b, 1, 1).strWithLength(-3, "");
             return b.str();
         }(), -3, 0, "ERROR,nameAlias: length is < 0"},
        {"a negative achievement length", [] {
             Bytes b = Bytes::table(9, 1);
             // The name is valid here, so the failure belongs to the second string, which has its
             // own log text.
             missionFixed(b, 1, 1).str("N").strWithLength(-1, "");
             return b.str();
         }(), -1, 0, "ERROR,googleAchievement is < 0"},
        {"a name past the end", [] {
             Bytes b = Bytes::table(9, 1);
             // The length claims 300 bytes, but only the 5 of the text follow.
             missionFixed(b, 1, 1).strWithLength(300, "short");
             return b.str();
         }(), 0, 0, "ERROR,binary string does not fit"},
    };
    for (const Case& c : cases) {
        // The first two cases expect the same line exactly once each, so every case has to begin
        // with an empty log as well as an empty table.
        fresh(COMMON_DATA_TYPE_MISSION);
        EXPECT_EQ((data.*(&CommonData::LoadMissionFromBinary))(c.blob.data(), c.blob.size(), false), c.result) << c.what;
        // Rows read before the failure stay: with count 2 and one record, the result is 0 and one
        // row remains. A result of 0 does not mean an empty table.
        EXPECT_EQ(GetMissionDataSize(data), c.rowsKept) << c.what;
        EXPECT_EQ(logCount(c.line, Match::Prefix), 1u) << c.what;
    }
}

TEST_F(Mission, ALongBinaryNameIsCutAtItsBufferSize) {
    Bytes b = Bytes::table(9, 1);
    // The stored name is shortened to 1023 characters, but the reader must advance by the full
    // 2000. If it moved by the shortened length, it would take x bytes for the next length and
    // miss the achievement.
    missionFixed(b, 1, 1).str(std::string(2000, 'x')).str("end");
    EXPECT_EQ(load(&CommonData::LoadMissionFromBinary, b), 9);
    EXPECT_EQ(GetMissionData(data, 1)->nameAlias.size(), 1023u);
    EXPECT_EQ(GetMissionData(data, 1)->googleAchievement, "end");
}

TEST_F(Mission, TheXmlFormSpeaksOfARewardKindOnlyOutsideTheKingdom) {
    XmlTable t;
    // The unknown reward name passes in silence because this is a kingdom mission. The weekly
    // mission in the next record has the same name and is logged, hence a count of 1 and not 2.
    t.record({{"data_id", "10"}, {"link_id", "1"}, {"available", "y"}, {"repeat_type", "MISSION_REPEAT_KINGDOM"},
              {"reward_type", "REWARD_ATTACHMENT_NOTHING"}, {"name_alias", "K"}, {"google_achievement", "g"}});
    t.record({{"data_id", "11"}, {"repeat_type", "MISSION_REPEAT_WEEKLY"}, {"reward_type", "REWARD_ATTACHMENT_NOTHING"}});
    // The unknown repeat type is logged, yet the row is stored with its reward type, which is read
    // back at the end.
    t.record({{"data_id", "12"}, {"repeat_type", "MISSION_REPEAT_MONTHLY"}, {"reward_type", "REWARD_ATTACHMENT_EXP"}});
    // Id 10 returns after 11 and 12, so it starts a second run and is refused as in the binary
    // form. The values of the first row remain.
    t.record({{"data_id", "10"}});
    EXPECT_EQ(load(&CommonData::LoadMission, t), 0);
    EXPECT_EQ(logCount("ERROR,invalid mission attachment type, textValue:REWARD_ATTACHMENT_NOTHING"), 1u);
    EXPECT_TRUE(logged("ERROR,invalid mission repeat type, textValue:MISSION_REPEAT_MONTHLY"));
    EXPECT_TRUE(logged("ERROR,duplicated mission data key, missionId:10"));
    EXPECT_TRUE(GetMissionData(data, 10)->available);
    EXPECT_EQ(GetMissionData(data, 10)->googleAchievement, "g");
    EXPECT_EQ(GetMissionData(data, 12)->rewardType, REWARD_ATTACHMENT_EXP);
}

TEST_F(Mission, AttendanceDaysGoToTheirBoard) {
    XmlTable t;
    t.record({{"attendance_type", "ATTENDANCE_BASIC"}, {"data_id", "1"}, {"diamond", "10"}, {"gold", "2000"},
              {"energy", "5"}, {"grocery_id", "300"}, {"grocery_count", "2"}, {"random_box_id", "21001"}});
    t.record({{"attendance_type", "ATTENDANCE_NEWBIE"}, {"data_id", "1"}, {"gold", "7"}});
    // Same board and day as the first record: logged as a duplicate, but stored behind it. The
    // newbie row also has id 1 and is no duplicate, since ids are compared within one board.
    t.record({{"attendance_type", "ATTENDANCE_BASIC"}, {"data_id", "1"}, {"gold", "9"}});
    t.record({{"data_id", "4"}});  // no board: list 0
    t.record({{"attendance_type", "ATTENDANCE_MONTHLY"}, {"data_id", "5"}});
    EXPECT_EQ(load(&CommonData::LoadAttendance, t), 0);
    EXPECT_EQ(logCount("CRASH,data key duplicated, dataId:1"), 1u);
    EXPECT_TRUE(logged("ERROR,invalid attendance type, textValue:ATTENDANCE_MONTHLY"));
    const AttendanceData* a = GetAttendanceData(data, ATTENDANCE_BASIC, 1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->diamond, 10);
    EXPECT_EQ(a->gold, 2000);
    EXPECT_EQ(a->energy, 5);
    EXPECT_EQ(a->groceryId, 300);
    EXPECT_EQ(a->groceryCount, 2);
    EXPECT_EQ(a->randomBoxId, 21001);
    EXPECT_EQ(GetAttendanceData(data, ATTENDANCE_NEWBIE, 1)->gold, 7);
    EXPECT_EQ(GetAttendanceDataCount(data, ATTENDANCE_BASIC), 2);
    EXPECT_EQ(GetAttendanceDataByIndex(data, ATTENDANCE_BASIC, 1)->gold, 9);
    EXPECT_EQ(GetAttendanceDataByIndex(data, ATTENDANCE_BASIC, 2), nullptr);
    // The row with the unknown board was logged and then joined the row without a board in list 0,
    // where it is second.
    EXPECT_EQ(GetAttendanceDataByIndex(data, ATTENDANCE_NONE, 1)->dataId, 5);
    // The count refuses type 0 and logs it, while the index getter above accepts it.
    EXPECT_EQ(GetAttendanceDataCount(data, ATTENDANCE_NONE), 0);
    EXPECT_TRUE(logged("ERROR,invalid attendance type, type:0"));
    EXPECT_EQ(GetAttendanceDataCount(data, static_cast<AttendanceType>(3)), 0);
    EXPECT_EQ(GetAttendanceData(data, static_cast<AttendanceType>(5), 1), nullptr);
    XmlTable bad;
    bad.record({{"data_id", "1"}, {"ruby", "1"}});
    EXPECT_EQ(load(&CommonData::LoadAttendance, bad), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of attendance data, elementName:ruby"));
}

TEST_F(Mission, MiniAttendanceRowsExistForTwoLeagues) {
    XmlTable t;
    t.record({{"data_id", "3"}, {"league", "DUEL_GROUP_BEGINNER"}, {"reward_type", "REWARD_ATTACHMENT_DIAMOND"},
              {"reward_data_id", "0"}, {"reward_value", "30"}});
    t.record({{"data_id", "3"}, {"league", "DUEL_GROUP_ADVANCED"}, {"reward_type", "REWARD_ATTACHMENT_GOLD"},
              {"reward_value", "900"}});
    // The league is given twice. The unknown second name leaves the first value in place without a
    // log line, while the unknown reward type in the same record is logged.
    t.record({{"data_id", "4"}, {"league", "DUEL_GROUP_BEGINNER"}, {"league", "DUEL_GROUP_WOOD"},
              {"reward_type", "REWARD_ATTACHMENT_SAND"}});
    // An empty element differs from an unknown name: it overwrites the league already read, so the
    // row no longer belongs to ADVANCED.
    t.record({{"data_id", "5"}, {"league", "DUEL_GROUP_ADVANCED"}}).empty("league");
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_MINI_ATTENDANCE>, t), 0);
    EXPECT_EQ(logCount("DUEL_GROUP_WOOD", Match::Part), 0u);
    EXPECT_TRUE(logged("ERROR,invalid reward type, textValue:REWARD_ATTACHMENT_SAND"));
    // The lookup first maps the asked league to one of two: intermediate and none read the
    // beginner row with 30, incarnation the advanced row with 900.
    EXPECT_EQ(GetMiniAttendanceData(data, 3, DUEL_GROUP_INTERMEDIATE)->rewardValue, 30);
    EXPECT_EQ(GetMiniAttendanceData(data, 3, DUEL_GROUP_NONE)->rewardValue, 30);
    EXPECT_EQ(GetMiniAttendanceData(data, 3, DUEL_GROUP_INCARNATION)->rewardValue, 900);
    EXPECT_EQ(GetMiniAttendanceData(data, 4, DUEL_GROUP_BEGINNER)->league, DUEL_GROUP_BEGINNER);
    EXPECT_EQ(GetMiniAttendanceData(data, 5, DUEL_GROUP_ADVANCED), nullptr);  // the empty text set 0
    EXPECT_EQ(GetMiniAttendanceDataCount(data, DUEL_GROUP_BEGINNER), 2);
    EXPECT_EQ(GetMiniAttendanceDataCount(data, DUEL_GROUP_INTERMEDIATE), 0);  // no mapping here

    data.ClearData(COMMON_DATA_TYPE_MINI_ATTENDANCE);
    XmlTable five;
    // The asked group is mapped to beginner or advanced before rows are compared, so a row stored
    // under another league is not found through any group, its own included.
    five.record({{"data_id", "3"}, {"league", "DUEL_GROUP_LEGEND"}});
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_MINI_ATTENDANCE>, five);
    for (int g = DUEL_GROUP_NONE; g <= DUEL_GROUP_INCARNATION; ++g)
        EXPECT_EQ(GetMiniAttendanceData(data, 3, static_cast<DuelGroup>(g)), nullptr) << g;
}

TEST_F(Mission, AKingdomQuestRecordFillsItsThreeRewards) {
    XmlTable t;
    // The third reward has an unknown type. It stays none without a log line, but the value 3
    // beside it is still stored, so a value alone does not mean there is a reward.
    t.record({{"mission_id", "900"},   {"rank_id", "4"},    {"league", "DUEL_GROUP_SPECIAL"}, {"quota", "3"},
              {"open_time", "36000"},  {"deadline", "12"},  {"prob", "2500"},
              {"reward_type_1", "REWARD_ATTACHMENT_GOLD"}, {"reward_data_id_1", "0"}, {"reward_value_1", "100"},
              {"reward_type_2", "REWARD_ATTACHMENT_ITEM"}, {"reward_data_id_2", "31"}, {"reward_value_2", "2"},
              {"reward_type_3", "REWARD_ATTACHMENT_WIND"}, {"reward_value_3", "3"},
              {"on_off_setting", "y"}, {"ruby_value_min", "10"}, {"ruby_value_max", "90"}, {"desc", "d"}});
    // Unlike in the mission table, a duplicate is logged and kept: the lookup by id gives the
    // first row with quota 3, and this one is reached at index 1.
    t.record({{"mission_id", "900"}, {"quota", "1"}});
    t.record({{"mission_id", "901"}}).empty("reward_type_1");
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_KINGDOM_QUEST>, t), 0);
    EXPECT_TRUE(logged("CRASH,data key duplicated, missionId:900"));
    EXPECT_EQ(logCount("WIND", Match::Part), 0u);
    const KingdomQuestData* k = GetKingdomQuestData(data, 900);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->rankId, 4);  // ranks are not checked
    EXPECT_EQ(k->league, DUEL_GROUP_SPECIAL);
    EXPECT_EQ(k->quota, 3);
    EXPECT_EQ(k->openTime, 36000);
    EXPECT_EQ(k->deadline, 12);
    EXPECT_EQ(k->prob, 2500);
    EXPECT_EQ(k->rewards[0].type, REWARD_ATTACHMENT_GOLD);
    EXPECT_EQ(k->rewards[1].dataId, 31);
    EXPECT_EQ(k->rewards[2].type, REWARD_ATTACHMENT_NONE);
    EXPECT_EQ(k->rewards[2].value, 3);
    EXPECT_TRUE(k->onOffSetting);
    EXPECT_EQ(k->rubyValueMin, 10);
    EXPECT_EQ(k->rubyValueMax, 90);
    EXPECT_EQ(GetKingdomQuestDataByIndex(data, 1)->quota, 1);
    EXPECT_EQ(GetKingdomQuestDataSize(data), 3);
    EXPECT_EQ(GetKingdomQuestDataByIndex(data, 3), nullptr);
}

TEST_F(Mission, ARandomQuestIsReadWholeInEitherModeAndLogsItsKinds) {
    XmlTable t;
    t.record({{"data_id", "1"},          {"next_quest_id", "2"},        {"quest_type", "RANDOM_QUEST_USE_POTION"},
              {"npc_type", "NPC_SARA"},  {"repeat_count", "3"},         {"cond_1", "31"},
              {"client_completion", "y"}, {"preceding_item_type_1", "REWARD_ATTACHMENT_EQUIPMENT"},
              {"preceding_item_data_id_1", "101"}, {"preceding_item_value_1", "1"},
              {"preceding_item_equipment_type_1", "EQUIPMENT_WEAPON"},
              {"preceding_item_type_2", "REWARD_ATTACHMENT_FOG"},
              {"reward_type", "REWARD_ATTACHMENT_GROCERY"}, {"reward_data_id", "300"}, {"reward_value", "2"},
              {"name_alias", "Q1"}, {"desc_alias", "Q1_D"}, {"progress_dialogue", "Q1_P"},
              {"complete_dialogue", "Q1_C"}, {"hero_level", "3"}, {"quest_desc", "q"}, {"check_point", "c"},
              {"cond_desc", "c"}, {"etc", "e"}})
        .empty("cond_2")
        .version(4);
    // Each of the four names here is unknown and gets its own log line, yet the load goes on and
    // returns this record's version, 6.
    t.record({{"data_id", "2"}, {"quest_type", "RANDOM_QUEST_FLY"}, {"npc_type", "NPC_NOBODY"},
              {"preceding_item_equipment_type_2", "EQUIPMENT_WINGS"}, {"reward_type", "REWARD_ATTACHMENT_FOG"}})
        .version(6);
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_RANDOM_QUEST>, t, true), 6);
    const RandomQuestData* q = GetRandomQuestData(data, 1);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->nextQuestId, 2);
    EXPECT_EQ(q->questType, RANDOM_QUEST_USE_POTION);
    // Pins the number behind the name, which the line above would not notice if the enum were
    // reordered.
    EXPECT_EQ(q->questType, 18);
    EXPECT_EQ(q->npcType, NPC_SARA);
    EXPECT_EQ(q->repeatCount, 3);
    EXPECT_EQ(q->cond1, 31);
    EXPECT_EQ(q->cond2, 0);
    EXPECT_TRUE(q->clientCompletion);
    EXPECT_EQ(q->precedingItems[0].type, REWARD_ATTACHMENT_EQUIPMENT);
    EXPECT_EQ(q->precedingItems[0].dataId, 101);
    EXPECT_EQ(q->precedingItemEquipmentType[0], EQUIPMENT_TYPE_WEAPON);
    EXPECT_EQ(q->precedingItems[1].type, REWARD_ATTACHMENT_NONE);
    EXPECT_EQ(q->reward.type, REWARD_ATTACHMENT_GROCERY);
    EXPECT_EQ(q->reward.value, 2);
    EXPECT_EQ(q->completeDialogue, "Q1_C");
    EXPECT_EQ(logCount("FOG", Match::Part), 1u);  // the reward's, not the preceding item's
    EXPECT_TRUE(logged("CRASH,invalid random quest type, textValue:RANDOM_QUEST_FLY"));
    EXPECT_TRUE(logged("CRASH,invalid npc type, textValue:NPC_NOBODY"));
    EXPECT_TRUE(logged("ERROR,invalid equipment type, textValue:EQUIPMENT_WINGS"));
    EXPECT_TRUE(logged("ERROR,invalid reward attachment type, textValue:REWARD_ATTACHMENT_FOG"));
    EXPECT_EQ(GetRandomQuestData(data, 2)->npcType, NPC_NONE);  // kept, and stored

    // No grocery table is loaded in this test, so the reward of quest 1, grocery 300, refers to
    // nothing and the check fails.
    EXPECT_FALSE(CheckRandomQuest(data));
    EXPECT_TRUE(logged("CRASH,invalid grocery data, dataId:300"));
    EXPECT_EQ(tables::kRandomQuestTypeNames.count, 63);
}

TEST_F(Mission, PrizesAreFoundByTheirSceneAsWritten) {
    XmlTable t;
    t.record({{"scene", "costume_group_set"}, {"dataid", "2"}, {"item_alias", "SET_2"}, {"item_prob", "12.25"},
              {"groupid", "7"}, {"value", "1"}, {"shop_type", "s"}, {"desc", "d"}, {"desc2", "d"}});
    // Same scene and id as the first record: both rows stay, the lookup gives the first, and this
    // one is reached by index.
    t.record({{"scene", "costume_group_set"}, {"dataid", "2"}, {"item_alias", "SET_2B"}});
    t.record({{"scene", "random_store"}, {"dataid", "2"}, {"item_alias", "RS"}}).version(3);
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_RANDOM_PROB_INFO>, t, true), 3);
    const RandomProbInfoData* p = GetRandomProbInfoData(data, "costume_group_set", 2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->itemAlias, "SET_2");
    // 12.25 has an exact binary form, so comparing the floats for equality holds.
    EXPECT_EQ(p->itemProb, 12.25f);
    EXPECT_EQ(p->groupId, 7);
    EXPECT_EQ(p->value, 1);
    EXPECT_EQ(GetRandomProbInfoData(data, "Costume_Group_Set", 2), nullptr);
    EXPECT_EQ(GetRandomProbInfoData(data, "random_store", 2)->itemAlias, "RS");
    EXPECT_EQ(GetRandomProbInfoDataSize(data), 3);
    EXPECT_EQ(GetRandomProbInfoDataByIndex(data, 1)->itemAlias, "SET_2B");
    XmlTable bad;
    bad.record({{"scene", "x"}, {"rate", "1"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_RANDOM_PROB_INFO>, bad), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of random prob info data, elementName:rate"));
}

}  // namespace
