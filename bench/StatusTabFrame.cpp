// The lobby frame with the character screen's status side built and hidden:
// the status tab, its upgrade panel and both soul-stone dialogs, the tab
// ticked every frame as the screen ticks it while the player is in the lobby
// (the four level values written again, the countdown once a second, the
// reincarnation dialog's price). Unchanged texts cost no new layout, so it
// should stay close to the plain lobby frame measured beside it.
#include <benchmark/benchmark.h>

#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Character/CharacterStatusPanel.h"
#include "Classes/Character/CharacterStatusUpgradePanel.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/User.h"
#include "Classes/Scenes/WorldScene.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

void BM_StatusLobbyFrameBaseline(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    w.frame();
    for (auto _ : state) w.frame();
}
BENCHMARK(BM_StatusLobbyFrameBaseline);

void BM_StatusLobbyFrameStatusSideHidden(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    w.user()->GetContentQuotaManager()->Add(WorldPlayer::Quota(CONTENT_QUOTA_STRENGTHEN_SOUL, 1, 4));
    const eng::Size v = eng::engine().visibleSize();
    const CharacterFrames frames{eng::Size(1160, 610), eng::Size(527, 590), eng::Size(606, 590),
                                 eng::Vec2(0.535f * v.width, 0.45f * v.height), eng::Vec2(0.237f * 1160, 0.5f * 610),
                                 eng::Vec2(0.728f * 1160, 0.5f * 610)};
    eng::RefPtr<PanelBase> tab(MakeCharacterStatusTab(w.scene(), frames));
    auto* status = dynamic_cast<CharacterStatusPanel*>(tab.get());
    if (!status || !status->upgradePanel()) {
        state.SkipWithError("the status tab was not made");
        return;
    }
    // Both dialogs made as their buttons make them, then everything hidden.
    status->ShowPanel();
    status->upgradePanel()->showSoulStrengthPanel();
    status->upgradePanel()->showReincarnationPanel();
    if (!status->upgradePanel()->soulStrengthPanel() || !status->upgradePanel()->reincarnationPanel()) {
        state.SkipWithError("the dialogs were not made");
        return;
    }
    status->HidePanel(false);
    w.frame();
    const float dt = 1.0f / 60;
    for (auto _ : state) {
        status->UpdateUi(dt);
        w.frame();
    }
    status->HidePanel(false);
    eng::releaseAtFrameEnd(status);
    w.frame();
}
BENCHMARK(BM_StatusLobbyFrameStatusSideHidden);

}  // namespace

BENCHMARK_MAIN();
