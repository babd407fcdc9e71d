/*
 * Keeps the model of the player's guild in step with the server. The handlers at the end read
 * fixed offsets of a message body and pass the values to the public methods, which do the changes;
 * kHears ties them to the message ids. Member lists come in through UdpateMemberList instead. The
 * player's own member record is a separate, partial copy, recognised by userNo_, so the login
 * record has to set that number before members or contributions are applied.
 */
#include "Classes/Guild/Guild.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/LoginRecords.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/ContentsNotification.h"
#include "Classes/Player/Listeners.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "framework/Base/Log.h"

namespace {

// Removes the first record whose key matches; nothing when none does.
template <class R, class Key>
void guildEraseFirst(std::vector<std::unique_ptr<R>>& list, Key key, int64_t id) {
    // key is a pointer to the record's getter, so one helper serves both lists. Erasing frees the
    // record, and a pointer got earlier from an index lookup must not be used after that.
    auto it = std::find_if(list.begin(), list.end(), [&](const std::unique_ptr<R>& r) { return ((*r).*key)() == id; });
    if (it != list.end()) list.erase(it);
}

}  // namespace

// Goes through a zeroed buffer of the full 84 bytes, so nothing of an earlier copy survives.
// Level, online state, logout time and name lie past byte 49 and therefore read as zero or empty
// in the player's own copy.
void GuildMemberProperty::CopyOwnPart(const GuildMemberProperty& from) {
    uint8_t bytes[kSize] = {};
    std::memcpy(bytes, from.data(), kOwnCopyBytes);
    LoadBytes(bytes, kSize);
}

// The bound is 32767 / 84 = 390. A rule of 50 gives 50, a rule of 500 gives 390, and a missing or
// zero rule gives 390 as well.
int Guild::GetMaxMemberCount() {
    const CommonRuleData* rules = CurrentCommonRules();
    if (rules && rules->max_guild_member > 0) return std::min<int>(rules->max_guild_member, kMaxMembersWithoutRule);
    return kMaxMembersWithoutRule;
}

// userNo_ stays, so the player is still recognised in the member list of the next guild.
void Guild::Leave() {
    prop_ = GuildProperty();
    myMemberProp_ = GuildMemberProperty();
    clearMember();
}

void Guild::UpdateContribution(int64_t guildContribution, int64_t userNo, int64_t contribution,
                               int64_t lastWeekContribution) {
    // The guild's total is taken even when the user number is not in the list. The list is not
    // sorted again here; its order follows with the next member list.
    guildContribution_ = guildContribution;
    for (Member& m : members_) {
        if (m->userNo() != userNo) continue;
        m->setContribution(contribution);
        // Only the player's own copy takes last week's value; the list keeps
        // the one it was sent with.
        if (userNo == userNo_) {
            myMemberProp_.setContribution(contribution);
            myMemberProp_.setLastWeekContribution(lastWeekContribution);
        }
        return;
    }
}

// Appends without looking for an earlier record of the same number, so a number can be listed
// twice.
void Guild::addMember(const GuildMemberProperty& record) {
    members_.push_back(std::make_unique<GuildMemberProperty>(record));
    if (record.userNo() == userNo_) updateMyMemberProp(record);
}

bool Guild::UdpateMemberList(int8_t type, int32_t count, const PacketBase& records) {
    // An unknown kind changes nothing, not even the order.
    if (type < kMembersReplace || type > kMembersUpdate) return false;
    if (type == kMembersReplace) clearMember();

    // Updates and deletes find the first listed record of a user number:
    // the places of each number, in list order, looked up once per message.
    std::unordered_map<int64_t, std::vector<size_t>> places;
    // Counts the places of a number already deleted in this message. With user 7 at places 1 and
    // 4, the first delete of 7 takes place 1, the second takes 4 and a third is skipped.
    std::unordered_map<int64_t, size_t> used;
    if (type == kMembersUpdate || type == kMembersDelete)
        for (size_t i = 0; i < members_.size(); ++i) places[members_[i]->userNo()].push_back(i);
    bool removed = false;
    bool left = false;

    // The records end with the body handed in: a count past them stops at
    // the first record that is not there.
    for (int32_t i = 0; i < count; ++i) {
        GuildMemberProperty record;
        // Stops the loop but not the method: the records before this one stay applied, and the
        // clean-up and sort below still have to run.
        if (!record.Load(records, size_t(i) * GuildMemberProperty::kSize) || record.userNo() == 0) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid member info", LOG_SRC);
            break;
        }
        if (type == kMembersReplace || type == kMembersAdd) {
            addMember(record);
            continue;
        }
        if (type == kMembersDelete && record.userNo() == userNo_) {
            // The player was removed from the guild; the list is empty now,
            // so the later numbers find nothing to delete.
            Leave();
            left = true;
            // Going on would be wrong, as places still holds positions in the list that Leave has
            // just emptied.
            break;
        }
        auto found = places.find(record.userNo());
        // An update for a number that is not listed is skipped and never adds a member.
        if (found == places.end()) continue;
        size_t& next = used[record.userNo()];
        if (type == kMembersUpdate) {
            // The first record of that number takes the whole record.
            *members_[found->second.front()] = record;
            if (record.userNo() == userNo_) updateMyMemberProp(record);
            continue;
        }
        if (next >= found->second.size()) continue;
        // Only empties the slot. Erasing here would shift the later members and make the positions
        // in places point at the wrong ones.
        members_[found->second[next++]].reset();
        removed = true;
    }

    // The emptied slots have to go before the sort, whose comparison reads through every pointer.
    if (removed) members_.erase(std::remove(members_.begin(), members_.end(), nullptr), members_.end());
    sortMemberList();
    return left;
}

