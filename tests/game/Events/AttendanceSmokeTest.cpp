// The attendance boards of Classes/Events/AttendancePanels.cpp once through
// their life on the world scene of a logged-in player (tests/support/PanelSmoke.h).
#include <gtest/gtest.h>

#include <vector>

#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Data/GameData.h"
#include "Classes/Events/EventsOpeners.h"
#include "Classes/Events/MiniAttendancePanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Events/Bingo.h"
#include "Classes/Events/AttendancePanels.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/MissionTables.h"
#include "tests/game/Events/AttendanceTables.h"
#include "tests/game/Events/BingoTables.h"
#include "tests/support/PanelSmoke.h"

namespace attendance_smoke_test {

using eng::test::SlotSmokeRow;
namespace at = attendance_tables;

// Each row names a slot and holds the shortest way to a filled panel there: put in its data, then
// open it. A row has to bring everything its panel needs, so it does not lean on the rows before
// it.
const std::vector<SlotSmokeRow> kAttendanceSmokeRows = {
    {PanelType::EventBingoPanel, "a row, a column and a diagonal",
     [](PanelManager&) {
         // The tables are loaded before the board opens. The mask counts five cells to a row from
         // bit 0: row 2 is bits 10 to 14, column 2 is bits 2, 7, 12, 17 and 22, and the diagonal
         // is bits 0, 6, 12, 18 and 24.
         bingo_tables::loadBingoTables();
         // Row 2, column 2 and the first diagonal through the centre.
         World::GetInstance()->GetUser()->GetBingo()->Load(0x1467CC5);
         ShowEventBingoPanel();
     }},
    {PanelType::AttendancePanel, "day 9 of 28",
     [](PanelManager&) {
         at::addBasicRows(28);
         at::setDays(9, 0);
         ShowAttendance(false);
     }},
    {PanelType::NewbieAttendancePanel, "day 3 of 7",
     [](PanelManager&) {
         at::addNewbieRows(7);
         at::setDays(1, 3);
         ShowNewbieAttendance(true);
     }},
    // Day 3 reached, as the lobby's notice shows it once the region is chosen.
    {PanelType::MiniAttendancePanel, "five days",
     [](PanelManager& pm) {
         const CommonData* tables = GameData::GetInstance()->GetCommonData();
         // The five days go in only if the beginner league has no first day yet, so a table that
         // is already filled does not get the same days twice.
         if (!GetMiniAttendanceData(*tables, 1, DUEL_GROUP_BEGINNER)) {
             at::addMiniRows("DUEL_GROUP_BEGINNER", 5);
             at::addMiniRows("DUEL_GROUP_ADVANCED", 5);
         }
         // Without this tutorial stored, the notice would make the popup but leave it hidden, and
         // the walk would have nothing to show.
         CurrentStoredData()->SaveTutorial(MiniAttendancePanel::kRegionSelectionTutorial);
         pm.InitSlot(PanelType::MiniAttendancePanel);
         at::miniNotice(3);
     }},
    {PanelType::MiniAttendanceWeekPanel, "three attended",
     [](PanelManager& pm) {
         if (auto* p = dynamic_cast<MiniAttendanceWeekPanel*>(pm.InitSlot(PanelType::MiniAttendanceWeekPanel))) {
             // The count is set before the panel is shown, so it comes up with its three days.
             p->SetAttendedCount(3);
             p->ShowPanel();
         }
     }},
};

struct AttendanceSmoke : eng::test::SmokeInWorld {};

// The rows are walked one after another in the same world, so a panel that left something behind
// could disturb the next.
TEST_F(AttendanceSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kAttendanceSmokeRows); }

// Compares the rows with the table of attendance panels in both directions, without a world: a
// panel added to that table needs a row here, and a row whose panel is gone has to go too.
TEST(AttendanceSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kAttendanceSmokeRows, AttendancePanelRows());
}

}  // namespace attendance_smoke_test
