/*
 * Keeps the player's skill decks and the deck in use in step with the game server. The notice
 * carrying the decks goes through decksListed into Load, and the answer to a deck change goes
 * through deckChanged into ChangeDeck. The readers look up skills in the deck last accepted by
 * either path.
 */
#include "Classes/Character/ActionSkillSlot.h"

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Listeners.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

bool ActionSkillSlot::Load(int8_t deckIndex, const ActionSkillSlotProperty& property) {
    property_ = property;
    if (!ActionSkillSlotProperty::IsDeck(deckIndex)) {
        // The decks were stored above, so a refused deck index still counts as a load and the
        // method returns true.
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid action skill deck, deckIndex:%d", LOG_SRC, int(deckIndex));
        return true;
    }
    currentDeckIndex_ = deckIndex;
    return true;
}

void ActionSkillSlot::ChangeDeck(int8_t deckIndex) {
    // The cast turns a negative index into a large one, -1 into 255, so one comparison refuses
    // both ends.
    if (uint8_t(deckIndex) >= ActionSkillSlotProperty::kDecks) return;
    currentDeckIndex_ = deckIndex;
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,currentDeckIndex:%d", LOG_SRC, int(deckIndex));
}

int ActionSkillSlot::GetEmptySlotIndex() const {
    for (int s = 0; s < ActionSkillSlotProperty::kSlots; ++s)
        if (property_.skill(currentDeckIndex_, s) == 0) return s;
    return -1;
}

void ActionSkillSlot::decksListed(const PacketBase& p) {
    ActionSkillSlotProperty decks;
    // The deck in use is the single byte right after the record, so the length is checked before
    // it is read.
    if (!p.has(ActionSkillSlotProperty::kSize, 1) || !decks.Load(p)) return;
    Load(p.i8(ActionSkillSlotProperty::kSize), decks);
}

// A deck outside 0..4 changes neither this nor the player's deck byte.
void ActionSkillSlot::deckChanged(const PacketBase& p) {
    if (!p.has(0, 1)) return;
    const int8_t deck = p.i8(0);
    if (!ActionSkillSlotProperty::IsDeck(deck)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid action skill deck, deckIndex:%d", LOG_SRC, int(deck));
        return;
    }
    ChangeDeck(deck);
}

const Hears<ActionSkillSlot> ActionSkillSlot::kHears[] = {
    {GameMessage::ActionSkillSlotNotify, &ActionSkillSlot::decksListed},
    {GameMessage::ChangeActionSkillDeckRes, &ActionSkillSlot::deckChanged},
};

HearsSpan<ActionSkillSlot> ActionSkillSlot::Hearing() { return HearsOf(kHears); }
