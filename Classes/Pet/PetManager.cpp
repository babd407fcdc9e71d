/*
 * Keeps the pet list and the reward slots in step with two server notifications. A pet record goes
 * through Update, which overwrites the pet already holding its data id or appends a new one, so a
 * pet absent from a later list stays with its last values. Rewards work the other way: an
 * acquisition notification empties the slots before filling them.
 */
#include "Classes/Pet/PetManager.h"

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Base/Log.h"

void PetManager::Update(const PetProperty& property) {
    for (const auto& p : pets_) {
        if (p->GetDataId() == property.dataId()) {
            p->Update(property);
            return;
        }
    }
    Add(property);
}

// Does no duplicate check; a second pet with the same data id would stay hidden behind the first
// in FindPet and Update.
void PetManager::Add(const PetProperty& property) {
    pets_.push_back(std::make_unique<Pet>());
    pets_.back()->Init(property);
}

const Pet* PetManager::FindPet(int16_t dataId) const {
    for (const auto& p : pets_)
        if (p->GetDataId() == dataId) return p.get();
    return nullptr;
}

int PetManager::GetEquippedPetId() const {
    for (const auto& p : pets_)
        if (p->GetAccompany() != 0) return p->GetDataId();
    return 0;
}

void PetManager::ResetRewardInfo() {
    for (auto& r : rewards_) r = ClientGamePacket::RewardAttachmentInfo();
}

void PetManager::UpdateRewardInfo(const ClientGamePacket::RewardAttachmentInfo& info, int index) {
    if (index < 0 || index >= kRewardSlots) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid reward index, index: %d", LOG_SRC, index);
        return;
    }
    rewards_[index] = info;
}

const Hears<PetManager> PetManager::kHears[] = {
    {GameMessage::PetListNotify, &PetManager::petList},
    {GameMessage::ItemAcquisitionNotify, &PetManager::rewardsAcquired},
};

HearsSpan<PetManager> PetManager::Hearing() { return HearsOf(kHears); }

void PetManager::petList(const PacketBase& p) {
    PacketList list = p.list(0, PetProperty::kSize);
    for (int i = 0; i < list.count(); ++i) {
        PetProperty pet;
        // Ids of 0 or below are skipped, which keeps 0 free to mean "none" in GetEquippedPetId.
        if (pet.Load(list.entry(i)) && pet.dataId() > 0) Update(pet);
    }
}

void PetManager::rewardsAcquired(const PacketBase& p) {
    // Without the reset, a list of two rewards would leave slots 2 and 3 showing the previous
    // ones.
    ResetRewardInfo();
    PacketList list = p.list(0, ClientGamePacket::RewardAttachmentInfo::kSize);
    for (int i = 0; i < list.count(); ++i) {
        ClientGamePacket::RewardAttachmentInfo reward;
        // The slot is the entry's position, so an unreadable entry leaves its slot zeroed and a
        // fifth entry is logged and dropped.
        if (reward.Load(list.entry(i))) UpdateRewardInfo(reward, i);
    }
}
