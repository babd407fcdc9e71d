// The frame of a busy hunting field: the world scene of a logged-in player
// (the world fixture over the test peer, HUD up) after a region battle
// enter, with the monsters walking between the server's reports, some
// position reports, hits and skill casts every frame (so hit numbers and
// skill visuals are in flight), stepped at 1/60 s so the view's forced
// update never runs. The baseline, in the same run, is the same field frame
// with nobody in it; the cost above it should grow linearly from 30 to 300
// creatures (each report reaches its own creature, not every creature) and
// stay under 6 % of a phone frame (a phone is three to five times slower:
// about 200 us here) with 300 monsters and 20 players. The lobby case is the lobby region with its map and the
// lobby display, twenty players wandering; it too stays under 6 % of a
// frame above the baseline.
#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <random>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/Battle/PTBattle.h"
#include "Classes/Battle/PTWorld.h"
#include "Classes/Data/GameData.h"
#include "Classes/Hud/UiLobbyPanel.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBase.h"
#include "tests/support/BattleBodies.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;
namespace bb = battle_bodies;

// The fixture tables' small monster table holds this row.
constexpr int16_t kMonsterRow = 19;
constexpr int16_t kFirstHeroId = 1, kFirstMonsterId = 100;
constexpr int16_t kSwing = 1000;  // the skill the heroes cast
constexpr int kRegion = 1, kLobbyRegion = 0;
constexpr int kMovesPerFrame = 12, kHitsPerFrame = 6, kFramesPerCast = 4;

void deliver(uint16_t type, const bb::WireBody& body) {
    const PacketBase p = body.view(type);
    World::GetInstance()->ProcessPacket(&p);
    if (GameController* gc = GameController::GetInstance()) gc->ProcessPacket(&p);
}

void load(int (CommonData::*loader)(tinyxml2::XMLDocument&, bool), const fixtures::XmlTable& t) {
    tinyxml2::XMLDocument doc;
    const std::string text = t.text();
    doc.Parse(text.c_str(), text.size());
    if (CommonData* tables = GameData::GetInstance()->GetCommonData()) (tables->*loader)(doc, false);
}

// A melee swing with a hit effect on each of two targets.
void loadSwing() {
    fixtures::XmlTable skill;
    skill.record({{"group_id", std::to_string(kSwing)}, {"data_id", std::to_string(kSwing)},
                  {"creature_type", "CREATURE_KNIGHT"}, {"skill_type", "SKILL_HIT"}, {"target_count", "2"},
                  {"attack_time", "0.4"}, {"cooltime", "0.4"}});
    skill.version(1);
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL>, skill);
    fixtures::XmlTable show;
    show.record({{"data_id", std::to_string(kSwing)}, {"attack_animation", "attack1"},
                 {"target_effect", "SKILL_EFFECT_DAMAGED_BY_ONE_HAND_SWORD"}});
    show.version(1);
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL_SHOW>, show);
    fixtures::XmlTable effect;
    effect.record({{"effect_type", "SKILL_EFFECT_DAMAGED_BY_ONE_HAND_SWORD"}, {"skeleton_scale", "0.5"},
                   {"ui_align", "UI_CENTER_MIDDLE"}, {"effect_name", "hit"}, {"skeleton_binary", "effect_hit.skel"},
                   {"skeleton_atlas", "effect_hit.atlas.txt"}});
    effect.version(1);
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL_EFFECT>, effect);
}

bb::UserSpec walker(int64_t userNo, int16_t id, int16_t type, int16_t dataId, float x, int16_t facing) {
    bb::UserSpec u;
    u.userNo = userNo;
    u.name = "U" + std::to_string(id);
    u.creature.type = type;
    u.creature.dataId = dataId;
    u.creature.play = bb::PlayInfo{id, 3, 100, facing, 60, x, 200};
    return u;
}

struct BusyField {
    WorldFixture w{WorldPlayer::Default(), WorldStage::InWorld};
    std::mt19937 rng{40};
    int monsters = 0, players = 0;
    int16_t instance = 1;
    int frames = 0;

