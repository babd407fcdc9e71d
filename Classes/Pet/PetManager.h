// The player's pets and the items they picked up.
#pragma once

#include <cstdint>
#include <vector>

#include "Classes/Net/Messages/SharedRecords.h"

struct PetProperty : WireRecord<9> {
    int16_t dataId() const { return get<0, int16_t>(); }
    int16_t level() const { return get<2, int16_t>(); }
    int32_t pieces() const { return get<4, int32_t>(); }
    int8_t accompany() const { return get<8, int8_t>(); }
};

class PetManager {
public:
    PetManager() = default;
    ~PetManager() = default;
    PetManager(const PetManager&) = delete;
    PetManager& operator=(const PetManager&) = delete;

    // Replaces that pet's record, or adds it.
    void Update(const PetProperty& property) {
        for (auto& p : pets_)
            if (p.dataId() == property.dataId()) {
                p = property;
                return;
            }
        pets_.push_back(property);
    }
    void ResetRewardInfo() { rewards_.clear(); }
    // The picked-up item at its place in the list.
    void UpdateRewardInfo(const ClientGamePacket::RewardAttachmentInfo& info, int index) {
        if (index < 0) return;
        if (size_t(index) >= rewards_.size()) rewards_.resize(size_t(index) + 1);
        rewards_[size_t(index)] = info;
    }
    int GetCount() const { return int(pets_.size()); }
    int GetRewardCount() const { return int(rewards_.size()); }

private:
    std::vector<PetProperty> pets_;
    std::vector<ClientGamePacket::RewardAttachmentInfo> rewards_;
};
