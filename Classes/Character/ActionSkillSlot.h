// The player's five action-skill decks of four skills each, and the deck in
// use.
#pragma once

#include <cstdint>

#include "framework/Base/WireRecord.h"

struct ActionSkillSlotProperty : WireRecord<40> {
    static constexpr int kDecks = 5;
    static constexpr int kSlots = 4;
    // 0 for an empty slot or one outside the decks.
    int16_t skill(int deck, int slot) const {
        if (deck < 0 || deck >= kDecks || slot < 0 || slot >= kSlots) return 0;
        return int16_t(ByteReader::load(bytes_ + 2 * size_t(deck * kSlots + slot), 2));
    }
};

class ActionSkillSlot {
public:
    ActionSkillSlot() = default;
    ActionSkillSlot(const ActionSkillSlot&) = delete;
    ActionSkillSlot& operator=(const ActionSkillSlot&) = delete;

    // The decks and the deck in use; a deck outside 0..4 keeps the one in use.
    void Load(int8_t currentDeck, const ActionSkillSlotProperty& decks);
    // A deck outside 0..4 is refused with an ERROR line.
    void ChangeDeck(int8_t deck);

    int8_t GetCurrentDeck() const { return currentDeck_; }
    // The skill of a slot of the deck in use.
    int16_t GetSkill(int slot) const { return decks_.skill(currentDeck_, slot); }
    const ActionSkillSlotProperty& GetDecks() const { return decks_; }

private:
    ActionSkillSlotProperty decks_;
    int8_t currentDeck_ = 0;
};
