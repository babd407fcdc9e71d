// The guild hall's bodies byte by byte, for its tests: the emblem table, a
// guild record with its settings, the 368-byte guild rows of the search
// and recommendation answers, and the answers the hall hears.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/game/Guild/GuildWindowBodies.h"
#include "tests/support/TableFixtures.h"

namespace guild_hall_bodies {

// Emblems 1..count, each "guild_emblem_<id>.PNG", as the table brings them.
inline void LoadEmblems(int count) {
    fixtures::XmlTable t;
    for (int id = 1; id <= count; ++id)
        t.record({{"data_id", std::to_string(id)}, {"icon_img", "guild_emblem_" + std::to_string(id) + ".PNG"}});
    const std::string text = t.text();
    tinyxml2::XMLDocument doc;
    doc.Parse(text.c_str(), text.size());
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_GUILD_EMBLEM);
    GameData::GetInstance()->GetCommonData()->LoadRows<COMMON_DATA_TYPE_GUILD_EMBLEM>(doc, false);
}

struct Settings {
    int64_t guildNo = 4242;
    int16_t emblem = 3;
    int8_t openType = 1;
    int8_t joinType = 1;
    std::string name = "Lanterns";
    std::string notice = "Hunt at dusk";
};

// The 332-byte guild record.
inline void putProperty(PacketBuilder& b, const Settings& s) {
    b.i64(s.guildNo).zeros(12).i16(s.emblem).zeros(8).i8(s.openType).i8(s.joinType).i64(0).i8(1).i64(0).zeros(3);
    b.text(s.name, 37).zeros(2).text(s.notice, 241);
}

inline PacketBuilder guildInfo(const Settings& s) {
    PacketBuilder b(GameMessage::GuildInfoNotify);
    putProperty(b, s);
    return b;
}

// A char field of width n holding s: cut to n, zero-filled behind; a text
// as long as the field has no zero behind it.
inline void putField(PacketBuilder& b, const std::string& s, size_t n) {
    const size_t k = std::min(s.size(), n);
    b.bytes(s.data(), k).zeros(n - k);
}

struct Found {
    int64_t guildNo = 0;
    std::string name;
    int16_t emblem = 1;
    int8_t joinType = 0;
    int64_t contribution = 0;
    int16_t members = 0;
    std::string leader;
    std::string notice;
};

// The 368-byte guild row: the guild record, the member count, reserved
// bytes, the leader's name; names cut to their fields (a name as long as
// its field has no zero behind it).
inline void putFound(PacketBuilder& b, const Found& f) {
    b.i64(f.guildNo).zeros(12).i16(f.emblem).zeros(9).i8(f.joinType).i64(f.contribution).zeros(12);
    putField(b, f.name, 37);
    b.zeros(2);
    putField(b, f.notice, 241);
    b.i16(f.members).zeros(9);
    putField(b, f.leader, 25);
}

// 372: the cursor, then 30 rows, zero after the guilds given.
inline PacketBuilder recommendations(int32_t cursor, const std::vector<Found>& guilds) {
    PacketBuilder b(GameMessage::GetGuildRecommendationRes);
    b.i32(cursor);
    for (size_t i = 0; i < 30; ++i) {
        if (i < guilds.size()) putFound(b, guilds[i]);
        else b.zeros(368);
    }
    return b;
}

inline PacketBuilder searchAnswer(const Found& f) {
    PacketBuilder b(GameMessage::SearchGuildRes);
    putFound(b, f);
    return b;
}

inline PacketBuilder applyAnswer(int64_t guildNo, int8_t result) {
    return std::move(PacketBuilder(GameMessage::ApplyGuildRes).i64(guildNo).i8(result));
}

// Guilds 1..n named "G1".., emblem 1, led by "L1"...
inline std::vector<Found> guilds(int n) {
    std::vector<Found> out;
    for (int i = 1; i <= n; ++i)
        out.push_back({7000 + i, "G" + std::to_string(i), 1, int8_t(i % 2), 100LL * i, int16_t(i), "L" + std::to_string(i),
                       "about G" + std::to_string(i)});
    return out;
}

// The player's standing in the fixture world (its player is user 880011).
enum class Standing { NoGuild, Leader, Member };
constexpr int64_t kPlayerUserNo = 880011;

// The guild record and a member list naming the player with his grade, to
// the world and then the panels; without a guild, the player's own
// deletion from the list (the model leaves whatever guild it held).
inline void SetStanding(Standing s) {
    namespace gb = guild_window_bodies;
    if (s == Standing::NoGuild) {
        gb::deliver(gb::memberList(3, {{kPlayerUserNo, "Hero"}}));
        return;
    }
    gb::deliver(guildInfo({}));
    const int8_t grade = s == Standing::Leader ? 1 : 6;
    const int8_t other = s == Standing::Leader ? 6 : 1;
    gb::deliver(gb::memberList(1, {{kPlayerUserNo, "Hero", grade, 900, 5, 31}, {1002, "Bo", other, 10, 2, 12}}));
}

}  // namespace guild_hall_bodies
