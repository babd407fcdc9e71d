// One mission of the player with its mission row.
#pragma once

#include <cstdint>

#include "framework/Base/WireRecord.h"

struct MissionData;

struct MissionProperty : WireRecord<13> {
    int16_t dataId() const { return get<0, int16_t>(); }
    int8_t linkId() const { return get<2, int8_t>(); }
    int32_t progressCount() const { return get<3, int32_t>(); }
    int8_t achieved() const { return get<7, int8_t>(); }
    int8_t rewardReceived() const { return get<8, int8_t>(); }
};

class Mission {
public:
    Mission() = default;
    void Init(const MissionProperty& property, const MissionData* data) {
        prop_ = property;
        data_ = data;
    }
    void Update(const MissionProperty& property) { prop_ = property; }

    const MissionProperty& GetProp() const { return prop_; }
    const MissionData* GetData() const { return data_; }
    bool IsAchieved() const { return prop_.achieved() != 0; }
    bool IsRewardReceived() const { return prop_.rewardReceived() != 0; }

private:
    MissionProperty prop_;
    const MissionData* data_ = nullptr;
};
