// The equipment upgrading panels of Classes/Upgrade/UpgradePanels.cpp once
// through their life on the world scene of a logged-in player
// (tests/support/PanelSmoke.h), a row per slot and state.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Upgrade/UpgradeOpeners.h"
#include "tests/game/Dialogs/DialogTexts.h"
#include "tests/game/Upgrade/UpgradeFixture.h"
#include "tests/support/PanelSmoke.h"

namespace {

using eng::test::SlotSmokeRow;

const std::vector<SlotSmokeRow> kUpgradeSmokeRows = {
    {PanelType::ActionProgressEffectPanel, "enhance",
     [](PanelManager&) {
         dialog_fixtures::AddTexts();
         ShowActionProgressEffect(0, 9001, 5, 0);
     }},
    {PanelType::ActionProgressEffectPanel, "craft",
     [](PanelManager&) {
         dialog_fixtures::AddTexts();
         ShowActionProgressEffect(4, 4, 120, 2);
     }},
    {PanelType::EnhancementEffectPanel, "single",
     [](PanelManager&) {
         upgrade_fixtures::loadAll();
         ShowEnhancementEffectPanel(5, 1, upgrade_fixtures::kUnique, 7, 8, false);
     }},
    {PanelType::EnhancementEffectPanel, "run",
     [](PanelManager&) {
         upgrade_fixtures::loadAll();
         ShowEnhancementEffectPanel(5, 2, upgrade_fixtures::kUniqueHelmet, 4, 9, true);
     }},
};

struct UpgradeSmoke : eng::test::SmokeInWorld {};

TEST_F(UpgradeSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kUpgradeSmokeRows); }

TEST(UpgradeSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kUpgradeSmokeRows, UpgradePanelRows());
}

}  // namespace
