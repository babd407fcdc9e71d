// The private store: its record from the store messages, the free refresh
// badge, the price rules, and the check that asks for a new record once the
// reset time has come.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Shops/PrivateStore.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "tests/game/Shops/StoreCheck.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/TableRows.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace private_store {

// Two free refreshes, then 150 rubies; weapon 301 costs 999 coins, armor
// 401 costs 1,000; the forge discount is 10 % at premium level 1 only.
void loadStoreTables() {
    fixtures::XmlTable rules;
    rules.record({{"key", "private_store_free_refresh_count"}, {"value", "2"}});
    rules.record({{"key", "private_store_refresh_cost"}, {"value", "150"}});
    eng::test::AddTableRows(&CommonData::LoadCommonRule, rules);
    fixtures::XmlTable w;
    w.record({{"data_id", "301"}, {"weapon_type", "WEAPON_SWORD"}, {"one_hand", "y"}, {"purchase_price_coin", "999"}});
    eng::test::AddTableRows(&CommonData::LoadRows<COMMON_DATA_TYPE_WEAPON>, w);
    fixtures::XmlTable a;
    a.record({{"data_id", "401"}, {"equipment_type", "EQUIPMENT_HELMET"}, {"purchase_price_coin", "1000"}});
    eng::test::AddTableRows(&CommonData::LoadRows<COMMON_DATA_TYPE_ARMOR>, a);
    fixtures::XmlTable p;
    p.record({{"type", "PREMIUM_BENEFITS_FORGE_DISCOUNT"}, {"level", "1"}, {"value", "10"}});
    p.record({{"type", "PREMIUM_BENEFITS_RANDOM_STORE_DISCOUNT"}, {"level", "2"}, {"value", "20"}});
    eng::test::AddTableRows(&CommonData::LoadRows<COMMON_DATA_TYPE_PREMIUM_BENEFITS>, p);
}

struct Offer {
    int16_t kind, dataId;
};

// A private store record as the server sends it.
PacketBuilder storeMessage(uint16_t id, int16_t refreshes, const std::vector<Offer>& offers) {
    PacketBuilder b(id);
    b.i16(refreshes);
    for (size_t i = 0; i < 4; ++i) b.i16(i < offers.size() ? offers[i].kind : int16_t(0));
    for (size_t i = 0; i < 4; ++i) b.i16(i < offers.size() ? offers[i].dataId : int16_t(0));
    return b;
}

// ContentsResetTimeNotify whose private store reset lies that many seconds
// from the server time.
PacketBuilder resetTimes(int64_t now, int32_t privateStoreIn) {
    PacketBuilder b(GameMessage::ContentsResetTimeNotify);
    b.i32(0).i32(int32_t(now) + privateStoreIn);
    for (int i = 1; i < 11; ++i) b.i32(int32_t(now) + 1000);
    return b;
}

struct PrivateStoreModel : ::testing::Test {
    eng::test::WorldTablesGame game;
    PrivateStore* store = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        loadStoreTables();
        store = game.user()->GetPrivateStore();
    }
    void send(const PacketBuilder& b) {
        PacketBase p = b.packet();
        game.world()->ProcessPacket(&p);
    }
    int badge() const { return game.world()->GetNotificationCount(NOTIFICATION_PRIVATE_STORE); }
    int premiumHeld = 0;
    // Premium items (ItemType 1) up to n held.
    void premiumItems(int n) {
        PacketBuilder b(GameMessage::ItemListNotify);
        b.i16(int16_t(n - premiumHeld));
        for (int i = premiumHeld; i < n; ++i) b.i8(0).i64(9000 + i).i8(1).i16(int16_t(10 + i)).i32(1).i32(0).i32(0);
        send(b);
        premiumHeld = n;
    }
};

TEST_F(PrivateStoreModel, EveryStoreMessageLoadsTheRecordOnlyRetrievesAndRefreshesMoveTheBadge) {
    struct Case {
        uint16_t id;
        int16_t refreshes;
        int badge;
    } cases[] = {
        {GameMessage::RetrievePrivateStoreRes, 1, 1},
        {GameMessage::RefreshPrivateStoreRes, 2, 0},
        {GameMessage::BuyEquipmentRes, 0, 0},
        {GameMessage::BuyAllEquipmentRes, 1, 0},
        {GameMessage::RefreshPrivateStoreRes, 0, 1},
        {GameMessage::BuyEquipmentRes, 5, 1},
        {GameMessage::RetrievePrivateStoreRes, 2, 0},
    };
    int16_t data = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " with " + std::to_string(c.refreshes));
        ++data;
        send(storeMessage(c.id, c.refreshes, {{1, data}, {3, 401}, {2, 0}, {5, int16_t(-data)}}));
        const PrivateStoreProperty& r = store->GetProp();
        EXPECT_EQ(r.refreshCount(), c.refreshes);
        EXPECT_EQ(r.offerKind(0), 1);
        EXPECT_EQ(r.offerDataId(0), data);
        EXPECT_EQ(r.offerKind(1), 3);
        EXPECT_EQ(r.offerDataId(1), 401);
        EXPECT_EQ(r.offerDataId(2), 0);
        EXPECT_EQ(r.offerKind(3), 5);
        EXPECT_EQ(r.offerDataId(3), -data);
        EXPECT_EQ(badge(), c.badge);
    }
}

