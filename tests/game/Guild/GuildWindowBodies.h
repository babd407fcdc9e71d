// The guild window's message bodies byte by byte, for the guild tests: a
// guild record, members and applicants, fed to the world and the panels as
// the game connection would.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"

namespace guild_window_bodies {

constexpr int64_t kGuildNo = 4242;

struct Member {
    int64_t userNo;
    std::string name;
    int8_t grade = 6;
    int64_t contribution = 0;
    int64_t lastWeek = 0;
    uint32_t level = 10;
    int8_t online = 1;
    int32_t lastLogout = 0;
};

// The 84-byte member record.
inline void putMember(PacketBuilder& b, const Member& m) {
    b.i64(m.userNo).i64(kGuildNo).i8(m.grade).i64(m.contribution).i64(m.lastWeek).zeros(16);
    b.u32(m.level).i8(m.online).i32(m.lastLogout).text(m.name, 26);
}

inline PacketBuilder memberList(int8_t type, const std::vector<Member>& members) {
    PacketBuilder b(GameMessage::GuildMemberListNotify);
    b.i8(type).i16(int16_t(members.size()));
    for (const Member& m : members) putMember(b, m);
    return b;
}

// The 332-byte guild record naming kGuildNo.
inline PacketBuilder guildInfo() {
    PacketBuilder b(GameMessage::GuildInfoNotify);
    b.i64(kGuildNo).zeros(44).text("Lanterns", 39).zeros(241);
    return b;
}

struct Applicant {
    int64_t userNo;
    std::string name;
    uint32_t level = 0;
};

// The 51-byte applicant record.
inline PacketBuilder applicants(const std::vector<Applicant>& list) {
    PacketBuilder b(GameMessage::GuildAdmissionWaitingListNotify);
    b.i16(int16_t(list.size()));
    for (const Applicant& a : list) b.i64(a.userNo).zeros(13).u32(a.level).text(a.name, 26);
    return b;
}

// The message to the world (the models), then to the panels.
inline void deliver(const PacketBuilder& b) {
    PacketBase p = b.packet();
    World::GetInstance()->ProcessPacket(&p);
    PanelManager::GetInstance()->ProcessPacket(&p);
}

// Members "M1".."Mn", grades and contributions in the list's own order.
inline std::vector<Member> members(int n) {
    std::vector<Member> out;
    for (int i = 1; i <= n; ++i) out.push_back({1000 + i, "M" + std::to_string(i), 6, 10000 - i, i, uint32_t(i)});
    return out;
}

}  // namespace guild_window_bodies
