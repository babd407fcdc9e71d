// The player's costumes as the server lists them, in the order they first
// arrived, which one is worn, and the sum of their ability bonuses.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Classes/Player/Listeners.h"
#include "Server/CommonData/CostumeTables.h"
#include "framework/Base/WireRecord.h"

struct CostumeProperty : WireRecord<3> {
    int16_t dataId() const { return get<0, int16_t>(); }
    int8_t equipped() const { return get<2, int8_t>(); }
};

// The sixteen stats summed over the held costumes.
using CostumeAbilityTotal = StatBonus;

class Costume {
public:
    // Copies the record and looks up the costume's rows once; a missing row
    // is logged and left null.
    void Init(const CostumeProperty& property);
    // A later list carried the costume again: the flags are copied, the rows
    // stay.
    void Update(const CostumeProperty& property);

    int16_t GetDataId() const { return dataId_; }
    int8_t GetEquipped() const { return equipped_; }
    bool IsEquipped() const { return equipped_ != 0; }
    bool IsUpdated() const { return updated_; }
    const CostumeData* GetCostumeData() const { return costumeData_; }
    const StatBonus* GetAbilityData() const { return abilityData_; }

private:
    int16_t dataId_ = 0;
    int8_t equipped_ = 0;
    const CostumeData* costumeData_ = nullptr;
    const StatBonus* abilityData_ = nullptr;
    bool updated_ = false;
};

class CostumeManager {
public:
    CostumeManager() = default;
    ~CostumeManager() = default;
    CostumeManager(const CostumeManager&) = delete;
    CostumeManager& operator=(const CostumeManager&) = delete;

    void Add(const CostumeProperty& property);
    // Updates the costume of that data id, or adds it.
    void Update(const CostumeProperty& property);
    // A costume stays at one address for the manager's life, so a panel may
    // keep the pointer across later lists.
    const Costume* FindCostume(int16_t dataId) const;
    const Costume* FindCostumeByIndex(int index) const {
        return index >= 0 && size_t(index) < costumes_.size() ? costumes_[size_t(index)].get() : nullptr;
    }
    // The first worn costume in list order; 0 when none is worn.
    int16_t GetEquippedCostumeId() const;
    // Recomputed on every call; the caller owns the result.
    std::unique_ptr<CostumeAbilityTotal> GetTotalCostumeAbilityInfo() const;
    int GetCount() const { return int(costumes_.size()); }

    // A costume list came in the lobby; the panels hear of the lists only then.
    bool IsListReceived() const { return listReceived_; }
    void SetListReceived(bool received) { listReceived_ = received; }
    static HearsSpan<CostumeManager> Hearing();

private:
    static const Hears<CostumeManager> kHears[];
    void costumeList(const PacketBase& packet);

    std::vector<std::unique_ptr<Costume>> costumes_;
    bool listReceived_ = false;
};
