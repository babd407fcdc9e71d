/*
 * Owns the player's pieces in one vector and records, by deck and slot, the instance ids worn. A
 * deck change moves the worn flags from the old deck's pieces to the new one's, then sorts,
 * because worn pieces come first. Tab and warehouse lookups read cached lists of raw pointers into
 * the vector; generation_ ties these caches to its contents, so code that adds, removes, reorders
 * or alters pieces must call PiecesChanged before the next lookup.
 */
#include "Classes/Player/EquipmentManager.h"

#include <algorithm>

#include "Classes/Data/GameData.h"
#include "Classes/Player/ContentsNotification.h"
#include "Server/CommonData/EquipmentTables.h"
#include "framework/Base/Log.h"

namespace {

constexpr int8_t kEquipPlaceInventory = 0;
constexpr int8_t kEquipPlaceWarehouse = 1;

bool equipTabIsValid(InventoryTabType tab) {
    return tab == INVENTORY_TAB_WEAPON || tab == INVENTORY_TAB_ARMOR || tab == INVENTORY_TAB_ACCESSORY;
}

// Compares every field of the filter. A field added to EquipmentFilter has to be compared here
// too, or view would return the list of another selection.
bool equipSameFilter(const EquipmentFilter& a, const EquipmentFilter& b) {
    return a.wholeTab == b.wholeTab && a.equipmentType == b.equipmentType && a.weaponType == b.weaponType &&
           a.oneHand == b.oneHand;
}

}  // namespace

void EquipmentManager::Add(const EquipmentProperty& property, bool isNew) {
    auto piece = std::make_unique<Equipment>();
    piece->Init(property, isNew);
    piece->owner_ = this;
    pieces_.push_back(std::move(piece));
    // Needed for pieces that are not new: they are appended without a sort, and the cached lists
    // would miss them.
    PiecesChanged();
    if (isNew) {
        Sort();
        ContentsNotification::GetInstance()->UpdateNotification(NOTIFICATION_NEW_EQUIPMENT);
    }
}

void EquipmentManager::RemoveEquipment(int64_t instanceId) {
    for (auto it = pieces_.begin(); it != pieces_.end(); ++it) {
        if ((*it)->GetInstanceId() == instanceId) {
            pieces_.erase(it);
            // The cached lists may still hold a pointer to the freed piece, so they must be
            // outdated before the next lookup. The return matters as well, since erase has
            // invalidated the iterator.
            PiecesChanged();
            return;
        }
    }
}

Equipment* EquipmentManager::GetEquipment(uint64_t instanceId) const {
    for (const auto& p : pieces_)
        if (uint64_t(p->GetInstanceId()) == instanceId) return p.get();
    return nullptr;
}

bool EquipmentManager::NewItemExists() const {
    for (const auto& p : pieces_)
        if (p->IsNew()) return true;
    return false;
}

int EquipmentManager::GetInventoryCount() const {
    int n = 0;
    for (const auto& p : pieces_) n += p->GetPlace() == kEquipPlaceInventory;
    return n;
}

int EquipmentManager::GetWarehouseCount() const {
    int n = 0;
    for (const auto& p : pieces_) n += p->GetPlace() == kEquipPlaceWarehouse;
    return n;
}

bool EquipmentManager::matches(const Equipment& piece, InventoryTabType tab, const EquipmentFilter& filter) const {
    const int type = piece.GetEquipmentType();
    // A whole tab goes by the range of equipment types alone and ignores the filter's other
    // fields.
    if (filter.wholeTab) {
        switch (tab) {
            case INVENTORY_TAB_WEAPON: return type == EQUIPMENT_TYPE_WEAPON;
            case INVENTORY_TAB_ARMOR: return type >= EQUIPMENT_TYPE_HELMET && type <= EQUIPMENT_TYPE_SHIELD;
            case INVENTORY_TAB_ACCESSORY: return type >= EQUIPMENT_TYPE_RING && type <= EQUIPMENT_TYPE_BELT;
            default: return false;
        }
    }
    if (type != filter.equipmentType) return false;
    // Past the type check, armor and accessories need nothing more. Weapons must also match in
    // weapon type and hand, and one without a table row matches no such filter.
    if (tab != INVENTORY_TAB_WEAPON) return true;
    const WeaponData* w = GameData::GetInstance()->GetWeaponData(piece.GetDataId());
    return w && w->weaponType == filter.weaponType && w->oneHand == filter.oneHand;
}

