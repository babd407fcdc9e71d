// The mirror of the battle the server runs, built from the arena server's
// enter notifications and changed only by its messages: two sides (the
// characters' and the enemies') of creatures, which the battle owns through
// its PartyManager. The client decides nothing here.
#pragma once

#include <cstdint>
#include <memory>

#include "Classes/Net/NetHandler.h"

class Creature;
class Party;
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

    // Links the battle to the world and makes its empty sides. Always true.
    bool Init();
    // Each side deletes the creatures whose figures finished their death.
    void Update(float dt);
    // The member of the characters' side that carries the player's creature
    // id, or null; without that side an ERROR line too.
    Creature* GetControlledCreature() const;
    // The region, raid and duel enters rebuild the sides, the member enters
    // add to them, and every creature message goes to every creature not
    // dead; anything else is ignored.
    void ProcessPacket(const PacketBase* packet) override;
    // The messages that change the sides or their creatures, beside their
    // handlers.
    static HearsSpan<Battle> Hearing();
    // Deletes both sides; the player's creature id stays.
    void clear();
    // Unique to this battle's sides since they were last deleted (across
    // every battle the game makes): a view that drew creatures of another
    // serial must let them go unread.
    uint64_t Serial() const { return serial_; }

    PartyManager* GetPartyManager() const { return partyManager_.get(); }
    World* GetWorld() const { return world_; }
    int16_t GetBattleNo() const { return battleNo_; }
    // The player's creature id of the last enter that named it.
    int16_t GetControlledCreatureId() const { return controlledCreatureId_; }

private:
    static const Hears<Battle> kEnters[];
    void enterRegion(const PacketBase& p);
    void regionUserEnter(const PacketBase& p);
    void enterRaid(const PacketBase& p);
    void raidUserEnter(const PacketBase& p);
    void enterDuel(const PacketBase& p);

    World* world_ = nullptr;
    std::unique_ptr<PartyManager> partyManager_;
    uint64_t serial_;
    int16_t battleNo_ = 0;
    int16_t controlledCreatureId_ = 0;
};
