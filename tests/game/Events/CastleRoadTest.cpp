// The castle's road against the test peer, its mission and kingdom quest
// tables stored on the phone as the fixture tables are: the missions (117)
// and the offered quests (463) arrive from the server, the castle opens on
// its kingdom quests, a quest is accepted through its dialog (464), the
// server's answer, mission update (118) and new list redraw both tabs, and a
// running quest is completed at once through the action dialog (513); the
// peer's record holds the requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Events/CastlePanel.h"
#include "Classes/Events/EventsOpeners.h"
#include "Classes/Events/KingdomQuestPanel.h"
#include "Classes/Events/QuestPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Server/CommonData/CommonDataType.h"
#include "platform/engine/Label.h"
#include "tests/game/Events/CastleTables.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace castle_road_test {

namespace ct = castle_tables;
using Lines = std::vector<std::string>;

void storeTable(eng::test::Headless& h, int type, const std::string& xml) {
    const std::string entry = fixtures::CacheEntry(xml, fixtures::kTestCacheKey);
    h.kv().setData(fixtures::StoredKeyOf(type), entry.data(), entry.size());
}

// Far ahead of any server clock: the quests run and the offers stay open.
constexpr const char* kLater = "i32:2000000000";

std::string slot(int index, int id, int appliable) {
    return "i8:" + std::to_string(index) + " i16:" + std::to_string(id) + " i16:" + std::to_string(appliable) + " " +
           kLater;
}
std::string mission(int id, int count, int achieved) {
    return "i16:" + std::to_string(id) + " i8:1 i32:" + std::to_string(count) + " i8:" + std::to_string(achieved) +
           " i8:0 " + kLater;
}

eng::test::WorldPlayer roadPlayer() {
    eng::test::WorldPlayer p = eng::test::WorldPlayer::Default();
    p.quotas.push_back(eng::test::WorldPlayer::Quota(21, 1, 3));
    p.afterLists = "send 117 i16:2 " + mission(601, 1, 0) + " " + mission(1001, 7, 0) + "\n" +
                   "send 463 " + slot(0, 602, 2) + " " + slot(1, 601, 1) + " " + slot(2, 0, 0) + " " + slot(3, 0, 0) + "\n" +
                   "expect 464 i16:602\n"
                   "send 465 i16:602\n"
                   "send 118 " + mission(602, 0, 0) + "\n" +
                   "send 463 " + slot(0, 602, 1) + " " + slot(1, 601, 1) + " " + slot(2, 0, 0) + " " + slot(3, 0, 0) + "\n" +
                   "expect 513 i16:601 i64:67\n"
                   "send 514 i16:601\n"
                   "send 118 " + mission(601, 3, 1) + "\n";
    return p;
}

TEST(CastleRoad, MissionsAndOffersFromTheServerAnAcceptedQuestAndOneCompletedAtOnce) {
    eng::test::WorldOptions o;
    o.beforeLaunch = [](eng::test::Headless& h) {
        storeTable(h, COMMON_DATA_TYPE_MISSION, ct::MissionBinaryTable());
        storeTable(h, COMMON_DATA_TYPE_KINGDOM_QUEST, ct::KingdomTable().text());
    };
    eng::test::WorldFixture w(roadPlayer(), eng::test::WorldStage::InWorld, o);
    ASSERT_TRUE(w.ready()) << w.error();
    ct::AddCastleTexts();
    PanelManager* pm = PanelManager::GetInstance();
    auto castle = [pm] { return dynamic_cast<CastlePanel*>(pm->GetPanel(PanelType::CastlePanel)); };

    // The board shows the daily mission the server listed.
    ShowCastlePanel();
    w.frame();
    ASSERT_NE(castle(), nullptr);
    ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), castle(), "menu0")));
    w.frame();
    QuestPanel* board = castle()->questPanel();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(w.until([&] {
        eng::ui::Widget* row = board->Page(QuestPanel::TAB_DAILY)->Row(0);
        return row && eng::test::FindNode<eng::Label>(row, "name")->text() == "Mission 1001";
    })) << "the peer waits at " << w.peer().where();
    ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), castle(), "back")));
    w.frame();

    // The kingdom quests: 602 offered on card 0, accepted through the dialog.
    ShowKingdomQuestPanel(false);
    w.frame();
    KingdomQuestPanel* kingdom = castle()->kingdomQuestPanel();
    ASSERT_NE(kingdom, nullptr);
    EXPECT_EQ(eng::test::FindNode<eng::Label>(kingdom->Card(0), "name")->text(), "Mission 602");
    ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), kingdom->Card(0), "main")));
    w.frame();
    PanelBase* accept = pm->GetPanel(PanelType::CheckKingdomQuestAcceptPanel);
    ASSERT_NE(accept, nullptr);
    ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), accept, "confirm")));
    // The answer closes the dialog; the update and the new list veil the card
    // and add the ongoing row.
    ASSERT_TRUE(w.until([&] {
        const eng::Node* veil = eng::test::FindNode(kingdom->Card(0), "accepted");
        return veil && veil->isVisible() && !pm->GetPanel(PanelType::CheckKingdomQuestAcceptPanel);
    })) << "the peer waits at " << w.peer().where();
    EXPECT_EQ(eng::test::FindNode<eng::Label>(kingdom->Card(0), "count")->text().substr(
                  eng::test::FindNode<eng::Label>(kingdom->Card(0), "count")->text().size() - 3),
              "1/3");

    // 601 runs with one step of three: 67 rubies to finish it now.
    ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), kingdom, "tab1")));
    w.frame();
    int row601 = -1;
    for (int i = 0; i < KingdomQuestPanel::kOngoingRows; ++i)
        if (kingdom->OngoingRow(i)->isVisible() &&
            eng::test::FindNode<eng::Label>(kingdom->OngoingRow(i), "name")->text() == "Mission 601")
            row601 = i;
    ASSERT_GE(row601, 0);
    EXPECT_EQ(kingdom->OngoingPrice(row601), 67);
    ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), kingdom->OngoingRow(row601), "complete")));
    w.frame();
    PanelBase* confirm = pm->GetPanel(PanelType::ConfirmActionPanel);
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), confirm, "confirm")));
    // Achieved now: its row offers the claim.
    ASSERT_TRUE(w.until([&] {
        for (int i = 0; i < KingdomQuestPanel::kOngoingRows; ++i) {
            const eng::ui::Widget* r = kingdom->OngoingRow(i);
            if (r->isVisible() && eng::test::FindNode<eng::Label>(r, "name")->text() == "Mission 601")
                return eng::test::FindNode<eng::ui::Button>(r, "main")->isEnabled();
        }
        return false;
    })) << "the peer waits at " << w.peer().where();
    EXPECT_EQ(pm->GetPanel(PanelType::ConfirmActionPanel), nullptr) << "the answer closed the dialog";

    Lines asked;
    for (const std::string& r : eng::test::SentRequests(w, "game")) {
        const std::string id = r.substr(0, r.find(' '));
        if (id == "464" || id == "513" || id == "166") asked.push_back(r);
    }
    EXPECT_EQ(asked, Lines({"464 5a02", "513 59024300000000000000"}));
}

}  // namespace castle_road_test
