/*
 * Connects battle messages to the two halves of the field view, the map and the battle view, both
 * made in Init. ProcessPacket tries the handlers in kHears first and passes what they do not take
 * to the battle view if that hears it. A message that starts a battle clears the old figures,
 * builds the map and then sets up the new battle, in that order. Before Init the map and battle
 * pointers are null, and the calls that use them do nothing.
 */
#include "Classes/Battle/PTWorld.h"

#include "Classes/Battle/PTBattle.h"
#include "Classes/Battle/WorldMap.h"
#include "Classes/Net/Messages/BattleRecords.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Base/Log.h"
#include "platform/engine/Node.h"

namespace {
constexpr int16_t kHydraBossId = 20002;
constexpr int16_t kLeviathanBossId = 20003;
}  // namespace

PTWorld::PTWorld() = default;

// The map goes first: the figures it holds leave with the battle view.
PTWorld::~PTWorld() {
    worldMap_.reset();
    battle_.reset();
}

namespace A = ArenaMessage;
namespace G = GameMessage;

// What the view hears; the figures' own messages go to the battle view.
const Hears<PTWorld> PTWorld::kHears[] = {
    {A::EnterRegionBattleNotify, &PTWorld::battleEntered},
    {A::EnterRaidBattleNotify, &PTWorld::raidBattleEntered},
    {A::EnterDuelBattleNotify, &PTWorld::battleEntered},
    {G::FinishTowerNotify, &PTWorld::toBattleAndMap},
    {G::FinishRankerCutNotify, &PTWorld::toBattleAndMap},
    {G::BossChallengeClearNotify, &PTWorld::toBattleAndMap},
    {G::FinishDungeonNotify, &PTWorld::toBattleAndMap},
};

bool PTWorld::Takes(uint16_t id) { return HearsId(HearsOf(kHears), id) || PTBattle::Takes(id); }

void PTWorld::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    // A message taken by a row of kHears does not reach the battle view from here; a handler that
    // wants it there has to pass it on, as toBattleAndMap does.
    if (!HearOwn(*this, HearsOf(kHears), *packet) && PTBattle::Takes(packet->type())) toBattle(*packet);
}

void PTWorld::toBattle(const PacketBase& packet) {
    if (battle_) battle_->ProcessPacket(&packet);
}

void PTWorld::toBattleAndMap(const PacketBase& packet) {
    toBattle(packet);
    if (worldMap_) worldMap_->ProcessPacket(&packet);
}

void PTWorld::ScrollMap(float x, float y, bool jump) {
    if (worldMap_) worldMap_->ScrollMap(x, y, jump);
}

void PTWorld::AddSkill(int16_t instanceId, int16_t skillId, SkillState state, PTCreature* caster) {
    if (battle_) battle_->AddSkill(instanceId, skillId, state, caster);
}

void PTWorld::battleEntered(const PacketBase&) {
    clearBattle();
    makeMap();
}

void PTWorld::raidBattleEntered(const PacketBase& packet) {
    clearBattle();
    if (!worldMap_) return;
    CreatureProperty boss;
    boss.Load(packet);
    // The boss decides the map kind, which is set before makeMap because CreateMap is given only
    // the game type and region. For an unknown boss the figures are already cleared, but neither
    // CreateMap nor InitBattle runs.
    if (boss.dataId() == kHydraBossId) {
        worldMap_->SetRaidMapKind(1);
    } else if (boss.dataId() == kLeviathanBossId) {
        worldMap_->SetRaidMapKind(2);
    } else {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid boss id: %d", LOG_SRC, int(boss.dataId()));
        return;
    }
    makeMap();
}

void PTWorld::clearBattle() {
    // The battle state has freed the last battle's creatures: no figure may
    // read them again.
    if (battle_) battle_->ClearAll();
}

void PTWorld::makeMap() {
    if (!worldMap_) return;
    World* world = World::GetInstance();
    // The map comes before InitBattle, since the figures hang on the root that GetMap returns.
    worldMap_->CreateMap(world->GetGameType(), world->GetRegionId());
    if (battle_) battle_->InitBattle();
}

void PTWorld::Init(WorldScene* scene) {
    // A second call does nothing once the layer exists.
    if (layer_ || !scene) return;
    layer_ = eng::create<eng::Layer>();
    if (!layer_) return;
    scene->addChild(layer_);
    worldMap_ = std::make_unique<WorldMap>();
    worldMap_->Init(layer_);
    battle_ = std::make_unique<PTBattle>();
    // A pool that could not build every figure still serves what it has.
    battle_->Init(this);
}

void PTWorld::Update(float dt) {
    // The battle goes first, so a scroll asked for during its update reaches the map before the
    // map's own step.
    if (battle_) battle_->Update(dt);
    if (worldMap_) worldMap_->Update(dt);
}

void PTWorld::SetVisible(bool visible) {
    if (layer_) layer_->setVisible(visible);
}

eng::Node* PTWorld::GetMap() const { return worldMap_ ? worldMap_->GetMapNode() : nullptr; }