const EquipmentManager::TabView* EquipmentManager::view(InventoryTabType tab, const EquipmentFilter& filter) {
    TabView& v = tabView_;
    // One selection is kept at a time. Walking the indexes of one tab builds the list once, while
    // alternating between two filters rebuilds it on each call and overwrites what the earlier
    // pointer shows.
    if (v.valid && v.generation == generation_ && v.tab == tab && equipSameFilter(v.filter, filter)) return &v;
    v.pieces.clear();
    for (const auto& p : pieces_)
        if (p->GetPlace() != kEquipPlaceWarehouse && matches(*p, tab, filter)) v.pieces.push_back(p.get());
    v.valid = true;
    v.generation = generation_;
    v.tab = tab;
    v.filter = filter;
    return &v;
}

Equipment* EquipmentManager::GetEquipmentByIndex(InventoryTabType tab, int index, const EquipmentFilter& filter) {
    // The selection can't be longer than the whole list, so such an index returns before the tab
    // is checked or logged.
    if (index >= int(pieces_.size())) return nullptr;
    if (!equipTabIsValid(tab)) {
        // The walk meets the tab at its first inventory piece.
        if (GetCount() > GetWarehouseCount())
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid tab type, tabType:%d", LOG_SRC, int(tab));
        return nullptr;
    }
    const TabView* v = view(tab, filter);
    if (index < 0 || size_t(index) >= v->pieces.size()) return nullptr;
    return v->pieces[size_t(index)];
}

int EquipmentManager::GetEquipmentCount(InventoryTabType tab, const EquipmentFilter& filter) {
    if (!equipTabIsValid(tab)) return 0;
    return int(view(tab, filter)->pieces.size());
}

Equipment* EquipmentManager::GetWarehouseByIndex(int index) {
    // Has its own generation mark, so tab lookups and warehouse lookups do not displace each
    // other's list.
    if (!warehouseValid_ || warehouseGeneration_ != generation_) {
        warehouse_.clear();
        for (const auto& p : pieces_)
            if (p->GetPlace() != kEquipPlaceInventory) warehouse_.push_back(p.get());
        warehouseValid_ = true;
        warehouseGeneration_ = generation_;
    }
    if (index < 0 || size_t(index) >= warehouse_.size()) return nullptr;
    return warehouse_[size_t(index)];
}

Equipment* EquipmentManager::GetEquipped(EquipmentType slot) const {
    if (slot < 0 || slot >= kSlots) return nullptr;
    int64_t id = decks_.piece(currentDeck_, slot);
    // Id 0 marks an empty slot. A deck can still name a piece that was removed, and the lookup
    // then gives null.
    return id ? GetEquipment(uint64_t(id)) : nullptr;
}

bool EquipmentManager::IsEquippedCheckAll(uint64_t instanceId, EquipmentType slot) const {
    if (slot < 0 || slot >= kSlots) return false;
    for (int d = 0; d < kDecks; ++d) {
        int64_t id = decks_.piece(d, slot);
        // The id has to belong to a piece still in the list; a deck entry left behind by a removed
        // piece does not count.
        if (id && GetEquipment(uint64_t(id)) && uint64_t(id) == instanceId) return true;
    }
    return false;
}

