// The castle's costs, each as a ratio to its baseline measured in the same
// run: the lobby frame of a logged-in player with a hidden castle holding its
// quest board, kingdom quests and income box (each updated every frame),
// against the lobby frame with no panel; and the mission list of 300
// missions applied with the board open, against the model taking it alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Classes/App/NetServices.h"
#include "Classes/Events/CastlePanel.h"
#include "Classes/Events/EventsOpeners.h"
#include "Classes/Events/KingdomQuestPanel.h"
#include "Classes/Events/QuestPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "bench/LobbyFrameLoop.h"
#include "tests/game/Events/CastleTables.h"
#include "tests/support/WorldFixture.h"

namespace {

namespace ct = castle_tables;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

constexpr int kMissions = 300;

WorldPlayer castlePlayer() {
    WorldPlayer p = WorldPlayer::Default();
    p.quotas.push_back(WorldPlayer::Quota(21, 1, 3));
    return p;
}

bool standing(const WorldFixture& w, benchmark::State& state) {
    if (!w.ready()) state.SkipWithError(w.error().c_str());
    return w.ready();
}

CastlePanel* castle() {
    return dynamic_cast<CastlePanel*>(PanelManager::GetInstance()->GetPanel(PanelType::CastlePanel));
}

// The castle with both views made, back on its menu and hidden (it stays in
// its slot, so the manager updates it every frame).
bool hiddenCastle(WorldFixture& w) {
    ct::AddCastleTables();
    const int32_t now = int32_t(CurrentServerTime());
    ct::Apply(w.world(), ct::MissionList({{1001, 7}, {601, 1, 0, 0, now + 3600}, {602, 2, 0, 0, now + 7200}}));
    ct::Apply(w.world(), ct::KingdomList({{0, 601, 2, now + 600}, {1, 602, 1, now + 900}, {2, 0, 0, now + 90}, {3}}));
    ShowKingdomQuestPanel(true);
    CastlePanel* c = castle();
    if (!c) return false;
    c->TouchMenu(CastlePanel::ACTION_QUEST);
    c->TouchBack();
    c->HidePanel(false);
    return c->questPanel() && c->kingdomQuestPanel() && c->incomePanel() && !c->isVisible();
}

void BM_CastleLobbyFrameBaseline(benchmark::State& state) { RunLobbyFrames(state); }
BENCHMARK(BM_CastleLobbyFrameBaseline);

void BM_CastleHiddenLobbyFrame(benchmark::State& state) {
    WorldFixture w(castlePlayer(), WorldStage::InWorld);
    if (!standing(w, state)) return;
    if (!hiddenCastle(w)) {
        state.SkipWithError("the castle did not make its views");
        return;
    }
    w.frame();
    for (auto _ : state) w.frame();
}
BENCHMARK(BM_CastleHiddenLobbyFrame);

// 300 missions over the five tabs' repeat types and the kingdom's, their
// table rows and the list that reports them.
PacketBuilder manyMissions() {
    const char* const repeats[] = {"MISSION_REPEAT_DAILY", "MISSION_REPEAT_WEEKLY", "MISSION_REPEAT_WEEKLY_GUILD",
                                   "MISSION_REPEAT_PERMANENT", "MISSION_REPEAT_GROWTH_PACKAGE", "MISSION_REPEAT_KINGDOM"};
    fixtures::XmlTable t;
    std::vector<ct::MissionRecord> records;
    for (int i = 0; i < kMissions; ++i) {
        const int16_t id = int16_t(5000 + i);
        t.record({{"data_id", std::to_string(id)}, {"link_id", "1"}, {"available", "y"},
                  {"repeat_type", repeats[i % 6]}, {"repeat_count", "10"}, {"reward_type", "REWARD_ATTACHMENT_GOLD"},
                  {"reward_value", "100"}, {"name_alias", ct::MissionName(id)}});
        records.push_back({id, i % 11, int8_t(i % 3 == 0), int8_t(i % 7 == 0)});
    }
    eng::test::AddTableRows(&CommonData::LoadMission, t);
    return ct::MissionList(records);
}

void BM_MissionListModelBaseline(benchmark::State& state) {
    WorldFixture w(castlePlayer(), WorldStage::InWorld);
    if (!standing(w, state)) return;
    const PacketBuilder list = manyMissions();
    const PacketBase p = list.packet();
    for (auto _ : state) w.world()->ProcessPacket(&p);
}
BENCHMARK(BM_MissionListModelBaseline);

void BM_MissionListWithTheBoardOpen(benchmark::State& state) {
    WorldFixture w(castlePlayer(), WorldStage::InWorld);
    if (!standing(w, state)) return;
    const PacketBuilder list = manyMissions();
    ShowCastlePanel();
    CastlePanel* c = castle();
    if (!c) {
        state.SkipWithError("the castle did not open");
        return;
    }
    c->TouchMenu(CastlePanel::ACTION_QUEST);
    if (!c->questPanel() || !c->questPanel()->isVisible()) {
        state.SkipWithError("the board did not open");
        return;
    }
    // As the game hands it on: the world, then the panels that hear it.
    const PacketBase p = list.packet();
    for (auto _ : state) {
        w.world()->ProcessPacket(&p);
        PanelManager::GetInstance()->ProcessPacket(&p);
    }
}
BENCHMARK(BM_MissionListWithTheBoardOpen);

}  // namespace

BENCHMARK_MAIN();
