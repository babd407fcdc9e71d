// The friend model's records as the server sends them, and the model set to
// a list of them, for the friends window's tests and smoke rows.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Social/FriendManager.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/support/HexText.h"

namespace friend_records {

struct Mate {
    int64_t id = 0;
    std::string name;
    bool online = false;
    bool energy = false;
    int32_t logout = 0;  // server seconds
    int16_t points = 0;
    int32_t sortValue = 0;
    int8_t league = 1;
};

inline ClientGamePacket::FriendInfo MateRecord(const Mate& m) {
    PacketBuilder b(0);
    b.i64(m.id).i32(m.sortValue).i8(m.league).i16(m.points).u8(m.online ? 1 : 0).u8(m.energy ? 1 : 0).i32(m.logout);
    b.text(m.name, 25).u8(0);
    ClientGamePacket::FriendInfo info;
    info.Load(b.packet());
    return info;
}

inline ClientGamePacket::FriendRequestInfo AskerRecord(int64_t id, const std::string& name, int16_t points = 0) {
    PacketBuilder b(0);
    b.i64(id).i32(0).i8(1).i16(points).text(name, 25).u8(0);
    ClientGamePacket::FriendRequestInfo info;
    info.Load(b.packet());
    return info;
}

inline FriendManager* Friends() {
    User* user = World::Exists() ? World::GetInstance()->GetUser() : nullptr;
    return user ? user->GetFriendManager() : nullptr;
}

// The model holds these lists and nothing else; the energy flag follows
// the friends.
inline void SetFriends(const std::vector<Mate>& mates, const std::vector<ClientGamePacket::FriendRequestInfo>& askers = {},
                       const std::vector<ClientGamePacket::FriendRequestInfo>& recommended = {}) {
    FriendManager* fm = Friends();
    if (!fm) return;
    while (fm->GetFriendCount() > 0) fm->DeleteFriend(fm->GetFriendByIndex(0)->userNo());
    while (fm->GetFriendRequestCount() > 0) fm->DeleteFriendRequest(fm->GetFriendRequestByIndex(0)->userNo());
    while (fm->GetRecommendedCount() > 0) fm->DeleteFriendRecommend(fm->GetFriendRecommendByIndex(0)->userNo());
    fm->ChangeAllEnergyState(false);
    for (const Mate& m : mates) fm->AddFriend(MateRecord(m), false);
    fm->ChangeEnergyState(0);  // recomputes the flag from the list
    for (const auto& a : askers) fm->AddFriendRequest(a);
    for (const auto& r : recommended) fm->AddRecommendedFriend(r);
}

// n friends named F1..Fn, every other one online, the odd ones sendable.
inline std::vector<Mate> ManyMates(int n, int32_t now) {
    std::vector<Mate> out;
    for (int i = 1; i <= n; ++i) out.push_back({i, "F" + std::to_string(i), i % 2 == 0, i % 2 == 1, now - 3600 * i, int16_t(10 * i)});
    return out;
}

using eng::test::Hex;
using eng::test::HexField;

}  // namespace friend_records
