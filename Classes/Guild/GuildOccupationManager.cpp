/*
 * Turns the three territory messages into one record per region and answers lookups on those
 * records. Each handler reads fixed byte offsets and passes the values to an update method, which
 * creates the region's record on first mention, so no set-up call is needed. Lookups create
 * nothing and report an unknown region as null or -1. The clear methods reset what the records
 * hold and keep the records themselves.
 */
#include "Classes/Guild/GuildOccupationManager.h"

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Listeners.h"
#include "framework/Base/Log.h"

GuildOccupation* GuildOccupationManager::find(int16_t regionId) const {
    for (const std::unique_ptr<GuildOccupation>& r : records_)
        if (r->GetRegionId() == regionId) return r.get();
    return nullptr;
}

const GuildOccupation* GuildOccupationManager::FindGuildOccupation(int16_t regionId) const { return find(regionId); }

GuildOccupation* GuildOccupationManager::addGuildOccupation(int16_t regionId) {
    auto record = std::make_unique<GuildOccupation>();
    if (!record->Init(regionId)) return nullptr;
    records_.push_back(std::move(record));
    return records_.back().get();
}

GuildOccupation* GuildOccupationManager::findOrAdd(int16_t regionId) {
    // Searching before adding keeps one record per region id; a second one would never be reached
    // by find.
    if (GuildOccupation* r = find(regionId)) return r;
    GuildOccupation* r = addGuildOccupation(regionId);
    if (!r) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to add guld occupatoin, regionId:%d", LOG_SRC, int(regionId));
    return r;
}

void GuildOccupationManager::UpdateUserCount(int16_t regionId, int16_t userCount, int16_t wave) {
    if (GuildOccupation* r = findOrAdd(regionId)) {
        r->SetUserCount(userCount);
        r->SetWave(wave);
    }
}

void GuildOccupationManager::UpdateGuildOccupation(int16_t regionId, int64_t score, int16_t wave) {
    if (GuildOccupation* r = findOrAdd(regionId)) {
        r->SetScore(score);
        r->SetWave(wave);
    }
}

void GuildOccupationManager::UpdateRankingList(int16_t regionId, const PacketBase& entries) {
    GuildOccupation* r = findOrAdd(regionId);
    if (!r) return;
    // The message replaces the whole ranking. Without the clear, old entries would hold the ten
    // places and new ones would be refused.
    r->ClearRankingList();
    // An empty slot does not end the list: the places close up.
    for (int i = 0; i < GuildOccupation::kMaxRanking; ++i) {
        ClientGamePacket::GuildOccupationRankingInfo info;
        // Entry i starts at i * 55, so entry 3 is read from byte 165; data that ends early ends
        // the loop.
        if (!info.Load(entries, size_t(i) * ClientGamePacket::GuildOccupationRankingInfo::kSize)) break;
        if (info.guildNo() != 0) r->AddRankingInfo(info);
    }
}

int GuildOccupationManager::GetGuildOccupationRankByGuildNo(int64_t guildNo, int16_t regionId) const {
    const GuildOccupation* r = find(regionId);
    if (!r) return -1;
    // Places count stored entries: if slot 0 came empty and the guild was in slot 1, its place is
    // 0.
    for (int place = 0; place < GuildOccupation::kMaxRanking; ++place) {
        const ClientGamePacket::GuildOccupationRankingInfo* info = r->GetRankingInfoByIndex(place);
        if (!info) break;
        if (info->guildNo() == guildNo) return place;
    }
    return -1;
}

void GuildOccupationManager::ClearOccupationInfo() {
    for (std::unique_ptr<GuildOccupation>& r : records_) {
        r->SetScore(0);
        r->SetUserCount(0);
    }
}

void GuildOccupationManager::ClearRankingList() {
    for (std::unique_ptr<GuildOccupation>& r : records_) r->ClearRankingList();
}

void GuildOccupationManager::info(const PacketBase& p) { UpdateGuildOccupation(p.i16(0), p.i64(2), p.i16(10)); }

void GuildOccupationManager::notice(const PacketBase& p) {
    const int16_t region = p.i16(0), wave = p.i16(4);
    UpdateUserCount(region, p.i16(2), wave);
    UpdateGuildOccupation(region, p.i64(6), wave);
}

void GuildOccupationManager::ranking(const PacketBase& p) {
    constexpr size_t kEntriesAt = 2;
    constexpr size_t kEntriesSize =
        size_t(GuildOccupation::kMaxRanking) * ClientGamePacket::GuildOccupationRankingInfo::kSize;
    // The entries need 10 * 55 = 550 bytes after the region id, 552 in all; a shorter message is
    // ignored and the old ranking stays.
    if (!p.has(kEntriesAt, kEntriesSize)) return;
    UpdateRankingList(p.i16(0), p.sub(kEntriesAt, kEntriesSize));
}

const Hears<GuildOccupationManager> GuildOccupationManager::kHears[] = {
    {GameMessage::GetGuildOccupationInfoRes, &GuildOccupationManager::info},
    {GameMessage::GetGuildOccupationInfoNotify, &GuildOccupationManager::notice},
    {GameMessage::GetGuildOccupationRankingRes, &GuildOccupationManager::ranking},
};

HearsSpan<GuildOccupationManager> GuildOccupationManager::Hearing() { return HearsOf(kHears); }
