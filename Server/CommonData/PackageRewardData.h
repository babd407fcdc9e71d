// One reward as the tables list it ("reward_type_%d", "reward_data_id_%d",
// "reward_value_%d").
#pragma once

#include <cstdint>

struct PackageRewardData {
    int32_t type = 0;    // RewardAttachmentType, 0 for none
    int16_t dataId = 0;  // the rewarded thing
    int64_t value = 0;   // how much of it
};
