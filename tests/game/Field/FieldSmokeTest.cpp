// The field panels of Classes/Field/FieldPanels.cpp once through their life
// on the world scene of a logged-in player (tests/support/PanelSmoke.h), a
// row per slot and state.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Field/FieldOpeners.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Field/FieldPanels.h"
#include "tests/game/Field/FieldWorld.h"
#include "tests/support/PanelSmoke.h"

namespace field_smoke_test {

using eng::test::SlotSmokeRow;

void mapsReady() {
    field_world::AddMaps();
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
         for (int16_t id : {18, 103, 106}) field_world::DefeatBoss(id);
         field_world::Stored()->SaveSelectedFieldIndex(5);
         ShowRegion(1);
     }},
    {PanelType::RegionPanel, "boss-challenge",
     [](PanelManager&) {
         mapsReady();
         field_world::Stored()->SaveSelectedFieldIndex(2);
         ShowRegion(2);
     }},
};

struct FieldSmoke : eng::test::SmokeInWorld {};

TEST_F(FieldSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kFieldSmokeRows); }

TEST(FieldSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kFieldSmokeRows, FieldPanelRows());
}

}  // namespace field_smoke_test
