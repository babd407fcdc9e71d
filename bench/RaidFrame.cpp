// The lobby frame with the raid folder's panels that refresh every frame
// open, against the lobby frame with no panel open in the same run: the party
// dungeon's entrance with two passes (one expired) alone, and the loot
// auction with an item in bidding, the raid window and the entrance at once.
// The auction's countdown and the entrance do real work once per
// accumulated second only, so the ratios should stay near 1x.
#include <benchmark/benchmark.h>

#include <climits>

#include "Classes/Panels/PanelManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/World.h"
#include "Classes/Raid/RaidOpeners.h"
#include "framework/Base/PacketBuilder.h"
#include "bench/LobbyFrameLoop.h"
#include "tests/game/Raid/AuctionBodies.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

void BM_RaidLobbyFrameBaseline(benchmark::State& state) { RunLobbyFrames(state); }
BENCHMARK(BM_RaidLobbyFrameBaseline);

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
    state.SetLabel("ratio to BM_RaidLobbyFrameBaseline");
}
BENCHMARK(BM_RaidFrameDungeonEntranceOpen);

// The world as the server leaves it: raid 1 open, an auction of three items
// with the first up for gold and a bid on it.
void tellRaidAndAuction() {
    auto tell = [](const PacketBuilder& b) {
        PacketBase p = b.packet();
        World::GetInstance()->ProcessPacket(&p);
    };
    tell(std::move(PacketBuilder(GameMessage::OpenRaidNotify).i16(1)));
    tell(auction_bodies::itemList({{1, 0, 1000}, {1, 0, 2000}, {1, 0, 3000}}));
    tell(auction_bodies::start(0, 2, 500, 0, 1000000));
    tell(auction_bodies::bid(0, 500, 550, 1000000, "Kim"));
}

void BM_RaidFrameAuctionRaidAndDungeonOpen(benchmark::State& state) {
    WorldPlayer player = WorldPlayer::Default();
    player.items.push_back({0, WorldPlayer::Item(611, 9, 2, 1, INT32_MAX)});
    WorldFixture w(player, WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    tellRaidAndAuction();
    ShowRaid();
    ShowDungeonEntrancePanel();
    ShowRaidAuction();
    w.frame();
    PanelManager* pm = PanelManager::GetInstance();
    for (PanelType t : {PanelType::RaidAuctionPanel, PanelType::RaidPanel, PanelType::DungeonEntrancePanel}) {
        PanelBase* panel = pm->GetPanel(t);
        if (!panel || !panel->isVisible()) {
            state.SkipWithError("a raid panel did not show");
            return;
        }
    }
    for (auto _ : state) w.frame();
    state.SetLabel("ratio to BM_RaidLobbyFrameBaseline; slots 45, 51 and 117 open");
}
BENCHMARK(BM_RaidFrameAuctionRaidAndDungeonOpen);

}  // namespace

BENCHMARK_MAIN();