TEST_F(PrivateStoreModel, TheRefreshIsFreeBelowTheFreeCountAndCostsTheRuleAfter) {
    for (auto [refreshes, price] : {std::pair<int16_t, int64_t>{0, 0}, {1, 0}, {2, 150}, {7, 150}}) {
        send(storeMessage(GameMessage::RetrievePrivateStoreRes, refreshes, {}));
        EXPECT_EQ(store->GetRefreshPrice(), price) << refreshes;
    }
}

TEST_F(PrivateStoreModel, OfferPricesTakeTheForgeDiscountOfThePremiumLevel) {
    send(storeMessage(GameMessage::RetrievePrivateStoreRes, 0, {{1, 301}, {2, 401}, {1, 0}, {1, 399}}));
    struct Case {
        int premium;
        int64_t weapon, armor;
    } cases[] = {
        {0, 999, 1000},  // level 0 leaves the price even with a row
        {1, 899, 900},   // 899.1 truncated
        {2, 999, 1000},  // no forge row at level 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.premium);
        premiumItems(c.premium);
        ASSERT_EQ(User::GetPreminumLevel(), c.premium);
        EXPECT_EQ(store->GetOfferPrice(0), c.weapon);
        EXPECT_EQ(store->GetOfferPrice(1), c.armor);
        EXPECT_EQ(store->GetOfferPrice(2), 0) << "sold out";
        EXPECT_EQ(store->GetOfferPrice(3), 0) << "no row";
        EXPECT_EQ(store->GetOfferPrice(4), 0);
        EXPECT_EQ(store->GetOfferPrice(-1), 0);
    }
    EXPECT_EQ(PrivateStore::ApplyPremiumDiscount(PREMIUM_BENEFITS_RANDOM_STORE_DISCOUNT, 1000), 800);
}

TEST_F(PrivateStoreModel, TheNextRefreshTimeIsTheResetTimeAsAServerTime) {
    const int64_t now = GameManager::GetInstance()->GetNetworkConnector()->GetServerTime();
    for (int32_t in : {100, -3, 0}) {
        send(resetTimes(now, in));
        send(storeMessage(GameMessage::RetrievePrivateStoreRes, 0, {}));
        EXPECT_EQ(store->GetNextRefreshTime(), now + in);
    }
}

// The check, against the requests the game server receives.
struct PrivateStoreCheck : store_check::StoreCheck<PrivateStore> {
    PrivateStoreCheck() : StoreCheck(&User::GetPrivateStore, "04002f00") {}
    // A record whose reset lies that far from the server time.
    void loadResetIn(int32_t seconds) {
        send(resetTimes(eng::test::WorldFixture::net()->GetServerTime(), seconds));
        send(storeMessage(GameMessage::RetrievePrivateStoreRes, 0, {}));
    }
};

TEST_F(PrivateStoreCheck, TheLoginAsksOnceForTheFirstRecords) {
    EXPECT_EQ(seen, 1u);
    const std::vector<std::string> frames = f.peer().framesOf("game");
    EXPECT_EQ(std::count(frames.begin(), frames.end(), "0500360101"), 1) << "the random store of type 1";
}

TEST_F(PrivateStoreCheck, OnlyLobbyTimeCountsAndACheckAsksOnlyOnceTheResetHasCome) {
    loadResetIn(-3);
    store->Update(3.0f);
    EXPECT_EQ(sent(), 0u);
    // Away from the lobby the time does not count.
    f.world()->SetGameType(GameType::Field);
    store->Update(10.0f);
    EXPECT_EQ(sent(), 0u);
    enterLobby();
    store->Update(2.0f);
    EXPECT_EQ(sent(), 0u) << "exactly 5 s is not yet a check";
    store->Update(0.01f);
    EXPECT_EQ(sent(), 1u);
    // No answer came: the reset still lies behind, so the next check asks
    // again.
    store->Update(5.01f);
    EXPECT_EQ(sent(), 1u);
    // A mini-game in play holds every check.
    f.world()->AddNotification(9);
    store->Update(60.0f);
    EXPECT_EQ(sent(), 0u);
    f.world()->DeleteNotification(9);
    // A reset ahead: the check runs and asks nothing.
    loadResetIn(100);
    store->Update(6.0f);
    EXPECT_EQ(sent(), 0u);
    // The reset reached exactly: the time has come.
    loadResetIn(0);
    store->Update(6.0f);
    EXPECT_EQ(sent(), 1u);
}

}  // namespace private_store
