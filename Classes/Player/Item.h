// One item of the player: anything held that is not equipment.
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/SharedRecords.h"

// The kinds of item the rules name.
enum ItemType : int8_t {
    ITEM_TYPE_NONE = 0,
    ITEM_TYPE_PREMIUM = 1,     // each one held raises the premium level
    ITEM_TYPE_CONSUMABLE = 3,  // scrolls, boxes, materials, vouchers
    ITEM_TYPE_FEVER = 7,       // its value is the fever bonus
    ITEM_TYPE_DUNGEON_PASS = 9,
};

class Item {
public:
    Item() = default;
    void Init(const ItemProperty& property) { prop_ = property; }

    const ItemProperty& GetProp() const { return prop_; }
    int64_t GetInstanceNo() const { return prop_.instanceNo(); }
    int8_t GetItemType() const { return prop_.itemType(); }
    int16_t GetDataId() const { return prop_.dataId(); }
    int32_t GetCount() const { return prop_.count(); }
    int32_t GetValue() const { return prop_.value(); }

private:
    friend class Inventory;
    ItemProperty prop_;
};
