// The player's potion decks: five decks of five slots, the deck in use, its
// weight, the weight limit of the last balancing, and the balancing that
// buys or sells potions so that the deck in use fills the limit.
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/SharedRecords.h"

class SkillUpgradeManager;
class PacketBase;
template <class M>
struct Hears;
template <class M>
struct HearsSpan;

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
    // The login record's decks, the buy and sell answers, the deck change and
    // the clearing of the deck in use; the deck notice is the player's, which
    // holds the deck in use. The new battle values and the region's battle
    // refill the deck automatically.
    static HearsSpan<PotionSlot> Hearing();
    void ClearDeck(int8_t deck);
    void ClearAll();
    // The weight of the deck in use from its potions and the player's
    // upgrades of their skills.
    void calculateWeight();
    // Weighs the deck in use against the player's weight limit, keeps that
    // limit, and sends the buy or the sell requests that bring the deck to
    // it; the answers change the slots. A potion without a table row stops
    // the balancing before anything is sent.
    void UpdateAutoPotionSetting();

    int8_t GetCurrentDeck() const { return currentDeck_; }
    // An empty deck outside 0..4.
    PotionSlotProperty GetDeck(int deck) const;
    int32_t GetCurrentWeight() const { return currentWeight_; }
    int32_t GetWeightLimit() const { return weightLimit_; }
    // The slot the next filling starts at; 5 is past the last slot.
    int32_t GetAutoBuyCursor() const { return autoBuyCursor_; }

private:
    static const Hears<PotionSlot> kHears[];
    void slotChanged(const PacketBase& p);
    void deckChanged(const PacketBase& p);
    void deckCleared(const PacketBase& p);
    void loggedIn(const PacketBase& p);
    void battleValuesChanged(const PacketBase& p);
    void regionEntered(const PacketBase& p);
    // The automatic refill of the deck, when the player stands in the lobby
    // with it switched on and the compared loads differ.
    void refillIfNeeded(int32_t compared, int32_t against);
    void setSlots(int deck, int slot, const PotionSlotInfo* info);
    void fillDeck(const SkillUpgradeManager& upgrades, int64_t room);
    void shedDeck(const SkillUpgradeManager& upgrades, int64_t room);

    PotionSlotProperty decks_[kDecks];
    int8_t currentDeck_ = 0;
    int32_t currentWeight_ = 0;
    int32_t weightLimit_ = 0;
    int32_t autoBuyCursor_ = 0;
};
