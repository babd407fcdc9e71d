// The player's five action-skill decks of four skills each, and the deck in
// use.
#pragma once

#include <cstdint>

#include "framework/Base/WireRecord.h"

class PacketBase;
template <class M>
struct Hears;
template <class M>
struct HearsSpan;

struct ActionSkillSlotProperty : WireRecord<40> {
    static constexpr int kDecks = 5;
    static constexpr int kSlots = 4;
    static bool IsDeck(int deck) { return deck >= 0 && deck < kDecks; }
    // 0 for an empty slot or one outside the decks.
    int16_t skill(int deck, int slot) const {
        if (!IsDeck(deck) || slot < 0 || slot >= kSlots) return 0;
        return int16_t(ByteReader::load(bytes_ + 2 * size_t(deck * kSlots + slot), 2));
    }
};

class ActionSkillSlot {
public:
    ActionSkillSlot() = default;
    ActionSkillSlot(const ActionSkillSlot&) = delete;
    ActionSkillSlot& operator=(const ActionSkillSlot&) = delete;

    bool Init() { return true; }
    // The decks are taken whole; a deck in use outside 0..4 keeps the one in
    // use (logged), so no reader indexes past the twenty ids.
    bool Load(int8_t deckIndex, const ActionSkillSlotProperty& property);
    // A deck outside 0..4 is ignored without a line.
    void ChangeDeck(int8_t deckIndex);
    // The decks' notice and the deck change (the player takes its deck byte).
    static HearsSpan<ActionSkillSlot> Hearing();

    const ActionSkillSlotProperty& GetProp() const { return property_; }
    int8_t GetCurrentDeck() const { return currentDeckIndex_; }
    // The skill of a slot of the deck in use.
    int16_t GetSkill(int slot) const { return property_.skill(currentDeckIndex_, slot); }
    // The first empty slot of the deck in use, or -1 when all four hold one.
    int GetEmptySlotIndex() const;

private:
    static const Hears<ActionSkillSlot> kHears[];
    void decksListed(const PacketBase& p);
    void deckChanged(const PacketBase& p);

    ActionSkillSlotProperty property_;
    int8_t currentDeckIndex_ = 0;
};
