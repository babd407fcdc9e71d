#include "Classes/Guild/Guild.h"

#include <algorithm>

#include "framework/Base/Log.h"

namespace {

template <class R, class Key>
void guildErase(std::vector<R>& list, Key key, int64_t id) {
    auto it = std::find_if(list.begin(), list.end(), [&](const R& r) { return (r.*key)() == id; });
    if (it != list.end()) list.erase(it);
}

}  // namespace

void Guild::UdpateMemberList(int8_t mode, int32_t count, const PacketBase& records) {
    if (mode == kMembersReplace) members_.clear();
    for (int32_t i = 0; i < count; ++i) {
        GuildMemberProperty m;
        if (!m.Load(records, size_t(i) * GuildMemberProperty::kSize)) break;
        if (m.userNo() == 0) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid member info", LOG_SRC);
            break;
        }
        auto it = std::find_if(members_.begin(), members_.end(),
                               [&](const GuildMemberProperty& x) { return x.userNo() == m.userNo(); });
        switch (mode) {
            case kMembersReplace:
            case kMembersAdd:
                members_.push_back(m);
                if (m.userNo() == userNo_) myMember_ = m;
                break;
            case kMembersUpdate:
                if (it != members_.end()) {
                    *it = m;
                    if (m.userNo() == userNo_) myMember_ = m;
                }
                break;
            case kMembersDelete:
                if (m.userNo() == userNo_) {
                    Leave();
                    return;
                }
                if (it != members_.end()) members_.erase(it);
                break;
            default:
                return;
        }
    }
}

void Guild::DeleteInvitation(int64_t guildNo) {
    guildErase(invitations_, &ClientGamePacket::GuildInvitationInfo::guildNo, guildNo);
}

void Guild::DeleteAdmissionWaiting(int64_t userNo) {
    guildErase(applicants_, &ClientGamePacket::GuildAdmissionWaitingInfo::userNo, userNo);
}

void Guild::Leave() {
    prop_ = GuildProperty();
    myMember_ = GuildMemberProperty();
    members_.clear();
}

void Guild::UpdateContribution(int64_t guildValue, int64_t userNo, int64_t contribution, int64_t fourth) {
    guildValue_ = guildValue;
    for (auto& m : members_) {
        if (m.userNo() != userNo) continue;
        m.setContribution(contribution);
        if (userNo == userNo_) {
            myMember_.setContribution(contribution);
            myMember_.setLastWeekContribution(fourth);
        }
        return;
    }
}
