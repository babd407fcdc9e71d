// What the dialog tests put into the logged-in player's world before a
// dialog opens: invitations queued for the party, party members, a guild with
// its members and notice, the forbidden words.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Social/BattleGroup.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/support/TableFixtures.h"

namespace dialog_world {

inline BattleGroup* Party() {
    User* user = World::GetInstance()->GetUser();
    return user ? user->GetBattleGroup() : nullptr;
}

// InviteBattleGroupNotify as the server sends it: the inviter, the name's
// length, the 25-byte name field.
inline void QueueInvitation(int64_t inviter, const std::string& name) {
    PacketBuilder body(GameMessage::InviteBattleGroupNotify);
    body.i64(inviter).i8(int8_t(name.size())).text(name, 25);
    const PacketBase p = body.packet();
    if (BattleGroup* party = Party()) party->ProcessPacket(&p);
}

// A party of count members (numbers 1 to count).
inline void SetPartySize(int count) {
    BattleGroup* party = Party();
    if (!party) return;
    party->clearMemberInfoList();
    for (int i = 1; i <= count; ++i) {
        uint8_t record[42] = {};
        record[0] = uint8_t(i);
        ClientGamePacket::BattleGroupMemberInfo info;
        info.LoadBytes(record, sizeof record);
        party->addMember(info);
    }
}

struct Member {
    int64_t userNo;
    int8_t grade;
};

// The player's guild: its record and its members, as their notifications
// bring them.
inline void JoinGuild(int64_t guildNo, const std::string& name, const std::string& notice,
                      const std::vector<Member>& members) {
    PacketBuilder info(GameMessage::GuildInfoNotify);
    info.i64(guildNo).zeros(44);
    info.text(name, 37).zeros(2).text(notice, 241);
    PacketBase p = info.packet();
    World::GetInstance()->ProcessPacket(&p);
    PacketBuilder list(GameMessage::GuildMemberListNotify);
    list.i8(1).i16(int16_t(members.size()));
    for (const Member& m : members)
        list.i64(m.userNo).i64(guildNo).i8(m.grade).zeros(32).u32(10).i8(1).i32(0).text("M" + std::to_string(m.userNo), 26);
    PacketBase l = list.packet();
    World::GetInstance()->ProcessPacket(&l);
}

// The forbidden words, as the table brings them.
inline void ForbidWords(const std::vector<std::string>& words) {
    fixtures::XmlTable table;
    for (const std::string& w : words) table.record({{"english", w}});
    tinyxml2::XMLDocument doc;
    const std::string text = table.text();
    doc.Parse(text.c_str(), text.size());
    GameData::GetInstance()->GetCommonData()->LoadInsult(COMMON_DATA_TYPE_INSULT, doc, false);
}

}  // namespace dialog_world
