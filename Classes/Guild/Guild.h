// The player's guild: its record, its members with the player's own member
// record, the invitations the player received and the players waiting to be
// admitted. Filled only by the game server's guild messages; the guild
// panels, the battle figure and the kingdom quests read it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/Base/PacketBase.h"
#include "framework/Base/WireRecord.h"

template <class M>
struct Hears;
template <class M>
struct HearsSpan;

// The guild's record, the whole body of GuildInfoNotify.
struct GuildProperty : WireRecord<332> {
    static constexpr size_t kNameField = 37;
    static constexpr size_t kNoticeField = 241;

    int64_t guildNo() const { return get<0, int64_t>(); }
    int16_t emblemId() const { return get<20, int16_t>(); }
    int8_t openType() const { return get<30, int8_t>(); }
    int8_t joinType() const { return get<31, int8_t>(); }
    int64_t contribution() const { return get<32, int64_t>(); }
    int8_t guildGrade() const { return get<40, int8_t>(); }
    int64_t funds() const { return get<41, int64_t>(); }
    std::string_view name() const { return text<52, kNameField>(); }
    std::string_view notice() const { return text<91, kNoticeField>(); }
};

// One member as the member list carries it and as the model keeps it.
struct GuildMemberProperty : WireRecord<84> {
    static constexpr size_t kNameField = 26;
    // The leading bytes the player's own copy keeps: numbers, grade,
    // contributions and the reserved bytes after them.
    static constexpr size_t kOwnCopyBytes = 49;

    int64_t userNo() const { return get<0, int64_t>(); }
    int64_t guildNo() const { return get<8, int64_t>(); }
    int8_t grade() const { return get<16, int8_t>(); }
    int64_t contribution() const { return get<17, int64_t>(); }
    int64_t lastWeekContribution() const { return get<25, int64_t>(); }
    uint32_t level() const { return get<49, uint32_t>(); }
    int8_t online() const { return get<53, int8_t>(); }
    int32_t lastLogoutTime() const { return get<54, int32_t>(); }
    std::string_view name() const { return text<58, kNameField>(); }

    void setContribution(int64_t v) { set<17>(v); }
    void setLastWeekContribution(int64_t v) { set<25>(v); }
    // The leading bytes of another member record, the rest zero.
    void CopyOwnPart(const GuildMemberProperty& from);
};

namespace ClientGamePacket {
using GuildMemberInfo = GuildMemberProperty;

// An invitation the player received, keyed by the inviting guild.
struct GuildInvitationInfo : WireRecord<61> {
    static constexpr size_t kNameField = 37;
    int64_t guildNo() const { return get<8, int64_t>(); }
    int16_t emblemId() const { return get<20, int16_t>(); }
    std::string_view guildName() const { return text<24, kNameField>(); }
};

// A player who applied to the player's guild, keyed by his user number.
struct GuildAdmissionWaitingInfo : WireRecord<51> {
    static constexpr size_t kNameField = 26;
    int64_t userNo() const { return get<0, int64_t>(); }
    uint32_t level() const { return get<21, uint32_t>(); }
    std::string_view name() const { return text<25, kNameField>(); }
};

// One member of the guild's donation ranking (555 carries thirty).
struct GuildMemberDonationRankingInfo : WireRecord<42> {
    static constexpr size_t kNameField = 25;
    int64_t userNo() const { return get<0, int64_t>(); }
    // Above 0 in a filled row.
    int8_t marker() const { return get<8, int8_t>(); }
    std::string_view name() const { return text<9, kNameField>(); }
    int64_t donation() const { return get<34, int64_t>(); }
};
}  // namespace ClientGamePacket

// GuildMemberGrade: leader first, plain members last.
enum GuildMemberGrade : int8_t {
    GUILD_MEMBER_GRADE_LEADER = 1,
    GUILD_MEMBER_GRADE_CO_LEADER = 2,
    GUILD_MEMBER_GRADE_ELITE = 3,
    GUILD_MEMBER_GRADE_ADVANCED = 4,
    GUILD_MEMBER_GRADE_INTERMEDIATE = 5,
    GUILD_MEMBER_GRADE_MEMBER = 6,
};

