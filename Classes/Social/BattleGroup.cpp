/*
 * Follows the server's party notifications and keeps what they say in two lists, the members and
 * the waiting invitations. ProcessPacket matches a message against kHears and runs its handler,
 * and a handler that reads the body stops when the body is too short. Handlers that add or take
 * out members end in forgetIfTooFew, so a party of one is never left standing. Invitations live
 * apart from the members: no party change clears them.
 */
#include "Classes/Social/BattleGroup.h"

#include <algorithm>
#include <cstring>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBase.h"

namespace {

// InviteBattleGroupNotify: the inviter, the name length, the name field.
constexpr size_t kInviterAt = 0;
// The 8-byte user number and the one-byte name length come first: 8 + 1 = 9.
constexpr size_t kInviterNameAt = 9;

int64_t battleGroupOwnUserNo() {
    const User* user = World::Exists() ? World::GetInstance()->GetUser() : nullptr;
    // 0 stands for no user; joined skips that number, so it never belongs to a listed member.
    return user ? user->GetUserId() : 0;
}

}  // namespace

// Being banished and leaving share one handler, since both only name the user who is gone. The
// table is a class member so that it can point at the private handlers.
const Hears<BattleGroup> BattleGroup::kHears[] = {
    {GameMessage::InviteBattleGroupNotify, &BattleGroup::invited},
    {GameMessage::JoinBattleGroupNotify, &BattleGroup::joined},
    {GameMessage::DisbandBattleGroupNotify, &BattleGroup::disbanded},
    {GameMessage::DelegateBattleGroupNotify, &BattleGroup::delegatedBy},
    {GameMessage::BanishBattleGroupMemberNotify, &BattleGroup::left},
    {GameMessage::LeaveBattleGroupNotify, &BattleGroup::left},
    {GameMessage::SendBattleGroupMemberInfoNotify, &BattleGroup::memberInfo},
};

HearsSpan<BattleGroup> BattleGroup::Hearing() { return HearsOf(kHears); }

void BattleGroup::ProcessPacket(const PacketBase* packet) {
    HearOwn(*this, packet);
}

void BattleGroup::disbanded(const PacketBase&) { clearMemberInfoList(); }

void BattleGroup::delegatedBy(const PacketBase& p) {
    if (p.has(0, 8)) delegated(p.i64(0));
}

void BattleGroup::left(const PacketBase& p) {
    if (p.has(0, 8)) removed(p.i64(0));
}

void BattleGroup::memberInfo(const PacketBase& p) {
    ClientGamePacket::BattleGroupMemberInfo info;
    if (info.Load(p)) updateMemberInfo(info);
}

bool BattleGroup::addMember(const ClientGamePacket::BattleGroupMemberInfo& info) {
    // Keeps user numbers unique, which find, deleteMember and updateMemberInfo count on, as each
    // stops at the first match.
    if (find(info.userNo())) return false;
    members_.push_back(info);
    return true;
}

bool BattleGroup::deleteMember(int64_t userNo) {
    auto it = std::find_if(members_.begin(), members_.end(),
                           [&](const ClientGamePacket::BattleGroupMemberInfo& m) { return m.userNo() == userNo; });
    if (it == members_.end()) return false;
    members_.erase(it);
    return true;
}

void BattleGroup::updateMemberInfo(const ClientGamePacket::BattleGroupMemberInfo& info) {
    // A record for someone not listed is dropped, so only a join can make a member.
    if (ClientGamePacket::BattleGroupMemberInfo* m = find(info.userNo())) *m = info;
}

const ClientGamePacket::BattleGroupMemberInfo* BattleGroup::GetMemberInfoByIndex(int index) const {
    return index >= 0 && size_t(index) < members_.size() ? &members_[size_t(index)] : nullptr;
}

const ClientGamePacket::BattleGroupMemberInfo* BattleGroup::GetMemberInfoByUserNo(int64_t userNo) const {
    // The cast only shares the search with the non-const find, which changes nothing itself.
    return const_cast<BattleGroup*>(this)->find(userNo);
}

const ClientGamePacket::BattleGroupMemberInfo* BattleGroup::GetPartyLeaderInfo() const {
    for (const auto& m : members_)
        if (m.grade() == ClientGamePacket::BattleGroupMemberInfo::kGradeLeader) return &m;
    return nullptr;
}

void BattleGroup::PopFirstInvitation() {
    if (!invitations_.empty()) invitations_.pop_front();
}

ClientGamePacket::BattleGroupMemberInfo* BattleGroup::find(int64_t userNo) {
    for (auto& m : members_)
        if (m.userNo() == userNo) return &m;
    return nullptr;
}

void BattleGroup::invited(const PacketBase& p) {
    // The name field is the last part read, so room for it means the inviter's number before it is
    // there too.
    if (!p.has(kInviterNameAt, kUserNameFieldSize)) return;
    InvitationInfo invitation;
    invitation.userNo = p.i64(kInviterAt);
    // The dialog shows a name of at most 24 bytes, whatever the field holds.
    invitation.userName = std::string(p.text(kInviterNameAt, kUserNameFieldSize).substr(0, size_t(kUserNameMaxLength)));
    // Invitations queue in order of arrival and are not compared, so two from one player wait as
    // two.
    invitations_.push_back(std::move(invitation));
}

void BattleGroup::joined(const PacketBase& p) {
    for (int slot = 0; slot < kJoinSlots; ++slot) {
        ClientGamePacket::BattleGroupMemberInfo info;
        // A slot past the end of the body ends the loop, so a shorter message still brings in its
        // leading slots.
        if (!info.Load(p, size_t(slot) * ClientGamePacket::BattleGroupMemberInfo::kSize)) break;
        // Known members keep their records: the member-info notification
        // refreshes them.
        if (info.userNo() != 0) addMember(info);
    }
    // Checked after all slots are in; inside the loop, the first member of a new party would be
    // cleared at once.
    forgetIfTooFew();
}

void BattleGroup::delegated(int64_t newLeader) {
    using Info = ClientGamePacket::BattleGroupMemberInfo;
    // The old leader steps down before the new one is raised. In the other order this loop could
    // meet the new leader first and demote them, leaving two wrong grades.
    for (Info& m : members_) {
        if (m.grade() == Info::kGradeLeader) {
            m.setGrade(Info::kGradeMember);
            break;
        }
    }
    if (Info* leader = find(newLeader)) leader->setGrade(Info::kGradeLeader);
}

void BattleGroup::removed(int64_t userNo) {
    // When the player is the one who left, the others are no longer their party, so the whole list
    // goes.
    if (userNo == battleGroupOwnUserNo()) {
        clearMemberInfoList();
        return;
    }
    deleteMember(userNo);
    forgetIfTooFew();
}

void BattleGroup::forgetIfTooFew() {
    // With two members listed, one leaving makes 1 < 2, and the player left alone is cleared too.
    if (int(members_.size()) < kMinMembers) clearMemberInfoList();
}
