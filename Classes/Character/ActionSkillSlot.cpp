#include "Classes/Character/ActionSkillSlot.h"

#include "framework/Base/Log.h"

void ActionSkillSlot::Load(int8_t currentDeck, const ActionSkillSlotProperty& decks) {
    decks_ = decks;
    ChangeDeck(currentDeck);
}

void ActionSkillSlot::ChangeDeck(int8_t deck) {
    if (deck < 0 || deck >= ActionSkillSlotProperty::kDecks) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid skill deck, deck:%d", LOG_SRC, int(deck));
        return;
    }
    currentDeck_ = deck;
}
