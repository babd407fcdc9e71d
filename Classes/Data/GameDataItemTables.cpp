// The store's forwarders of the potion, grocery, mission and monster lookups,
// and the pet count.
#include "Classes/Data/GameData.h"
#include "Server/CommonData/FieldTables.h"
#include "Server/CommonData/MissionTables.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/StampPetGuildTables.h"

const PotionData* GameData::GetPotionData(int16_t dataId) const {
    return tables_ ? ::GetPotionData(*tables_, dataId) : nullptr;
}

const PotionData* GameData::GetPotionDataByIndex(int16_t index) const {
    return tables_ ? ::GetPotionDataByIndex(*tables_, index) : nullptr;
}

const GroceryData* GameData::GetGroceryData(int16_t dataId) const {
    return tables_ ? ::GetGroceryData(*tables_, dataId) : nullptr;
}

const MissionData* GameData::GetMissionData(int16_t dataId) const {
    return tables_ ? ::GetMissionData(*tables_, dataId) : nullptr;
}

const MissionData* GameData::GetMissionData(int16_t dataId, int16_t linkId) const {
    return tables_ ? ::GetMissionData(*tables_, dataId, linkId) : nullptr;
}

const MonsterData* GameData::GetMonsterData(int16_t dataId) const {
    return tables_ ? ::GetMonsterData(*tables_, dataId) : nullptr;
}

int GameData::GetPetCountByGroup() const {
    if (!tables_) return 0;
    int count = 0;
    int16_t previous = 0;
    for (int i = 0; const PetData* pet = GetPetDataByIndex(*tables_, i); ++i) {
        if (pet->dataId != previous) ++count;
        previous = pet->dataId;
    }
    return count;
}
