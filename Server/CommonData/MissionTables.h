// Rows of the mission, attendance, mini attendance, kingdom quest, random
// quest and random probability info tables.
#pragma once

#include <cstdint>
#include <string>

#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/PackageRewardData.h"
#include "Server/CommonData/TableEnum.h"

enum MissionRepeatType : int32_t {
    MISSION_REPEAT_NONE = 0,
    MISSION_REPEAT_DAILY = 1,
    MISSION_REPEAT_PERMANENT = 2,
    MISSION_REPEAT_WEEKLY = 3,
    MISSION_REPEAT_CHALLENGE = 4,
    MISSION_REPEAT_WEEKLY_GUILD = 5,
    MISSION_REPEAT_KINGDOM = 6,
    MISSION_REPEAT_GROWTH_PACKAGE = 7,
};

enum AttendanceType : int32_t {
    ATTENDANCE_NONE = 0,
    ATTENDANCE_BASIC = 1,
    ATTENDANCE_NEWBIE = 2,
};
constexpr int kAttendanceTypeCount = 3;

enum NpcType : int32_t {
    NPC_NONE = 0,
    NPC_ELIGOS = 1,
    NPC_SARA = 2,
    NPC_LINA = 3,
    NPC_MARI = 4,
    NPC_ESTERA = 5,
    NPC_ELFURY = 6,
    NPC_LEGEND_HERO = 7,
    NPC_HUKA = 8,
    NPC_LUCAS = 9,
};

// The action a random quest asks for, 1 to 63 (0: none); the few the client
// tests by number are named.
enum RandomQuestType : int32_t {
    RANDOM_QUEST_NONE = 0,
    RANDOM_QUEST_CLEAR_BOSS_CHALLENGE = 1,
    RANDOM_QUEST_APPLY_POTION_DECK = 3,
    RANDOM_QUEST_CHECK_EQUIPMENT = 5,
    RANDOM_QUEST_RECEIVE_NEW_EQUIPMENT_REWARD = 9,
    RANDOM_QUEST_CHECK_OTHER_CHARACTER_INFO = 13,
    RANDOM_QUEST_CHECK_MAGNIFYING_GLASS = 15,
    RANDOM_QUEST_USE_EMOTICON = 16,
    RANDOM_QUEST_USE_POTION = 18,
    RANDOM_QUEST_CHECK_GUILD_OCCUPATION_RANKING = 22,
    RANDOM_QUEST_CHECK_GAME_OPTION = 24,
    RANDOM_QUEST_CHECK_DAILY_FEVER = 28,
    RANDOM_QUEST_DEFEAT_BOSS = 31,
    RANDOM_QUEST_TRANSFORM_INTO_PALADIN = 40,
    RANDOM_QUEST_CHECK_KINGDOM_TAX = 46,
    RANDOM_QUEST_CHECK_RAID_REWARD = 50,
    RANDOM_QUEST_CHECK_STAMP = 53,
    RANDOM_QUEST_CHECK_FIELD_DROP_INFO = 54,
    RANDOM_QUEST_CHECK_EVENT_RANKING = 62,
    RANDOM_QUEST_BUY_ALL_GODNESS_BUFF_ITEM = 63,
};

namespace tables {
extern const EnumNames kMissionRepeatTypeNames;
extern const EnumNames kAttendanceTypeNames;
extern const EnumNames kNpcTypeNames;
extern const EnumNames kRandomQuestTypeNames;  // the 63 names
}  // namespace tables

// One step of a mission; the steps of one mission stand together.
struct MissionData {
    int16_t dataId = 0;
    int8_t linkId = 0;  // the step, rising from 1
    bool available = false;
    int32_t repeatType = 0;  // MissionRepeatType
    int8_t wday = 0;
    int16_t resetTime = 0;
    int32_t repeatCount = 0;
    int32_t achieveTarget = 0;
    int32_t rewardType = 0;  // RewardAttachmentType
    int16_t rewardDataId = 0;
    int64_t rewardValue = 0;
    std::string nameAlias;
    std::string googleAchievement;  // unlocked when the mission is achieved
};

