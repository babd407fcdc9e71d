// The player's potion decks: five decks of five slots, the deck in use, and
// the load the automatic setting planned for.
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/SharedRecords.h"

class PotionSlot {
public:
    static constexpr int kDecks = 5;

    PotionSlot() = default;
    PotionSlot(const PotionSlot&) = delete;
    PotionSlot& operator=(const PotionSlot&) = delete;

    bool Init() { return true; }
    // The decks of the login record and the deck in use.
    void Load(int8_t currentDeck, const PotionSlotProperty* decks);
    // One slot of the deck in use after a purchase or a sale.
    void UpdatePotionSlot(int8_t slot, const PotionSlotInfo& info);
    void ChangeDeck(int8_t deck);
    void ClearCurrentDeck();
    // Records the weight capacity of the player's battle values as the
    // capacity it planned for; filling the deck by weight comes with the
    // potion table.
    void UpdateAutoPotionSetting();

    int8_t GetCurrentDeck() const { return currentDeck_; }
    // An empty deck outside 0..4.
    PotionSlotProperty GetDeck(int deck) const;
    int32_t GetCurrentLoad() const { return currentLoad_; }
    int32_t GetPlannedCapacity() const { return plannedCapacity_; }

private:
    PotionSlotProperty decks_[kDecks];
    int8_t currentDeck_ = 0;
    int32_t currentLoad_ = 0;
    int32_t plannedCapacity_ = 0;
};
