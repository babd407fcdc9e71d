/*
 * Keeps one record per skill id, filled from the server's skill list, and works out from those
 * records whether the next level can be bought. The list notice passes its entries through Update
 * and then calls for the skill upgrade notification once. The availability checks change nothing:
 * they combine the records with the world's user and the common data tables, and a skill without a
 * record counts as step 0 with no uses.
 */
#include "Classes/Character/SkillUpgradeManager.h"

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/ContentsNotification.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CreatureType.h"
#include "Server/CommonData/SkillTables.h"
#include "Classes/Data/GameData.h"

void SkillUpgradeManager::Update(const SkillProperty& property) {
    for (auto& u : upgrades_)
        if (u->GetSkillId() == property.skillId()) {
            u->Load(property);
            return;
        }
    // Records are held by pointer, so one already handed out by GetByIndex or GetByDataId stays
    // valid when the vector grows here.
    auto added = std::make_unique<SkillUpgrade>();
    added->Load(property);
    upgrades_.push_back(std::move(added));
}

const SkillUpgrade* SkillUpgradeManager::GetByIndex(int index) const {
    return index >= 0 && index < int(upgrades_.size()) ? upgrades_[size_t(index)].get() : nullptr;
}

const SkillUpgrade* SkillUpgradeManager::GetByDataId(int16_t skillId) const {
    for (const auto& u : upgrades_)
        if (u->GetSkillId() == skillId) return u.get();
    return nullptr;
}

bool SkillUpgradeManager::SkillBookIsNeeded() const {
    for (const auto& u : upgrades_)
        if (u->GetStep() >= kSkillBookStep) return true;
    return false;
}

bool SkillUpgradeManager::IsSkillUpgradeAvailable(int16_t skillId) const {
    if (!World::Exists()) return false;
    const User* user = World::GetInstance()->GetUser();
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    if (!user || !tables) return false;
    const SkillUpgrade* own = GetByDataId(skillId);
    const int16_t step = own ? own->GetStep() : int16_t(0);
    const int32_t actionCount = own ? own->GetActionCount() : 0;
    if (step >= kLastStep) return false;
    // Costs and conditions stand in the row of the level being bought, not the one owned: at step
    // 4 the row of step 5 is read.
    const SkillUpgradeData* next = GetSkillUpgradeData(*tables, skillId, int16_t(step + 1));
    if (!next) return false;
    if (user->GetUserLevel() < next->userLevelCond) return false;
    if (next->preSkillId > 0) {
        const SkillUpgrade* pre = GetByDataId(next->preSkillId);
        if (!pre || pre->GetStep() < next->preSkillStep) return false;
    }
    if (user->GetRecord().skillPoint() < next->requiredSp) return false;
    // The step owned decides the payment. Going from 19 to 20 still takes gold; going from 20 to
    // 21 takes books, and gold is not looked at.
    if (step >= kSkillBookStep) {
        const Inventory* inventory = user->GetInventory();
        const Item* books = inventory ? inventory->GetItemByDataId(ITEM_TYPE_CONSUMABLE, next->requiredGrocery) : nullptr;
        if ((books ? int64_t(books->GetCount()) : 0) < next->requiredGCount) return false;
    } else if (user->GetGold() < next->requiredGold) {
        return false;
    }
    return actionCount >= next->requiredCount;
}

bool SkillUpgradeManager::IsAnySkillUpgradeAvailable() const {
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    if (!tables) return false;
    // Neighbouring rows with the same group are asked about once. Starting at 0 also passes over a
    // leading group 0.
    int16_t lastGroup = 0;
    for (int i = 0;; ++i) {
        const SkillData* row = GetSkillDataByIndex(*tables, i);
        // The null row past the table's end is what stops this loop.
        if (!row) return false;
        if (row->creatureType != CREATURE_KNIGHT || row->groupId == lastGroup) continue;
        lastGroup = row->groupId;
        if (IsSkillUpgradeAvailable(row->groupId)) return true;
    }
}

void SkillUpgradeManager::listed(const PacketBase& p) {
    PacketList list = p.list(0, SkillProperty::kSize);
    for (int i = 0; i < list.count(); ++i) {
        SkillProperty skill;
        // Skills absent from the list keep the record they had.
        if (skill.Load(list.entry(i)) && skill.skillId() > 0) Update(skill);
    }
    // Called after the loop, when the whole list has been taken in, and also for an empty list.
    ContentsNotification::GetInstance()->UpdateNotification(NOTIFICATION_SKILL_UPGRADE);
}

const Hears<SkillUpgradeManager> SkillUpgradeManager::kHears[] = {
    {GameMessage::SkillListNotify, &SkillUpgradeManager::listed},
};

HearsSpan<SkillUpgradeManager> SkillUpgradeManager::Hearing() { return HearsOf(kHears); }
