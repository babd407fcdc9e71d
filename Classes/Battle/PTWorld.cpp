#include "Classes/Battle/PTWorld.h"

#include "Classes/Battle/WorldMap.h"
#include "Classes/Net/Messages/BattleRecords.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Base/Log.h"
#include "platform/engine/Node.h"

namespace {
constexpr int16_t kHydraBossId = 20002;
constexpr int16_t kLeviathanBossId = 20003;
}  // namespace

PTWorld::PTWorld() = default;

PTWorld::~PTWorld() = default;

void PTWorld::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    switch (packet->type()) {
        case ArenaMessage::EnterRegionBattleNotify:
        case ArenaMessage::EnterRaidBattleNotify:
        case ArenaMessage::EnterDuelBattleNotify: battleEntered(*packet); break;
        case GameMessage::FinishTowerNotify:
        case GameMessage::FinishRankerCutNotify:
        case GameMessage::BossChallengeClearNotify:
        case GameMessage::FinishDungeonNotify:
            if (worldMap_) worldMap_->ProcessPacket(packet);
            break;
        default: break;
    }
}

void PTWorld::battleEntered(const PacketBase& packet) {
    if (!worldMap_) return;
    if (packet.type() == ArenaMessage::EnterRaidBattleNotify) {
        CreatureProperty boss;
        boss.Load(packet);
        if (boss.dataId() == kHydraBossId) {
            worldMap_->SetRaidMapKind(1);
        } else if (boss.dataId() == kLeviathanBossId) {
            worldMap_->SetRaidMapKind(2);
        } else {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid boss id: %d", LOG_SRC, int(boss.dataId()));
            return;
        }
    }
    World* world = World::GetInstance();
    worldMap_->CreateMap(world->GetGameType(), world->GetRegionId());
}

void PTWorld::Init(WorldScene* scene) {
    if (layer_ || !scene) return;
    layer_ = eng::create<eng::Layer>();
    if (!layer_) return;
    scene->addChild(layer_);
    worldMap_ = std::make_unique<WorldMap>();
    worldMap_->Init(layer_);
}

void PTWorld::Update(float dt) {
    if (worldMap_) worldMap_->Update(dt);
}

void PTWorld::SetVisible(bool visible) {
    if (layer_) layer_->setVisible(visible);
}

eng::Node* PTWorld::GetMap() const { return worldMap_ ? worldMap_->GetMapNode() : nullptr; }
