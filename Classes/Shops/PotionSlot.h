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
    // The five decks and the deck in use, then the weight and the player's
    // weight limit. A deck in use outside 0..4 keeps the one in use
    // (logged), so nothing reads or writes past the decks.
    void Load(int8_t currentDeck, const PotionSlotProperty* decks);
    void UpdateDeck(const PotionSlotProperty& deck);
    // One slot of the deck in use after a purchase or a sale; a slot
    // outside 0..4 is ignored.
    void UpdatePotionSlot(int8_t slot, const PotionSlotInfo& info);
    // A deck outside 0..4 is ignored without a line.
    void ChangeDeck(int8_t deck);
    void ClearCurrentDeck();
    void ClearDeck(int8_t deck);
    void ClearAll();
    // The weight of the deck in use from its potions and the player's
    // upgrades of their skills.
    void calculateWeight();
    // Takes the player's weight limit as the one planned for; the requests
    // that fill or shed the deck are not sent yet.
    void UpdateAutoPotionSetting();

    int8_t GetCurrentDeck() const { return currentDeck_; }
    // An empty deck outside 0..4.
    PotionSlotProperty GetDeck(int deck) const;
    int32_t GetCurrentWeight() const { return currentWeight_; }
    int32_t GetWeightLimit() const { return weightLimit_; }

private:
    void setSlots(int deck, int slot, const PotionSlotInfo* info);

    PotionSlotProperty decks_[kDecks];
    int8_t currentDeck_ = 0;
    int32_t currentWeight_ = 0;
    int32_t weightLimit_ = 0;
};
