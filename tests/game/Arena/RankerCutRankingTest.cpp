// The ranker-cut ranking window (slot 83) on the logged-in player in the
// world scene: the lobby's open event, the four tabs and their requests, the
// answers handed to the list of their sub-key, and the close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/Arena/RankerCutRankingTabMenuPanel.h"
#include "Classes/Arena/RankingListPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/game/Arena/LeagueFixture.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"

namespace ranker_cut_ranking_test {

using namespace league_fixture;
using eng::test::Match;
using Lines = std::vector<std::string>;

// Sends the tab as a two-byte little-endian body, so tab 3 becomes 03 00, and hands it to
// GameController rather than to the window. The opener and the tests therefore take the same path,
// whether or not the window is already up.
void openEvent(int16_t tab) {
    const uint8_t body[2] = {uint8_t(tab & 0xff), uint8_t(uint16_t(tab) >> 8)};
    PacketBase p(ClientEvent::RankerCutRankingOpenEvent, body, sizeof body);
    GameController::GetInstance()->ProcessPacket(&p);
}

struct CutRanking : ::testing::Test {
    // The opener ignores the manager it is given, because the event itself has to raise the
    // window. Each test thus starts on tab 0, with that tab's request already sent.
    eng::test::PanelTest<RankerCutRankingTabMenuPanel> t{PanelType::RankerCutRankingTabMenuPanel,
                                                         [](PanelManager&) { openEvent(0); }};
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    RankerCutRankingTabMenuPanel* window() const { return t.panel(); }
    // Row i gets the id 500 + i and the name r<i>, so three rows carry 500, 501 and 502. The
    // answer goes through the panel manager, which leaves the choice of list to the window's own
    // routing.
    void answer(int8_t type, int16_t subKey, size_t n) {
        std::vector<Entry> rows;
        for (size_t i = 0; i < n; ++i) rows.push_back({int64_t(500 + i), 0, "r" + std::to_string(i)});
        const std::vector<uint8_t> body = rankingListBody(type, subKey, rows);
        PacketBase p(GameMessage::GetRankingListRes, body.data(), body.size());
        PanelManager::GetInstance()->ProcessPacket(&p);
        t.frame();
    }
};

TEST_F(CutRanking, TheOpenEventShowsTheTotalTabWhichAsksForItsList) {
    EXPECT_EQ(window()->CurrentTab(), 0);
    // Reads as message 82, ranking type 08, then the sub-key 0000 with its low byte first.
    EXPECT_EQ(t.requests(), Lines({"82 080000"}));
    ASSERT_NE(window()->List(0), nullptr);
    EXPECT_EQ(window()->List(0)->GetRankingType(), RANKING_TYPE_RANKER_CUT);
    EXPECT_EQ(window()->List(0)->GetSubKey(), 0);
    EXPECT_TRUE(window()->List(0)->isVisible());
    EXPECT_EQ(window()->List(1), nullptr) << "a tab's list is made on its first use";
    EXPECT_FALSE(t.node<eng::ui::Button>("tab0")->isEnabled());
}

TEST_F(CutRanking, TabsAskOncePerListAndGreyTheOthers) {
    // The second tap on tab2 must add no request, since its list has already asked. Ending on tab1
    // sets up the caption colours checked below.
    for (const char* tab : {"tab2", "tab3", "tab2", "tab1"}) {
        // No answer arrives in this test, so the waiting overlay of the previous request is taken
        // down by hand before the next tap.
        GameController::GetInstance()->HideResponseWaiting();
        ASSERT_TRUE(t.tap(tab)) << tab;
    }
    EXPECT_EQ(t.requests(), Lines({"82 080000", "82 080200", "82 080300", "82 080100"}));
    EXPECT_EQ(window()->CurrentTab(), 1);
    for (int tab = 0; tab < 4; ++tab) {
        eng::Label* caption = nullptr;
        for (eng::Node* c : t.node("tab" + std::to_string(tab))->children())
            if (auto* l = dynamic_cast<eng::Label*>(c)) caption = l;
        ASSERT_NE(caption, nullptr);
        const eng::Color3B want = tab == 1 ? eng::Color3B::WHITE : eng::Color3B::GRAY;
        EXPECT_EQ(caption->textColor(), eng::Color4B(want.r, want.g, want.b, 255)) << tab;
    }
}

TEST_F(CutRanking, AnswersReachTheListOfTheirSubKeyAndOthersAreDropped) {
    answer(8, 2, 3);
    ASSERT_NE(window()->List(2), nullptr) << "made for its answer";
    // Places count from 0, so place 2 of the three rows holds 500 + 2.
    EXPECT_EQ(window()->List(2)->RankedId(2), 502);
    EXPECT_FALSE(window()->List(2)->isVisible()) << "shown only on its tab";
    EXPECT_EQ(window()->CurrentTab(), 0);
    EXPECT_EQ(window()->List(0)->RankedId(0), 0);
    // Sub-key 1 is a valid tab, which leaves the type 9 as the reason for dropping this answer.
    answer(9, 1, 4);
    EXPECT_EQ(window()->List(1), nullptr) << "another ranking type";
    answer(8, 7, 4);
    EXPECT_TRUE(eng::test::logged("ERROR,invalid ranker cut ranking sub key, subKey:7", Match::Part));
    answer(8, -1, 4);
    EXPECT_TRUE(eng::test::logged("ERROR,invalid ranker cut ranking sub key, subKey:-1", Match::Part));
    // The dropped answers had four rows and the accepted one three. An id at place 3 would mean
    // that a dropped answer got through.
    for (int tab = 0; tab < 4; ++tab) {
        if (RankingListPanel* list = window()->List(tab)) {
            EXPECT_EQ(list->RankedId(3), 0) << tab;
        }
    }
    answer(8, 0, 1);
    EXPECT_EQ(window()->List(0)->RankedId(0), 500) << "still in use";
}

TEST_F(CutRanking, AnOpenEventWhileShownSwitchesTabsAndABadTabIsIgnored) {
    openEvent(3);
    t.frame();
    EXPECT_EQ(window()->CurrentTab(), 3);
    EXPECT_TRUE(window()->isVisible());
    // The tabs run from 0 to 3, so 9 is refused with a log line and the window keeps tab 3.
    openEvent(9);
    t.frame();
    EXPECT_TRUE(eng::test::logged("ERROR,invalid ranker cut tab, tab:9", Match::Part));
    EXPECT_EQ(window()->CurrentTab(), 3);
    EXPECT_TRUE(window()->isVisible());
}

TEST_F(CutRanking, CloseEndsTheWindowAndTheNextOpeningBuildsFreshLists) {
    GameController::GetInstance()->HideResponseWaiting();
    ASSERT_TRUE(t.tap("close"));
    t.frame();
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::RankerCutRankingTabMenuPanel), nullptr);
    // Forgets the requests of the first opening, so the list compared at the end belongs to the
    // new window alone.
    t.mark();
    openEvent(0);
    t.frame();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(t.requests(), Lines({"82 080000"})) << "a fresh list asks at once";
}

}  // namespace ranker_cut_ranking_test
