// The field panels of Classes/Field/FieldPanels.cpp once through their life
// on the world scene of a logged-in player (tests/support/PanelSmoke.h), a
// row per slot and state.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/Data/GameData.h"
#include "Classes/Field/FieldOpeners.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Field/FieldPanels.h"
#include "Server/CommonData/RaidTables.h"
#include "tests/game/Field/FieldWorld.h"
#include "tests/support/PanelSmoke.h"

namespace field_smoke_test {

using eng::test::SlotSmokeRow;

// What beating the boss of a stage brings, for the stages the rows show
// with their boss still standing: soul stones and gold.
void bossRewards() {
    const std::pair<int16_t, const char*> rewards[] = {{101, "REWARD_ATTACHMENT_GROCERY"}, {203, "REWARD_ATTACHMENT_GOLD"}};
    // A row is added only for a region that has none yet, since mapsReady runs for each smoke row
    // and the table may already hold it. The item reward needs its data id (2010), the gold one
    // takes 0.
    for (const auto& [region, kind] : rewards)
        if (!GetBossChallengeReward(*GameData::GetInstance()->GetCommonData(), region))
            eng::test::AddTableRow(COMMON_DATA_TYPE_BOSS_CHALLENGE_REWARD,
                                   {{"region_id", std::to_string(region)}, {"reward_type_1", kind},
                                    {"reward_data_id_1", region == 101 ? "2010" : "0"},
                                    {"reward_value_1", region == 101 ? "300" : "25000"}});
}

// Sets the selected field index to 0, so a row that wants another field saves it after this call
// and before its window opens.
void mapsReady() {
    field_world::AddMaps();
    bossRewards();
    field_world::AddOccupationRelease(true);
    field_world::SetTutorialsDone(true);
    field_world::Stored()->SaveSelectedRegionType(-1);
    field_world::Stored()->SaveSelectedFieldIndex(0);
}

const std::vector<SlotSmokeRow> kFieldSmokeRows = {
    {PanelType::WorldMapPanel, "locked",
     [](PanelManager&) {
         mapsReady();
         ShowWorldMap();
     }},
    {PanelType::WorldMapPanel, "open",
     [](PanelManager&) {
         mapsReady();
         // 18, 118 and 218 are the last bosses of maps 0 to 2, and stage 1 of the next map asks
         // for them: 118 opens 201, for example.
         for (int16_t id : {18, 118, 218}) field_world::DefeatBoss(id);
         field_world::Deliver(GameMessage::OpenRegionNotify, {9});
         field_world::Deliver(GameMessage::ChangeOfflineRegionRes, field_world::Le16(110));
         ShowWorldMap();
     }},
    {PanelType::RegionPanel, "stage-map",
     [](PanelManager&) {
         mapsReady();
         ShowRegion(1);
     }},
    {PanelType::RegionPanel, "field-detail",
     [](PanelManager&) {
         mapsReady();
         // 18 opens stage 101, 103 opens stages 104 to 106, and 106 opens 107 to 109.
         for (int16_t id : {18, 103, 106}) field_world::DefeatBoss(id);
         field_world::Stored()->SaveSelectedFieldIndex(5);
         ShowRegion(1);
     }},
    {PanelType::RegionPanel, "boss-challenge",
     [](PanelManager&) {
         mapsReady();
         // No boss is defeated here. Stages 2 and 3 of map 2 have no preceding field, and region
         // 203 has its gold reward from bossRewards.
         field_world::Stored()->SaveSelectedFieldIndex(2);
         ShowRegion(2);
     }},
};

struct FieldSmoke : eng::test::SmokeInWorld {};

TEST_F(FieldSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kFieldSmokeRows); }

// Needs no world, hence a plain TEST beside the fixture's walk.
TEST(FieldSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kFieldSmokeRows, FieldPanelRows());
}

}  // namespace field_smoke_test
