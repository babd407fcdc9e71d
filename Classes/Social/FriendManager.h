// The player's friends, the friend requests received and the recommended
// players.
#pragma once

#include <cstdint>
#include <vector>

#include "Classes/Net/Messages/SharedRecords.h"

class FriendManager {
public:
    FriendManager() = default;
    ~FriendManager() = default;
    FriendManager(const FriendManager&) = delete;
    FriendManager& operator=(const FriendManager&) = delete;

    void AddFriend(const ClientGamePacket::FriendInfo& info, bool flag);
    void SortFriendList();
    void AddFriendRequest(const ClientGamePacket::FriendRequestInfo& info);
    void AddRecommendedFriend(const ClientGamePacket::FriendRequestInfo& info);
    void DeleteFriendRecommend(int64_t userNo);
    void DeleteFriendRequest(int64_t userNo);
    void DeleteFriend(int64_t userNo);
    // Energy was sent to that friend.
    void ChangeEnergyState(int64_t userNo);
    // Every friend can (or cannot) be sent energy.
    void ChangeAllEnergyState(bool sendable);

    int GetFriendCount() const { return int(friends_.size()); }
    int GetFriendRequestCount() const { return int(requests_.size()); }
    int GetRecommendedCount() const { return int(recommended_.size()); }
    const ClientGamePacket::FriendInfo* GetFriend(int index) const {
        return index >= 0 && size_t(index) < friends_.size() ? &friends_[size_t(index)] : nullptr;
    }
    // Some friend can still be sent energy.
    bool IsEnergySendable() const;

private:
    std::vector<ClientGamePacket::FriendInfo> friends_;
    std::vector<ClientGamePacket::FriendRequestInfo> requests_;
    std::vector<ClientGamePacket::FriendRequestInfo> recommended_;
};