const int16_t* EquipmentManager::GetEquippedList() {
    // Cleared first because the loop writes only slots with a worn piece; an emptied slot would
    // otherwise keep its former id.
    std::fill(std::begin(equippedList_), std::end(equippedList_), int16_t(0));
    for (int s = EQUIPMENT_TYPE_WEAPON; s <= EQUIPMENT_TYPE_BELT; ++s)
        if (const Equipment* e = GetEquipped(EquipmentType(s))) equippedList_[s] = e->GetDataId();
    return equippedList_;
}

const EquipmentProperty* EquipmentManager::GetEquippedPropList() {
    std::fill(std::begin(equippedPropList_), std::end(equippedPropList_), EquipmentProperty());
    for (int s = EQUIPMENT_TYPE_WEAPON; s <= EQUIPMENT_TYPE_BELT; ++s)
        if (const Equipment* e = GetEquipped(EquipmentType(s))) equippedPropList_[s] = e->GetProp();
    return equippedPropList_;
}

void EquipmentManager::Sort() {
    // Written as flag, type, data id, the pieces (0,1,20), (1,1,5), (0,8,3) sort to (1,1,5),
    // (0,8,3), (0,1,20). Only the owning pointers move, so an Equipment pointer held elsewhere
    // stays valid while its index may change.
    std::stable_sort(pieces_.begin(), pieces_.end(),
                     [](const std::unique_ptr<Equipment>& a, const std::unique_ptr<Equipment>& b) {
                         const EquipmentProperty& x = a->GetProp();
                         const EquipmentProperty& y = b->GetProp();
                         if (x.equippedFlag() != y.equippedFlag()) return x.equippedFlag() > y.equippedFlag();
                         if (x.equipmentType() != y.equipmentType()) return x.equipmentType() > y.equipmentType();
                         return x.dataId() > y.dataId();
                     });
    PiecesChanged();
}

bool EquipmentManager::ChangeEquipment(int8_t slot, int64_t instanceId) {
    Equipment* piece = GetEquipment(uint64_t(instanceId));
    if (!piece) return false;
    // Checked before anything is written, so a refused slot leaves both the piece and the deck as
    // they were.
    if (slot < EQUIPMENT_TYPE_WEAPON || slot > EQUIPMENT_TYPE_BELT) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid equipment slot, slot:%d", LOG_SRC, int(slot));
        return false;
    }
    // Toggles the piece, and the deck line then reads the new state: it stores the id if the piece
    // is now worn and 0 if not. Swapping the two lines would store the opposite.
    piece->setEquipped(piece->IsEquipped() ? 0 : 1);
    decks_.setPiece(currentDeck_, slot, piece->IsEquipped() ? instanceId : 0);
    Sort();
    return true;
}

void EquipmentManager::wearDeck(int deck, int8_t flag) {
    for (int s = EQUIPMENT_TYPE_WEAPON; s <= EQUIPMENT_TYPE_BELT; ++s) {
        int64_t id = decks_.piece(deck, s);
        // Empty slots and ids without a piece are passed over.
        if (Equipment* e = id ? GetEquipment(uint64_t(id)) : nullptr) e->setEquipped(flag);
    }
}

void EquipmentManager::ChangeCurrentDeckIdx(int8_t deck, bool) {
    if (deck < 0 || deck >= kDecks) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid equipment deck, deck:%d", LOG_SRC, int(deck));
        return;
    }
    // The old deck comes off before the new one goes on. A piece in both gets 0 and then 1 and
    // ends up worn; in the reverse order it would end up taken off.
    wearDeck(currentDeck_, 0);
    currentDeck_ = deck;
    wearDeck(currentDeck_, 1);
    Sort();
}

void EquipmentManager::SetEquipmentDeckPropery(int8_t deck, const EquipmentDeckProperty& decks) {
    // A deck outside 0..7 is refused before either member is written, so the stored decks and the
    // current index stay a matching pair.
    if (deck < 0 || deck >= kDecks) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid equipment deck, deck:%d", LOG_SRC, int(deck));
        return;
    }
    currentDeck_ = deck;
    decks_ = decks;
    ChangeCurrentDeckIdx(deck, false);
}
