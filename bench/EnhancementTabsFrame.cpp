// The lobby frame with the enhancement tabs the character screen hosts:
// built and hidden, as they stay once the screen was opened, and shown with
// a piece on the enhancement tab; each as a ratio to the lobby frame with no
// panel open (the baseline of bench/LobbyFrame.cpp, measured here again).
#include <benchmark/benchmark.h>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/Upgrade/UpgradeOpeners.h"
#include "platform/engine/Core.h"
#include "platform/engine/Ref.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

void BM_EnhancementTabsBaseline(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    w.frame();
    for (auto _ : state) w.frame();
}
BENCHMARK(BM_EnhancementTabsBaseline);

void runWithTabs(benchmark::State& state, bool shown) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    eng::RefPtr<PanelBase> tabs(MakeEnhancementTabs(w.scene(), HostedFrame{}, [] {}));
    if (!tabs) {
        state.SkipWithError("the tabs were not made");
        return;
    }
    if (shown) {
        tabs->ShowPanel();
        ShowEnhancementTabsPiece(tabs.get(), 70001);
    }
    w.frame();
    for (auto _ : state) w.frame();
    tabs->HidePanel(false);
    eng::releaseAtFrameEnd(tabs.get());
}

void BM_EnhancementTabsHidden(benchmark::State& state) { runWithTabs(state, false); }
BENCHMARK(BM_EnhancementTabsHidden);

void BM_EnhancementTabsShown(benchmark::State& state) { runWithTabs(state, true); }
BENCHMARK(BM_EnhancementTabsShown);

}  // namespace

BENCHMARK_MAIN();
