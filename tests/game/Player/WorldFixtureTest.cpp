// The world fixture later panel tests stand on: a launched client whose
// player logged in through the test peer and holds the default lists.
#include <gtest/gtest.h>

#include <chrono>

#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/EquipmentGuideManager.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"
#include "tools/testpeer/lib/Peer.h"

namespace {

using eng::test::logCount;
using eng::test::Match;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
namespace rows = fixtures::world_rows;

TEST(WorldFixture, ThePlayerLogsInWithTheDefaultLists) {
    WorldFixture w;
    ASSERT_TRUE(w.ready()) << w.error();
    User* user = w.user();
    EXPECT_EQ(user->GetUserId(), 880011);
    EXPECT_EQ(user->GetName(), "Hero");
    EXPECT_EQ(user->GetGold(), 150000);

    EquipmentManager* pieces = user->GetEquipmentManager();
    EXPECT_EQ(pieces->GetCount(), 4);
    EXPECT_EQ(pieces->GetWarehouseCount(), 1);
    ASSERT_NE(pieces->GetEquipped(EQUIPMENT_TYPE_WEAPON), nullptr);
    EXPECT_EQ(pieces->GetEquipped(EQUIPMENT_TYPE_WEAPON)->GetDataId(), rows::kSword);
    EXPECT_FALSE(pieces->NewItemExists()) << "the first list is not new";

    EXPECT_EQ(user->GetInventory()->GetItemCount(), 4);
    EXPECT_EQ(user->GetContentQuotaManager()->GetCount(), 3);
    EXPECT_TRUE(user->GetContentQuotaManager()->IsQuotaRemained(CONTENT_QUOTA_ENTER_FIELD, 0, 4));
    EXPECT_EQ(user->GetEquipmentGuideManager()->GetCount(), 2);
    EXPECT_EQ(user->GetEquipmentGuideManager()->GetWeaponId(rows::kSword), rows::kSword);

    // The badges the lists raised: the open sword guide reward, the dungeon
    // pass; the taken helmet reward raises nothing.
    EXPECT_EQ(w.world()->GetNotificationCount(NOTIFICATION_WEAPON_GUIDE_FIRST), 1);
    EXPECT_EQ(w.world()->GetNotificationCount(NOTIFICATION_ARMOR_GUIDE_FIRST), 0);
    EXPECT_EQ(w.world()->GetNotificationCount(NOTIFICATION_DUNGEON_PASS), 1);
    EXPECT_EQ(logCount("ERROR,", Match::Prefix), 0u);
    EXPECT_EQ(w.peer().state(), testpeer::Peer::State::Done);
}

TEST(WorldFixture, APlayerOfTheTestsOwn) {
    WorldPlayer p;
    p.name = "Alice";
    p.equipment = {WorldPlayer::Piece(9, 7, rows::kEarring, 4)};
    p.quotas = {WorldPlayer::Quota(10, 2, 0, 0)};
    WorldFixture w(p);
    ASSERT_TRUE(w.ready()) << w.error();
    EXPECT_EQ(w.user()->GetName(), "Alice");
    ASSERT_EQ(w.user()->GetEquipmentManager()->GetCount(), 1);
    EXPECT_EQ(w.user()->GetEquipmentManager()->GetEquipment(9)->GetEnhancementStep(), 4);
    EXPECT_EQ(w.user()->GetInventory()->GetItemCount(), 0);
    EXPECT_EQ(w.user()->GetEquipmentGuideManager()->GetCount(), 0);
}

}  // namespace
