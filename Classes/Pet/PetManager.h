// The player's pets as the server lists them, in the order they first
// arrived, and the rewards of the latest reward notification.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Player/Listeners.h"

struct PetProperty : WireRecord<9> {
    int16_t dataId() const { return get<0, int16_t>(); }
    int16_t level() const { return get<2, int16_t>(); }
    int32_t pieces() const { return get<4, int32_t>(); }
    int8_t accompany() const { return get<8, int8_t>(); }
};

class Pet {
public:
    void Init(const PetProperty& p) { Update(p); }
    void Update(const PetProperty& p) {
        dataId_ = p.dataId();
        level_ = p.level();
        pieces_ = p.pieces();
        accompany_ = p.accompany();
    }
    int16_t GetDataId() const { return dataId_; }
    int16_t GetLevel() const { return level_; }
    int32_t GetPieceCount() const { return pieces_; }
    int8_t GetAccompany() const { return accompany_; }

private:
    int16_t dataId_ = 0;
    int16_t level_ = 0;
    int32_t pieces_ = 0;
    int8_t accompany_ = 0;
};

class PetManager {
public:
    static constexpr int kRewardSlots = 4;

    PetManager() = default;
    ~PetManager() = default;
    PetManager(const PetManager&) = delete;
    PetManager& operator=(const PetManager&) = delete;

    // Changes the pet of that data id, or adds it at the end.
    void Update(const PetProperty& property);
    void Add(const PetProperty& property);
    // A pet stays at one address for the manager's life, so a panel may
    // keep the pointer across later lists.
    const Pet* FindPet(int16_t dataId) const;
    const Pet* FindPetByIndex(int index) const {
        return index >= 0 && size_t(index) < pets_.size() ? pets_[size_t(index)].get() : nullptr;
    }
    // The first accompanying pet in list order; 0 when none.
    int GetEquippedPetId() const;
    int GetCount() const { return int(pets_.size()); }

    void ResetRewardInfo();
    // Slots 0 to 3; any other index is logged and changes nothing.
    void UpdateRewardInfo(const ClientGamePacket::RewardAttachmentInfo& info, int index);
    // A zero record for an index outside the slots.
    ClientGamePacket::RewardAttachmentInfo GetRewardInfo(int index) const {
        return index >= 0 && index < kRewardSlots ? rewards_[index] : ClientGamePacket::RewardAttachmentInfo();
    }

    // The pet list and the rewards of an item acquisition.
    static HearsSpan<PetManager> Hearing();

private:
    static const Hears<PetManager> kHears[];
    void petList(const PacketBase& packet);
    void rewardsAcquired(const PacketBase& packet);

    std::vector<std::unique_ptr<Pet>> pets_;
    ClientGamePacket::RewardAttachmentInfo rewards_[kRewardSlots];
};
