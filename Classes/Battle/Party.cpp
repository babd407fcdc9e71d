#include "Classes/Battle/Party.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

// A dead member hears nothing more, so each enemy counts once: on the
// message that takes it to dead. A member down (revivable) is not counted
// until it dies, however many messages it sees meanwhile.
void Party::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    for (const auto& member : members_) {
        if (member->GetState() == CREATURE_STATE_DEAD) continue;
        member->ProcessPacket(packet);
        if (partyType_ == PARTY_TYPE_ENEMY && member->GetState() == CREATURE_STATE_DEAD) ++killCount_;
    }
}

// The screens hear of the leaving characters once the walk is over, so
// whatever they read finds the side whole and nothing freed under the walk.
void Party::Update(float) {
    int charactersLeft = 0;
    for (size_t i = 0; i < members_.size();) {
        if (!members_[i]->IsExpired()) {
            ++i;
            continue;
        }
        if (members_[i]->GetPartyType() == PARTY_TYPE_CHARACTER) ++charactersLeft;
        members_.erase(members_.begin() + long(i));
    }
    for (int i = 0; i < charactersLeft; ++i) PostClientEvent(ClientEvent::PartyUpdateEvent);
}

bool Party::AddMember(Creature* member) {
    if (member) members_.emplace_back(member);
    return true;
}

bool Party::RemoveMember(int16_t id) {
    for (auto it = members_.begin(); it != members_.end(); ++it) {
        if (!(*it)->IsEqual(id)) continue;
        members_.erase(it);
        return true;
    }
    return false;
}

Creature* Party::GetMember(int index) const {
    if (index < 0 || size_t(index) >= members_.size()) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid index:%d", LOG_SRC, index);
        return nullptr;
    }
    return members_[size_t(index)].get();
}

Creature* Party::GetMemberById(int16_t id) const {
    for (const auto& member : members_)
        if (member->IsEqual(id)) return member.get();
    return nullptr;
}

Creature* Party::GetMemberByType(CreatureType type) const {
    for (const auto& member : members_)
        if (member->GetProperty().creatureType() == type) return member.get();
    return nullptr;
}

int Party::GetAliveMemberCount() const {
    int alive = 0;
    for (const auto& member : members_)
        if (member->IsAlive() && !member->GetProperty().uncounted()) ++alive;
    return alive;
}
