// The castle of Classes/Events/EventsPanels.cpp once through its life on the
// world scene of a logged-in player (tests/support/PanelSmoke.h), a row per
// view: the menu, each quest tab, both kingdom quest tabs; and the lobby's
// kingdom quest box, which sits in no slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Events/CastlePanel.h"
#include "Classes/Events/EventsOpeners.h"
#include "Classes/Events/QuestInProgressInfoPanel.h"
#include "Classes/Events/QuestPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Events/EventsPanels.h"
#include "Classes/Player/World.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/game/Events/CastleTables.h"
#include "platform/engine/Label.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelSmoke.h"

namespace events_smoke_test {

using eng::test::HostSmokeRow;
using eng::test::SlotSmokeRow;
namespace ct = castle_tables;

// The cast gives null when the slot is empty or holds a panel of another type, so callers check
// the result before they use it.
CastlePanel* castle() { return dynamic_cast<CastlePanel*>(PanelManager::GetInstance()->GetPanel(PanelType::CastlePanel)); }

// Goes in the way a player does: castle, quest entry of the menu, then the tab. A null castle or
// quest panel ends the opener without a crash.
void questTab(int tab) {
    ShowCastlePanel();
    CastlePanel* c = castle();
    if (!c) return;
    c->TouchMenu(CastlePanel::ACTION_QUEST);
    if (QuestPanel* q = c->questPanel()) q->changeTab(tab);
}

// Both slot tests read this table: one runs the rows, the other holds them against
// EventsPanelRows(). All rows share one panel type, so the second field tells the views apart. The
// lambdas ignore their PanelManager because the openers are free functions.
const std::vector<SlotSmokeRow> kEventsSmokeRows = {
    {PanelType::CastlePanel, "menu", [](PanelManager&) { ShowCastlePanel(); }},
    {PanelType::CastlePanel, "quest daily", [](PanelManager&) { questTab(QuestPanel::TAB_DAILY); }},
    {PanelType::CastlePanel, "quest weekly", [](PanelManager&) { questTab(QuestPanel::TAB_WEEKLY); }},
    {PanelType::CastlePanel, "quest guild weekly", [](PanelManager&) { questTab(QuestPanel::TAB_WEEKLY_GUILD); }},
    {PanelType::CastlePanel, "quest achievements", [](PanelManager&) { questTab(QuestPanel::TAB_ACHIEVEMENT); }},
    {PanelType::CastlePanel, "quest growth package", [](PanelManager&) { questTab(QuestPanel::TAB_GROWTH_PACKAGE); }},
    {PanelType::CastlePanel, "kingdom offered", [](PanelManager&) { ShowKingdomQuestPanel(false); }},
    {PanelType::CastlePanel, "kingdom ongoing", [](PanelManager&) { ShowKingdomQuestPanel(true); }},
};

// The lobby's box of an ongoing kingdom quest, on a node of the scene.
HostSmokeRow QuestBoxHost() {
    return {"QuestInProgressInfoPanel", "ongoing",
            [](eng::Node* scene) -> eng::Node* {
                auto* box = eng::create<QuestInProgressInfoPanel>();
                if (!box) return nullptr;
                // The box gets its scene from Init before it is shown, and it is returned as the
                // host that the check below receives.
                box->Init(scene);
                box->ShowPanel();
                return box;
            },
            [](eng::test::Headless&, eng::Node* host) {
                auto* box = dynamic_cast<QuestInProgressInfoPanel*>(host);
                ASSERT_NE(box, nullptr);
                // One of the two open quests, with its count of its goal.
                auto* quest = eng::test::FindNode<eng::Label>(box, "quest");
                ASSERT_NE(quest, nullptr);
                const std::string t = quest->text();
                // The length is compared first because the subtraction is unsigned: a tail longer
                // than the text would wrap to a huge start position, and compare would throw.
                auto endsWith = [&t](const std::string& tail) {
                    return t.size() >= tail.size() && t.compare(t.size() - tail.size(), tail.size(), tail) == 0;
                };
                // SetUp serves 601 with count 1 and 603 with count 0. Either ending is accepted,
                // so the test does not pin which quest the box picks.
                EXPECT_TRUE(endsWith("(1/3)") || endsWith("(0/2)")) << t;
            },
            {}};
}

// With the default player alone the offered kingdom tab shows no cards, so one quota is added to
// give that view something to draw.
eng::test::WorldPlayer castlePlayer() {
    eng::test::WorldPlayer p = eng::test::WorldPlayer::Default();
    p.quotas.push_back(eng::test::WorldPlayer::Quota(21, 1, 3));
    return p;
}

struct EventsSmoke : ::testing::Test {
    eng::test::WorldFixture w{castlePlayer(), eng::test::WorldStage::InWorld};
    void SetUp() override {
        ASSERT_TRUE(w.ready()) << w.error();
        // Tables come before the lists below, because a kingdom slot looks up its table rows when
        // the list arrives and not later.
        ct::AddCastleTables();
        ct::AddCastleTexts();
        // The kingdom quests released, so the menu lists both entries.
        eng::test::AddTableRow(COMMON_DATA_TYPE_CONTENTS_RELEASE,
                               {{"contents_type", "CONTENTS_KINGDOM_QUEST"}, {"release", "y"}});
        // Deadlines are offsets from the server clock, so the states hold whenever the test runs:
        // 601 has an hour left, 602 a minute, and 603 ended five seconds ago.
        const int32_t now = int32_t(eng::test::WorldFixture::net()->GetServerTime());
        ct::Apply(w.world(), ct::MissionList({{1001, 7}, {1002, 20, 1, 0}, {2001, 5, 1, 1}, {3001}, {4001}, {7001},
                                              {601, 1, 0, 0, now + 3600}, {602, 5, 1, 0, now + 60},
                                              {603, 0, 0, 0, now - 5}}));
        // Two slots with quests, one empty slot with a time to wait for, and one with nothing at
        // all.
        ct::Apply(w.world(), ct::KingdomList({{0, 601, 2, now + 7200}, {1, 602, 1, now + 30}, {2, 0, 0, now + 90}, {3}}));
    }
};

TEST_F(EventsSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) {
    for (const SlotSmokeRow& row : kEventsSmokeRows) eng::test::SmokeSlot(w.h(), w.scene(), row);
}

TEST_F(EventsSmoke, TheQuestBoxOffSlot) { eng::test::SmokeHost(w.h(), w.scene(), QuestBoxHost()); }

// Needs no world, as it compares two tables and opens no panel.
TEST(EventsSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kEventsSmokeRows, EventsPanelRows());
}

}  // namespace events_smoke_test
