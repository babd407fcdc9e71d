// The rows the four ranking answers carry, kept as their bytes and read by
// offset; every name is held to its field, terminated or not.
#pragma once

#include <cstdint>
#include <string_view>

#include "Classes/Guild/Guild.h"
#include "framework/Base/WireRecord.h"

// The ranking kinds of the lists; int8 on the wire.
enum RankingType : int32_t {
    RANKING_TYPE_NONE = 0,
    RANKING_TYPE_HERO_LEVEL = 1,
    RANKING_TYPE_CHALLENGE_TOWER = 2,
    RANKING_TYPE_DUEL_LEAGUE = 3,
    RANKING_TYPE_GUILD = 4,
    RANKING_TYPE_RAID = 5,
    RANKING_TYPE_MINI_GAME = 6,
    RANKING_TYPE_EVENT = 7,
    RANKING_TYPE_RANKER_CUT = 8,
    RANKING_TYPE_PVP = 9,
    RANKING_TYPE_BOSS_CHALLENGE = 10,
};

// A row of GetRankingListRes (83), from body offset 3.
struct RankingRowRecord : WireRecord<49> {
    static constexpr size_t kNameField = 26;
    int64_t userNo() const { return get<0, int64_t>(); }  // 0 ends the list
    int32_t value() const { return get<8, int32_t>(); }
    int16_t duelPoints() const { return get<12, int16_t>(); }
    int16_t highestFloor() const { return get<15, int16_t>(); }
    int16_t rankerCutCount() const { return get<17, int16_t>(); }
    int32_t rankerCutClearTime() const { return get<19, int32_t>(); }
    std::string_view name() const { return text<23, kNameField>(); }
};

// A row of GetRaidRankingListRes (269), from body offset 3; the last
// attacker has the same form.
struct RaidRankingRecord : WireRecord<34> {
    static constexpr size_t kNameField = 25;
    int8_t marker() const { return get<0, int8_t>(); }  // 0 ends the list
    std::string_view name() const { return text<1, kNameField>(); }
    int64_t score() const { return get<26, int64_t>(); }
};

// A row of GetGuildRankingListRes (379): the guild's record and its points.
struct GuildRankingRecord : WireRecord<368> {
    int64_t guildNo() const { return get<0, int64_t>(); }  // 0 ends the list
    std::string_view name() const { return text<52, GuildProperty::kNameField>(); }
    int64_t points() const { return get<334, int64_t>(); }
};

// A row of GetMiniGameRankingListRes (429), from body offset 1.
struct MiniGameRankingRecord : WireRecord<30> {
    static constexpr size_t kNameField = 25;
    std::string_view name() const { return text<1, kNameField>(); }
    int32_t score() const { return get<26, int32_t>(); }  // below 1 ends the list
};

// The body layouts around the rows.
namespace ranking_bodies {
constexpr size_t kRowCount = 50;
// 83
constexpr size_t kListSubKeyAt = 1;
constexpr size_t kListRowsAt = 3;
constexpr size_t kListPropertyAt = kListRowsAt + kRowCount * RankingRowRecord::kSize;  // 2453
constexpr size_t kListPlayerRankAt = kListPropertyAt + 25;                               // 2478
// 269
constexpr size_t kRaidGroupAt = 2;
constexpr size_t kRaidRowsAt = 3;
constexpr size_t kRaidLastAttackerAt = kRaidRowsAt + kRowCount * RaidRankingRecord::kSize;  // 1703
constexpr size_t kRaidPlayerScoreAt = kRaidLastAttackerAt + RaidRankingRecord::kSize;        // 1737
// 429
constexpr size_t kMiniRowsAt = 1;
constexpr size_t kMiniPlayerScoreAt = kMiniRowsAt + kRowCount * MiniGameRankingRecord::kSize;  // 1501
constexpr size_t kMiniPlayerRankAt = kMiniPlayerScoreAt + 4;                                   // 1505
}  // namespace ranking_bodies

// A member entry of GetSimpleGuildMemberListRes (385), 30 of them from body
// offset 39 (after the name's length and its 37-byte field).
struct SimpleGuildMemberRecord : WireRecord<31> {
    static constexpr size_t kNameField = 26;
    int32_t level() const { return get<0, int32_t>(); }  // 0: an empty entry
    int8_t grade() const { return get<4, int8_t>(); }
    std::string_view name() const { return text<5, kNameField>(); }
};

namespace ranking_bodies {
constexpr size_t kGuildNameAt = 2;
constexpr size_t kGuildNameField = GuildProperty::kNameField;
constexpr size_t kGuildMembersAt = kGuildNameAt + kGuildNameField;  // 39
constexpr size_t kGuildMemberEntries = 30;
}  // namespace ranking_bodies
