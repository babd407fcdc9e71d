// The guild territory state of the player's view.
#pragma once

#include <cstdint>

#include "framework/Base/PacketBase.h"

class GuildOccupationManager {
public:
    GuildOccupationManager() = default;
    ~GuildOccupationManager() = default;
    GuildOccupationManager(const GuildOccupationManager&) = delete;
    GuildOccupationManager& operator=(const GuildOccupationManager&) = delete;

    void UpdateGuildOccupation(int16_t regionId, int64_t guildNo, int16_t value) {
        regionId_ = regionId;
        guildNo_ = guildNo;
        value_ = value;
    }
    void UpdateUserCount(int16_t a, int16_t b, int16_t c) {
        userCounts_[0] = a;
        userCounts_[1] = b;
        userCounts_[2] = c;
    }
    // The ranking records are read by the territory panels from the message.
    void UpdateRankingList(int16_t count, const PacketBase&) { rankingCount_ = count; }

    int16_t GetRegionId() const { return regionId_; }
    int64_t GetGuildNo() const { return guildNo_; }

private:
    int16_t regionId_ = 0;
    int64_t guildNo_ = 0;
    int16_t value_ = 0;
    int16_t userCounts_[3] = {};
    int16_t rankingCount_ = 0;
};
