/*
 * Keeps the friends, the received requests and the recommended players up to date from server
 * messages. The login record fills the three lists once. After that, kHears leads each friend
 * message to a handler, which reads the player's number or a whole record from the packet, changes
 * the lists through the public methods, and then refreshes the badges where its message calls for
 * it. The friends stay in friendBefore order, which sorted inserts depend on. The flag
 * energyRemained_ sums up the friends' energy state, so readers need not walk the list.
 */
#include "Classes/Social/FriendManager.h"

#include <algorithm>

#include "Classes/Events/TodayWork.h"
#include "Classes/Net/Messages/LoginRecords.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/ContentsNotification.h"


namespace {

// A number that is not in the list leaves it untouched, so handlers pass the packet's number on
// unchecked. Erasing keeps the order of the remaining records, so friends_ needs no new sort after
// a deletion.
template <class R>
void friendErase(std::vector<R>& list, int64_t userNo) {
    auto it = std::find_if(list.begin(), list.end(), [&](const R& r) { return r.userNo() == userNo; });
    if (it != list.end()) list.erase(it);
}

// Score decides first and duel points break ties: score 2 with 10 points comes before score 1 with
// 900. Two equal records give false both ways, which upper_bound and stable_sort require of a
// comparison.
bool friendBefore(const ClientGamePacket::FriendInfo& a, const ClientGamePacket::FriendInfo& b) {
    if (a.score() != b.score()) return a.score() > b.score();
    return a.duelPoints() > b.duelPoints();
}

}  // namespace

bool FriendManager::AddFriend(const ClientGamePacket::FriendInfo& info, bool sort) {
    // upper_bound puts the newcomer behind its equals. With equal scores and points 300, 200, 200,
    // 100, a new 200 lands at index 3.
    if (sort) {
        // The list is kept sorted, so the new friend goes to its place.
        friends_.insert(std::upper_bound(friends_.begin(), friends_.end(), info, friendBefore), info);
    } else {
        // This can break the order, so SortFriendList must run before the next sorted insert, as
        // loggedIn does.
        friends_.push_back(info);
    }
    // The flag is only raised here. A friend who cannot be sent energy says nothing about the
    // others, so it keeps its value.
    if (!info.energySendable()) return false;
    energyRemained_ = true;
    return true;
}

// Being stable, the sort leaves friends with equal score and points in the order they were added.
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
    // One friend's change does not settle the flag: with two sendable friends the first send
    // leaves it true, the second turns it false.
    checkFriendEnergyRemained();
}

void FriendManager::ChangeAllEnergyState(bool sendable) {
    for (auto& f : friends_) f.setEnergySendable(sendable);
    energyRemained_ = sendable;
}

void FriendManager::checkFriendEnergyRemained() {
    // An empty list gives false.
    energyRemained_ = std::any_of(friends_.begin(), friends_.end(),
                                  [](const ClientGamePacket::FriendInfo& f) { return f.energySendable(); });
}

// Named, not anonymous: the unity build puts other files' private names beside these.
namespace friend_rows {

constexpr int kTodayWorkFriendEnergy = 3;

void badge(NotificationType t) { ContentsNotification::GetInstance()->UpdateNotification(t); }

// The energy handlers call this last, once the friends' states and the flag have their new values.
void energyChanged() {
    badge(NOTIFICATION_FRIEND_ENERGY);
    TodayWork::GetInstance()->UpdateState(kTodayWorkFriendEnergy);
}

}  // namespace friend_rows

// Both deletion messages share one handler, because each carries the removed friend's number at
// offset 0.
const Hears<FriendManager> FriendManager::kHears[] = {
    {GameMessage::ConnectServerRes, &FriendManager::loggedIn},
    {GameMessage::RequestFriendRes, &FriendManager::requested},
    {GameMessage::RequestFriendNotify, &FriendManager::requestArrived},
    {GameMessage::ConfirmFriendRes, &FriendManager::confirmed},
    {GameMessage::ConfirmFriendNotify, &FriendManager::confirmedByOther},
    {GameMessage::RefuseFriendRes, &FriendManager::refused},
    {GameMessage::DeleteFriendRes, &FriendManager::deleted},
    {GameMessage::DeleteFriendNotify, &FriendManager::deleted},
    {GameMessage::SendEnergyRes, &FriendManager::energySent},
    {GameMessage::SendAllEnergyRes, &FriendManager::energyAllSent},
    {GameMessage::FriendEnergyChargingNotify, &FriendManager::energyRecharged},
};

HearsSpan<FriendManager> FriendManager::Hearing() { return HearsOf(kHears); }

void FriendManager::loggedIn(const PacketBase& p) {
    LoginRecord login(p);
    // Friends are appended unsorted and sorted once afterwards, instead of searching for a place
    // for each.
    for (int i = 0, n = login.friendCount(); i < n; ++i) AddFriend(login.friendAt(i), false);
    SortFriendList();
    for (int i = 0, n = login.friendRequestCount(); i < n; ++i) AddFriendRequest(login.friendRequestAt(i));
    for (int i = 0, n = login.recommendedCount(); i < n; ++i) AddRecommendedFriend(login.recommendedAt(i));
}

// The player just asked leaves the recommended list. A request made by name to someone not
// recommended changes nothing here.
void FriendManager::requested(const PacketBase& p) { DeleteFriendRecommend(p.i64(0)); }

void FriendManager::requestArrived(const PacketBase& p) {
    ClientGamePacket::FriendRequestInfo request;
    // A record that fails to load is not added, but the badge is still updated.
    if (request.Load(p)) AddFriendRequest(request);
    friend_rows::badge(NOTIFICATION_FRIEND_REQUEST);
}

void FriendManager::confirmed(const PacketBase& p) {
    ClientGamePacket::FriendInfo friendInfo;
    // The number to delete comes from the loaded record, so a failed load leaves the requests, the
    // friends and the badge as they were.
    if (!friendInfo.Load(p)) return;
    DeleteFriendRequest(friendInfo.userNo());
    AddFriend(friendInfo, true);
    friend_rows::badge(NOTIFICATION_FRIEND_REQUEST);
}

// Here the other player accepted, so no received request is removed and the request badge is not
// touched.
void FriendManager::confirmedByOther(const PacketBase& p) {
    ClientGamePacket::FriendInfo friendInfo;
    if (friendInfo.Load(p)) AddFriend(friendInfo, true);
}

void FriendManager::refused(const PacketBase& p) {
    DeleteFriendRequest(p.i64(0));
    friend_rows::badge(NOTIFICATION_FRIEND_REQUEST);
}

void FriendManager::deleted(const PacketBase& p) { DeleteFriend(p.i64(0)); }

void FriendManager::energySent(const PacketBase& p) {
    ChangeEnergyState(p.i64(0));
    friend_rows::energyChanged();
}

void FriendManager::energyAllSent(const PacketBase&) {
    ChangeAllEnergyState(false);
    friend_rows::energyChanged();
}

void FriendManager::energyRecharged(const PacketBase&) {
    ChangeAllEnergyState(true);
    friend_rows::energyChanged();
}
