// The event window's panels of Classes/Events/EventWindowPanels.cpp once
// through their life on the world scene of a logged-in player
// (tests/support/PanelSmoke.h), a row per slot and state.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "Classes/Events/EventImage.h"
#include "Classes/Events/EventTabPanel.h"
#include "Classes/Events/EventsOpeners.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Events/EventWindowPanels.h"
#include "tests/game/Events/EventWindowTables.h"
#include "tests/support/Fixtures.h"
#include "tests/support/PanelSmoke.h"

namespace event_window_smoke_test {

using eng::test::SlotSmokeRow;

void windowOnTab(int tab) {
    eng::test::AddEventScheduleTables();
    eng::test::AddEventRankingTables();
    ShowEventTabPanel();
    if (auto* w = dynamic_cast<EventTabPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::EventTabPanel)))
        w->changeTab(tab);
}

// A picture of the text language in place, then the popup.
void popupWithPicture() {
    std::ifstream in(eng::test::engineFixtures() + "logo.png", std::ios::binary);
    std::ofstream out(EventImage::PicturePath(), std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
    out.close();
    ShowEventPopup();
}

const std::vector<SlotSmokeRow> kEventWindowSmokeRows = {
    {PanelType::EventTabPanel, "daily", [](PanelManager&) { windowOnTab(EventTabPanel::kTabDaily); }},
    {PanelType::EventTabPanel, "weekly", [](PanelManager&) { windowOnTab(EventTabPanel::kTabWeekly); }},
    {PanelType::EventImagePanel, "picture", [](PanelManager&) { popupWithPicture(); }},
};

struct EventWindowSmoke : eng::test::SmokeInWorld {};

TEST_F(EventWindowSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kEventWindowSmokeRows); }

TEST(EventWindowSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kEventWindowSmokeRows, EventWindowPanelRows());
}

}  // namespace event_window_smoke_test
