#include "Classes/Social/FriendManager.h"

#include <algorithm>

namespace {

template <class R>
void friendErase(std::vector<R>& list, int64_t userNo) {
    auto it = std::find_if(list.begin(), list.end(), [&](const R& r) { return r.userNo() == userNo; });
    if (it != list.end()) list.erase(it);
}

}  // namespace

void FriendManager::AddFriend(const ClientGamePacket::FriendInfo& info, bool) { friends_.push_back(info); }

// Arrival order stands until the friend list has its order of its own.
void FriendManager::SortFriendList() {}

void FriendManager::AddFriendRequest(const ClientGamePacket::FriendRequestInfo& info) { requests_.push_back(info); }

void FriendManager::AddRecommendedFriend(const ClientGamePacket::FriendRequestInfo& info) {
    recommended_.push_back(info);
}

void FriendManager::DeleteFriendRecommend(int64_t userNo) { friendErase(recommended_, userNo); }
void FriendManager::DeleteFriendRequest(int64_t userNo) { friendErase(requests_, userNo); }
void FriendManager::DeleteFriend(int64_t userNo) { friendErase(friends_, userNo); }

void FriendManager::ChangeEnergyState(int64_t userNo) {
    for (auto& f : friends_)
        if (f.userNo() == userNo) f.setEnergySendable(false);
}

void FriendManager::ChangeAllEnergyState(bool sendable) {
    for (auto& f : friends_) f.setEnergySendable(sendable);
}

bool FriendManager::IsEnergySendable() const {
    for (const auto& f : friends_)
        if (f.energySendable()) return true;
    return false;
}