struct AttendanceData {
    int32_t attendanceType = 0;  // AttendanceType: the board
    int16_t dataId = 0;          // the day
    int64_t diamond = 0;
    int64_t gold = 0;
    int32_t energy = 0;
    int16_t groceryId = 0;
    int32_t groceryCount = 0;
    int16_t randomBoxId = 0;
};

struct MiniAttendanceData {
    int16_t dataId = 0;  // the day
    int32_t league = 0;  // DuelGroup
    int32_t rewardType = 0;  // RewardAttachmentType
    int16_t rewardDataId = 0;
    int64_t rewardValue = 0;
};

struct KingdomQuestData {
    int16_t missionId = 0;  // the key; a mission of repeat type 6
    int16_t rankId = 0;     // 1 to 3 show as "C", "B", "A"
    int32_t league = 0;     // DuelGroup
    int32_t quota = 0;
    int32_t openTime = 0;
    int32_t deadline = 0;  // hours
    int32_t prob = 0;
    PackageRewardData rewards[3];
    bool onOffSetting = false;
    int64_t rubyValueMin = 0;
    int64_t rubyValueMax = 0;
};

struct RandomQuestData {
    int16_t dataId = 0;
    int16_t nextQuestId = 0;
    int32_t questType = 0;  // RandomQuestType
    int32_t npcType = 0;    // NpcType
    int64_t repeatCount = 0;
    int32_t cond1 = 0;
    int32_t cond2 = 0;
    bool clientCompletion = false;
    PackageRewardData precedingItems[2];
    int32_t precedingItemEquipmentType[2] = {};  // EquipmentType
    PackageRewardData reward;
    std::string nameAlias;
    std::string descAlias;
    std::string progressDialogue;
    std::string completeDialogue;
};

struct RandomProbInfoData {
    std::string scene;  // the shop or draw, such as "costume_group_set"
    int16_t dataId = 0;  // "dataid": the prize list within the scene
    std::string itemAlias;
    float itemProb = 0;  // percent
    int16_t groupId = 0;  // "groupid": a costume set
    int64_t value = 0;
};

class CommonData;

// Lookups: null (or 0) when nothing matches; rows stay valid until their
// table is cleared. Lookups by key return the first match in load order.
// The first step of the mission.
const MissionData* GetMissionData(const CommonData& data, int16_t dataId);
const MissionData* GetMissionData(const CommonData& data, int16_t dataId, int16_t linkId);
const MissionData* GetMissionDataByIndex(const CommonData& data, int index);
int GetMissionDataSize(const CommonData& data);
// The steps of a mission rise from a link id of at most 1.
bool CheckMission(const CommonData& data);
const AttendanceData* GetAttendanceData(const CommonData& data, AttendanceType type, int16_t day);
const AttendanceData* GetAttendanceDataByIndex(const CommonData& data, AttendanceType type, int index);
// Basic and newbie only; another type logs "invalid attendance type,
// type:%d" and counts 0.
int GetAttendanceDataCount(const CommonData& data, AttendanceType type);
// The player's group reads league 1's rows up to intermediate, else 3's.
const MiniAttendanceData* GetMiniAttendanceData(const CommonData& data, int16_t day, DuelGroup group);
// The rows of exactly that league.
int GetMiniAttendanceDataCount(const CommonData& data, DuelGroup group);
const KingdomQuestData* GetKingdomQuestData(const CommonData& data, int16_t missionId);
const KingdomQuestData* GetKingdomQuestDataByIndex(const CommonData& data, int index);
int GetKingdomQuestDataSize(const CommonData& data);
const RandomQuestData* GetRandomQuestData(const CommonData& data, int16_t dataId);
// Every quest pays a reward that exists.
bool CheckRandomQuest(const CommonData& data);
// The scene is matched exactly, letter case included.
const RandomProbInfoData* GetRandomProbInfoData(const CommonData& data, const std::string& scene, int16_t dataId);
const RandomProbInfoData* GetRandomProbInfoDataByIndex(const CommonData& data, int index);
int GetRandomProbInfoDataSize(const CommonData& data);
