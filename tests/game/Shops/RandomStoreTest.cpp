// The random store: the record of the grocery store from the store
// messages, the new-stock badge, bought slots, the prices, and the check
// that asks for new stock once the reset time has come.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Shops/RandomStore.h"
#include "Server/CommonData/CommonData.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "tests/game/Shops/StoreCheck.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/TableRows.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace random_store {

using eng::test::logCount;

// The fields stand in the order and widths of the message: 1 + 2 + 1 + 8 + 8 = 20 bytes. Six slots
// take 120 bytes, and with the type, stock time and refresh count (1 + 4 + 2) before them that
// gives the 127 bytes of the record.
struct Slot {
    int8_t kind;
    int16_t dataId;
    int8_t currency;
    int64_t price, count;
};

// RetrieveRandomStoreRes or RefreshRandomStoreRes: a leading byte, then the
// 127-byte record.
PacketBuilder storeMessage(uint16_t id, int8_t type, int32_t stockTime, int16_t refreshes,
                           const std::vector<Slot>& slots) {
    PacketBuilder b(id);
    // The leading byte lies outside the record and differs from each store type used in these
    // tests, so a reader that took it for the type would fail them.
    b.i8(0x5a).i8(type).i32(stockTime).i16(refreshes);
    for (size_t i = 0; i < 6; ++i) {
        // A short list is filled up with empty slots and entries past the sixth are dropped, so
        // the record keeps its length; an empty list sends a store without stock.
        Slot s = i < slots.size() ? slots[i] : Slot{0, 0, 0, 0, 0};
        b.i8(s.kind).i16(s.dataId).i8(s.currency).i64(s.price).i64(s.count);
    }
    return b;
}

// ContentsResetTimeNotify whose random store reset (the eighth value) lies
// that many seconds from the server time.
PacketBuilder resetTimes(int64_t now, int32_t randomStoreIn) {
    PacketBuilder b(GameMessage::ContentsResetTimeNotify);
    b.i32(0);
    // Index 6 here is the eighth value because the 0 above comes first. The other values lie 1,000
    // s ahead, so reading a neighbour would give a visibly different time.
    for (int i = 0; i < 11; ++i) b.i32(int32_t(now) + (i == 6 ? randomStoreIn : 1000));
    return b;
}

// The tests rely on these values: slot 3 is empty, slot 1 has data id 2000, slot 4 a count of 2,
// and slots 0 and 5 cost 1000 and 7 for the discount check. Change a slot only together with those
// expectations.
const std::vector<Slot> kStock = {
    {4, 0, 2, 1000, 50}, {7, 2000, 3, 30, 4}, {7, 2001, 4, 99, 1}, {0, 0, 0, 0, 0}, {7, 2002, 2, 5, 2},
    {4, 0, 3, 7, 8},
};

// Feeds server messages straight into the world and reads the store back. The tables give 3 free
// refreshes, then a price of 80, and a discount of 20 % at premium level 1 only.
struct RandomStoreModel : ::testing::Test {
    eng::test::WorldTablesGame game;
    RandomStore* store = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        fixtures::XmlTable rules;
        rules.record({{"key", "random_store_free_refresh_count"}, {"value", "3"}});
        rules.record({{"key", "random_store_refresh_cost"}, {"value", "80"}});
        eng::test::AddTableRows(&CommonData::LoadCommonRule, rules);
        fixtures::XmlTable p;
        p.record({{"type", "PREMIUM_BENEFITS_RANDOM_STORE_DISCOUNT"}, {"level", "1"}, {"value", "20"}});
        eng::test::AddTableRows(&CommonData::LoadRows<COMMON_DATA_TYPE_PREMIUM_BENEFITS>, p);
        store = game.user()->GetRandomStore();
    }
    void send(const PacketBuilder& b) {
        PacketBase p = b.packet();
        game.world()->ProcessPacket(&p);
    }
    int badge() const { return game.world()->GetNotificationCount(NOTIFICATION_RANDOM_STORE); }
    // Plays the server's answer to a purchase; no request has to go out first.
    void bought(int8_t type, int8_t slot) {
        PacketBuilder b(GameMessage::BuyRandomStoreItemRes);
        b.i8(type).i8(slot);
        send(b);
    }
    // Looks the record up at each call, so an expectation after a send reads the state that
    // message left.
    const RandomStoreProperty& record() const { return store->GetProp(RandomStore::kTakenType); }
};

TEST_F(RandomStoreModel, TheRecordAsTheServerSendsIt) {
    send(storeMessage(GameMessage::RetrieveRandomStoreRes, 1, 1700000123, 2, kStock));
    EXPECT_EQ(store->GetLoadedType(), 1);
    EXPECT_EQ(record().storeType(), 1);
    EXPECT_EQ(record().stockTime(), 1700000123);
    EXPECT_EQ(record().refreshCount(), 2);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const RandomStoreSlot s = record().slot(i);
        EXPECT_EQ(s.kind(), kStock[size_t(i)].kind);
        EXPECT_EQ(s.dataId(), kStock[size_t(i)].dataId);
        EXPECT_EQ(s.currency(), kStock[size_t(i)].currency);
        EXPECT_EQ(s.price(), kStock[size_t(i)].price);
        EXPECT_EQ(s.count(), kStock[size_t(i)].count);
    }
    // Records are kept per type: loading type 1 must leave its neighbours on both sides untouched.
    EXPECT_EQ(store->GetProp(0).storeType(), 0) << "the record of type 0 stays empty";
    EXPECT_EQ(store->GetProp(2).storeType(), 0);
}

