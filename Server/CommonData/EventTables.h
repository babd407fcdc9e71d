// Rows of the event tables: package, accessory and random-box purchase
// events, mini-game ranking and dice-board rewards, bingo rewards and the
// event rankings. None of them tests for duplicates.
#pragma once

#include <cstdint>
#include <string>

#include "Server/CommonData/PackageRewardData.h"
#include "Server/CommonData/TableEnum.h"

enum EventRewardType : int32_t {
    EVENT_REWARD_NONE = 0,
    EVENT_REWARD_PACKAGE = 1,
    EVENT_REWARD_ACCESSORY = 2,
    EVENT_REWARD_RANDOM_BOX_WEAPON = 3,
    EVENT_REWARD_RANDOM_BOX_ARMOR = 4,
};

// Top rankers are rewarded by rank, high rankers by percentage.
enum MinigameRewardTarget : int32_t {
    MINIGAME_REWARD_TARGET_NONE = 0,
    MINIGAME_REWARD_TARGET_TOP_RANKER = 1,
    MINIGAME_REWARD_TARGET_HIGH_RANKER = 2,
};

enum EventRankingType : int32_t {
    EVENT_RANKING_TYPE_NONE = 0,
    EVENT_RANKING_TYPE_TOTAL_MONSTER_BOSS = 1,
    EVENT_RANKING_TYPE_TOTAL_MONSTER_ALL,
    EVENT_RANKING_TYPE_HERO_LEVEL,
    EVENT_RANKING_TYPE_ENHANCE_FAIL,
    EVENT_RANKING_TYPE_TOTAL_MONSTER_NORMAL,
    EVENT_RANKING_TYPE_TOTAL_CONTRIBUTION,
    EVENT_RANKING_TYPE_COMBAT_SCORE,
    EVENT_RANKING_TYPE_ENHANCE_SUCCESS,
    EVENT_RANKING_TYPE_GET_EQUIPMENT,
    EVENT_RANKING_TYPE_GET_SP,
    EVENT_RANKING_TYPE_GET_EQUIPMENT_COIN,
    EVENT_RANKING_TYPE_CONSUME_SP,  // 12
};

namespace tables {
extern const EnumNames kEventRewardTypeNames;
extern const EnumNames kMinigameRewardTargetNames;
extern const EnumNames kEventRankingTypeNames;
}  // namespace tables

struct PackageEventData {
    int16_t dataId = 0;
    int16_t packageSet1 = 0;
    int16_t packageSet2 = 0;
    int16_t packageSet3 = 0;
    int16_t rewardPackageId = 0;
    int16_t rewardGroceryId = 0;
    int32_t rewardGroceryCount = 0;
    int64_t rewardEnhanceStone = 0;
    std::string titleAlias;
    std::string rewardAlias;
};

// One step of the accessory purchase event; the table's reward amount is not
// kept.
struct AccessoryEventData {
    int16_t dataId = 0;
    int16_t purchaseCount = 0;
    int32_t rewardType1 = 0;  // RewardAttachmentType
    int16_t rewardDataId1 = 0;
    std::string titleAlias;
    std::string rewardAlias;
};

struct RandomBoxEventData {
    int16_t dataId = 0;
    std::string titleAlias;
    std::string rewardAlias;
    int32_t eventRewardType = 0;  // EventRewardType
    int32_t shopType = 0;         // ShopType of the good whose purchases count
    int16_t shopDataId = 0;
    int32_t purchaseCount = 0;
    PackageRewardData reward;
};

struct MinigameRankingRewardData {
    int16_t dataId = 0;  // 1, 2, ... read in order
    int32_t rewardTarget = 0;  // MinigameRewardTarget
    int16_t targetCount = 0;   // the last rank or percentage the row rewards
    int64_t rewardDiamond = 0;
    int64_t rewardGold = 0;
    PackageRewardData rewards[2];
};

// The reward of dice-board tile dataId.
struct MinigameDiceRewardData {
    int16_t dataId = 0;
    PackageRewardData reward;
};

struct BingoRewardData {
    int16_t dataId = 0;
    int16_t bingoCount = 0;  // completed lines needed
    PackageRewardData reward;
};

struct EventRankingData {
    int16_t dataId = 0;
    int32_t type = 0;  // EventRankingType
    bool onOffSetting = false;
    std::string nameAlias;
};

class CommonData;

// Lookups: null (or 0) when nothing matches; rows stay valid until their
// table is cleared. Lookups by key return the first match in load order.
const PackageEventData* GetPackageEventData(const CommonData& data, short dataId);
const PackageEventData* GetPackageEventDataByIndex(const CommonData& data, int index);
const AccessoryEventData* GetAccessoryEventData(const CommonData& data, short dataId);
const AccessoryEventData* GetAccessoryEventDataByIndex(const CommonData& data, int index);
const RandomBoxEventData* GetRandomBoxEventData(const CommonData& data, int dataId);
const RandomBoxEventData* GetRandomBoxEventDataByIndex(const CommonData& data, int index);
const MinigameRankingRewardData* GetMinigameRankingRewardData(const CommonData& data, int dataId);
const MinigameRankingRewardData* GetMinigameRankingRewardDataByIndex(const CommonData& data, int index);
// The reward of dice-board tile dataId.
const MinigameDiceRewardData* GetMinigameDiceRewardData(const CommonData& data, int dataId);
const MinigameDiceRewardData* GetMinigameDiceRewardDataByIndex(const CommonData& data, int index);
const BingoRewardData* GetBingoRewardDataByIndex(const CommonData& data, int index);
// The first row that needs exactly that many completed lines.
const BingoRewardData* GetBingoRewardDataByBingoCount(const CommonData& data, int bingoCount);
const EventRankingData* GetEventRankingDataByDataId(const CommonData& data, int dataId);
const EventRankingData* GetEventRankingDataByType(const CommonData& data, EventRankingType type);
// The first ranking switched on.
const EventRankingData* GetEventRankingDataEnable(const CommonData& data);
