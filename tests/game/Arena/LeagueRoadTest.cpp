// The league page and the ranker cut against the test peer, on the pages'
// host as the arena will hold them (a stand-in in the arena's slot that
// builds both on its background, shows the league page and hands it every
// ranking list answer): the league page asks and fills, a ranker-cut start
// sends its enter-region bytes, and the ranking button opens slot 83, which
// asks for its list.
#include <gtest/gtest.h>

#include <string>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Arena/DuelLeaguePanel.h"
#include "Classes/Arena/Ranking.h"
#include "Classes/Arena/RankerCutRankingTabMenuPanel.h"
#include "Classes/Arena/RankerCutTargetPanel.h"
#include "Classes/Arena/RankingListPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Label.h"
#include "tests/game/Arena/LeagueFixture.h"
#include "tests/support/PanelFind.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace league_road_test {

// The arena's two pages on its background.
class PagesHost : public PanelBase {
public:
    void Init(eng::Node* parent) override {
        AttachCounted(parent);
        rootNode = BuildNodes(this, {GroupRow(VisibleSize(), {0.5f, 0.5f}, 0).Anchor(0.5f, 0.5f)})[0];
        league = eng::create<DuelLeaguePanel>();
        cut = eng::create<RankerCutTargetPanel>();
        for (PanelBase* page : {static_cast<PanelBase*>(league), static_cast<PanelBase*>(cut)}) {
            page->Init(rootNode);
            addChildPanel(page);
        }
        HidePanel(false);
    }
    void ShowPanel() override {
        ShowAsModal();
        league->ShowPanel();
    }
    void UpdateUi(float dt) override {
        if (league) league->UpdateUi(dt);
    }
    void ProcessPacket(const PacketBase* packet) override {
        if (packet && packet->type() == GameMessage::GetRankingListRes && league) league->ProcessPacket(packet);
    }
    DuelLeaguePanel* league = nullptr;
    RankerCutTargetPanel* cut = nullptr;
};

std::string rankRow(long long id, int points, const std::string& name) {
    return league_fixture::scenarioEntry(id, 0, points, name);
}

eng::test::WorldPlayer roadPlayer() {
    eng::test::WorldPlayer p = eng::test::WorldPlayer::Default();
    p.afterLists =
        // League 5's list: three rankers, the player 12th with 7 wins, 3
        // losses and 1234 points in league 5.
        "expect 82 i8:3 i16:5\n"
        "send 83 i8:9 i16:5 " + rankRow(801, 2100, "ace") + " " + rankRow(802, 1900, "bix") + " " +
        rankRow(803, 1500, "cyd") + " zeros:2303 zeros:8 i32:7 i32:3 i16:1234 i8:5 zeros:6 i64:11 zeros:12\n"
        // The normal difficulty's run: region 40, not from a portal.
        "expect 277 i16:40 i8:0\n"
        // The ranker-cut ranking's total tab.
        "expect 82 i8:8 i16:0\n"
        "send 83 i8:8 i16:0 " + rankRow(901, 0, "dax") + " zeros:2401 zeros:45\n";
    return p;
}

TEST(LeagueRoad, TheLeaguePageAsksAndFillsAndTheRankerCutStartsAndOpensItsRanking) {
    eng::test::WorldFixture w(roadPlayer(), eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    TextManager::GetInstance()->Add({"RANK_INFO", "Rank"});
    TextManager::GetInstance()->Add({"DUEL_LEAGUE_WINNING_LOSE", "%dW %dL"});
    league_fixture::loadArenaTables();
    PanelManager* pm = PanelManager::GetInstance();
    static const PanelRow hostRow{PanelType::ArenaPanel, "PagesHost", &MakePanel<PagesHost>};
    const PanelRow* arenaRow = pm->PutPanelRow(PanelType::ArenaPanel, &hostRow);

    pm->ShowSlot(PanelType::ArenaPanel);
    auto* host = dynamic_cast<PagesHost*>(pm->GetPanel(PanelType::ArenaPanel));
    ASSERT_NE(host, nullptr);
    DuelLeaguePanel* league = host->league;
    ASSERT_TRUE(w.until([&] { return league->RankerId(2) == 803; })) << w.peer().error();
    EXPECT_EQ(league->RankingRows().Filled(), 3u);
    EXPECT_EQ(league->GetLeagueId(), 5);
    EXPECT_EQ(w.user()->GetRanking()->GetLeagueId(), 5) << "the world took the answer's standing first";
    auto label = [&](const char* name) { return league->Named<eng::Label>(name)->text(); };
    EXPECT_EQ(label("rankValue"), "Rank 12");
    EXPECT_EQ(label("resultValue"), "7W 3L");
    EXPECT_EQ(label("pointsValue"), "1234pt");
    EXPECT_EQ(eng::test::FindNode<eng::Label>(league->RankingRows().At(1), "points")->text(), "1,900pt");

    GameController::GetInstance()->HideResponseWaiting();
    league->HidePanel(false);
    RankerCutTargetPanel* cut = host->cut;
    cut->ShowPanel();
    w.frame();
    ASSERT_TRUE(w.h().tap(cut->Named("start")));
    for (int i = 0; i < 5; ++i) w.frame();
    EXPECT_EQ(w.peer().error(), "") << "the start's bytes";
    GameController::GetInstance()->HideResponseWaiting();
    ASSERT_TRUE(w.h().tap(cut->Named("ranking")));
    RankerCutRankingTabMenuPanel* ranking = nullptr;
    ASSERT_TRUE(w.until([&] {
        ranking = dynamic_cast<RankerCutRankingTabMenuPanel*>(pm->GetPanel(PanelType::RankerCutRankingTabMenuPanel));
        return ranking && ranking->List(0) && ranking->List(0)->RankedId(0) == 901;
    })) << w.peer().error();
    EXPECT_TRUE(w.h().isShown(ranking));
    EXPECT_EQ(ranking->CurrentTab(), 0);
    EXPECT_EQ(w.peer().error(), "");

    pm->HidePanel(PanelType::RankerCutRankingTabMenuPanel);
    pm->HidePanel(PanelType::ArenaPanel);
    w.frame();
    pm->PutPanelRow(PanelType::ArenaPanel, arenaRow);
}

}  // namespace league_road_test
