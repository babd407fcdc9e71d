#include "Classes/Battle/Battle.h"

#include "Classes/Battle/PartyManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/World.h"

namespace {

void battleTakes(Battle& battle, const PacketBase& packet) { battle.ProcessPacket(&packet); }

namespace G = GameMessage;
namespace A = ArenaMessage;

const Hears<Battle> kBattleHears[] = {
    {G::ChangeEquipmentRes, &battleTakes},
    {G::BattleParameterSyncNotify, &battleTakes},
    {G::RaidStatusNotify, &battleTakes},
    {G::ChangeCostumeRes, &battleTakes},
    {G::ChangeAppearanceRes, &battleTakes},
    {G::FinishTowerNotify, &battleTakes},
    {G::GuildMemberListNotify, &battleTakes},
    {G::LeaveGuildRes, &battleTakes},
    {G::ChangeEquipmentDeckRes, &battleTakes},
    {G::FinishRankerCutNotify, &battleTakes},
    {G::FinishDungeonNotify, &battleTakes},
    {A::EnterRegionBattleNotify, &battleTakes},
    {A::RegionUserEnterNotify, &battleTakes},
    {A::EnterRaidBattleNotify, &battleTakes},
    {A::RaidUserEnterNotify, &battleTakes},
    {A::RaidUserLeaveNotify, &battleTakes},
    {A::EnterDuelBattleNotify, &battleTakes},
    {A::PlayInfoNotify, &battleTakes},
    {A::ChangeCreatureStateNotify, &battleTakes},
    {A::SkillNotify, &battleTakes},
    {A::MoveNotify, &battleTakes},
    {A::UsePotionRes, &battleTakes},
    {A::CreatureEquipmentChangedNotify, &battleTakes},
    {A::HpInfoNotify, &battleTakes},
    {A::UsePetRes, &battleTakes},
    {A::PetChangedNotify, &battleTakes},
};

}  // namespace

HearsSpan<Battle> Battle::Hearing() { return HearsOf(kBattleHears); }

Battle::Battle() = default;
Battle::~Battle() = default;

bool Battle::Init() {
    world_ = World::GetInstance();
    partyManager_ = std::make_unique<PartyManager>();
    return true;
}

// No party exists before the battle field builds them.
void Battle::Update(float) {}

Creature* Battle::GetControlledCreature() const { return nullptr; }

// The parties are built from the enter notifications by the battle field.
void Battle::ProcessPacket(const PacketBase*) {}