class Guild {
public:
    // The kinds of member list.
    enum : int8_t { kMembersReplace = 1, kMembersAdd = 2, kMembersDelete = 3, kMembersUpdate = 4 };
    // The member rows while the rule table gives none: the most records one
    // member list message can carry.
    static constexpr int kMaxMembersWithoutRule = 32767 / GuildMemberProperty::kSize;

    Guild() = default;
    ~Guild() = default;
    Guild(const Guild&) = delete;
    Guild& operator=(const Guild&) = delete;

    bool Init(int64_t userNo) {
        userNo_ = userNo;
        return true;
    }
    // Forgets the guild: record, own member copy, member list. Invitations,
    // applicants and the guild contribution stay.
    void Leave();
    void UpdateGuildProp(const GuildProperty& property) { prop_ = property; }
    void UpdateContribution(int64_t guildContribution, int64_t userNo, int64_t contribution,
                            int64_t lastWeekContribution);
    // Applies `count` packed member records (records holds them from its
    // offset 0) by the list's kind, then sorts the list. Every record is
    // kept, whatever the rule's member count. True when the list removed the
    // player, who has then left the guild.
    bool UdpateMemberList(int8_t type, int32_t count, const PacketBase& records);

    const GuildMemberProperty* GetMember(int64_t userNo) const;
    const GuildMemberProperty* GetMemberByIndex(int index) const { return at(members_, index); }
    const GuildMemberProperty* GetLeader() const;
    int GetMemberCount() const { return int(members_.size()); }
    // The member rows the guild panels build: the rule's member count, or
    // the message bound.
    static int GetMaxMemberCount();

    void AddInvitation(const ClientGamePacket::GuildInvitationInfo& info);
    const ClientGamePacket::GuildInvitationInfo* GetInvitationByIndex(int index) const {
        return at(invitations_, index);
    }
    void DeleteInvitation(int64_t guildNo);
    int GetInvitationCount() const { return int(invitations_.size()); }

    void AddAdmissionWaiting(const ClientGamePacket::GuildAdmissionWaitingInfo& info);
    const ClientGamePacket::GuildAdmissionWaitingInfo* GetAdmissionWaitingByIndex(int index) const {
        return at(applicants_, index);
    }
    void DeleteAdmissionWaiting(int64_t userNo);
    int GetAdmissionWaitingCount() const { return int(applicants_.size()); }

    const GuildProperty& GetProp() const { return prop_; }
    const GuildMemberProperty& GetMyMemberProp() const { return myMemberProp_; }
    int64_t GetGuildContribution() const { return guildContribution_; }
    int64_t GetUserNo() const { return userNo_; }
    // The player is in a guild while the record names one.
    bool IsJoined() const { return prop_.guildNo() > 0; }

    // The player's number from the login record; the guild's record,
    // applicants, invitations, contribution and leaving.
    static HearsSpan<Guild> Hearing();

private:
    static const Hears<Guild> kHears[];
    void loggedIn(const PacketBase& p);
    void info(const PacketBase& p);
    void applied(const PacketBase& p);
    void applicants(const PacketBase& p);
    void applicantGone(const PacketBase& p);
    void invitations(const PacketBase& p);
    void invitationRefused(const PacketBase& p);
    void left(const PacketBase& p);
    void contribution(const PacketBase& p);

    using Member = std::unique_ptr<GuildMemberProperty>;

    template <class R>
    static const R* at(const std::vector<std::unique_ptr<R>>& list, int index) {
        return index >= 0 && size_t(index) < list.size() ? list[size_t(index)].get() : nullptr;
    }
    void clearMember() { members_.clear(); }
    void clearInvitation() { invitations_.clear(); }
    void clearAdmissionWaiting() { applicants_.clear(); }
    void addMember(const GuildMemberProperty& record);
    void sortMemberList();
    void updateMyMemberProp(const GuildMemberProperty& record) { myMemberProp_.CopyOwnPart(record); }

    int64_t userNo_ = 0;
    GuildProperty prop_;
    int64_t guildContribution_ = 0;
    // Each record is held by itself, so a record a lookup returned stays
    // where it is while the list is sorted or others are removed.
    std::vector<Member> members_;
    std::vector<std::unique_ptr<ClientGamePacket::GuildInvitationInfo>> invitations_;
    std::vector<std::unique_ptr<ClientGamePacket::GuildAdmissionWaitingInfo>> applicants_;
    GuildMemberProperty myMemberProp_;
};
