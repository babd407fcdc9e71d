// The lobby frame with the costume shop open on its sale tab (the frame's
// time reaching the sale's countdown every frame), as a logged-in player
// sees it (the world fixture over the test peer), as a ratio to the lobby
// frame with no panel open, measured in the same run.
#include <benchmark/benchmark.h>

#include "Classes/Costume/CostumeOpeners.h"
#include "Classes/Panels/PanelManager.h"
#include "bench/LobbyFrameLoop.h"
#include "tests/game/Costume/CostumeShopTables.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

void BM_CostumeShopLobbyFrameBaseline(benchmark::State& state) { RunLobbyFrames(state); }
BENCHMARK(BM_CostumeShopLobbyFrameBaseline);

void BM_CostumeShopOpenLobbyFrame(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    costume_shop_tables::loadShopTables();
    costume_shop_tables::scheduleOf(costume_shop_tables::kSchedule);
    ShowCostumeShopPanel();
    if (!PanelManager::GetInstance()->GetPanel(PanelType::CostumeShopPanel)) {
        state.SkipWithError("the costume shop did not open");
        return;
    }
    w.frame();
    for (auto _ : state) w.frame();
}
BENCHMARK(BM_CostumeShopOpenLobbyFrame);

}  // namespace

BENCHMARK_MAIN();
