// The guild hall's cost, as a ratio to its baseline measured in the same
// run: the lobby frame of a logged-in leader with the hall open on its list
// (talk box, three actions and the guild's information, the hall refreshed
// every frame), and with it open on the finding page holding 30 guilds,
// against the lobby frame with no panel open.
#include <benchmark/benchmark.h>

#include "Classes/App/GameController.h"
#include "Classes/Guild/GuildAdmissionPanel.h"
#include "Classes/Guild/GuildOpeners.h"
#include "Classes/Guild/GuildPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "bench/LobbyFrameLoop.h"
#include "tests/game/Guild/GuildHallBodies.h"
#include "tests/support/WorldFixture.h"

namespace {

namespace hb = guild_hall_bodies;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

GuildPanel* openHall(WorldFixture& w, hb::Standing standing) {
    hb::LoadEmblems(7);
    hb::SetStanding(standing);
    ShowGuildPanel();
    w.frame();
    return dynamic_cast<GuildPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::GuildPanel));
}

void BM_GuildHallLobbyFrameBaseline(benchmark::State& state) { RunLobbyFrames(state); }
BENCHMARK(BM_GuildHallLobbyFrameBaseline);

void BM_GuildHallOpenOnItsList(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    GuildPanel* hall = openHall(w, hb::Standing::Leader);
    if (!hall || !hall->isVisible()) {
        state.SkipWithError("the hall did not open");
        return;
    }
    for (auto _ : state) w.frame();
}
BENCHMARK(BM_GuildHallOpenOnItsList);

void BM_GuildHallOpenOnThirtyGuilds(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    GuildPanel* hall = openHall(w, hb::Standing::NoGuild);
    if (!hall) {
        state.SkipWithError("the hall did not open");
        return;
    }
    hall->changeActionState(GuildPanel::ACTION_APPLY_GUILD);
    GameController::GetInstance()->HideResponseWaiting();
    const PacketBuilder answer = hb::recommendations(1, hb::guilds(30));
    const PacketBase p = answer.packet();
    hall->ProcessPacket(&p);
    if (!hall->admissionPanel() || hall->admissionPanel()->ListRows().Filled() != 30) {
        state.SkipWithError("the finding page did not fill");
        return;
    }
    for (auto _ : state) w.frame();
}
BENCHMARK(BM_GuildHallOpenOnThirtyGuilds);

}  // namespace

BENCHMARK_MAIN();
