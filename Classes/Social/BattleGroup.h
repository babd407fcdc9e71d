// The player's party (battle group) as the server last reported it: the
// members, and the invitations from other players still waiting for an
// answer. The server forms and changes parties; this only follows its
// notifications.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "Classes/Net/Messages/PartyRecords.h"
#include "Classes/Net/NetHandler.h"

template <class M>
struct Hears;
template <class M>
struct HearsSpan;

class BattleGroup : public NetHandler {
public:
    // The join notification's slots. The list itself has no bound: joins
    // with new numbers add up, and the party panel shows what its cells hold.
    static constexpr int kJoinSlots = 3;
    // Fewer members than this is no party.
    static constexpr int kMinMembers = 2;

    struct InvitationInfo {
        int64_t userNo = 0;
        std::string userName;
    };

    BattleGroup() = default;
    ~BattleGroup() override = default;
    BattleGroup(const BattleGroup&) = delete;
    BattleGroup& operator=(const BattleGroup&) = delete;

    bool Init() { return true; }

    // Applies one party notification; other messages are ignored.
    void ProcessPacket(const PacketBase* packet) override;
    // The party notifications, beside their handlers.
    static HearsSpan<BattleGroup> Hearing();

    // False when that user number is listed already.
    bool addMember(const ClientGamePacket::BattleGroupMemberInfo& info);
    bool deleteMember(int64_t userNo);
    // The listed member of that number takes the whole record.
    void updateMemberInfo(const ClientGamePacket::BattleGroupMemberInfo& info);
    void clearMemberInfoList() { members_.clear(); }

    // Valid until the next message changes the list.
    const ClientGamePacket::BattleGroupMemberInfo* GetMemberInfoByIndex(int index) const;
    const ClientGamePacket::BattleGroupMemberInfo* GetMemberInfoByUserNo(int64_t userNo) const;
    // The first member of grade leader, null when none.
    const ClientGamePacket::BattleGroupMemberInfo* GetPartyLeaderInfo() const;
    int GetMemberCount() const { return int(members_.size()); }

    // The oldest waiting invitation; null when none waits.
    const InvitationInfo* GetFirstInvitation() const { return invitations_.empty() ? nullptr : &invitations_.front(); }
    void PopFirstInvitation();
    void ClearInvitation() { invitations_.clear(); }
    int GetInvitationCount() const { return int(invitations_.size()); }

private:
    static const Hears<BattleGroup> kHears[];
    ClientGamePacket::BattleGroupMemberInfo* find(int64_t userNo);
    void invited(const PacketBase& p);
    void joined(const PacketBase& p);
    void disbanded(const PacketBase& p);
    void delegatedBy(const PacketBase& p);
    void left(const PacketBase& p);
    void memberInfo(const PacketBase& p);
    void delegated(int64_t newLeader);
    void removed(int64_t userNo);
    void forgetIfTooFew();

    std::vector<ClientGamePacket::BattleGroupMemberInfo> members_;
    std::deque<InvitationInfo> invitations_;
};
