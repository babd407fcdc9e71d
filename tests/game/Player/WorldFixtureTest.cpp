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
#include "Classes/Hud/UiWorld.h"
#include "platform/engine/Label.h"
#include "Classes/Scenes/WorldScene.h"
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

// In the world: the arena joined, the world scene's own request for the
// lobby region answered, the region's battle applied and the HUD up, with
// nothing logged as an error on the way.
TEST(WorldFixture, InTheWorldThePlayerStandsInTheLobbyRegionWithTheHudUp) {
    WorldFixture w(WorldPlayer::Default(), eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    WorldScene* scene = w.scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->IsReady());
    EXPECT_EQ(w.world()->GetGameType(), GameType::Region);
    EXPECT_EQ(w.world()->GetRegionId(), 0);
    EXPECT_TRUE(w.world()->IsLobbyHudReady());
    ASSERT_NE(scene->GetUiWorld(), nullptr);
    EXPECT_TRUE(w.h().isShown(scene->GetUiWorld()->rootNode()));
    EXPECT_TRUE(w.h().isShown(scene->currencyLabel(CURRENCY_FRAME_GOLD)));
    // EnterRegionReq: the lobby, not auto; sent once.
    size_t enters = 0;
    for (const std::string& f : w.sent("game")) enters += f == "07001501000000";
    EXPECT_EQ(enters, 1u);
    EXPECT_EQ(w.peer().state(), testpeer::Peer::State::Done);
    // Only the first start's missing event info, which it logs.
    EXPECT_EQ(logCount("ERROR,", Match::Prefix), logCount("ERROR,file not exists"));
}

}  // namespace