TEST_F(RandomStoreModel, ARecordOfAnotherTypeIsRefusedAndTheStockStays) {
    // A known stock goes in first. The refused messages below carry time 999, 9 refreshes and no
    // slots, so even a partly loaded record would show up.
    send(storeMessage(GameMessage::RetrieveRandomStoreRes, 1, 100, 1, kStock));
    for (int8_t type : {int8_t(2), int8_t(0), int8_t(-1)}) {
        // Cleared in each round so that the count of 1 belongs to this type alone.
        plat::state().platformLog.clear();
        send(storeMessage(GameMessage::RefreshRandomStoreRes, type, 999, 9, {}));
        EXPECT_EQ(logCount("ERROR,invalid store type, storeType:" + std::to_string(type)), 1u);
        EXPECT_EQ(record().stockTime(), 100);
        EXPECT_EQ(record().slot(1).dataId(), 2000);
        EXPECT_EQ(store->GetLoadedType(), 1);
    }
}

// Every load logs its slots, the same stock again too.
TEST_F(RandomStoreModel, EveryLoadLogsItsSlots) {
    std::vector<Slot> fewer = kStock;
    // Slot 4 goes from a count of 2 to 1 with its kind unchanged, while the other stock turns the
    // empty slot 3 into kind 7.
    fewer[4].count = 1;
    std::vector<Slot> other = kStock;
    other[3] = {7, 2003, 2, 5, 3};
    const struct {
        const char* what;
        uint16_t id;
        int32_t stockTime;
        const std::vector<Slot>& slots;
    } loads[] = {
        {"the first stock", GameMessage::RetrieveRandomStoreRes, 100, kStock},
        {"the same stock again", GameMessage::RetrieveRandomStoreRes, 100, kStock},
        {"a count that changed", GameMessage::RetrieveRandomStoreRes, 101, fewer},
        {"a slot that changed kind", GameMessage::RefreshRandomStoreRes, 101, other},
    };
    for (const auto& l : loads) {
        SCOPED_TRACE(l.what);
        plat::state().platformLog.clear();
        send(storeMessage(l.id, 1, l.stockTime, 0, l.slots));
        // A line is the kind and the count, such as "DEBUG,4 50" for slot 0. The empty slot 3 of
        // the first stock is logged too, as "DEBUG,0 0", hence six lines for a load.
        const std::vector<std::string> lines = eng::test::logLinesOf("RandomStore.cpp", "Load");
        ASSERT_EQ(lines.size(), 6u);
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(lines[i], "DEBUG," + std::to_string(l.slots[i].kind) + " " + std::to_string(l.slots[i].count));
        EXPECT_EQ(record().slot(4).count(), l.slots[4].count) << "every load keeps the record";
    }
}

TEST_F(RandomStoreModel, OnlyTheRetrievesAfterTheFirstRaiseTheNewStockBadge) {
    send(storeMessage(GameMessage::RetrieveRandomStoreRes, 1, 100, 0, kStock));
    EXPECT_EQ(badge(), 0) << "the first stock after login";
    send(storeMessage(GameMessage::RefreshRandomStoreRes, 1, 101, 1, kStock));
    EXPECT_EQ(badge(), 0) << "the player's own refresh";
    send(storeMessage(GameMessage::RetrieveRandomStoreRes, 1, 102, 0, kStock));
    // Two retrieves in a row show that the badge is a count and not a flag.
    send(storeMessage(GameMessage::RetrieveRandomStoreRes, 1, 103, 0, kStock));
    EXPECT_EQ(badge(), 2);
    // An opening of the store takes one away.
    game.world()->DeleteNotification(NOTIFICATION_RANDOM_STORE);
    EXPECT_EQ(badge(), 1);
}

