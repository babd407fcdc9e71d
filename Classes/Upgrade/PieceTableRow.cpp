/*
 * Picks the weapon, armor or accessory table by type and copies what their rows share into one
 * result, so callers need not care which table it was. The state tells a found row, a missing one
 * and a type without a table apart.
 */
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

// The row found (what the three tables share), or the missing one logged.
template <class Row>
PieceTableRow read(const Row* row, const Row* PieceTableRow::*slot, const char* table, int16_t dataId) {
    PieceTableRow r;
    if (!row) {
        logMissing(table, dataId);
        r.state = PieceTableRow::Missing;
        return r;
    }
    // Here slot names the one table pointer to set; the other two stay null, so a caller can test
    // them for the kind.
    r.*slot = row;
    r.nameAlias = row->nameAlias;
    r.icon = row->iconImg;
    r.transcendLevel = row->transcendLevel;
    r.grade = row->equipmentGrade;
    r.materialCount = row->materialCount;
    r.state = PieceTableRow::Found;
    return r;
}

}  // namespace piece_table_row

PieceTableRow FindPieceTableRow(int8_t equipmentType, int16_t dataId, bool accessories) {
    using piece_table_row::read;
    // Without game data the lookups below hand null to read, which logs it and reports Missing
    // like any absent row.
    const GameData* data = GameData::IfExists();
    if (equipmentType == EQUIPMENT_TYPE_WEAPON)
        return read(data ? data->GetWeaponData(dataId) : nullptr, &PieceTableRow::weapon, "weapon", dataId);
    if (equipmentType >= EQUIPMENT_TYPE_HELMET && equipmentType <= EQUIPMENT_TYPE_SHIELD)
        return read(data ? data->GetArmorData(dataId) : nullptr, &PieceTableRow::armor, "armor", dataId);
    if (accessories && equipmentType >= EQUIPMENT_TYPE_RING && equipmentType <= EQUIPMENT_TYPE_BELT)
        return read(data ? data->GetAccessoryData(dataId) : nullptr, &PieceTableRow::accessory, "accessory", dataId);
    return PieceTableRow{};
}
