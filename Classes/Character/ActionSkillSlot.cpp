#include "Classes/Character/ActionSkillSlot.h"

#include "framework/Base/Log.h"

bool ActionSkillSlot::Load(int8_t deckIndex, const ActionSkillSlotProperty& property) {
    property_ = property;
    if (!ActionSkillSlotProperty::IsDeck(deckIndex)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid action skill deck, deckIndex:%d", LOG_SRC, int(deckIndex));
        return true;
    }
    currentDeckIndex_ = deckIndex;
    return true;
}

void ActionSkillSlot::ChangeDeck(int8_t deckIndex) {
    if (uint8_t(deckIndex) >= ActionSkillSlotProperty::kDecks) return;
    currentDeckIndex_ = deckIndex;
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,currentDeckIndex:%d", LOG_SRC, int(deckIndex));
}

int ActionSkillSlot::GetEmptySlotIndex() const {
    for (int s = 0; s < ActionSkillSlotProperty::kSlots; ++s)
        if (property_.skill(currentDeckIndex_, s) == 0) return s;
    return -1;
}
