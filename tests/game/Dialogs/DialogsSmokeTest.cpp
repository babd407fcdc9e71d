// The dialogs of Classes/Dialogs/DialogsPanels.cpp once through their life on
// the world scene (tests/support/PanelSmoke.h), a row per slot and state.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Scenes/SceneType.h"
#include "tests/support/GameInScene.h"
#include "tests/support/PanelSmoke.h"

namespace {

using eng::test::SlotSmokeRow;

const std::vector<SlotSmokeRow> kDialogsSmokeRows = {
    {PanelType::UpdateNoticePanel, "notice", [](PanelManager& pm) { pm.ShowUpdateNotice(); }},
    {PanelType::ServerMaintenaceNoticePanel, "notice", [](PanelManager& pm) { pm.ShowServerMaintenanceNotice(); }},
    {PanelType::SelectLanguagePanel, "options", [](PanelManager& pm) { pm.ShowSelectLanguage(false); }},
    {PanelType::SelectLanguagePanel, "first-run", [](PanelManager& pm) { pm.ShowSelectLanguage(true); }},
};

TEST(DialogsSmoke, EveryDialogOfThisFolderOpensShowsClosesAndLeavesNothing) {
    eng::test::GameInScene game{SceneType::World};
    ASSERT_TRUE(game.ready());
    game.h.step(1);
    for (const SlotSmokeRow& row : kDialogsSmokeRows) eng::test::SmokeSlot(game.h, game.scene(), row);
}

TEST(DialogsSmoke, EveryDialogOfThisFolderHasItsRowAndEveryRowItsDialog) {
    eng::test::ExpectRowsCoverTable(kDialogsSmokeRows, DialogsPanelRows());
}

}  // namespace
