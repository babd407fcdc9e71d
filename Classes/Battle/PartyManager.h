// The two sides of the battle the server runs, in the order they were
// added (after an enter: the characters' side, then the enemies); the
// battle owns it, it owns the sides.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Classes/Battle/Creature.h"
#include "Classes/Net/NetHandler.h"

class Party;

class PartyManager : public NetHandler {
public:
    PartyManager();
    ~PartyManager() override;
    PartyManager(const PartyManager&) = delete;
    PartyManager& operator=(const PartyManager&) = delete;

    // A creature message goes to each side in order; others are ignored.
    void ProcessPacket(const PacketBase* packet) override;
    void Update(float dt);
    // Appends and takes ownership. Always true.
    bool Add(Party* party);
    // The first side of that type, or null.
    Party* GetParty(PartyType type) const;
    // Deletes the first side of that type with its members.
    void RemoveParty(PartyType type);
    // The first creature with that id, the sides searched in order.
    Creature* FindPartyMemberById(int16_t id) const;
    int GetPartyCount() const { return int(parties_.size()); }
    void Clear();

private:
    std::vector<std::unique_ptr<Party>> parties_;
};
