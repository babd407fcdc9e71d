// The mirror of the battle the server runs, built from the arena server's
// enter notifications; it owns the sides (the PartyManager). The parties
// and their creatures come with the battle field.
#pragma once

#include <memory>

#include "Classes/Net/NetHandler.h"

class Creature;
class PartyManager;
class World;
template <class M>
struct Hears;
template <class M>
struct HearsSpan;

class Battle : public NetHandler {
public:
    Battle();
    ~Battle() override;
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    // Links the battle to the world and makes its empty sides.
    bool Init();
    // Advances every party.
    void Update(float dt);
    // The player's own creature in the hero party, or null.
    Creature* GetControlledCreature() const;
    void ProcessPacket(const PacketBase* packet) override;
    // The messages that change the sides or their creatures, each handed to
    // ProcessPacket.
    static HearsSpan<Battle> Hearing();

    PartyManager* GetPartyManager() const { return partyManager_.get(); }
    World* GetWorld() const { return world_; }

private:
    World* world_ = nullptr;
    std::unique_ptr<PartyManager> partyManager_;
};
