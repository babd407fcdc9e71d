// Rows of the raid, raid schedule, raid reward, boss challenge reward and
// dungeon pass tables.
#pragma once

#include <cstdint>
#include <string>

#include "Server/CommonData/PackageRewardData.h"
#include "Server/CommonData/TableEnum.h"

enum RaidType : int8_t {
    RAID_TYPE_NONE = 0,
    RAID_TYPE_FAFNIR = 1,
    RAID_TYPE_LEVIATHAN = 2,
};

enum RaidRewardTarget : int32_t {
    RAID_REWARD_TARGET_NONE = 0,  // a row that was never filled
    RAID_REWARD_TARGET_TOP_RANKER = 1,
    RAID_REWARD_TARGET_HIGH_RANK = 2,
    RAID_REWARD_TARGET_LAST_ATTACKER = 3,
};

namespace tables {
extern const EnumNames kRaidTypeNames;
extern const EnumNames kRaidRewardTargetNames;
}  // namespace tables

struct RaidInfoData {
    int16_t dataId = 0;  // the raid number of the game server's raid messages
    int8_t raidType = 0;  // RaidType
    int16_t entranceLevel = 0;
    int16_t bossDataId = 0;
    int16_t rewardDataId = 0;
    int16_t auctionGroupId = 0;
    // The bonus of each weapon kind in the raid.
    float weaponBonusOneHandSword = 0;
    float weaponBonusTwoHandSword = 0;
    float weaponBonusAxe = 0;
    float weaponBonusMace = 0;
    float weaponBonusSpear = 0;
    float weaponBonusBow = 0;
    float weaponBonusGun = 0;
    float weaponBonusWand = 0;
};

struct RaidScheduleData {
    int8_t raidType = 0;  // RaidType
    int16_t scheduleId = 0;
    int16_t raidId = 0;  // the raid info row that opens
    int8_t dayOfWeek = 0;
    int32_t openTime = 0;
};

struct RaidRewardRow {
    int32_t rewardTarget = 0;  // RaidRewardTarget
    int64_t totalDamage = 0;
    PackageRewardData rewards[2];
};

// Consecutive records of one id fill the rows of one group.
constexpr int kRaidRewardRowCount = 100;

struct RaidRewardData {
    int16_t dataId = 0;
    RaidRewardRow rows[kRaidRewardRowCount];
};

struct BossChallengeRewardData {
    int16_t regionId = 0;  // the region of the boss challenge
    PackageRewardData reward;
};

struct DungeonPassData {
    int16_t dataId = 0;   // the pass is an item of the player with this data id
    int16_t fieldId = 0;  // the dungeon field it opens
    uint8_t minUserCount = 0;
    uint8_t maxUserCount = 0;
    int32_t duelGroupLimit = 0;  // DuelGroup; 0: no limit
    int32_t expiredTime = 0;
    std::string iconImg;
    std::string nameAlias;
    std::string descAlias;
};

class CommonData;

// Lookups: null (or 0) when nothing matches; rows stay valid until their
// table is cleared. Lookups by key return the first match in load order.
const RaidInfoData* GetRaidInfoData(const CommonData& data, int dataId);
const RaidInfoData* GetRaidInfoDataByIndex(const CommonData& data, int index);
// The index-th row (from 0) among the rows of that RaidType.
const RaidInfoData* GetRaidInfoDataByTypeAndIndex(const CommonData& data, int raidType, int index);
const RaidScheduleData* GetRaidScheduleData(const CommonData& data, short scheduleId);
const RaidScheduleData* GetRaidScheduleDataByDayOfWeek(const CommonData& data, RaidType type, signed char dayOfWeek);
const RaidScheduleData* GetRaidScheduleDataByIndex(const CommonData& data, int index);
const RaidRewardData* GetRaidRewardData(const CommonData& data, short dataId);
const RaidRewardData* GetRaidRewardDataByIndex(const CommonData& data, int index);
const BossChallengeRewardData* GetBossChallengeReward(const CommonData& data, short regionId);
const DungeonPassData* GetDungeonPassDataByIndex(const CommonData& data, int index);
const DungeonPassData* GetDungeonPassDataByDataId(const CommonData& data, short dataId);
const DungeonPassData* GetDungeonPassDataByFieldId(const CommonData& data, short fieldId);
bool CheckRaidInfo(const CommonData& data);
