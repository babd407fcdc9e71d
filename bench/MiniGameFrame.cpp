// The frame of a mini-game in play, as a logged-in player plays it from the
// lobby (the world fixture over the test peer), each as a ratio to the lobby
// frame with no panel open, measured in the same run: the flappy game with
// its three columns crossing and the dragon kept in the air, and missile war
// with 36 and with 100 objects in play. Missile war's step makes no pool
// object once the pool holds the objects in play ("objects made" stays 0;
// "made for growth" counts those its rules add). The ship and
// the meteors are drawn as points there, so the meteors, aimed at the ship,
// pass it by and the game goes on; a game that ends all the same is set up
// again outside the timing.
#include <benchmark/benchmark.h>

#include "Classes/MiniGame/AvoidPooMapPanel.h"
#include "Classes/MiniGame/DiceGameMapPanel.h"
#include "Classes/MiniGame/FlappyBirdMapPanel.h"
#include "Classes/MiniGame/MiniGameOpeners.h"
#include "Classes/MiniGame/MissileWarMapPanel.h"
#include "Classes/MiniGame/PlayerCharacter.h"
#include "Classes/MiniGame/UiAvoidPooCharacter.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "bench/LobbyFrameLoop.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Button.h"
#include "platform/engine/Node.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

constexpr int kIntroFrames = 220;  // 3.5 s and a little
constexpr int kHopFrames = 72;     // a tap every 1.2 s keeps the dragon level

void BM_MiniGameLobbyFrameBaseline(benchmark::State& state) { RunLobbyFrames(state); }
BENCHMARK(BM_MiniGameLobbyFrameBaseline);

FlappyBirdMapPanel* newFlappy(WorldFixture& w) {
    PanelManager::GetInstance()->HidePanel(PanelType::FlappyBirdMapPanel);
    w.frame();
    ShowFlappyBird();
    for (int i = 0; i < kIntroFrames; ++i) w.frame();
    return dynamic_cast<FlappyBirdMapPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::FlappyBirdMapPanel));
}

void BM_MiniGameFlappyInPlay(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    FlappyBirdMapPanel* game = newFlappy(w);
    if (!game || !game->IsPlaying()) {
        state.SkipWithError("the flappy game did not start");
        return;
    }
    int frame = 0, restarts = 0;
    for (auto _ : state) {
        if (++frame % kHopFrames == 0) {
            // A tap from the start height, so the flight stays level however long the run.
            game->GetDragon()->GetRoot()->setPositionY(game->GetDragon()->GetStartPosition().y);
            game->GetDragon()->DragonJump();
        }
        w.frame();
        if (game->IsGameOver()) {
            state.PauseTiming();
            game = newFlappy(w);
            ++restarts;
            state.ResumeTiming();
        }
    }
    state.counters["restarts"] = restarts;
}
BENCHMARK(BM_MiniGameFlappyInPlay);

MissileWarMapPanel* newMissileWar(WorldFixture& w, int objects) {
    for (const char* point : {"eligos_center.png", "meteor_a.png", "meteor_b.png"})
        eng::SpriteFrameCache::get().addFrame(point, eng::Size(0, 0));
    PanelManager::GetInstance()->HidePanel(PanelType::MissileWarMapPanel);
    w.frame();
    ShowMissileWar();
    for (int i = 0; i < kIntroFrames; ++i) w.frame();
    auto* game =
        dynamic_cast<MissileWarMapPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::MissileWarMapPanel));
    if (game) game->addObjectsInPlay(objects - game->GetInPlayCount());
    // The added objects are launched one a frame.
    for (int i = 0; game && i < objects; ++i) w.frame();
    return game;
}

