// The player's equipment pieces, in one sorted list, and the eight
// equipment decks: for each deck and slot the instance id worn there. The
// pieces change only through the player's server messages.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Classes/Player/Equipment.h"
#include "Classes/Player/Inventory.h"

// The selection of GetEquipmentByIndex.
struct EquipmentFilter {
    bool wholeTab = false;
    int32_t equipmentType = 0;  // EquipmentType
    int32_t weaponType = 0;     // WeaponType
    bool oneHand = false;
};

class EquipmentManager {
public:
    EquipmentManager() = default;
    EquipmentManager(const EquipmentManager&) = delete;
    EquipmentManager& operator=(const EquipmentManager&) = delete;

    // Appends a piece; a new one sorts the list and re-evaluates the
    // new-equipment badge.
    void Add(const EquipmentProperty& property, bool isNew);
    // Removes and frees the first piece with that id; the decks keep it.
    void RemoveEquipment(int64_t instanceId);
    Equipment* GetEquipment(uint64_t instanceId) const;
    bool NewItemExists() const;
    int GetInventoryCount() const;
    int GetWarehouseCount() const;
    int GetCount() const { return int(pieces_.size()); }
    // The index-th inventory piece of the tab that passes the filter.
    Equipment* GetEquipmentByIndex(InventoryTabType tab, int index, const EquipmentFilter& filter);
    // How many inventory pieces of the tab pass the filter (0 for a tab
    // other than weapons, armor and accessories).
    int GetEquipmentCount(InventoryTabType tab, const EquipmentFilter& filter);
    // The index-th piece in the warehouse, in list order.
    Equipment* GetWarehouseByIndex(int index);
    // The piece the current deck wears in that slot.
    Equipment* GetEquipped(EquipmentType slot) const;
    // Whether any deck wears that piece in that slot.
    bool IsEquippedCheckAll(uint64_t instanceId, EquipmentType slot) const;
    // The data ids (and the records) of the worn pieces by slot 1..8; entry
    // 0 and empty slots 0. The arrays are the manager's, overwritten by the
    // next call.
    const int16_t* GetEquippedList();
    const EquipmentProperty* GetEquippedPropList();
    // Worn pieces first, then the kinds from belt down to weapon, each kind
    // by data id from high to low; equal pieces keep their order.
    void Sort();
    // Puts the piece on (or takes it off) in that slot of the current deck;
    // false when no piece has that id or the slot is not one of 1..8.
    bool ChangeEquipment(int8_t slot, int64_t instanceId);
    // Wears deck 0..7 instead of the current one.
    void ChangeCurrentDeckIdx(int8_t deck, bool unused);
    // Replaces the decks and wears deck 0..7.
    void SetEquipmentDeckPropery(int8_t deck, const EquipmentDeckProperty& decks);

    int8_t GetCurrentDeck() const { return currentDeck_; }
    const EquipmentDeckProperty& GetDecks() const { return decks_; }

    // A piece changed something the lists depend on.
    void PiecesChanged() { ++generation_; }

    static constexpr int kSlots = EquipmentDeckProperty::kSlots;
    static constexpr int kDecks = EquipmentDeckProperty::kDecks;

private:
    // The pieces the tab and filter select, kept until the pieces change.
    struct TabView {
        bool valid = false;
        uint64_t generation = 0;
        int32_t tab = -1;
        EquipmentFilter filter;
        std::vector<Equipment*> pieces;
    };
    bool matches(const Equipment& piece, InventoryTabType tab, const EquipmentFilter& filter) const;
    const TabView* view(InventoryTabType tab, const EquipmentFilter& filter);
    void wearDeck(int deck, int8_t flag);

    std::vector<std::unique_ptr<Equipment>> pieces_;
    int16_t equippedList_[kSlots] = {};
    EquipmentProperty equippedPropList_[kSlots];
    EquipmentDeckProperty decks_;
    int8_t currentDeck_ = 0;

    uint64_t generation_ = 0;
    TabView tabView_;
    std::vector<Equipment*> warehouse_;
    uint64_t warehouseGeneration_ = 0;
    bool warehouseValid_ = false;
};
