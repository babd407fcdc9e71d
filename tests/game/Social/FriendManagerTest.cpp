// The friend model as the friend messages change it: the login lists, the
// list order, requests confirmed and refused, deletes of the first match,
// the energy flag and its badge, and the list limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Social/FriendManager.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/support/RowKit.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::WorldTablesGame;

// Holds the fields the tests vary; putFriend fills the rest with fixed values. The order matters
// because the tests use positional braces: {2, 9, 0, true} is id 2, sort value 9, no points,
// energy sendable.
struct FriendSpec {
    int64_t id;
    int32_t sortValue = 0;
    int16_t points = 0;
    bool energy = false;
};

// Writes one friend record in wire order: 21 bytes of numbers, a 25-byte name and a closing byte,
// 47 in all. The login test steps through its friend slots by that size, so a field added here
// also moves the slot offsets there.
void putFriend(PacketBuilder& b, const FriendSpec& f) {
    b.i64(f.id).i32(f.sortValue).i8(1).i16(f.points).u8(1).u8(f.energy ? 1 : 0).i32(1700000000);
    b.text("F" + std::to_string(f.id), 25).u8(0);
}
// The shorter record shared by requests and recommendations: 15 bytes of numbers, the 25-byte name
// and a closing byte, 41 in all.
void putRequest(PacketBuilder& b, int64_t id) { b.i64(id).i32(0).i8(2).i16(30).text("R" + std::to_string(id), 25).u8(0); }

// Builds the record through Load, so a friend handed straight to the model has been parsed from
// the same bytes a message would carry. The packet's type 0 is only a carrier.
ClientGamePacket::FriendInfo friendRecord(const FriendSpec& f) {
    PacketBuilder b(0);
    putFriend(b, f);
    ClientGamePacket::FriendInfo info;
    info.Load(b.packet());
    return info;
}

// The model under test belongs to the fixture's logged-in user; fm only borrows it. Messages go in
// through the world's ProcessPacket and results are read back from fm, so the tests cover the
// handling of each message as well as the list operations.
struct Friends : ::testing::Test {
    WorldTablesGame game;
    FriendManager* fm = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        fm = game.user()->GetFriendManager();
        ASSERT_NE(fm, nullptr);
    }
    void send(const PacketBuilder& b) {
        PacketBase p = b.packet();
        game.world()->ProcessPacket(&p);
    }
    void sendId(uint16_t type, int64_t id) { send(PacketBuilder(type).i64(id)); }
    void sendFriend(uint16_t type, const FriendSpec& f) {
        PacketBuilder b(type);
        putFriend(b, f);
        send(b);
    }
    void sendRequest(int64_t id) {
        PacketBuilder b(GameMessage::RequestFriendNotify);
        putRequest(b, id);
        send(b);
    }
    // Returns the ids in list order, so one comparison checks both who is in the list and how it
    // is sorted.
    std::vector<int64_t> friends() const {
        std::vector<int64_t> ids;
        for (int i = 0; i < fm->GetFriendCount(); ++i) ids.push_back(fm->GetFriendByIndex(i)->userNo());
        return ids;
    }
    int badge(NotificationType t) const { return game.world()->GetNotificationCount(t); }
};

