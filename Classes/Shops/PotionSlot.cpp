#include "Classes/Shops/PotionSlot.h"

#include <cstring>

#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/Log.h"

namespace {

bool potionDeckInRange(int deck) { return deck >= 0 && deck < PotionSlot::kDecks; }

}  // namespace

void PotionSlot::Load(int8_t currentDeck, const PotionSlotProperty* decks) {
    for (int i = 0; i < kDecks; ++i) decks_[i] = decks ? decks[i] : PotionSlotProperty();
    ChangeDeck(currentDeck);
}

PotionSlotProperty PotionSlot::GetDeck(int deck) const {
    return potionDeckInRange(deck) ? decks_[deck] : PotionSlotProperty();
}

void PotionSlot::UpdatePotionSlot(int8_t slot, const PotionSlotInfo& info) {
    if (slot < 0 || slot >= PotionSlotProperty::kSlots) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid potion slot, slot:%d", LOG_SRC, int(slot));
        return;
    }
    uint8_t bytes[PotionSlotProperty::kSize];
    std::memcpy(bytes, decks_[currentDeck_].data(), sizeof bytes);
    std::memcpy(bytes + size_t(slot) * PotionSlotInfo::kSize, info.data(), PotionSlotInfo::kSize);
    decks_[currentDeck_].LoadBytes(bytes, sizeof bytes);
}

void PotionSlot::ChangeDeck(int8_t deck) {
    if (!potionDeckInRange(deck)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid potion deck, deck:%d", LOG_SRC, int(deck));
        return;
    }
    currentDeck_ = deck;
}

void PotionSlot::ClearCurrentDeck() { decks_[currentDeck_] = PotionSlotProperty(); }

void PotionSlot::UpdateAutoPotionSetting() {
    const User* user = World::GetInstance()->GetUser();
    plannedCapacity_ = user ? user->GetBattleParameter().potionWeightLimit() : 0;
}
