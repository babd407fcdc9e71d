#include "Classes/Social/FriendManager.h"

#include <algorithm>


namespace {

template <class R>
void friendErase(std::vector<R>& list, int64_t userNo) {
    auto it = std::find_if(list.begin(), list.end(), [&](const R& r) { return r.userNo() == userNo; });
    if (it != list.end()) list.erase(it);
}

bool friendBefore(const ClientGamePacket::FriendInfo& a, const ClientGamePacket::FriendInfo& b) {
    if (a.score() != b.score()) return a.score() > b.score();
    return a.duelPoints() > b.duelPoints();
}

}  // namespace

bool FriendManager::AddFriend(const ClientGamePacket::FriendInfo& info, bool sort) {
    if (sort) {
        // The list is kept sorted, so the new friend goes to its place.
        friends_.insert(std::upper_bound(friends_.begin(), friends_.end(), info, friendBefore), info);
    } else {
        friends_.push_back(info);
    }
    if (!info.energySendable()) return false;
    energyRemained_ = true;
    return true;
}

void FriendManager::SortFriendList() { std::stable_sort(friends_.begin(), friends_.end(), friendBefore); }

void FriendManager::AddFriendRequest(const ClientGamePacket::FriendRequestInfo& info) {
    requests_.push_back(info);
}

void FriendManager::AddRecommendedFriend(const ClientGamePacket::FriendRequestInfo& info) {
    recommended_.push_back(info);
}

void FriendManager::DeleteFriendRecommend(int64_t userNo) { friendErase(recommended_, userNo); }
void FriendManager::DeleteFriendRequest(int64_t userNo) { friendErase(requests_, userNo); }
void FriendManager::DeleteFriend(int64_t userNo) { friendErase(friends_, userNo); }

void FriendManager::ChangeEnergyState(int64_t userNo) {
    for (auto& f : friends_) {
        if (f.userNo() == userNo) {
            f.setEnergySendable(false);
            break;
        }
    }
    checkFriendEnergyRemained();
}

void FriendManager::ChangeAllEnergyState(bool sendable) {
    for (auto& f : friends_) f.setEnergySendable(sendable);
    energyRemained_ = sendable;
}

void FriendManager::checkFriendEnergyRemained() {
    energyRemained_ = std::any_of(friends_.begin(), friends_.end(),
                                  [](const ClientGamePacket::FriendInfo& f) { return f.energySendable(); });
}
