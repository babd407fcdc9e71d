// The lobby frame with the forge open, on its talk menu and on its crafting
// page's grocery tab (the forge and its pages refreshed every frame), as a
// logged-in player sees it (the world fixture over the test peer), as ratios
// to the lobby frame with no panel open, measured in the same run.
#include <benchmark/benchmark.h>

#include "Classes/Panels/PanelManager.h"
#include "Classes/Shops/CraftPanel.h"
#include "Classes/Shops/ForgePanel.h"
#include "Classes/Shops/ShopsOpeners.h"
#include "bench/LobbyFrameLoop.h"
#include "tests/game/Shops/CraftTables.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::WorldFixture;
using eng::test::WorldStage;

void BM_ForgeLobbyFrameBaseline(benchmark::State& state) { RunLobbyFrames(state); }
BENCHMARK(BM_ForgeLobbyFrameBaseline);

// state.range(0): the forge's action state (-1 its talk menu, 1 crafting).
void BM_ForgeOpenLobbyFrame(benchmark::State& state) {
    WorldFixture w(craft_tables::holding(20, 10, 5), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    craft_tables::loadCraftTables(craft_tables::forgeRecipes());
    ShowForgePanel();
    auto* forge = dynamic_cast<ForgePanel*>(PanelManager::GetInstance()->GetPanel(PanelType::ForgePanel));
    if (!forge) {
        state.SkipWithError("the forge did not open");
        return;
    }
    forge->changeActionState(int32_t(state.range(0)));
    if (auto* craft = dynamic_cast<CraftPanel*>(forge->Child(ForgePanel::kCraft)); craft && state.range(0) == 1)
        craft->changeTab(CraftPanel::kGroceryTab);
    w.frame();
    for (auto _ : state) w.frame();
}
BENCHMARK(BM_ForgeOpenLobbyFrame)->Arg(-1)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
