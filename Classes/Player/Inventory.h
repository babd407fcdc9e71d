// The player's items in arrival order, with lookups by kind and data id and
// the items shown in the item tab of the character inventory. Items change
// only through the item list notification.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Classes/Player/Item.h"

// The tabs of the character inventory: 0 weapons, 1 armor, 2 accessories
// (answered by the equipment), 3 items (answered here).
enum InventoryTabType : int32_t {
    INVENTORY_TAB_WEAPON = 0,
    INVENTORY_TAB_ARMOR = 1,
    INVENTORY_TAB_ACCESSORY = 2,
    INVENTORY_TAB_ITEM = 3,
};

class Inventory {
public:
    Inventory() = default;
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    // Appends the item; the same kind and data id may be held twice.
    void Add(const ItemProperty& property);
    // The first item of that kind and data id, or null.
    Item* GetItemByDataId(int8_t type, int16_t dataId) const;
    // How many list entries (not their counts) are of that kind.
    int GetCountByItemType(int8_t type) const;
    // By position in arrival order; null outside the list.
    Item* GetItemByIndex(int index) const;
    int GetItemCount() const { return int(items_.size()); }
    // The index-th item the item tab shows; null past them or for another tab.
    Item* GetItem(InventoryTabType tab, int index) const;
    // How many items the item tab shows.
    int GetShownItemCount() const;
    // The count and value of the first item of that kind and data id; a
    // count of 0 removes it. False when none is held.
    bool UpdateItem(ItemType type, int16_t dataId, int32_t count, int32_t value);
    // Removes the first item of that kind and data id; false when none.
    bool DeleteItem(ItemType type, int16_t dataId);

    // Whether the item tab shows an item of that kind and data id.
    static bool IsShownInItemTab(int8_t type, int16_t dataId);

private:
    int firstIndexOf(int8_t type, int16_t dataId) const;
    void removeAt(int index);
    // The shown items, rebuilt once after a change, so paging through the
    // tab costs one walk, not one walk a row.
    const std::vector<Item*>& shown() const;

    std::vector<std::unique_ptr<Item>> items_;
    mutable std::vector<Item*> shown_;
    mutable bool shownValid_ = false;
};
