// The field pop-ups and offline hunting panels of
// Classes/Field/OfflineHuntingPanels.cpp once through their life on the world
// scene of a logged-in player (tests/support/PanelSmoke.h), a row per slot
// and state.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Field/FieldOpeners.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "tests/game/Field/OfflineHuntingTables.h"
#include "tests/support/PanelSmoke.h"

namespace offline_hunting_smoke_test {

using eng::test::SlotSmokeRow;
using namespace offline_hunting_tables;

const std::vector<SlotSmokeRow> kOfflineHuntingSmokeRows = {
    {PanelType::FieldDropGroceryInfoPanel, "drops",
     [](PanelManager&) {
         AddFieldPopupWorld();
         ShowFieldDropGroceryInfoPanel(kRegion);
     }},
    {PanelType::RecommendRegionPowerPanel, "power",
     [](PanelManager&) {
         AddFieldPopupWorld();
         ShowRecommendRegionPowerPanel(kRegion);
     }},
    {PanelType::FieldOfflineHuntingInfoPanel, "choose",
     [](PanelManager&) {
         AddFieldPopupTexts();
         ShowFieldOfflineHuntingInfoPanel(kRegion);
     }},
};

struct OfflineHuntingSmoke : eng::test::SmokeInWorld {};

TEST_F(OfflineHuntingSmoke, EveryPanelOfThisTableOpensShowsClosesAndLeavesNothing) { walk(kOfflineHuntingSmokeRows); }

TEST(OfflineHuntingSmokeTable, EveryPanelOfThisTableHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kOfflineHuntingSmokeRows, OfflineHuntingPanelRows());
}

}  // namespace offline_hunting_smoke_test
