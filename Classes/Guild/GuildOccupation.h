// One guild territory region as the server last reported it: the players in
// it, its occupation score, its wave and the ranking of up to ten guilds.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/Base/WireRecord.h"

namespace ClientGamePacket {
// One ranking entry, kept as it arrived.
struct GuildOccupationRankingInfo : WireRecord<55> {
    static constexpr size_t kNameField = 37;
    // 0 marks an empty slot.
    int64_t guildNo() const { return get<0, int64_t>(); }
    int64_t score() const { return get<8, int64_t>(); }
    std::string_view guildName() const { return text<18, kNameField>(); }
};
}  // namespace ClientGamePacket

class GuildOccupation {
public:
    // The places a ranking message carries.
    static constexpr int kMaxRanking = 10;
    static constexpr int16_t kFirstWave = 1;

    GuildOccupation() = default;
    ~GuildOccupation() { ClearRankingList(); }
    GuildOccupation(const GuildOccupation&) = delete;
    GuildOccupation& operator=(const GuildOccupation&) = delete;

    bool Init(int16_t regionId) {
        regionId_ = regionId;
        return true;
    }
    // Appends a copy while the ranking has a free place.
    void AddRankingInfo(const ClientGamePacket::GuildOccupationRankingInfo& info);
    const ClientGamePacket::GuildOccupationRankingInfo* GetRankingInfoByIndex(int index) const {
        return index >= 0 && size_t(index) < ranking_.size() ? ranking_[size_t(index)].get() : nullptr;
    }
    void ClearRankingList() { ranking_.clear(); }
    int GetRankingCount() const { return int(ranking_.size()); }

    int16_t GetRegionId() const { return regionId_; }
    int16_t GetUserCount() const { return userCount_; }
    int64_t GetScore() const { return score_; }
    int16_t GetWave() const { return wave_; }
    void SetUserCount(int16_t count) { userCount_ = count; }
    void SetScore(int64_t score) { score_ = score; }
    void SetWave(int16_t wave) { wave_ = wave; }

private:
    int16_t regionId_ = 0;
    int16_t userCount_ = 0;
    int64_t score_ = 0;
    int16_t wave_ = kFirstWave;
    std::vector<std::unique_ptr<ClientGamePacket::GuildOccupationRankingInfo>> ranking_;
};
