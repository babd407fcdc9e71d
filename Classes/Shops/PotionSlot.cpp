#include "Classes/Shops/PotionSlot.h"

#include <cstring>

#include "Classes/Character/SkillUpgradeManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CreatureType.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/SkillTables.h"
#include "framework/Base/Log.h"

namespace {

bool potionDeckInRange(int deck) { return deck >= 0 && deck < PotionSlot::kDecks; }

const User* potionSlotUser() { return World::Exists() ? World::GetInstance()->GetUser() : nullptr; }

int32_t potionSlotWeightLimit() {
    const User* user = potionSlotUser();
    return user ? user->GetBattleParameter().potionWeightLimit() : 0;
}

}  // namespace

void PotionSlot::Load(int8_t currentDeck, const PotionSlotProperty* decks) {
    for (int i = 0; i < kDecks; ++i) decks_[i] = decks ? decks[i] : PotionSlotProperty();
    if (potionDeckInRange(currentDeck))
        currentDeck_ = currentDeck;
    else
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid potion deck, deckIndex:%d", LOG_SRC, int(currentDeck));
    calculateWeight();
    weightLimit_ = potionSlotWeightLimit();
}

PotionSlotProperty PotionSlot::GetDeck(int deck) const {
    return potionDeckInRange(deck) ? decks_[deck] : PotionSlotProperty();
}

void PotionSlot::setSlots(int deck, int slot, const PotionSlotInfo* info) {
    uint8_t bytes[PotionSlotProperty::kSize];
    std::memcpy(bytes, decks_[deck].data(), sizeof bytes);
    if (info)
        std::memcpy(bytes + size_t(slot) * PotionSlotInfo::kSize, info->data(), PotionSlotInfo::kSize);
    else
        std::memset(bytes, 0, sizeof bytes);
    decks_[deck].LoadBytes(bytes, sizeof bytes);
}

void PotionSlot::UpdateDeck(const PotionSlotProperty& deck) {
    decks_[currentDeck_] = deck;
    calculateWeight();
}

void PotionSlot::UpdatePotionSlot(int8_t slot, const PotionSlotInfo& info) {
    if (uint8_t(slot) >= PotionSlotProperty::kSlots) return;
    setSlots(currentDeck_, slot, &info);
    calculateWeight();
}

void PotionSlot::ChangeDeck(int8_t deck) {
    if (uint8_t(deck) >= kDecks) return;
    currentDeck_ = deck;
    calculateWeight();
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,currentDeckIndex:%d", LOG_SRC, int(deck));
}

void PotionSlot::ClearCurrentDeck() {
    setSlots(currentDeck_, 0, nullptr);
    calculateWeight();
}

void PotionSlot::ClearDeck(int8_t deck) {
    if (uint8_t(deck) >= kDecks) return;
    setSlots(deck, 0, nullptr);
    calculateWeight();
}

void PotionSlot::ClearAll() {
    for (int d = 0; d < kDecks; ++d) setSlots(d, 0, nullptr);
    calculateWeight();
}

void PotionSlot::calculateWeight() {
    currentWeight_ = 0;
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    for (int s = 0; s < PotionSlotProperty::kSlots; ++s) {
        const PotionSlotInfo info = decks_[currentDeck_].slot(s);
        if (info.potionId() == 0 || info.count() == 0) continue;
        if (info.count() < 0) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid potion count, deckIndex:%d, potionId:%d, potionCount:%d",
                       LOG_SRC, int(currentDeck_), int(info.potionId()), int(info.count()));
            continue;
        }
        const PotionData* potion = GameData::GetInstance()->GetPotionData(info.potionId());
        if (!potion) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid potion id, dataId:%d", LOG_SRC, int(info.potionId()));
            continue;
        }
        const SkillData* skill =
            tables ? tables->GetSkillDataByEffectType(CREATURE_KNIGHT, EffectType(potion->effects[0].type)) : nullptr;
        if (!skill) continue;
        const User* user = potionSlotUser();
        const SkillUpgradeManager* upgrades = user ? user->GetSkillUpgradeManager() : nullptr;
        if (!upgrades) return;
        float added = 0;
        if (const SkillUpgrade* own = upgrades->GetByDataId(skill->groupId)) {
            const SkillUpgradeData* row = tables->GetSkillUpgradeData(own->GetSkillId(), own->GetStep());
            if (!row) continue;
            added = row->weight;
        }
        currentWeight_ = int32_t(float(currentWeight_) + (float(potion->weight) + added) * float(info.count()));
    }
}

void PotionSlot::UpdateAutoPotionSetting() {
    calculateWeight();
    weightLimit_ = potionSlotWeightLimit();
}
