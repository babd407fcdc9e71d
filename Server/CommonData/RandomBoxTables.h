// Rows of the random box and random reward group tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RandomBoxData {
    int16_t dataId = 0;
    int16_t equipmentRewardGroupId = 0;  // 0: none
    int16_t equipmentAbilityProbIndex = 0;
    int16_t randomRewardGroupId = 0;  // 0: none
    int16_t repeat = 0;
    bool isPet = false;  // a gift of it opens the pet card draw
    std::string nameAlias;
    std::string iconImg;
};

// One reward of a group, a plain value.
struct RandomRewardData {
    int32_t rewardType = 0;  // RewardAttachmentType
    int16_t rewardDataId = 0;
    int64_t value = 0;
    int64_t additionalValue = 0;
    // Parts per 10,000. The client's copy of the table does not carry it, so
    // it stays 0 here.
    int32_t prob = 0;
};

// The run of consecutive records that share a group id.
struct RandomRewardGroupData {
    int16_t groupId = 0;
    std::vector<RandomRewardData> rows;  // in load order
};

// The draw of a group with a roll 0..9999: the row whose share of the roll
// holds it, walking the rows in order; the last row when the shares run out
// first; all zero for a group without rows.
RandomRewardData PickRandomReward(const RandomRewardGroupData& group, int roll);

class CommonData;

// Lookups: null (or 0) when nothing matches; rows stay valid until their
// table is cleared. Lookups by key return the first match in load order.
const RandomBoxData* GetRandomBoxData(const CommonData& data, int16_t dataId);
const RandomRewardGroupData* GetRandomRewardGroupData(const CommonData& data, int16_t groupId);
// A row drawn from the group with rand(); all zero when the group has no
// rows, and also (with an ERROR line) when no group has that id.
RandomRewardData PickRandomBoxRewardData(const CommonData& data, int16_t groupId);
// Reports every box with both or neither group id; always true.
bool CheckRandomBox(const CommonData& data);
bool CheckRandomRewardGroup(const CommonData& data);
