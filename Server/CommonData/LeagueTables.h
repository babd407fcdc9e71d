// Rows of the duel league, duel ranking reward, common ranking reward and
// common score reward tables.
#pragma once

#include <cstdint>
#include <string>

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
