/*
 * Turns an equipment type and a data id into the fields drawn for the piece. LookOfEquipment picks
 * the table by type, and lookOfRow copies the three fields that the row kinds share, or reports
 * the row as missing. No state is kept between calls.
 */
#include "Classes/Character/EquipmentLook.h"

#include "Classes/Data/GameData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/EquipmentTables.h"
#include "framework/Base/Log.h"

namespace {

template <class Row>
EquipmentLook lookOfRow(const Row* row, const char* kind, int16_t dataId) {
    EquipmentLook look;
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,%s data is null, dataId:%d", LOG_SRC, kind, int(dataId));
        look.result = EquipmentLook::MissingRow;
        return look;
    }
    look.result = EquipmentLook::Found;
    look.icon = row->iconImg;
    look.transcendLevel = row->transcendLevel;
    look.grade = row->equipmentGrade;
    return look;
}

}  // namespace

// Without a GameData every lookup yields null, so a known type then ends as MissingRow, not
// NoSuchType.
EquipmentLook LookOfEquipment(int8_t equipmentType, int16_t dataId) {
    const GameData* gd = GameData::IfExists();
    if (equipmentType == EQUIPMENT_TYPE_WEAPON) {
        const WeaponData* w = gd ? gd->GetWeaponData(dataId) : nullptr;
        EquipmentLook look = lookOfRow(w, "weapon", dataId);
        // Set even when the row is missing, so the caller still learns that the type was a weapon;
        // oneHand then stays false.
        look.weapon = true;
        look.oneHand = w && w->oneHand;
        return look;
    }
    if (equipmentType >= EQUIPMENT_TYPE_HELMET && equipmentType <= EQUIPMENT_TYPE_SHIELD)
        return lookOfRow(gd ? gd->GetArmorData(dataId) : nullptr, "armor", dataId);
    if (equipmentType >= EQUIPMENT_TYPE_RING && equipmentType <= EQUIPMENT_TYPE_BELT)
        return lookOfRow(gd ? gd->GetAccessoryData(dataId) : nullptr, "accessory", dataId);
    return EquipmentLook{};
}
