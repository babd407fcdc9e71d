// One mission of the player as the server last reported it, with its
// mission row.
#pragma once

#include <cstdint>

#include "framework/Base/WireRecord.h"

struct MissionData;

// The 13-byte record of the mission list and the mission update.
struct MissionProperty : WireRecord<13> {
    int16_t dataId() const { return get<0, int16_t>(); }  // 0 or less: an empty record
    int8_t linkId() const { return get<2, int8_t>(); }
    int32_t count() const { return get<3, int32_t>(); }
    int8_t isAchieved() const { return get<7, int8_t>(); }
    int8_t isRewarded() const { return get<8, int8_t>(); }
    // Server seconds at which an accepted kingdom quest ends.
    int32_t endTime() const { return get<9, int32_t>(); }
};

class Mission {
public:
    Mission() = default;

    // Copies the record and binds its row (data id and link id); a rewarded
    // mission whose row names a platform achievement unlocks it, on every
    // load.
    void Load(const MissionProperty& property);

    const MissionProperty& GetProp() const { return property_; }
    const MissionData* GetData() const { return data_; }
    int16_t GetDataId() const { return property_.dataId(); }
    bool IsAchieved() const { return property_.isAchieved() != 0; }
    bool IsRewarded() const { return property_.isRewarded() != 0; }
    // Its row is known, the goal is reached and the reward not yet taken.
    bool IsClaimable() const { return data_ && IsAchieved() && !IsRewarded(); }

    // The display order: achieved first, then not yet rewarded, then by
    // ascending data id.
    static bool Compare(const Mission& a, const Mission& b);

private:
    MissionProperty property_;
    const MissionData* data_ = nullptr;
};