TEST_F(Friends, TheLoginListsStopAtTheFirstEmptySlotAndTheFriendsAreSorted) {
    // The login record's friend, request and recommendation slots.
    std::vector<uint8_t> body(4607, 0);
    // Copies only the record's body into the login body at a byte offset. Nothing checks the
    // bounds, so offset plus record size must stay within the 4607 bytes.
    auto place = [&](size_t at, const PacketBuilder& rec) {
        PacketBase p = rec.packet();
        std::copy(p.body(), p.body() + p.bodyLength(), body.begin() + long(at));
    };
    // Friend slots start at 412 and are 47 bytes apart, so slot 3 lies at 412 + 3 * 47 = 553.
    auto friendAt = [&](int slot, const FriendSpec& f) {
        PacketBuilder b(0);
        putFriend(b, f);
        place(412 + size_t(slot) * 47, b);
    };
    // Requests and recommendations share the 41-byte record, so the base alone picks the list:
    // 2762 for requests, 3992 for recommendations.
    auto requestAt = [&](size_t base, int slot, int64_t id) {
        PacketBuilder b(0);
        putRequest(b, id);
        place(base + size_t(slot) * 41, b);
    };
    friendAt(0, {1, 5, 0});
    friendAt(1, {2, 9, 0, true});
    friendAt(3, {4, 99, 0});  // past the empty third slot
    requestAt(2762, 0, 7);
    // Slot 1 stays zero, so this request in slot 2 must not be read; the count of 1 below depends
    // on it.
    requestAt(2762, 2, 8);
    requestAt(3992, 0, 9);
    PacketBuilder login(GameMessage::ConnectServerRes);
    login.bytes(body.data(), body.size());
    send(login);
    // Friend 2 with sort value 9 goes ahead of friend 1 with 5, against slot order. Friend 4 with
    // 99 would lead the list if reading had gone on past the empty slot.
    EXPECT_EQ(friends(), (std::vector<int64_t>{2, 1}));
    EXPECT_EQ(fm->GetFriendRequestCount(), 1);
    EXPECT_EQ(fm->GetFriendRequestByIndex(0)->userNo(), 7);
    EXPECT_EQ(fm->GetRecommendedCount(), 1);
    EXPECT_TRUE(fm->IsEnergySendable());
    EXPECT_EQ(badge(NOTIFICATION_FRIEND_REQUEST), 1);
    EXPECT_EQ(badge(NOTIFICATION_FRIEND_ENERGY), 1);
}

TEST_F(Friends, OrderIsSortValueThenLeaguePoints) {
    FriendManager m;
    // Ids 1, 2 and 4 tie on sort value 3 and fall back to points, 12 before 0 before -5. Id 3
    // leads with sort value 7 despite -100 points, and id 5 comes last with -1 despite its 50.
    for (FriendSpec f : std::vector<FriendSpec>{{1, 3, -5}, {2, 3, 0}, {3, 7, -100}, {4, 3, 12}, {5, -1, 50}})
        m.AddFriend(friendRecord(f), true);
    std::vector<int64_t> ids;
    for (int i = 0; i < m.GetFriendCount(); ++i) ids.push_back(m.GetFriendByIndex(i)->userNo());
    EXPECT_EQ(ids, (std::vector<int64_t>{3, 4, 2, 1, 5}));
    // Index 5 equals the count, the first one out of range; it and a negative index give null
    // instead of a friend.
    EXPECT_EQ(m.GetFriendByIndex(5), nullptr);
    EXPECT_EQ(m.GetFriendByIndex(-1), nullptr);
}

TEST_F(Friends, AddingAFriendWithoutEnergyKeepsTheFlag) {
    FriendManager m;
    EXPECT_TRUE(m.AddFriend(friendRecord({1, 0, 0, true}), false));
    // The result is false for this friend while the list's flag stays true from the first one, so
    // a caller can't read the flag's state from the result.
    EXPECT_FALSE(m.AddFriend(friendRecord({2, 0, 0, false}), false));
    EXPECT_TRUE(m.IsEnergySendable());
}

TEST_F(Friends, RequestsArriveAreConfirmedOrRefusedAndTheBadgeFollows) {
    sendRequest(10);
    sendRequest(11);
    // Two requests are waiting, yet the badge is 1: it marks that there are some and doesn't count
    // them.
    EXPECT_EQ(badge(NOTIFICATION_FRIEND_REQUEST), 1);
    // One answer changes two lists: 10 joins the friends and its request goes, while 11 keeps
    // waiting.
    sendFriend(GameMessage::ConfirmFriendRes, {10, 4});
    EXPECT_EQ(friends(), (std::vector<int64_t>{10}));
    EXPECT_EQ(fm->GetFriendRequestCount(), 1);
    sendFriend(GameMessage::ConfirmFriendRes, {30, 8});  // never asked: still added, sorted
    EXPECT_EQ(friends(), (std::vector<int64_t>{30, 10}));
    sendId(GameMessage::RefuseFriendRes, 11);
    EXPECT_EQ(fm->GetFriendRequestCount(), 0);
    EXPECT_EQ(badge(NOTIFICATION_FRIEND_REQUEST), 0);
    // Sort value 6 puts 40 between 30 with 8 and 10 with 4, so a notice is sorted in like an
    // answer.
    sendFriend(GameMessage::ConfirmFriendNotify, {40, 6});
    EXPECT_EQ(friends(), (std::vector<int64_t>{30, 40, 10}));
}

