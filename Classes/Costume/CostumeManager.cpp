/*
 * Keeps one Costume per data id and merges the server's costume lists into them. A
 * CostumeListNotify packet reaches costumeList, which passes valid records to the manager's
 * Update; that refreshes a held costume or adds a new one through Add and Init. Nothing here
 * removes a costume, so one that a later list leaves out stays with its last flags.
 */
#include "Classes/Costume/CostumeManager.h"

#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CostumeTables.h"
#include "framework/Base/Log.h"

namespace {

const CommonData* costumeTables() { return GameData::GetInstance()->GetCommonData(); }

// A field added to StatBonus needs a line here too, or totals leave it out without any error.
void costumeAdd(StatBonus& to, const StatBonus& s) {
    to.hp += s.hp;
    to.defense += s.defense;
    to.maxDamage += s.maxDamage;
    to.minDamage += s.minDamage;
    to.hpRecovery += s.hpRecovery;
    to.attackSpeed += s.attackSpeed;
    to.criticalProb += s.criticalProb;
    to.criticalDamage += s.criticalDamage;
    to.balance += s.balance;
    to.accuracy += s.accuracy;
    to.dodge += s.dodge;
    to.penetration += s.penetration;
    to.potionPower += s.potionPower;
    to.potionDuration += s.potionDuration;
    to.weight += s.weight;
    to.criticalResistance += s.criticalResistance;
}

}  // namespace

void Costume::Init(const CostumeProperty& property) {
    dataId_ = property.dataId();
    equipped_ = property.equipped();
    updated_ = false;
    const CommonData* tables = costumeTables();
    costumeData_ = tables ? ::GetCostumeData(*tables, dataId_) : nullptr;
    if (!costumeData_) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,costume data is null, dataId:%d", LOG_SRC, int(dataId_));
    const CostumeAbilityData* ability = tables ? GetCostumeAbilityData(*tables, dataId_) : nullptr;
    // Points into the table row instead of copying the stats, so the tables must outlive the
    // costume.
    abilityData_ = ability ? &ability->stat : nullptr;
    if (!abilityData_)
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,costume ability data is null, dataId:%d", LOG_SRC, int(dataId_));
}

void Costume::Update(const CostumeProperty& property) {
    dataId_ = property.dataId();
    equipped_ = property.equipped();
    updated_ = true;
}

void CostumeManager::Add(const CostumeProperty& property) {
    costumes_.push_back(std::make_unique<Costume>());
    costumes_.back()->Init(property);
}

void CostumeManager::Update(const CostumeProperty& property) {
    // Holding 5 and 7, a record for 7 changes that entry in place, while one for 9 is appended
    // third.
    for (const auto& c : costumes_) {
        if (c->GetDataId() == property.dataId()) {
            c->Update(property);
            return;
        }
    }
    Add(property);
}

const Costume* CostumeManager::FindCostume(int16_t dataId) const {
    for (const auto& c : costumes_)
        if (c->GetDataId() == dataId) return c.get();
    return nullptr;
}

int16_t CostumeManager::GetEquippedCostumeId() const {
    for (const auto& c : costumes_)
        if (c->IsEquipped()) return c->GetDataId();
    return 0;
}

std::unique_ptr<CostumeAbilityTotal> CostumeManager::GetTotalCostumeAbilityInfo() const {
    auto total = std::make_unique<CostumeAbilityTotal>();
    // Counts held costumes whether worn or not, and skips those whose ability row was missing.
    for (const auto& c : costumes_)
        if (c->GetAbilityData()) costumeAdd(*total, *c->GetAbilityData());
    if (Log::DebugEnabled()) Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,end", LOG_SRC);
    return total;
}

const Hears<CostumeManager> CostumeManager::kHears[] = {
    {GameMessage::CostumeListNotify, &CostumeManager::costumeList},
};

HearsSpan<CostumeManager> CostumeManager::Hearing() { return HearsOf(kHears); }

void CostumeManager::costumeList(const PacketBase& p) {
    PacketList list = p.list(0, CostumeProperty::kSize);
    for (int i = 0; i < list.count(); ++i) {
        CostumeProperty costume;
        if (costume.Load(list.entry(i)) && costume.dataId() > 0) Update(costume);
    }
    // Set even when the list is empty or held no usable record; lists that arrive outside the
    // lobby are merged but leave the flag as it was.
    if (World::GetInstance()->IsInLobby()) listReceived_ = true;
}