TEST_F(RandomStoreModel, ABoughtSlotIsEmptiedOnceAndOtherSlotsOrTypesAreRefused) {
    send(storeMessage(GameMessage::RetrieveRandomStoreRes, 1, 100, 0, kStock));
    bought(1, 2);
    EXPECT_EQ(record().slot(2).kind(), 0);
    EXPECT_EQ(record().slot(2).price(), 0);
    EXPECT_EQ(record().slot(2).count(), 0);
    EXPECT_EQ(record().slot(1).dataId(), 2000) << "the other slots stay";
    EXPECT_EQ(record().slot(4).count(), 2);
    // The result tells whether something was emptied, so a second reset of the same slot gives
    // false.
    EXPECT_FALSE(store->ResetSlot(1, 2)) << "already empty";
    // Slot 5 is the last valid index; 6 and -1 below probe both edges of the range.
    EXPECT_TRUE(store->ResetSlot(1, 5));
    EXPECT_FALSE(store->ResetSlot(1, 6));
    EXPECT_FALSE(store->ResetSlot(1, -1));
    EXPECT_FALSE(store->ResetSlot(2, 0));
    EXPECT_FALSE(store->ResetSlot(0, 0)) << "the empty record of type 0";
    // The first two pairs have a valid type and a bad slot, the last two a bad type and a slot
    // within range. Both sorts end in the same error line.
    for (auto [type, slot] : {std::pair<int8_t, int8_t>{1, 6}, {1, -1}, {3, 0}, {-1, 1}}) {
        plat::state().platformLog.clear();
        bought(type, slot);
        EXPECT_EQ(logCount("ERROR,invalid random store slot, storeType:" + std::to_string(type) +
                           ", slot:" + std::to_string(slot)),
                  1u);
    }
    // The refused purchases must not have emptied a neighbouring slot.
    EXPECT_EQ(record().slot(0).kind(), 4);
    EXPECT_EQ(record().slot(1).kind(), 7);
}

TEST_F(RandomStoreModel, SlotPricesTakeTheDiscountTheRefreshPriceDoesNot) {
    // Slot 0 costs 1,000 and slot 5 costs 7.
    for (auto [premium, first, last] : {std::tuple<int, int64_t, int64_t>{0, 1000, 7}, {1, 800, 5}}) {
        SCOPED_TRACE(premium);
        // The first round holds no premium item and so runs at level 0; the second receives one,
        // which lifts the level to 1.
        if (premium) {
            PacketBuilder b(GameMessage::ItemListNotify);
            b.i16(1).i8(0).i64(9000).i8(1).i16(10).i32(1).i32(0).i32(0);
            send(b);
        }
        ASSERT_EQ(User::GetPreminumLevel(), premium);
        // With 3 refreshes used the free count of 3 is reached, so the next one costs 80; with 2
        // used, as below, it is still free. The 80 holds at level 1 too, where a discount would
        // make it 64.
        send(storeMessage(GameMessage::RetrieveRandomStoreRes, 1, 100, 3, kStock));
        EXPECT_EQ(store->GetSlotPrice(0), first);
        // At level 1 the price 7 becomes 5.6 and is cut to 5, not rounded to 6.
        EXPECT_EQ(store->GetSlotPrice(5), last);
        EXPECT_EQ(store->GetSlotPrice(6), 0);
        EXPECT_EQ(store->GetRefreshPrice(), 80) << "the free count is used up";
        send(storeMessage(GameMessage::RetrieveRandomStoreRes, 1, 100, 2, kStock));
        EXPECT_EQ(store->GetRefreshPrice(), 0);
    }
}

TEST_F(RandomStoreModel, TheNextRefreshTimeIsTheRandomStoreResetAsAServerTime) {
    const int64_t now = GameManager::GetInstance()->GetNetworkConnector()->GetServerTime();
    // A reset already past comes back as it is, 3 s before now, and is not raised to the present.
    for (int32_t in : {3600, -3}) {
        send(resetTimes(now, in));
        send(storeMessage(GameMessage::RetrieveRandomStoreRes, 1, 100, 0, kStock));
        EXPECT_EQ(store->GetNextRefreshTime(), now + in);
    }
}

// The check, against the requests the game server receives.
struct RandomStoreCheck : store_check::StoreCheck<RandomStore> {
    // The string is the request for the random store of type 1, the frame this check is expected
    // to send.
    RandomStoreCheck() : StoreCheck(&User::GetRandomStore, "0500360101") {}
    void loadResetIn(int32_t seconds) {
        send(resetTimes(eng::test::WorldFixture::net()->GetServerTime(), seconds));
        send(storeMessage(GameMessage::RetrieveRandomStoreRes, 1, 100, 0, kStock));
    }
};

TEST_F(RandomStoreCheck, OnlyLobbyTimeCountsAndAMiniGameDoesNotHoldTheCheck) {
    loadResetIn(-3);
    // If these 30 s counted, the update of exactly 5 s after entering the lobby would already ask.
    f.world()->SetGameType(GameType::Raid);
    store->Update(30.0f);
    EXPECT_EQ(sent(), 0u) << "outside the lobby, however late";
    enterLobby();
    store->Update(5.0f);
    EXPECT_EQ(sent(), 0u);
    // The check needs more than 5 s: 5.0 is not enough, 5.01 is.
    store->Update(0.01f);
    EXPECT_EQ(sent(), 1u);
    // Notification 9 marks a mini-game in play. It holds the private store's check, but this one
    // must go on asking.
    f.world()->AddNotification(9);
    store->Update(5.5f);
    EXPECT_EQ(sent(), 1u) << "asked again while the reset lies behind";
    // With the reset 60 s ahead the interval still runs out, but the check finds nothing due and
    // sends nothing.
    loadResetIn(60);
    store->Update(5.5f);
    EXPECT_EQ(sent(), 0u);
}

}  // namespace random_store