// Lowest grade number first, then the highest contribution: a leader with 10 stands before plain
// members with 900 and 500. Equal members keep their order, so the rows do not jump between
// updates.
void Guild::sortMemberList() {
    std::stable_sort(members_.begin(), members_.end(), [](const Member& a, const Member& b) {
        if (a->grade() != b->grade()) return a->grade() < b->grade();
        return a->contribution() > b->contribution();
    });
}

// The pointer belongs to the list and ends with the record, on a delete, a replacing list or
// Leave.
const GuildMemberProperty* Guild::GetMember(int64_t userNo) const {
    for (const Member& m : members_)
        if (m->userNo() == userNo) return m.get();
    return nullptr;
}

const GuildMemberProperty* Guild::GetLeader() const {
    for (const Member& m : members_)
        if (m->grade() == GUILD_MEMBER_GRADE_LEADER) return m.get();
    return nullptr;
}

void Guild::AddInvitation(const ClientGamePacket::GuildInvitationInfo& info) {
    invitations_.push_back(std::make_unique<ClientGamePacket::GuildInvitationInfo>(info));
}

void Guild::DeleteInvitation(int64_t guildNo) {
    guildEraseFirst(invitations_, &ClientGamePacket::GuildInvitationInfo::guildNo, guildNo);
}

void Guild::AddAdmissionWaiting(const ClientGamePacket::GuildAdmissionWaitingInfo& info) {
    applicants_.push_back(std::make_unique<ClientGamePacket::GuildAdmissionWaitingInfo>(info));
}

void Guild::DeleteAdmissionWaiting(int64_t userNo) {
    guildEraseFirst(applicants_, &ClientGamePacket::GuildAdmissionWaitingInfo::userNo, userNo);
}

// A body that does not load leaves the previous guild record in place.
void Guild::info(const PacketBase& p) {
    GuildProperty prop;
    if (prop.Load(p)) UpdateGuildProp(prop);
}

// Only the joined result uses up the invitation; with any other result it stays in the list.
void Guild::applied(const PacketBase& p) {
    constexpr int8_t kJoined = 2;
    if (p.i8(8) == kJoined) DeleteInvitation(p.i64(0));
}

// Entries are added to those already held. The notification is updated once, after the whole list
// is in.
void Guild::applicants(const PacketBase& p) {
    PacketList list = p.list(0, ClientGamePacket::GuildAdmissionWaitingInfo::kSize);
    for (int i = 0; i < list.count(); ++i) {
        ClientGamePacket::GuildAdmissionWaitingInfo info;
        if (info.Load(list.entry(i))) AddAdmissionWaiting(info);
    }
    ContentsNotification::GetInstance()->UpdateNotification(NOTIFICATION_GUILD_ADMISSION);
}

// Serves accepting and refusing alike, as answer or as notice: each body starts with the
// applicant's user number. A number no longer waiting changes nothing.
void Guild::applicantGone(const PacketBase& p) { DeleteAdmissionWaiting(p.i64(0)); }

void Guild::invitations(const PacketBase& p) {
    PacketList list = p.list(0, ClientGamePacket::GuildInvitationInfo::kSize);
    for (int i = 0; i < list.count(); ++i) {
        ClientGamePacket::GuildInvitationInfo info;
        if (info.Load(list.entry(i))) AddInvitation(info);
    }
    ContentsNotification::GetInstance()->UpdateNotification(NOTIFICATION_GUILD_INVITATION);
}

void Guild::invitationRefused(const PacketBase& p) { DeleteInvitation(p.i64(0)); }

void Guild::left(const PacketBase&) { Leave(); }

void Guild::loggedIn(const PacketBase& p) { Init(LoginRecord(p).base().userNo()); }

// Four 64-bit numbers, in the order of UpdateContribution's parameters.
void Guild::contribution(const PacketBase& p) { UpdateContribution(p.i64(0), p.i64(8), p.i64(16), p.i64(24)); }

const Hears<Guild> Guild::kHears[] = {
    {GameMessage::ConnectServerRes, &Guild::loggedIn},
    {GameMessage::GuildInfoNotify, &Guild::info},
    {GameMessage::ApplyGuildRes, &Guild::applied},
    {GameMessage::GuildAdmissionWaitingListNotify, &Guild::applicants},
    {GameMessage::AcceptGuildAdmissionRes, &Guild::applicantGone},
    {GameMessage::AcceptGuildAdmissionNotify, &Guild::applicantGone},
    {GameMessage::RefuseGuildAdmissionRes, &Guild::applicantGone},
    {GameMessage::RefuseGuildAdmissionNotify, &Guild::applicantGone},
    {GameMessage::GuildInvitationListNotify, &Guild::invitations},
    {GameMessage::RefuseGuildInvitationRes, &Guild::invitationRefused},
    {GameMessage::LeaveGuildRes, &Guild::left},
    {GameMessage::DisbandGuildRes, &Guild::left},
    {GameMessage::GuildContributionNotify, &Guild::contribution},
};

HearsSpan<Guild> Guild::Hearing() { return HearsOf(kHears); }
