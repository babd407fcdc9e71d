#include "Classes/Battle/Battle.h"

#include "Classes/Battle/PartyManager.h"
#include "Classes/Player/World.h"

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
