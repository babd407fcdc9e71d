// The player's friends, the friend requests received and the recommended
// players, as the server reports them, and whether some friend can still be
// sent energy. The lists hold every record the messages carry (the login's
// slots, then one a message); the tabs show what their rows hold.
#pragma once

#include <cstdint>
#include <vector>

#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Player/Listeners.h"

class FriendManager {
public:
    FriendManager() = default;
    ~FriendManager() = default;
    FriendManager(const FriendManager&) = delete;
    FriendManager& operator=(const FriendManager&) = delete;

    // True when the friend can be sent energy (the flag is then set).
    bool AddFriend(const ClientGamePacket::FriendInfo& info, bool sort);
    // Higher sort value first, then more league points.
    void SortFriendList();
    void AddFriendRequest(const ClientGamePacket::FriendRequestInfo& info);
    void AddRecommendedFriend(const ClientGamePacket::FriendRequestInfo& info);
    // Each removes the first record of that number only.
    void DeleteFriendRecommend(int64_t userNo);
    void DeleteFriendRequest(int64_t userNo);
    void DeleteFriend(int64_t userNo);
    // Energy was sent to that friend; the flag is recomputed either way.
    void ChangeEnergyState(int64_t userNo);
    // Every friend can (or cannot) be sent energy; the flag follows, also
    // with no friend.
    void ChangeAllEnergyState(bool sendable);

    int GetFriendCount() const { return int(friends_.size()); }
    int GetFriendRequestCount() const { return int(requests_.size()); }
    int GetRecommendedCount() const { return int(recommended_.size()); }
    const ClientGamePacket::FriendInfo* GetFriendByIndex(int index) const { return at(friends_, index); }
    const ClientGamePacket::FriendInfo* GetFriend(int index) const { return GetFriendByIndex(index); }
    const ClientGamePacket::FriendRequestInfo* GetFriendRequestByIndex(int index) const { return at(requests_, index); }
    const ClientGamePacket::FriendRequestInfo* GetFriendRecommendByIndex(int index) const {
        return at(recommended_, index);
    }
    // Some friend can still be sent energy, as last computed or set.
    bool IsEnergySendable() const { return energyRemained_; }

    // The login record's friends, requests and recommended players; the
    // friend messages after it: requests, confirmations, refusals, deletions
    // and energy, with the friend badges and the to-do state.
    static HearsSpan<FriendManager> Hearing();

private:
    static const Hears<FriendManager> kHears[];
    void loggedIn(const PacketBase& packet);
    void requested(const PacketBase& packet);
    void requestArrived(const PacketBase& packet);
    void confirmed(const PacketBase& packet);
    void confirmedByOther(const PacketBase& packet);
    void refused(const PacketBase& packet);
    void deleted(const PacketBase& packet);
    void energySent(const PacketBase& packet);
    void energyAllSent(const PacketBase& packet);
    void energyRecharged(const PacketBase& packet);

    template <class R>
    static const R* at(const std::vector<R>& list, int index) {
        return index >= 0 && size_t(index) < list.size() ? &list[size_t(index)] : nullptr;
    }
    void checkFriendEnergyRemained();

    std::vector<ClientGamePacket::FriendInfo> friends_;
    std::vector<ClientGamePacket::FriendRequestInfo> requests_;
    std::vector<ClientGamePacket::FriendRequestInfo> recommended_;
    bool energyRemained_ = false;
};
