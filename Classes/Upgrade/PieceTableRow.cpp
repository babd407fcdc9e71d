#include "Classes/Upgrade/PieceTableRow.h"

#include "Classes/Data/GameData.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/EquipmentTables.h"
#include "framework/Base/Log.h"

namespace piece_table_row {

void logMissing(const char* table, int16_t dataId) {
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,%s data is null, dataId:%d", LOG_SRC, table, int(dataId));
}

}  // namespace piece_table_row

using piece_table_row::logMissing;

PieceTableRow FindPieceTableRow(int8_t equipmentType, int16_t dataId, bool accessories) {
    PieceTableRow r;
    const GameData* data = GameData::Exists() ? GameData::GetInstance() : nullptr;
    if (equipmentType == EQUIPMENT_TYPE_WEAPON) {
        r.weapon = data ? data->GetWeaponData(dataId) : nullptr;
        if (!r.weapon) {
            logMissing("weapon", dataId);
            r.state = PieceTableRow::Missing;
            return r;
        }
        r.nameAlias = r.weapon->nameAlias;
        r.materialCount = r.weapon->materialCount;
    } else if (equipmentType >= EQUIPMENT_TYPE_HELMET && equipmentType <= EQUIPMENT_TYPE_SHIELD) {
        r.armor = data ? data->GetArmorData(dataId) : nullptr;
        if (!r.armor) {
            logMissing("armor", dataId);
            r.state = PieceTableRow::Missing;
            return r;
        }
        r.nameAlias = r.armor->nameAlias;
        r.materialCount = r.armor->materialCount;
    } else if (accessories && equipmentType >= EQUIPMENT_TYPE_RING && equipmentType <= EQUIPMENT_TYPE_BELT) {
        r.accessory = data ? data->GetAccessoryData(dataId) : nullptr;
        if (!r.accessory) {
            logMissing("accessory", dataId);
            r.state = PieceTableRow::Missing;
            return r;
        }
        r.nameAlias = r.accessory->nameAlias;
        r.materialCount = r.accessory->materialCount;
    } else {
        return r;
    }
    r.state = PieceTableRow::Found;
    return r;
}

const CommonRuleData* CurrentCommonRules() {
    const CommonData* tables = CurrentTables();
    return tables ? tables->GetCommonRuleData() : nullptr;
}
