// The map under the battle-field view of the world scene: the lobby stands
// when the player arrives, and a battle enter brings the map of its kind.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Battle/PTNpc.h"
#include "Classes/Battle/PTWorld.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/game/Battle/MapTestKit.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldTables.h"

namespace lobby_map_in_world_test {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

// EnterRaidBattleNotify with the boss's data id; the rest zeros.
PacketBuilder raidEnter(int16_t bossId) {
    PacketBuilder b(ArenaMessage::EnterRaidBattleNotify);
    // Three zeros put the boss id at byte 3. With its 2 bytes that makes 5, and the remaining 343
    // zeros bring the body to 348.
    b.zeros(3).i16(bossId).zeros(348 - 5);
    return b;
}

TEST(LobbyMapInWorld, ThePlayerArrivesInTheLobbyMapWithItsFigures) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    PTWorld* view = w.scene()->GetPTWorld();
    ASSERT_NE(view, nullptr);
    WorldMap* map = view->GetWorldMap();
    ASSERT_NE(map, nullptr);
    eng::Node* node = view->GetMap();
    ASSERT_NE(node, nullptr);
    // The view and the map must hand out the same node. Otherwise figures could be put on one node
    // while another is drawn.
    EXPECT_EQ(node, map->GetMapNode());
    EXPECT_EQ(node->parent(), view->layer());
    EXPECT_EQ(node->contentSize(), eng::Size(fixtures::world_rows::kLobbyMapWidth, fixtures::world_rows::kLobbyMapHeight));
    EXPECT_TRUE(w.h().isShown(node));
    EXPECT_EQ(map->npcs().size(), 6u);
    for (PTNpc* npc : map->npcs()) EXPECT_TRUE(w.h().isShown(npc->node()));
    EXPECT_TRUE(w.h().isShown(map->lobbyPortal()));
    for (int i = 0; i < WorldMap::kRankerFigures; ++i) EXPECT_NE(map->rankerFigure(i), nullptr) << i;
    // The figures keep walking while the world runs.
    const float x = map->npcs().front()->node()->position().x;
    bool moved = false;
    // At most 480 frames, leaving as soon as the first figure has moved. It may begin by standing
    // still, so a single frame would not be enough to judge by.
    for (int frame = 0; frame < 60 * 8 && !moved; ++frame) {
        w.frame();
        moved = map->npcs().front()->node()->position().x != x;
    }
    EXPECT_TRUE(moved);
}

TEST(LobbyMapInWorld, ARaidEnterBringsTheMapOfItsBoss) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    PTWorld* view = w.scene()->GetPTWorld();
    ASSERT_NE(view, nullptr);
    eng::Node* lobby = view->GetMap();
    // The world is switched to a raid before the enter message reaches the view.
    World::GetInstance()->SetGameType(GameType::Raid);
    // An id for which the view is expected to log an error and leave the lobby node in place.
    const PacketBuilder unknownBoss = raidEnter(12345);
    const PacketBase unknown = unknownBoss.packet();
    view->ProcessPacket(&unknown);
    EXPECT_TRUE(eng::test::logged("ERROR,invalid boss id: 12345"));
    EXPECT_EQ(view->GetMap(), lobby) << "no map is built for an unknown boss";
    const PacketBuilder hydraBoss = raidEnter(20002);
    const PacketBase hydra = hydraBoss.packet();
    view->ProcessPacket(&hydra);
    ASSERT_NE(view->GetMap(), nullptr);
    // The old lobby pointer is compared only as an address. Do not read through it here, because
    // the node may already have been destroyed.
    EXPECT_NE(view->GetMap(), lobby);
    // Exactly one raid skeleton, so a map built twice would show up as two.
    EXPECT_EQ(maptest::skeletonsOf(view->GetMap(), "raidmap.skel").size(), 1u);
    EXPECT_TRUE(view->GetWorldMap()->npcs().empty());
    // A frame after the swap makes the world run once on the new map, with the lobby's figures
    // gone.
    w.frame();
}

}  // namespace lobby_map_in_world_test
