// Rows of the duel league, duel ranking reward, common ranking reward and
// common score reward tables.
#pragma once

#include <cstdint>
#include <string>

#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/PackageRewardData.h"
#include "Server/CommonData/TableEnum.h"

enum RankingRewardType : int32_t {
    RANKING_REWARD_TYPE_NONE = 0,
    RANKING_REWARD_TYPE_RANKER_CUT = 1,
    RANKING_REWARD_TYPE_10000LV = 2,
    RANKING_REWARD_TYPE_WEEKLY_EVENT_RANKING = 3,
};

enum RankingRewardTarget : int32_t {
    RANKING_REWARD_TARGET_NONE = 0,
    RANKING_REWARD_TARGET_TOP_RANKER = 1,
    RANKING_REWARD_TARGET_HIGH_RANKER = 2,
};

namespace tables {
extern const EnumNames kRankingRewardTypeNames;
extern const EnumNames kRankingRewardTargetNames;
}  // namespace tables

// The leagues; their ids run from 1, five to a DuelGroup.
constexpr int kDuelLeagueCount = 35;
// The level at which the last league's threshold lies.
constexpr int64_t kDuelLeagueLastThreshold = 10000000;

struct DuelLeagueData {
    int16_t dataId = 0;
    int32_t entranceLevel = 0;  // the user level the league begins at
    int64_t rewardGoldMin = 0;
    int64_t rewardGoldMax = 0;
    int32_t rewardExpMin = 0;
    int32_t rewardExpMax = 0;
    int32_t rewardEnhanceMin = 0;
    int32_t rewardEnhanceMax = 0;
    std::string nameAlias;
    std::string iconName;
};

// Rows of a duel group's reward grid, 1 to 10.
constexpr int kDuelRankingRewardRowCount = 10;

// One DuelGroup's column of the duel ranking reward table.
struct DuelRankingRewardData {
    struct Row {
        int16_t group = 0;  // "top_group_%d" / "high_group_%d"
        int64_t dia = 0;
        int64_t gold = 0;
    };
    Row top[kDuelRankingRewardRowCount];   // row n at n - 1
    Row high[kDuelRankingRewardRowCount];  // a group of 0 ends the high rows
};

enum DuelRewardKind : int32_t {
    DUEL_REWARD_TOP_RANKER = 1,
    DUEL_REWARD_HIGH_RANK = 2,
};

// A season reward of a duel group, made from its grid and the common rules.
struct DuelRewardData {
    int32_t kind = 0;       // DuelRewardKind
    int16_t rankBound = 0;  // a rank (top) or a percentage bound (high)
    int64_t dia = 0;
    int64_t gold = 0;
};

// Rewards a ranking row holds, 1 to 3.
constexpr int kRankingRewardCount = 3;

struct RankingRewardData {
    int32_t rankingType = 0;  // RankingRewardType
    int16_t dataId = 0;
    int32_t rewardTarget = 0;  // RankingRewardTarget
    int16_t targetCount = 0;   // the rank or share bound
    PackageRewardData rewards[kRankingRewardCount];
};

struct ScoreRewardData {
    int32_t rankingType = 0;  // RankingRewardType
    int16_t dataId = 0;       // runs from 1 within its type
    int32_t score = 0;
    PackageRewardData reward;
};

class CommonData;

// Lookups: null (or 0) when nothing matches; rows stay valid until their
// table is cleared. Lookups by key return the first match in load order.
const DuelLeagueData* GetDuelLeagueData(const CommonData& data, int16_t dataId);
const DuelLeagueData* GetDuelLeagueDataByIndex(const CommonData& data, int index);
// The league position of a user level: how many leading thresholds are
// not above it, at most 35. Past the last league the row lookup is null.
int GetDuelLeagueIndex(const CommonData& data, int64_t userLevel);
// Null for a group outside 1..7.
const DuelRewardData* GetDuelRewardDataByIndex(const CommonData& data, DuelGroup group, int index);
// The grid of a group 1..7; another logs "invalid league index,
// duelGroup:%d" and gives null.
const DuelRankingRewardData* GetDuelRankingRewardData(const CommonData& data, DuelGroup group);
// The row n places after the type's first row, whatever that row's type.
const RankingRewardData* GetRankingRewardData(const CommonData& data, RankingRewardType type, int n);
int GetRankingRewardDataCountByType(const CommonData& data, RankingRewardType type);
const ScoreRewardData* GetScoreRewardDataByIndex(const CommonData& data, RankingRewardType type, int n);
int GetScoreRewardDataCountByType(const CommonData& data, RankingRewardType type);
const ScoreRewardData* GetScoreRewardData(const CommonData& data, RankingRewardType type, int16_t dataId);
