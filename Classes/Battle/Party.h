// One side of the battle: its creatures in the order they arrived, and, on
// the enemy side, how many of them died.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Classes/Battle/Creature.h"
#include "Classes/Net/NetHandler.h"
#include "Server/CommonData/CreatureType.h"

class Party : public NetHandler {
public:
    Party() = default;
    ~Party() override = default;
    Party(const Party&) = delete;
    Party& operator=(const Party&) = delete;

    bool Init(PartyType type) {
        partyType_ = type;
        return true;
    }
    // Offers a creature message to the members not dead it concerns: those
    // carrying the id it names, in list order, or every member; an enemy
    // that dies of it counts once.
    void ProcessPacket(const PacketBase* packet) override;
    // Deletes the members whose figures finished their death; a character
    // leaving tells the screens (PartyUpdateEvent).
    void Update(float dt);

    // Appends and takes ownership. Always true.
    bool AddMember(Creature* member);
    // Deletes the first member with that creature id; false when none has it.
    bool RemoveMember(int16_t id);
    // Null, with an ERROR line, for an index outside the members.
    Creature* GetMember(int index) const;
    Creature* GetMemberById(int16_t id) const;
    Creature* GetMemberByType(CreatureType type) const;
    int GetMemberCount() const { return int(members_.size()); }
    // Members neither dead nor down and not left out of the count.
    int GetAliveMemberCount() const;
    void clearMember();

    PartyType GetPartyType() const { return partyType_; }
    int32_t GetKillCount() const { return killCount_; }
    // The field display starts each field's count at 0.
    void SetKillCount(int32_t count) { killCount_ = count; }

private:
    void offer(Creature& member, const PacketBase& packet);
    void unindex(const Creature* member);

    PartyType partyType_ = PARTY_TYPE_CHARACTER;
    std::vector<std::unique_ptr<Creature>> members_;
    // The members by creature id, each list in the members' order (ids can
    // repeat). A member's id is the one of its enter record for its whole
    // stay: the messages that rewrite its play information carry that id.
    std::unordered_map<int16_t, std::vector<Creature*>> byId_;
    int32_t killCount_ = 0;
};
