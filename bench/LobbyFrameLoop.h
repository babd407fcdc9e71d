// The lobby frame of a logged-in player with the HUD up and no panel open,
// stepped once an iteration: the baseline the feature benchmarks divide by,
// in each binary that measures against it.
#pragma once

#include <benchmark/benchmark.h>

#include "Classes/Hud/UiLobbyPanel.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "tests/support/WorldFixture.h"

inline void RunLobbyFrames(benchmark::State& state) {
    eng::test::WorldFixture w(eng::test::WorldPlayer::Default(), eng::test::WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    w.frame();
    // A baseline without the real lobby display would flatter every ratio.
    UiWorld* hud = w.scene()->GetUiWorld();
    if (!hud || !hud->lobbyPanel() || !hud->lobbyPanel()->IsInitDone() || !hud->lobbyPanel()->isVisible() ||
        !World::GetInstance()->IsInLobby()) {
        state.SkipWithError("the lobby display is not up");
        return;
    }
    for (auto _ : state) w.frame();
}
