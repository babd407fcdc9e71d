#include "Classes/Battle/Party.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

// A field sends many reports a frame, each naming one creature: the side
// finds it by id rather than asking every member, so a report costs the
// same with 30 creatures as with 300.
void Party::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    int16_t id = 0;
    switch (Creature::AddresseeOf(*packet, &id)) {
    case Creature::Addressee::Nobody:
        return;
    case Creature::Addressee::Every:
        for (const auto& member : members_) offer(*member, *packet);
        return;
    case Creature::Addressee::One: {
        const auto named = byId_.find(id);
        if (named == byId_.end()) return;
        for (Creature* member : named->second) offer(*member, *packet);
        return;
    }
    }
}

// A dead member hears nothing more, so each enemy counts once: on the
// message that takes it to dead. A member down (revivable) is not counted
// until it dies, however many messages it sees meanwhile.
void Party::offer(Creature& member, const PacketBase& packet) {
    if (member.GetState() == CREATURE_STATE_DEAD) return;
    member.ProcessPacket(&packet);
    if (partyType_ == PARTY_TYPE_ENEMY && member.GetState() == CREATURE_STATE_DEAD) ++killCount_;
}

void Party::unindex(const Creature* member) {
    const auto named = byId_.find(member->GetCreatureId());
    if (named == byId_.end()) return;
    std::vector<Creature*>& list = named->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it != member) continue;
        list.erase(it);
        break;
    }
    if (list.empty()) byId_.erase(named);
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
        unindex(members_[i].get());
        members_.erase(members_.begin() + long(i));
    }
    for (int i = 0; i < charactersLeft; ++i) PostClientEvent(ClientEvent::PartyUpdateEvent);
}

bool Party::AddMember(Creature* member) {
    if (!member) return true;
    members_.emplace_back(member);
    byId_[member->GetCreatureId()].push_back(member);
    return true;
}

bool Party::RemoveMember(int16_t id) {
    Creature* first = GetMemberById(id);
    if (!first) return false;
    unindex(first);
    for (auto it = members_.begin(); it != members_.end(); ++it) {
        if (it->get() != first) continue;
        members_.erase(it);
        break;
    }
    return true;
}

void Party::clearMember() {
    byId_.clear();
    members_.clear();
}

Creature* Party::GetMember(int index) const {
    if (index < 0 || size_t(index) >= members_.size()) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid index:%d", LOG_SRC, index);
        return nullptr;
    }
    return members_[size_t(index)].get();
}

Creature* Party::GetMemberById(int16_t id) const {
    const auto named = byId_.find(id);
    return named == byId_.end() ? nullptr : named->second.front();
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