// The model doesn't merge equal ids: the same friend confirmed twice takes two entries, and each
// delete removes one.
TEST_F(Friends, DeletesRemoveOnlyTheFirstMatch) {
    sendFriend(GameMessage::ConfirmFriendNotify, {5, 1});
    sendFriend(GameMessage::ConfirmFriendNotify, {5, 1});
    sendId(GameMessage::DeleteFriendRes, 5);
    EXPECT_EQ(fm->GetFriendCount(), 1);
    sendId(GameMessage::DeleteFriendNotify, 5);
    EXPECT_EQ(fm->GetFriendCount(), 0);
    sendId(GameMessage::DeleteFriendNotify, 5);  // nothing left to match
    EXPECT_EQ(fm->GetFriendCount(), 0);

    ClientGamePacket::FriendRequestInfo r;
    PacketBuilder b(0);
    putRequest(b, 9);
    r.Load(b.packet());
    fm->AddRecommendedFriend(r);
    fm->AddRecommendedFriend(r);
    // The answer to a sent request takes that player out of the recommendations, and here too just
    // one of the two equal entries goes.
    sendId(GameMessage::RequestFriendRes, 9);
    EXPECT_EQ(fm->GetRecommendedCount(), 1);
}

TEST_F(Friends, EnergyStateAndItsBadge) {
    sendFriend(GameMessage::ConfirmFriendNotify, {1, 0, 0, true});
    sendFriend(GameMessage::ConfirmFriendNotify, {2, 0, 0, true});
    sendId(GameMessage::SendEnergyRes, 1);
    // Looks friends up by id, since both tie on sort value and points and their order isn't part
    // of this check.
    for (int i = 0; i < fm->GetFriendCount(); ++i)
        EXPECT_EQ(fm->GetFriendByIndex(i)->energySendable(), fm->GetFriendByIndex(i)->userNo() == 2);
    EXPECT_TRUE(fm->IsEnergySendable());
    EXPECT_EQ(badge(NOTIFICATION_FRIEND_ENERGY), 1);
    sendId(GameMessage::SendEnergyRes, 2);
    EXPECT_FALSE(fm->IsEnergySendable());
    EXPECT_EQ(badge(NOTIFICATION_FRIEND_ENERGY), 0);
    send(PacketBuilder(GameMessage::FriendEnergyChargingNotify));
    EXPECT_TRUE(fm->IsEnergySendable());
    send(PacketBuilder(GameMessage::SendAllEnergyRes));
    EXPECT_FALSE(fm->IsEnergySendable());
    EXPECT_EQ(badge(NOTIFICATION_FRIEND_ENERGY), 0);
}

TEST_F(Friends, AnEmptyListRechargedStillRaisesTheEnergyBadge) {
    // The recharge raises the flag without a friend to justify it, so flag and list can disagree
    // until something recomputes the flag.
    send(PacketBuilder(GameMessage::FriendEnergyChargingNotify));
    EXPECT_TRUE(fm->IsEnergySendable());
    EXPECT_EQ(badge(NOTIFICATION_FRIEND_ENERGY), 1);
    sendId(GameMessage::SendEnergyRes, 77);  // no such friend: recomputed from the list
    EXPECT_FALSE(fm->IsEnergySendable());
}

