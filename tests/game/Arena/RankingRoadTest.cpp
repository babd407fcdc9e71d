// The main ranking window against the test peer: the peer expects each
// request the window's tabs and rows send, byte by byte, and answers it.
#include <gtest/gtest.h>

#include <string>

#include "Classes/App/TextManager.h"
#include "Classes/Arena/ArenaOpeners.h"
#include "Classes/Arena/RankingListPanel.h"
#include "Classes/Arena/RankingTabMenuPanel.h"
#include "Classes/Arena/ShowRankerDetailPanel.h"
#include "Classes/Arena/SimpleGuildMemberListPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Label.h"
#include "tests/game/Arena/LeagueFixture.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace ranking_road_test {

// One ranked row of 83 (49 bytes) and the zeros of the rows after it.
std::string rankRow(long long userNo, int value, const std::string& name) {
    return league_fixture::scenarioEntry(userNo, value, 0, name);
}

eng::test::WorldPlayer rankingPlayer() {
    eng::test::WorldPlayer p = eng::test::WorldPlayer::Default();
    p.afterLists =
        // The level list of league 0, which names no league row.
        "expect 82 i8:1 i16:0\n"
        "send 83 i8:1 i16:0 " + rankRow(501, 40, "ann") + " zeros:2401 zeros:45\n"
        // The event tab's list.
        "expect 82 i8:7 i16:0\n"
        "send 83 i8:7 i16:0 " + rankRow(601, 4321, "bea") + " " + rankRow(602, 1234, "cid") + " zeros:2352 zeros:45\n"
        // The guild tab's list, and a tap on its first row.
        "expect 378\n"
        "send 379 i64:153 zeros:44 text37:\"Knights\" zeros:245 i64:1250 zeros:26 zeros:18032\n"
        "expect 384 i64:153\n"
        "send 385 i16:7 text37:\"Knights\" i32:30 i8:1 text26:\"lead\" zeros:899\n"
        // A tap on the event list's first row: the player's detail, level 55
        // at rank 3 (the record: level at 2, rank at 9, name at 29).
        "expect 85 i8:7 i16:0 i64:601\n"
        "send 86 i8:7 i16:0 zeros:2 i32:55 zeros:3 i64:3 zeros:12 text25:\"bea\" zeros:428\n";
    return p;
}

TEST(RankingRoad, TabsAskThePeerAndARowTapOpensTheGuildsMembers) {
    eng::test::PanelTest<RankingTabMenuPanel> t(PanelType::RankingTabMenuPanel, [](PanelManager&) { ShowRanking(); },
                                                rankingPlayer());
    ASSERT_TRUE(t.ready()) << t.error();
    eng::test::WorldFixture& w = t.world();
    RankingTabMenuPanel* window = t.panel();
    ASSERT_TRUE(w.until([] { return eng::test::logged("invalid duel league data, leagueId:0", eng::test::Match::Part); }))
        << "the level list of no league";
    EXPECT_EQ(window->List(0)->Rows().Filled(), RankingListPanel::kRowCount) << "its rows stay as built";

    ASSERT_TRUE(t.tap("tab3"));
    ASSERT_TRUE(w.until([&] { return window->List(3) && window->List(3)->RankedId(1) == 602; }));
    EXPECT_EQ(window->List(3)->Rows().Filled(), 2u);

    ASSERT_TRUE(t.tap("tab2"));
    ASSERT_TRUE(w.until([&] { return window->List(2) && window->List(2)->RankedId(0) == 153; }));
    ASSERT_TRUE(w.h().tap(eng::test::FindNode(window->List(2)->Rows().At(0), "detail")));
    SimpleGuildMemberListPanel* members = nullptr;
    ASSERT_TRUE(w.until([&] {
        members = dynamic_cast<SimpleGuildMemberListPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::SimpleGuildMemberListPanel));
        return members && members->isVisible();
    }));
    EXPECT_EQ(members->Rows().Filled(), 1u);

    PanelManager::GetInstance()->HidePanel(PanelType::SimpleGuildMemberListPanel);
    ASSERT_TRUE(t.tap("tab3"));
    ASSERT_TRUE(w.h().tap(eng::test::FindNode(window->List(3)->Rows().At(0), "detail")));
    ShowRankerDetailPanel* detail = nullptr;
    ASSERT_TRUE(w.until([&] {
        detail = dynamic_cast<ShowRankerDetailPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::ShowRankerDetailPanel));
        return detail && detail->isVisible();
    }));
    EXPECT_EQ(detail->PartyName(), "bea");
    auto* rank = dynamic_cast<eng::Label*>(eng::test::FindNode(detail, "rank"));
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->text(), TextFormat::Format(TextManager::GetInstance()->GetTextData("RANKING_RANK"), 4));
    EXPECT_EQ(w.peer().error(), "");
}

}  // namespace ranking_road_test
