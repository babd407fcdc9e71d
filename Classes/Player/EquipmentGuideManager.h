// The player's collection book of equipment: every base piece of the tables
// listed by kind and grade, the pieces the player has owned, their one-time
// guide rewards and the pieces chosen as the displayed look of their slot.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Classes/Player/EquipmentGuide.h"
#include "Server/CommonData/CommonDataEnums.h"

class PacketBase;
template <class M>
struct Hears;
template <class M>
struct HearsSpan;

class EquipmentGuideManager {
public:
    static constexpr int kTypes = 9;   // EquipmentType 0..8
    static constexpr int kGrades = 5;  // EquipmentGrade 0..4
    static constexpr int kWeaponTypes = 9;

    EquipmentGuideManager() = default;
    EquipmentGuideManager(const EquipmentGuideManager&) = delete;
    EquipmentGuideManager& operator=(const EquipmentGuideManager&) = delete;

    // Builds the lists from the equipment tables (afresh each time).
    bool Init();
    // Applies one server entry; with notify, re-evaluates its type's badges.
    void UpdateEquipmentGuide(const EquipmentGuideProperty& entry, bool notify);
    // Adds the entry under its key; an existing key keeps its old entry.
    bool AddEquipmentGuide(const EquipmentGuideProperty& entry);
    EquipmentGuide* Get(int8_t type, int16_t dataId) const;
    // By ascending key; null outside the entries.
    EquipmentGuide* GetByIndex(int index) const;
    int GetCount() const { return int(entries_.size()); }
    // The index-th listed piece of a kind and grade; an empty one outside.
    EquipmentDataInfo GetDataInfo(EquipmentType type, EquipmentGrade grade, int index) const;
    int GetEquipmentDataInfoSize(EquipmentType type, EquipmentGrade grade) const;
    // The look chosen for the kind and hand of that weapon; 0 for none.
    int16_t GetWeaponId(int16_t weaponDataId) const;
    // The look chosen for a slot; 0 for none.
    int16_t GetEquipmentId(EquipmentType type) const;
    // Whether a collected piece of that list still has its reward to take;
    // for weapons only the pieces of that kind and hand count.
    bool CheckEnableGuideReward(EquipmentType type, EquipmentGrade grade, WeaponType weaponType, bool oneHand) const;
    // Re-evaluates the guide badges of one EquipmentType.
    void UpdateGuideNotification(int8_t type);
    // Whether the guide list came since login: the first one only loads,
    // then evaluates every guide badge.
    bool IsListReceived() const { return listReceived_; }

    // The server's guide list.
    static HearsSpan<EquipmentGuideManager> Hearing();

private:
    static const Hears<EquipmentGuideManager> kHears[];
    void listArrived(const PacketBase& p);
    const std::vector<EquipmentDataInfo>* list(int type, int grade) const;
    void append(int type, int grade, int16_t dataId, int32_t sortValue);
    void clearLists();

    std::map<int32_t, std::unique_ptr<EquipmentGuide>> entries_;
    // The entries in key order, rebuilt once after a change.
    mutable std::vector<EquipmentGuide*> byIndex_;
    mutable bool byIndexValid_ = false;
    std::vector<EquipmentDataInfo> guideLists_[kTypes][kGrades];
    int16_t weaponLookIds_[kWeaponTypes][2] = {};
    int16_t equipmentLookIds_[kTypes] = {};
    bool listReceived_ = false;
};