void BM_MiniGameMissileWarInPlay(benchmark::State& state) {
    const int objects = int(state.range(0));
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    MissileWarMapPanel* game = newMissileWar(w, objects);
    if (!game || !game->IsGameStarted()) {
        state.SkipWithError("missile war did not start");
        return;
    }
    int restarts = 0, made = 0, grown = 0;
    for (auto _ : state) {
        const int before = game->GetObjectsMade(), inPlay = game->GetInPlayCount();
        w.frame();
        // The game's rules add objects (a jewel with every object busy, a
        // difficulty step); a frame that adds none makes none.
        if (game->GetInPlayCount() == inPlay) made += game->GetObjectsMade() - before;
        else grown += game->GetObjectsMade() - before;
        if (game->IsGameOver() || !game->IsGameStarted()) {
            state.PauseTiming();
            game = newMissileWar(w, objects);
            ++restarts;
            state.ResumeTiming();
        }
    }
    state.counters["objects"] = objects;
    state.counters["objects made"] = made;
    state.counters["made for growth"] = grown;
    state.counters["restarts"] = restarts;
}
BENCHMARK(BM_MiniGameMissileWarInPlay)->Arg(36)->Arg(100);

// Avoid the droppings past its second difficulty step: all 60 obstacles
// falling and tested each frame. The walker stands off the field, so
// nothing hits it and the clock is wound back before it runs out.
AvoidPooMapPanel* newAvoidPoo(WorldFixture& w) {
    PanelManager::GetInstance()->HidePanel(PanelType::AvoidPooMapPanel);
    w.frame();
    ShowAvoidPoo();
    for (int i = 0; i < kIntroFrames; ++i) w.frame();
    auto* game = dynamic_cast<AvoidPooMapPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::AvoidPooMapPanel));
    if (!game || !game->GetCharacter() || !game->GetCharacter()->GetRoot()) return nullptr;
    game->GetCharacter()->GetRoot()->setPositionX(-100000);
    for (int i = 0; i < AvoidPooMapPanel::kTimeLimit - AvoidPooMapPanel::kSecondStepAt; ++i) game->UpdateUi(1.0f);
    return game;
}

void BM_MiniGameAvoidPooInPlay(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    AvoidPooMapPanel* game = newAvoidPoo(w);
    if (!game || game->GetActiveObstacles() != AvoidPooMapPanel::kObstacleCount) {
        state.SkipWithError("the avoid game did not reach its 60 obstacles");
        return;
    }
    int restarts = 0;
    for (auto _ : state) {
        w.frame();
        if (game->GetTimeLeft() < 5 || game->IsGameOver()) {
            state.PauseTiming();
            game = newAvoidPoo(w);
            ++restarts;
            state.ResumeTiming();
            if (!game) break;
        }
    }
    state.counters["obstacles"] = AvoidPooMapPanel::kObstacleCount;
    state.counters["restarts"] = restarts;
}
BENCHMARK(BM_MiniGameAvoidPooInPlay);

// The dice board while the doll walks: a throw of 3 answered whenever the
// doll rests, a new board before the walk would reach the last row.
DiceGameMapPanel* newDiceBoard(WorldFixture& w) {
    PanelManager::GetInstance()->HidePanel(PanelType::DiceGameMapPanel);
    w.frame();
    ShowDiceGame();
    w.frame();
    return dynamic_cast<DiceGameMapPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::DiceGameMapPanel));
}

void BM_MiniGameDiceBoardWalking(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    DiceGameMapPanel* board = newDiceBoard(w);
    if (!board || !board->GetDoll()) {
        state.SkipWithError("the dice board did not open");
        return;
    }
    // Tiles 1 to 8 hold no trap, so throws of 2 from tile 0 rest on 2, 4, 6, 8.
    const uint8_t body[5] = {2, 2, 0, 0, 0};
    const PacketBase throwOfTwo(GameMessage::GetMiniGameRandomValueRes, body, sizeof body);
    int throws = 0, restarts = 0;
    for (auto _ : state) {
        auto* throwButton = board->Named<eng::ui::Button>("throw");
        if (!throwButton || throwButton->isEnabled()) {
            state.PauseTiming();
            if (board->GetCurrentIndex() >= 8) {
                board = newDiceBoard(w);
                ++restarts;
            }
            if (board) PanelManager::GetInstance()->ProcessPacket(&throwOfTwo);
            ++throws;
            state.ResumeTiming();
            if (!board) break;
        }
        w.frame();
    }
    state.counters["throws"] = throws;
    state.counters["restarts"] = restarts;
}
BENCHMARK(BM_MiniGameDiceBoardWalking);

}  // namespace

BENCHMARK_MAIN();
