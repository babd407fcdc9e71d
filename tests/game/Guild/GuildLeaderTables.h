// What the tests of the guild hall's info, invitation and leader pages, the
// account book and the funds payment share: the emblem rows, the fixture's
// contribution gift steps, and the message bodies byte by byte (the guild
// record with its funds, invitations, the contribution notice, ledger rows).
// Header-only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/game/Guild/GuildHallBodies.h"
#include "tests/game/Guild/GuildWindowBodies.h"

namespace guild_leader_tables {

namespace gb = guild_window_bodies;

// Emblems 1 and 2 are in the table ("guild_emblem_<id>.PNG"); 99 is not.
constexpr int16_t kEmblem = 1, kOtherEmblem = 2, kUnknownEmblem = 99;

inline void LoadEmblems() { guild_hall_bodies::LoadEmblems(kOtherEmblem); }

// The fixture's contribution gift steps, in table order.
inline std::vector<int64_t> GiftSteps() {
    const CommonData* loaded = GameData::GetInstance()->GetCommonData();
    std::vector<int64_t> out;
    for (int i = 0; i < GetGuildContributionGiftDataSize(*loaded); ++i)
        out.push_back(GetGuildContributionGiftDataByIndex(*loaded, i)->contributionStep);
    return out;
}
// Sets the step of row index (a row the fixture would not load).
inline void SetGiftStep(int index, int64_t step) {
    const CommonData* loaded = GameData::GetInstance()->GetCommonData();
    if (auto* row = const_cast<GuildContributionGiftData*>(GetGuildContributionGiftDataByIndex(*loaded, index)))
        row->contributionStep = step;
}

struct Record {
    int64_t guildNo = gb::kGuildNo;
    int16_t emblem = kEmblem;
    int8_t joinType = 0;
    int64_t contribution = 0;
    int64_t funds = 0;
    std::string name = "Lanterns";
};

// The 332-byte guild record (331).
inline PacketBuilder guildRecord(const Record& r) {
    PacketBuilder b(GameMessage::GuildInfoNotify);
    b.i64(r.guildNo).zeros(12).i16(r.emblem).zeros(8).i8(0).i8(r.joinType).i64(r.contribution).i8(1).i64(r.funds);
    b.zeros(3).text(r.name, 39).zeros(241);
    return b;
}

struct Invitation {
    int64_t guildNo;
    std::string name;
    int16_t emblem = kEmblem;
};

// 345: the 61-byte invitations.
inline PacketBuilder invitations(const std::vector<Invitation>& list) {
    PacketBuilder b(GameMessage::GuildInvitationListNotify);
    b.i16(int16_t(list.size()));
    for (const Invitation& i : list) b.i64(0).i64(i.guildNo).zeros(4).i16(i.emblem).zeros(2).text(i.name, 37);
    return b;
}

// 377: the guild's contribution, then the member's own.
inline PacketBuilder contribution(int64_t guildContribution, int64_t userNo = 0) {
    PacketBuilder b(GameMessage::GuildContributionNotify);
    b.i64(guildContribution).i64(userNo).i64(0).i64(0);
    return b;
}

constexpr int kOwnLength = 1000;  // the name's own length

struct Entry {
    int64_t expenditure;
    int64_t balance;
    int32_t time;
    std::string name;
    int nameLength = kOwnLength;
};

// One 46-byte ledger row.
inline void putEntry(PacketBuilder& b, const Entry& e) {
    b.i64(e.expenditure).i64(e.balance).i32(e.time);
    b.i8(int8_t(e.nameLength == kOwnLength ? int(e.name.size()) : e.nameLength)).text(e.name, 25);
}

// 471: the kind byte, the count, the rows.
inline PacketBuilder ledger(const std::vector<Entry>& rows, int8_t kind = 2) {
    PacketBuilder b(GameMessage::GuildAccountBookNotify);
    b.i8(kind).i16(int16_t(rows.size()));
    for (const Entry& e : rows) putEntry(b, e);
    return b;
}

}  // namespace guild_leader_tables
