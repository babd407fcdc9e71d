// Badge counters and their re-evaluation: the counters never go below 0, a
// type outside 1..63 changes nothing, a condition that holds keeps a count
// or sets 1, one that does not (or a badge without one) clears it.
#include <gtest/gtest.h>

#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/ContentsNotification.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::logCount;
using eng::test::WorldPlayer;
using eng::test::WorldTablesGame;

TEST(BadgeCounters, NeverBelowZeroAndOnlyForTypes1To63) {
    World w;
    w.AddNotification(20);
    w.AddNotification(20);
    w.DeleteNotification(20);
    EXPECT_EQ(w.GetNotificationCount(20), 1);
    w.DeleteNotification(20);
    w.DeleteNotification(20);
    EXPECT_EQ(w.GetNotificationCount(20), 0);
    for (int i = 0; i < 5; ++i) w.AddNotification(7);
    w.ClearNotification(7);
    EXPECT_EQ(w.GetNotificationCount(7), 0);
    for (int t : {0, 64, -1, 1000}) {
        w.AddNotification(t);
        w.DeleteNotification(t);
        EXPECT_EQ(w.GetNotificationCount(t), 0) << t;
    }
    w.AddNotification(1);
    w.AddNotification(63);
    EXPECT_EQ(w.GetNotificationCount(1), 1);
    EXPECT_EQ(w.GetNotificationCount(63), 1);
    w.Release();
    EXPECT_EQ(w.GetNotificationCount(63), 0);
}

TEST(BadgeCounters, ClearingATypeOutsideTheCountersIsAnError) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    game.world()->ClearNotification(64);
    game.world()->ClearNotification(0);
    EXPECT_EQ(logCount("ERROR,invalid notification type, type:64"), 1u);
    EXPECT_EQ(logCount("ERROR,invalid notification type, type:0"), 1u);
}

TEST(BadgeCounters, ReEvaluationSetsOneKeepsACountOrClears) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    World* w = game.world();
    ContentsNotification* badges = ContentsNotification::GetInstance();
    Inventory* inv = game.user()->GetInventory();

    // The dungeon pass badge holds while a pass is held.
    badges->UpdateNotification(NOTIFICATION_DUNGEON_PASS);
    EXPECT_EQ(w->GetNotificationCount(NOTIFICATION_DUNGEON_PASS), 0);
    inv->Add(WorldPlayer::Item(1, ITEM_TYPE_DUNGEON_PASS, 1, 1));
    badges->UpdateNotification(NOTIFICATION_DUNGEON_PASS);
    EXPECT_EQ(w->GetNotificationCount(NOTIFICATION_DUNGEON_PASS), 1);
    badges->UpdateNotification(NOTIFICATION_DUNGEON_PASS);
    EXPECT_EQ(w->GetNotificationCount(NOTIFICATION_DUNGEON_PASS), 1);
    w->AddNotification(NOTIFICATION_DUNGEON_PASS);
    w->AddNotification(NOTIFICATION_DUNGEON_PASS);
    badges->UpdateNotification(NOTIFICATION_DUNGEON_PASS);
    EXPECT_EQ(w->GetNotificationCount(NOTIFICATION_DUNGEON_PASS), 3) << "a counted badge keeps its count";
    inv->DeleteItem(ITEM_TYPE_DUNGEON_PASS, 1);
    badges->UpdateNotification(NOTIFICATION_DUNGEON_PASS);
    EXPECT_EQ(w->GetNotificationCount(NOTIFICATION_DUNGEON_PASS), 0) << "one evaluation clears it";

    // Badges without a condition, and types outside 12..63, are cleared.
    for (NotificationType t : {5, 11, NOTIFICATION_SHOW_ADS, 20, 48}) {
        w->AddNotification(t);
        w->AddNotification(t);
        badges->UpdateNotification(t);
        EXPECT_EQ(w->GetNotificationCount(t), 0) << t;
    }
    badges->UpdateNotification(0);
    badges->UpdateNotification(64);
    EXPECT_EQ(w->GetNotificationCount(64), 0);
}

TEST(BadgeCounters, TheVoucherBadgeLooksForAnyOfTheThreeVouchers) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    Inventory* inv = game.user()->GetInventory();
    ContentsNotification* badges = ContentsNotification::GetInstance();
    for (int16_t id : {4000, 4010, 4020}) {
        inv->Add(WorldPlayer::Item(id, ITEM_TYPE_CONSUMABLE, id, 1));
        EXPECT_TRUE(badges->Evaluate(NOTIFICATION_VOUCHER)) << id;
        inv->DeleteItem(ITEM_TYPE_CONSUMABLE, id);
        EXPECT_FALSE(badges->Evaluate(NOTIFICATION_VOUCHER)) << id;
    }
    inv->Add(WorldPlayer::Item(9, ITEM_TYPE_PREMIUM, 4000, 1));
    EXPECT_FALSE(badges->Evaluate(NOTIFICATION_VOUCHER)) << "only a consumable is a voucher";
}

// Without the free reincarnation quota nothing tells that one is free now:
// the 30-second timer's badge stays down and no ERROR line is written.
TEST(BadgeCounters, TheFreeReincarnationBadgeWaitsForItsQuota) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    World* w = game.world();
    game.h.advance(95);  // three runs of the badge timer
    EXPECT_EQ(w->GetNotificationCount(NOTIFICATION_FREE_REINCARNATION), 0);
    EXPECT_EQ(logCount("ERROR,free quota is null"), 0u);

    // With the quota untouched a free one is possible now: the timer raises it.
    game.user()->GetContentQuotaManager()->Add(WorldPlayer::Quota(CONTENT_QUOTA_REINCARNATION, 2, 3));
    game.h.advance(31);
    EXPECT_EQ(w->GetNotificationCount(NOTIFICATION_FREE_REINCARNATION), 1);
}

}  // namespace
