// One collected entry of the equipment guide, under its key: the
// EquipmentType in the top byte, the data id below.
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/SharedRecords.h"

class EquipmentGuide {
public:
    EquipmentGuide() = default;
    void Init(const EquipmentGuideProperty& property) {
        prop_ = property;
        key_ = KeyOf(property.equipmentType(), property.dataId());
    }
    // The new bytes; the key stays.
    void UpdateProp(const EquipmentGuideProperty& property) { prop_ = property; }

    int32_t GetKey() const { return key_; }
    const EquipmentGuideProperty& GetProp() const { return prop_; }

    static int32_t KeyOf(int8_t type, int16_t dataId) {
        return int32_t(uint32_t(uint8_t(type)) << 24 | uint32_t(uint16_t(dataId)));
    }

private:
    int32_t key_ = 0;
    EquipmentGuideProperty prop_;
};

// One piece the guide lists, with the value it is ordered by.
struct EquipmentDataInfo {
    int16_t data_id = 0;
    int32_t sort_value = 0;

    void Init(int16_t dataId, int32_t sortValue) {
        data_id = dataId;
        sort_value = sortValue;
    }
    static bool Compare(const EquipmentDataInfo& a, const EquipmentDataInfo& b) { return a.sort_value < b.sort_value; }
};
