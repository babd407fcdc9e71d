#include "Classes/Events/RandomQuest.h"

#include "Classes/Data/GameData.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/MissionTables.h"

void RandomQuest::Load(const RandomQuestProperty& property) {
    prop_ = property;
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    const RandomQuestData* row =
        property.dataId() != 0 && tables ? tables->GetRandomQuestData(property.dataId()) : nullptr;
    SetHeld(property.dataId(), row != nullptr, row ? row->cond1 : 0);
}
