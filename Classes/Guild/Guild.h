// The player's guild: its record, its members with the player's own member
// record, the invitations the player received and the applicants.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/Base/PacketBase.h"
#include "framework/Base/WireRecord.h"

struct GuildProperty : WireRecord<332> {
    int64_t guildNo() const { return get<0, int64_t>(); }
};

struct GuildMemberProperty : WireRecord<84> {
    int64_t userNo() const { return get<0, int64_t>(); }
    int64_t contribution() const { return get<17, int64_t>(); }
    // The member's fourth contribution value, kept at byte 25.
    int64_t lastWeekContribution() const { return get<25, int64_t>(); }
    void setContribution(int64_t v) { set<17>(v); }
    void setLastWeekContribution(int64_t v) { set<25>(v); }
};

namespace ClientGamePacket {
using GuildMemberInfo = GuildMemberProperty;
struct GuildInvitationInfo : WireRecord<61> {
    int64_t guildNo() const { return get<0, int64_t>(); }
};
struct GuildAdmissionWaitingInfo : WireRecord<51> {
    int64_t userNo() const { return get<0, int64_t>(); }
};
}  // namespace ClientGamePacket

class Guild {
public:
    // The kinds of member list.
    enum : int8_t { kMembersReplace = 1, kMembersAdd = 2, kMembersDelete = 3, kMembersUpdate = 4 };

    Guild() = default;
    ~Guild() = default;
    Guild(const Guild&) = delete;
    Guild& operator=(const Guild&) = delete;

    bool Init(int64_t userNo) {
        userNo_ = userNo;
        return true;
    }
    void UpdateGuildProp(const GuildProperty& property) { prop_ = property; }
    // Applies `count` packed member records by the list's kind.
    void UdpateMemberList(int8_t mode, int32_t count, const PacketBase& records);
    void AddInvitation(const ClientGamePacket::GuildInvitationInfo& info) { invitations_.push_back(info); }
    void DeleteInvitation(int64_t guildNo);
    void AddAdmissionWaiting(const ClientGamePacket::GuildAdmissionWaitingInfo& info) { applicants_.push_back(info); }
    void DeleteAdmissionWaiting(int64_t userNo);
    // Forgets the guild: record, own member copy, member list.
    void Leave();
    void UpdateContribution(int64_t guildValue, int64_t userNo, int64_t contribution, int64_t fourth);

    int GetInvitationCount() const { return int(invitations_.size()); }
    int GetAdmissionWaitingCount() const { return int(applicants_.size()); }
    int GetMemberCount() const { return int(members_.size()); }
    const GuildMemberProperty& GetMyMemberProp() const { return myMember_; }
    const GuildProperty& GetProp() const { return prop_; }
    int64_t GetGuildValue() const { return guildValue_; }

private:
    int64_t userNo_ = 0;
    GuildProperty prop_;
    GuildMemberProperty myMember_;
    std::vector<GuildMemberProperty> members_;
    std::vector<ClientGamePacket::GuildInvitationInfo> invitations_;
    std::vector<ClientGamePacket::GuildAdmissionWaitingInfo> applicants_;
    int64_t guildValue_ = 0;
};