    std::vector<bb::UserSpec> heroes() const {
        std::vector<bb::UserSpec> out;
        for (int i = 0; i < players; ++i)
            out.push_back(walker(100 + i, int16_t(kFirstHeroId + i), 1, 0, float(200 + 100 * i), 0));
        return out;
    }
    bool enter(int monsterCount, int playerCount) {
        if (!w.ready()) return false;
        loadSwing();
        monsters = monsterCount;
        players = playerCount;
        std::vector<bb::UserSpec> enemies;
        for (int i = 0; i < monsters; ++i)
            enemies.push_back(walker(9000 + i, int16_t(kFirstMonsterId + i), 2, kMonsterRow,
                                     float(300 + (i * 37) % 2400), int16_t(i % 2 ? 0 : 180)));
        // A frame holds at most 64 KiB: the players enter with the battle,
        // the monsters after it, one member enter each, as a field fills.
        deliver(ArenaMessage::EnterRegionBattleNotify, bb::regionEnter(int8_t(GameType::Region), kRegion, heroes(), {}));
        for (const bb::UserSpec& u : enemies)
            deliver(ArenaMessage::RegionUserEnterNotify, bb::memberEnter(PARTY_TYPE_ENEMY, u));
        for (int i = 0; i < 30; ++i) w.frame();
        return shown() == size_t(monsters + players);
    }
    // The lobby region with its players: the lobby display up.
    bool enterLobby(int playerCount) {
        if (!w.ready()) return false;
        players = playerCount;
        deliver(ArenaMessage::EnterRegionBattleNotify,
                bb::regionEnter(int8_t(GameType::Region), kLobbyRegion, heroes(), {}));
        for (int i = 0; i < 30; ++i) w.frame();
        UiWorld* hud = w.scene() ? w.scene()->GetUiWorld() : nullptr;
        return World::GetInstance()->IsInLobby() && hud && hud->lobbyPanel() && hud->lobbyPanel()->isVisible() &&
               shown() == size_t(players);
    }
    size_t shown() const {
        WorldScene* scene = w.scene();
        PTWorld* view = scene ? scene->GetPTWorld() : nullptr;
        return view && view->GetBattleView() ? view->GetBattleView()->Figures().size() : 0;
    }
    int16_t monster() { return int16_t(kFirstMonsterId + int(rng() % unsigned(monsters))); }
    // One frame of the field: the server's reports of this frame, then the game.
    void frame() {
        if (monsters > 0) {
            for (int i = 0; i < kMovesPerFrame; ++i)
                deliver(ArenaMessage::MoveNotify,
                        bb::moveNotify(monster(), int16_t(rng() % 2 ? 0 : 180), float(300 + rng() % 2400), 200));
            for (int i = 0; i < kHitsPerFrame; ++i)
                deliver(ArenaMessage::HpInfoNotify,
                        bb::hitNotify(monster(), 90, -int64_t(1 + rng() % 9999), int8_t(rng() % 3)));
        }
        if (monsters == 0 && players > 0) {
            for (int i = 0; i < kMovesPerFrame; ++i)
                deliver(ArenaMessage::MoveNotify,
                        bb::moveNotify(int16_t(kFirstHeroId + int(rng() % unsigned(players))),
                                       int16_t(rng() % 2 ? 0 : 180), float(200 + rng() % 2000), 200));
        }
        if (players > 0 && monsters > 0 && frames % kFramesPerCast == 0) {
            const int16_t caster = int16_t(kFirstHeroId + int(rng() % unsigned(players)));
            deliver(ArenaMessage::SkillNotify, bb::skillCast(instance, kSwing, 1, 1, caster));
            deliver(ArenaMessage::SkillNotify, bb::skillCast(instance, kSwing, 1, 2, caster, {monster(), monster()}));
            ++instance;
        }
        ++frames;
        w.frame();
    }
};

void BM_BusyFieldBaseline(benchmark::State& state) {
    BusyField f;
    if (!f.w.ready() || !f.enter(0, 0)) {
        state.SkipWithError(f.w.error().c_str());
        return;
    }
    for (auto _ : state) f.frame();
    state.SetLabel("the empty field frame");
}
BENCHMARK(BM_BusyFieldBaseline)->Unit(benchmark::kMicrosecond);

void BM_BusyField(benchmark::State& state) {
    BusyField f;
    if (!f.enter(int(state.range(0)), int(state.range(1)))) {
        state.SkipWithError(f.w.ready() ? ("figures shown: " + std::to_string(f.shown())).c_str() : f.w.error().c_str());
        return;
    }
    for (auto _ : state) f.frame();
    state.counters["creatures"] = double(state.range(0) + state.range(1));
    state.SetLabel("above the baseline: linear in creatures, under 200 us (6 % of a phone frame) at 300 + 20");
}
BENCHMARK(BM_BusyField)
    ->ArgNames({"monsters", "players"})
    ->Args({27, 3})
    ->Args({90, 10})
    ->Args({280, 20})
    ->Args({300, 20})
    ->Unit(benchmark::kMicrosecond);

void BM_BusyFieldLobby(benchmark::State& state) {
    BusyField f;
    if (!f.enterLobby(int(state.range(0)))) {
        state.SkipWithError(f.w.ready() ? ("not in the lobby, figures shown: " + std::to_string(f.shown())).c_str()
                                        : f.w.error().c_str());
        return;
    }
    for (auto _ : state) f.frame();
    state.counters["creatures"] = double(state.range(0));
    state.SetLabel("the lobby with its display: under 1 ms above the baseline");
}
BENCHMARK(BM_BusyFieldLobby)->ArgNames({"players"})->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
