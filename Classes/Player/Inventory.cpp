/*
 * Keeps the player's items in one owning list and answers lookups by walking it from the front, so
 * the earliest of duplicates wins. The item tab reads a second list of plain pointers into the
 * first, rebuilt on the first read after an item is added or removed. A position in the tab is
 * therefore not a position in the whole list.
 */
#include "Classes/Player/Inventory.h"

#include "framework/Base/Log.h"

namespace {

// Consumables the item tab leaves out: vouchers, boxes and materials shown
// elsewhere.
constexpr int16_t kInventoryHiddenIds[] = {2010, 4000, 4010, 4020};
struct InventoryHiddenRange {
    int16_t first, last;
};
// Both ends are hidden too: 230 and 264 are left out, while 229 and 265 are shown.
constexpr InventoryHiddenRange kInventoryHiddenRanges[] = {{230, 264}, {1500, 1503}};

}  // namespace

bool Inventory::IsShownInItemTab(int8_t type, int16_t dataId) {
    if (type != ITEM_TYPE_CONSUMABLE) return false;
    for (int16_t id : kInventoryHiddenIds)
        if (id == dataId) return false;
    for (const InventoryHiddenRange& r : kInventoryHiddenRanges)
        if (dataId >= r.first && dataId <= r.last) return false;
    return true;
}

void Inventory::Add(const ItemProperty& property) {
    auto item = std::make_unique<Item>();
    item->Init(property);
    items_.push_back(std::move(item));
    // Growing the list moves only the owning pointers, so item addresses handed out earlier stay
    // good; the tab still has to be rebuilt to include the new item.
    shownValid_ = false;
}

int Inventory::firstIndexOf(int8_t type, int16_t dataId) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->GetItemType() == type && items_[i]->GetDataId() == dataId) return int(i);
    return -1;
}

Item* Inventory::GetItemByDataId(int8_t type, int16_t dataId) const {
    int i = firstIndexOf(type, dataId);
    return i < 0 ? nullptr : items_[size_t(i)].get();
}

int Inventory::GetCountByItemType(int8_t type) const {
    int n = 0;
    for (const auto& item : items_) n += item->GetItemType() == type;
    return n;
}

Item* Inventory::GetItemByIndex(int index) const {
    if (index < 0 || size_t(index) >= items_.size()) return nullptr;
    return items_[size_t(index)].get();
}

const std::vector<Item*>& Inventory::shown() const {
    if (!shownValid_) {
        shown_.clear();
        for (const auto& item : items_)
            if (IsShownInItemTab(item->GetItemType(), item->GetDataId())) shown_.push_back(item.get());
        shownValid_ = true;
    }
    return shown_;
}

Item* Inventory::GetItem(InventoryTabType tab, int index) const {
    // The tab list is never longer than the whole list, so this returns early without a rebuild.
    // It also comes before the tab check, so such an index logs nothing even for another tab.
    if (index >= int(items_.size())) return nullptr;
    if (tab != INVENTORY_TAB_ITEM) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid tab type, tabType:%d", LOG_SRC, int(tab));
        return nullptr;
    }
    const std::vector<Item*>& list = shown();
    if (index < 0 || size_t(index) >= list.size()) return nullptr;
    return list[size_t(index)];
}

int Inventory::GetShownItemCount() const { return int(shown().size()); }

// The index must be in range. The item is destroyed here, so pointers to it end, including the one
// in shown_, which must not be read before the rebuild.
void Inventory::removeAt(int index) {
    items_.erase(items_.begin() + index);
    shownValid_ = false;
}

bool Inventory::UpdateItem(ItemType type, int16_t dataId, int32_t count, int32_t value) {
    int i = firstIndexOf(type, dataId);
    if (i < 0) return false;
    // A negative count is stored like a positive one; just 0 removes. The tab list stays valid
    // because neither kind nor id changes.
    if (count != 0) {
        ItemProperty& p = items_[size_t(i)]->prop_;
        p.setCount(count);
        p.setValue(value);
        if (Log::DebugEnabled())
            Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,update item, type:%d, dataId:%d, count:%d", LOG_SRC, int(type),
                       int(dataId), int(count));
        return true;
    }
    removeAt(i);
    if (Log::DebugEnabled())
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,delete item, type:%d, dataId:%d", LOG_SRC, int(type), int(dataId));
    return true;
}

bool Inventory::DeleteItem(ItemType type, int16_t dataId) {
    int i = firstIndexOf(type, dataId);
    if (i < 0) return false;
    removeAt(i);
    if (Log::DebugEnabled())
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,delete item, type:%d, dataId:%d", LOG_SRC, int(type), int(dataId));
    return true;
}
