// The road into a field on the logged-in player against the test peer: from
// the lobby the world map, a region, a stage and the boss challenge button
// send the enter-region request with its bytes at the peer, whose answer and
// the arena's enter notification take the player into the field and the HUD
// to its field display.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Classes/Field/FieldOpeners.h"
#include "Classes/Field/RegionPanel.h"
#include "Classes/Field/WorldMapPanel.h"
#include "Classes/Hud/UiFieldPanel.h"
#include "Classes/Hud/UiLobbyPanel.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "tests/game/Field/FieldWorld.h"
#include "tests/support/Fixtures.h"
#include "tests/support/PanelTest.h"

namespace field_road_test {

using eng::test::PanelTest;
using eng::test::WorldPlayer;

// The region's enter notification: the main road's, for region 102.
std::string enterFieldSteps() {
    std::ifstream f(eng::test::sourceDir() + "/assets/testpeer/road.scenario");
    std::string notify;
    for (std::string line; std::getline(f, line);)
        if (line.rfind("send 2011 ", 0) == 0) notify = line;
    const std::string region = "${region}";
    for (size_t at; (at = notify.find(region)) != std::string::npos;) notify.replace(at, region.size(), "102");
    return "expect 277 i16:102 i8:0\nsend 278\non arena\n" + notify + "\non game\n";
}

TEST(FieldRoad, FromTheLobbyThroughTheMapsIntoAField) {
    WorldPlayer player = WorldPlayer::Default();
    player.afterLists = enterFieldSteps();
    PanelTest<WorldMapPanel> t(
        PanelType::WorldMapPanel,
        [](PanelManager&) {
            field_world::AddMaps();
            field_world::AddOccupationRelease(true);
            field_world::SetTutorialsDone(true);
            field_world::Stored()->SaveSelectedRegionType(-1);
            field_world::Stored()->SaveSelectedFieldIndex(0);
            field_world::DefeatBoss(18);
            ShowWorldMap();
        },
        player);
    ASSERT_TRUE(t.ready()) << t.error();
    ASSERT_TRUE(t.tap("region1"));
    auto* region = dynamic_cast<RegionPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::RegionPanel));
    ASSERT_NE(region, nullptr);
    ASSERT_TRUE(t.h().tap(region->Named("stage1")));
    t.frame();
    ASSERT_EQ(region->SelectedStage(), 1);
    t.mark();
    ASSERT_TRUE(t.h().tap(region->Named("bossChallenge")));
    ASSERT_TRUE(t.world().until([] { return World::GetInstance()->GetRegionId() == 102; }))
        << "the field's enter notification did not arrive";
    EXPECT_EQ(t.requests().front(), "277 660000");
    UiWorld* hud = t.world().scene() ? t.world().scene()->GetUiWorld() : nullptr;
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->fieldPanel(), nullptr);
    EXPECT_TRUE(hud->fieldPanel()->isVisible());
    EXPECT_FALSE(hud->lobbyPanel()->isVisible());
}

}  // namespace field_road_test
