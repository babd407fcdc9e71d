// A duel from the lobby to its result and again, against the test peer over
// the game and arena connections: the arena opened, the search (65, 66), the
// start (68), the duel's entry on the arena (2017), the intro's ready
// (2018), the result (72), "again" back to the lobby (277, 278, 2011) and to
// the search, then a duel with the automatic entrance on, whose result
// repeats by itself and whose next search starts the duel after the
// countdown (68 with the automatic flag). The peer holds every request to
// its bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Arena/ArenaOpeners.h"
#include "Classes/Arena/ArenaPanel.h"
#include "Classes/Arena/DuelResultPanel.h"
#include "Classes/Arena/DuelStartEffectPanel.h"
#include "Classes/Arena/SearchDuelTargetPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/World.h"
#include "tests/game/Arena/DuelBodies.h"
#include "tests/game/Arena/LeagueFixture.h"
#include "tests/game/Hud/HudBattleBodies.h"
#include "tests/support/BattleBodies.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tools/testpeer/lib/Peer.h"

namespace duel_road_test {

using battle_bodies::WireBody;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using Lines = std::vector<std::string>;

// FinishTrainingNotify: repeatable, won, 150 gold, 24 points.
WireBody finish() { return WireBody(28).i8(1, 1).i64(2, 150).i16(26, 24); }

// The lobby region's battle notification, as the world fixture enters it.
std::string lobbyEntered() {
    const std::string steps = WorldFixture::enterWorldSteps();
    const size_t at = steps.find("send 2011 ");
    return "on arena\n" + steps.substr(at, steps.find('\n', at) - at + 1) + "on game\n";
}

std::string oneDuel(bool automatic) {
    return "expect 65 u8:0\n"
           "send 66 hex:" + duel_bodies::searched().hex() + "\n"
           "expect 68 i8:0 u8:" + std::string(automatic ? "1" : "0") + "\n"
           "send 69 i32:0\n"
           "on arena\n"
           "send 2017 hex:" + hud_battle_bodies::DuelEnter().hex() + "\n"
           "expect 2018 any\n"
           "on game\n"
           "send 72 hex:" + finish().hex() + "\n"
           "expect 277 i16:0 i8:0\n"
           "send 278\n" + lobbyEntered();
}

WorldPlayer roadPlayer() {
    WorldPlayer p = WorldPlayer::Default();
    p.afterLists = oneDuel(false) + oneDuel(false) + "expect 65 u8:0\nsend 66 hex:" +
                   duel_bodies::searched().hex() + "\nexpect 68 i8:0 u8:1\n";
    return p;
}

struct Road {
    WorldFixture& w;
    PanelManager* pm = PanelManager::GetInstance();

    template <class P>
    P* panel(PanelType t) const {
        return dynamic_cast<P*>(pm->GetPanel(t));
    }
    ArenaPanel* arena() const { return panel<ArenaPanel>(PanelType::ArenaPanel); }
    SearchDuelTargetPanel* search() const {
        ArenaPanel* a = arena();
        return a ? dynamic_cast<SearchDuelTargetPanel*>(a->Child(ArenaPanel::kSearch)) : nullptr;
    }
    bool tap(eng::Node* under, const std::string& name) { return eng::test::TapShownAndStep(w, under, name); }
    // The search showing its found opponent, the start usable.
    bool opponentFound() {
        return w.until([&] {
            SearchDuelTargetPanel* s = search();
            auto* start = s ? s->Named<eng::ui::Button>("start") : nullptr;
            return s && w.h().isShown(s) && start && start->isEnabled();
        });
    }
    // The duel entered, its intro played and its result shown.
    bool duelToResult() {
        return w.until([&] {
            auto* result = panel<DuelResultPanel>(PanelType::DuelResultPanel);
            return result && w.h().isShown(result);
        }, 1200);
    }
    // The duel's requests on a connection since mark, in order.
    Lines duelRequests(const std::string& conn, size_t mark) const {
        Lines out;
        for (const std::string& r : eng::test::SentRequests(w, conn, mark)) {
            const std::string id = r.substr(0, r.find(' '));
            if (id == "65" || id == "68" || id == "277" || id == "2018") out.push_back(r);
        }
        return out;
    }
};

TEST(DuelRoad, FromTheLobbyToTheResultAgainAndThenByTheAutomaticEntrance) {
    WorldFixture w(roadPlayer(), eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    league_fixture::loadArenaTables();
    CurrentStoredData()->SaveLastDuelGrade(5);
    CurrentStoredData()->SaveAutoDuelEntrance(0);
    Road r{w};
    const size_t gameMark = w.sent("game").size(), arenaMark = w.sent("arena").size();

    ShowArenaPanel();
    w.frame();
    ASSERT_NE(r.arena(), nullptr);
    r.arena()->TouchEntry(ArenaPanel::kSearch);
    ASSERT_TRUE(r.opponentFound()) << "the peer waits at " << w.peer().where() << " " << w.peer().error();
    EXPECT_EQ(r.search()->Named<eng::Label>("targetName")->text(), "Lv.33 Rival");
    ASSERT_TRUE(r.tap(r.search(), "start"));
    ASSERT_TRUE(r.duelToResult()) << "the peer waits at " << w.peer().where() << " " << w.peer().error();
    auto* result = r.panel<DuelResultPanel>(PanelType::DuelResultPanel);
    ASSERT_TRUE(r.tap(result, "again"));
    ASSERT_TRUE(r.opponentFound()) << "back to the search through 2011; the peer waits at " << w.peer().where()
                                   << " " << w.peer().error();
    EXPECT_EQ(r.arena()->GetActionState(), ArenaPanel::kSearch);
    EXPECT_EQ(World::GetInstance()->GetNotificationCount(2), 1) << "the repeat still pending";

    // The automatic entrance on: the result repeats by itself and the next
    // search starts the duel after the countdown.
    r.search()->TouchAutoEntrance();
    ASSERT_TRUE(r.tap(r.search(), "start"));
    ASSERT_TRUE(w.until([&] { return w.peer().where().empty(); }, 3000))
        << "the peer waits at " << w.peer().where() << " " << w.peer().error();
    EXPECT_EQ(w.peer().error(), "");
    EXPECT_EQ(r.duelRequests("game", gameMark), Lines({"65 00", "68 0000", "277 000000", "65 00", "68 0000",
                                                       "277 000000", "65 00", "68 0001"}));
    EXPECT_EQ(r.duelRequests("arena", arenaMark), Lines({"2018 ", "2018 "}));
    EXPECT_EQ(World::GetInstance()->GetNotificationCount(2), 1) << "of the two repeats, the automatic entrance took one";
}

}  // namespace duel_road_test
