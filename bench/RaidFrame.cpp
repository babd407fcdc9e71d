// The lobby frame with the raid folder's panels that refresh every frame
// open: the party dungeon's entrance with two passes (one expired), against
// the lobby frame with no panel open in the same run. The entrance does real
// work once per accumulated second only, so the ratio should stay near 1x.
#include <benchmark/benchmark.h>

#include <climits>

#include "Classes/Panels/PanelManager.h"
#include "Classes/Raid/RaidOpeners.h"
#include "bench/LobbyFrameLoop.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

void BM_RaidFrameBaseline(benchmark::State& state) { RunLobbyFrames(state); }
BENCHMARK(BM_RaidFrameBaseline);

void BM_RaidFrameDungeonEntranceOpen(benchmark::State& state) {
    WorldPlayer player = WorldPlayer::Default();  // its dungeon pass has expired
    player.items.push_back({0, WorldPlayer::Item(611, 9, 2, 1, INT32_MAX)});
    WorldFixture w(player, WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    ShowDungeonEntrancePanel();
    w.frame();
    PanelBase* panel = PanelManager::GetInstance()->GetPanel(PanelType::DungeonEntrancePanel);
    if (!panel || !panel->isVisible()) {
        state.SkipWithError("the dungeon entrance did not show");
        return;
    }
    for (auto _ : state) w.frame();
    state.SetLabel("ratio to BM_RaidFrameBaseline; the raid window and auction join when built");
}
BENCHMARK(BM_RaidFrameDungeonEntranceOpen);

}  // namespace

BENCHMARK_MAIN();
