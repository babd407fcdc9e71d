/*
 * Hands creature messages and frame updates to the sides in the order they were added, and answers
 * lookups with the first match in that order. Pointers it returns stay owned by the list, so they
 * end with RemoveParty or Clear.
 */
#include "Classes/Battle/PartyManager.h"

#include "Classes/Battle/Party.h"
#include "framework/Base/PacketBase.h"

PartyManager::PartyManager() = default;
PartyManager::~PartyManager() { Clear(); }

void PartyManager::ProcessPacket(const PacketBase* packet) {
    // Other message types stop here, before a side has to work out whom they address.
    if (!packet || !Creature::IsCreatureMessage(packet->type())) return;
    for (const auto& party : parties_) party->ProcessPacket(packet);
}

// By index: a screen told of a leaving character may rebuild the battle.
void PartyManager::Update(float dt) {
    for (size_t i = 0; i < parties_.size(); ++i) parties_[i]->Update(dt);
}

bool PartyManager::Add(Party* party) {
    if (party) parties_.emplace_back(party);
    return true;
}

Party* PartyManager::GetParty(PartyType type) const {
    for (const auto& party : parties_)
        if (party->GetPartyType() == type) return party.get();
    return nullptr;
}

void PartyManager::RemoveParty(PartyType type) {
    for (auto it = parties_.begin(); it != parties_.end(); ++it) {
        if ((*it)->GetPartyType() != type) continue;
        parties_.erase(it);
        return;
    }
}

Creature* PartyManager::FindPartyMemberById(int16_t id) const {
    for (const auto& party : parties_)
        if (Creature* member = party->GetMemberById(id)) return member;
    return nullptr;
}

void PartyManager::Clear() { parties_.clear(); }
