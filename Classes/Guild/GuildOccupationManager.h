// The guild territory regions as the server last reported them, one record
// per region in the order the regions first appeared. Filled only by the
// territory messages; read by the territory panels and the field HUD.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Classes/Guild/GuildOccupation.h"
#include "framework/Base/PacketBase.h"

template <class M>
struct Hears;
template <class M>
struct HearsSpan;

class GuildOccupationManager {
public:
    GuildOccupationManager() = default;
    ~GuildOccupationManager() = default;
    GuildOccupationManager(const GuildOccupationManager&) = delete;
    GuildOccupationManager& operator=(const GuildOccupationManager&) = delete;

    // Null while the region has no record.
    const GuildOccupation* FindGuildOccupation(int16_t regionId) const;
    void UpdateUserCount(int16_t regionId, int16_t userCount, int16_t wave);
    void UpdateGuildOccupation(int16_t regionId, int64_t score, int16_t wave);
    // entries holds the message's ten 55-byte entries from its offset 0; the
    // filled ones become the ranking, in message order.
    void UpdateRankingList(int16_t regionId, const PacketBase& entries);
    // The 0-based place of the guild in the region's ranking, or -1.
    int GetGuildOccupationRankByGuildNo(int64_t guildNo, int16_t regionId) const;
    // Score and user count of every region to 0; the rest stays.
    void ClearOccupationInfo();
    void ClearRankingList();

    int GetCount() const { return int(records_.size()); }

    // The territory's answers and notices.
    static HearsSpan<GuildOccupationManager> Hearing();

private:
    static const Hears<GuildOccupationManager> kHears[];
    void info(const PacketBase& p);
    void notice(const PacketBase& p);
    void ranking(const PacketBase& p);
    GuildOccupation* find(int16_t regionId) const;
    GuildOccupation* addGuildOccupation(int16_t regionId);
    // The region's record, added when missing; null (logged) when none can be.
    GuildOccupation* findOrAdd(int16_t regionId);

    std::vector<std::unique_ptr<GuildOccupation>> records_;
};