// A login with every slot filled, then one friend and one request more:
// the lists hold them all (the window counts "51 / 50"; the tabs show what
// their rows hold).
TEST_F(Friends, TheListsHoldAFullLoginAndWhatArrivesAfterIt) {
    // The three lists lie back to back: 412 + 50 * 47 = 2762, and 2762 + 30 * 41 = 3992. The last
    // one ends at 4402, inside the body.
    std::vector<uint8_t> body(4607, 0);
    auto place = [&](size_t at, const PacketBuilder& rec) {
        PacketBase p = rec.packet();
        std::copy(p.body(), p.body() + p.bodyLength(), body.begin() + long(at));
    };
    for (int slot = 0; slot < 50; ++slot) {
        PacketBuilder b(0);
        // The sort value rises with the slot, so the last slot's friend, id 149, must end up
        // first.
        putFriend(b, {100 + slot, slot});
        place(412 + size_t(slot) * 47, b);
    }
    for (int slot = 0; slot < 30; ++slot) {
        PacketBuilder b(0);
        putRequest(b, 200 + slot);
        place(2762 + size_t(slot) * 41, b);
    }
    for (int slot = 0; slot < 10; ++slot) {
        PacketBuilder b(0);
        putRequest(b, 300 + slot);
        place(3992 + size_t(slot) * 41, b);
    }
    PacketBuilder login(GameMessage::ConnectServerRes);
    login.bytes(body.data(), body.size());
    send(login);
    EXPECT_EQ(fm->GetFriendCount(), 50);
    EXPECT_EQ(fm->GetFriendRequestCount(), 30);
    EXPECT_EQ(fm->GetRecommendedCount(), 10);
    EXPECT_EQ(fm->GetFriendByIndex(0)->userNo(), 149) << "sorted";

    sendFriend(GameMessage::ConfirmFriendNotify, {500, 1000});
    sendRequest(600);
    EXPECT_EQ(fm->GetFriendCount(), 51);
    EXPECT_EQ(fm->GetFriendByIndex(0)->userNo(), 500);
    EXPECT_EQ(fm->GetFriendByIndex(51), nullptr);
    EXPECT_EQ(fm->GetFriendRequestCount(), 31);
    // The new request lands behind the 30 from the login, at the last valid index.
    EXPECT_EQ(fm->GetFriendRequestByIndex(30)->userNo(), 600);
    EXPECT_EQ(fm->GetFriendRequestByIndex(31), nullptr);
    EXPECT_EQ(fm->GetFriendRecommendByIndex(10), nullptr);
}

TEST(FriendRows, WrongSizesAreRefusedBeforeTheModel) {
    using namespace rowkit;
    struct Case {
        uint16_t id;
        size_t size;
        // True for the answers to the player's own requests, which must end the wait even when
        // their body is refused; notices have no wait to end.
        bool unwaits;
    } cases[] = {
        {GameMessage::RequestFriendRes, 8, true},   {GameMessage::RequestFriendNotify, 41, false},
        {GameMessage::ConfirmFriendRes, 47, true},  {GameMessage::ConfirmFriendNotify, 47, false},
        {GameMessage::RefuseFriendRes, 8, true},    {GameMessage::DeleteFriendNotify, 8, false},
        {GameMessage::SendEnergyRes, 8, true},      {GameMessage::SendAllEnergyRes, 0, true},
    };
    for (const Case& c : cases) {
        // An empty body has no shorter length, and 0 - 1 would wrap around in size_t, so size 0 is
        // tried with 1 and 2 instead.
        for (size_t length : {c.size + 1, c.size ? c.size - 1 : c.size + 2}) {
            SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(length));
            Offline o(Conn::Game);
            o.deliver(c.id, std::vector<uint8_t>(length, 0));
            EXPECT_TRUE(o.rx.handOns().empty());
            EXPECT_EQ(o.rx.countOf("unwait"), c.unwaits ? 1u : 0u);
        }
        Offline o(Conn::Game);
        o.deliver(c.id, std::vector<uint8_t>(c.size, 0));
        // The right size, even all zeros, is handed on twice, which shows that the refusals above
        // came from the length alone.
        EXPECT_EQ(o.rx.handOns().size(), 2u) << c.id;
    }
}

}  // namespace
