// The raid folder's panels closed by the server while they handle its
// message, on the real connections against the test peer: the raid window
// asked for its raid and closed by the raid's end (219), and the party
// dungeon entered through its confirmation and closed by the start of the
// battle (2011). Each panel goes inside the dispatch and is freed at the
// frame's end; the world takes the message all the same and the game goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/World.h"
#include "Classes/Raid/DungeonEntrancePanel.h"
#include "Classes/Raid/RaidOpeners.h"
#include "Classes/Raid/RaidPanel.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/game/Raid/TowerTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace raid_road_test {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using Lines = std::vector<std::string>;

// The lobby region's battle notification of the fixture's own road.
std::string regionBattleNotify() {
    const std::string steps = WorldFixture::enterWorldSteps();
    const size_t at = steps.find("send 2011 ");
    return at == std::string::npos ? "" : steps.substr(at, steps.find('\n', at) - at);
}

PanelBase* slot(PanelType t) { return PanelManager::GetInstance()->GetPanel(t); }

TEST(RaidRoad, TheRaidsEndClosesTheWindowInsideItsOwnHandlingAndTheWorldClosesTheRaid) {
    WorldPlayer player = WorldPlayer::Default();
    player.afterLists = "send 218 i16:1\n"
                        "expect 221 i16:1\n"
                        "send 219 i16:1 i32:0\n";
    WorldFixture w(player, eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    ASSERT_TRUE(w.until([] { return World::GetInstance()->GetRaidOpen(1); }))
        << "the raid opens; the peer waits at " << w.peer().where();
    ShowRaid();
    ASSERT_NE(slot(PanelType::RaidPanel), nullptr);
    ASSERT_TRUE(w.until([] { return slot(PanelType::RaidPanel) == nullptr; }))
        << "the raid's end closes the window; the peer waits at " << w.peer().where();
    for (int i = 0; i < 3; ++i) w.frame();
    EXPECT_FALSE(World::GetInstance()->GetRaidOpen(1)) << "the world took the end too";
    EXPECT_EQ(w.peer().where(), "") << "the peer played every step";
    EXPECT_EQ(eng::test::SentRequests(w, "game").back(), "221 0100");
    // The window opens afresh on the next touch of its button.
    ShowRaid();
    w.frame();
    auto* again = dynamic_cast<RaidPanel*>(slot(PanelType::RaidPanel));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(w.h().isShown(again));
    EXPECT_EQ(again->SelectedRaidId(), 1);
}

TEST(RaidRoad, TheDungeonsBattleStartClosesTheEntranceInsideItsOwnHandlingAndTheBattleGoesOn) {
    const std::string notify = regionBattleNotify();
    ASSERT_FALSE(notify.empty());
    WorldPlayer player = WorldPlayer::Default();
    player.items.push_back({0, WorldPlayer::Item(611, 9, 2, 1, 2000000000)});
    player.afterLists = "expect 277 i16:7002 i8:0\n"
                        "send 278\n"
                        "on arena\n" + notify + "\n"
                        "on game\n";
    WorldFixture w(player, eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    for (int id : {1, 2})
        eng::test::AddTableRow(COMMON_DATA_TYPE_DUNGEON_PASS,
                               {{"data_id", std::to_string(id)}, {"field_id", std::to_string(7000 + id)},
                                {"min_user_count", "1"}, {"max_user_count", "4"}, {"name_alias", "DUNGEON"}});
    eng::test::AddTableRow(COMMON_DATA_TYPE_CONTENT_QUOTA,
                           {{"content_type", "CONTENT_QUOTA_ENTER_DUNGEON"}, {"sub_type", "1"}, {"quota", "10"}});
    PacketBuilder quota(GameMessage::ContentQuotaNotify);
    tower_tables::toUser(tower_tables::quotaNotify(quota, 1, 23, 5));
    ShowDungeonEntrancePanel();
    w.frame();
    auto* entrance = dynamic_cast<DungeonEntrancePanel*>(slot(PanelType::DungeonEntrancePanel));
    ASSERT_NE(entrance, nullptr);
    auto tap = [&](const eng::Node* under, const std::string& name) {
        eng::Node* n = eng::test::FindShownByName(w.h(), under, name);
        if (!n || !w.h().tap(n)) return false;
        w.frame();
        return true;
    };
    ASSERT_TRUE(tap(entrance, "slot1"));
    ASSERT_TRUE(tap(entrance, "enter"));
    ASSERT_TRUE(tap(slot(PanelType::ConfirmActionPanel), "confirm"));
    ASSERT_TRUE(w.until([] { return slot(PanelType::DungeonEntrancePanel) == nullptr; }))
        << "the battle's start closes the entrance; the peer waits at " << w.peer().where();
    for (int i = 0; i < 3; ++i) w.frame();
    EXPECT_EQ(slot(PanelType::ConfirmActionPanel), nullptr);
    EXPECT_EQ(w.peer().where(), "") << "the peer played every step";
    EXPECT_NE(w.scene(), nullptr) << "the world scene stands";
    EXPECT_TRUE(w.world()->GetUser() != nullptr);
    const Lines sent = eng::test::SentRequests(w, "game");
    EXPECT_NE(std::find(sent.begin(), sent.end(), "277 5a1b00"), sent.end());
}

}  // namespace raid_road_test
