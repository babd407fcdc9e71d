// Equipment tables: weapon, armor and accessory, each a list in load order
// and a map by data id; armor and accessories also a list per slot.
#include "Server/CommonData/EquipmentTables.h"

#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/TableFields.h"
#include "Server/CommonData/TableLayouts.h"

namespace {

// Each rule holds the address of a name list defined elsewhere, so building it here does not
// depend on that list being initialized first. The text and log level beside it belong to a name
// the list does not contain.
const tables::EnumRule kWeaponGradeRule{&tables::kEquipmentGradeNames, "invalid weapon grade", LOG_ERROR, false};
const tables::EnumRule kWeaponTypeRule{&tables::kWeaponTypeNames, "invalid weapon type", LOG_ERROR, false};
// The one rule of this group at LOG_CRASH; a bad armor type is logged at a higher level than a bad
// slot or grade.
const tables::EnumRule kArmorTypeRule{&tables::kArmorTypeNames, "invalid armor type", LOG_CRASH, false};
const tables::EnumRule kArmorSlotRule{&tables::kEquipmentTypeNames, "invalid equipment type", LOG_ERROR, false};
const tables::EnumRule kArmorGradeRule{&tables::kEquipmentGradeNames, "invalid armor grade", LOG_ERROR, false};
const tables::EnumRule kAccessorySlotRule{&tables::kEquipmentTypeNames, "invalid equipment type", LOG_ERROR, false};
const tables::EnumRule kAccessoryGradeRule{&tables::kEquipmentGradeNames, "invalid equipment grade", LOG_ERROR,
                                           false};

// Each entry ties a name in the data to a member of the row, so a member can be renamed freely
// while the quoted name has to stay as the data spells it. TABLE_ENUM entries go through a rule
// that turns the text into the enumeration's number; the others are stored as plain values.
const tables::Field kWeaponFields[] = {
    TABLE_FIELD(WeaponData, "data_id", dataId),
    TABLE_FIELD(WeaponData, "equipment_level", equipmentLevel),
    TABLE_FIELD(WeaponData, "transcend_level", transcendLevel),
    TABLE_FIELD(WeaponData, "transcend_data_id", transcendDataId),
    TABLE_ENUM(WeaponData, "equipment_grade", equipmentGrade, kWeaponGradeRule),
    TABLE_ENUM(WeaponData, "weapon_type", weaponType, kWeaponTypeRule),
    TABLE_FIELD(WeaponData, "max_damage", maxDamage),
    TABLE_FIELD(WeaponData, "min_damage", minDamage),
    TABLE_FIELD(WeaponData, "attack_speed", attackSpeed),
    TABLE_FIELD(WeaponData, "attack_range", attackRange),
    TABLE_FIELD(WeaponData, "critical_prob", criticalProb),
    TABLE_FIELD(WeaponData, "critical_damage", criticalDamage),
    TABLE_FIELD(WeaponData, "balance", balance),
    TABLE_FIELD(WeaponData, "accuracy", accuracy),
    TABLE_FIELD(WeaponData, "attack_offset_x", attackOffsetX),
    TABLE_FIELD(WeaponData, "attack_offset_y", attackOffsetY),
    TABLE_FIELD(WeaponData, "one_hand", oneHand),
    TABLE_FIELD(WeaponData, "melee", melee),
    TABLE_FIELD(WeaponData, "fixed_enhance_prob", fixedEnhanceProb),
    TABLE_FIELD(WeaponData, "purchase_price_coin", purchasePriceCoin),
    TABLE_FIELD(WeaponData, "sale_price_gold", salePriceGold),
    TABLE_FIELD(WeaponData, "transform_id", transformId),
    TABLE_FIELD(WeaponData, "material_count", materialCount),
    TABLE_FIELD(WeaponData, "name_alias", nameAlias),
    TABLE_FIELD(WeaponData, "icon_img", iconImg),
    TABLE_FIELD(WeaponData, "spine_attachment", spineAttachment),
    // "n" drops the record where it stands, without a message.
    TABLE_DROP_WHEN_N("on_off_setting"),
};

// Three enumerations are read per row. equipment_type matters most to the lookups below, which
// pick a list by slot, while armor_type plays no part in them. There is no on/off entry as for
// weapons, so an armor record cannot be switched off from the data.
const tables::Field kArmorFields[] = {
    TABLE_FIELD(ArmorData, "data_id", dataId),
    TABLE_FIELD(ArmorData, "equipment_level", equipmentLevel),
    TABLE_FIELD(ArmorData, "transcend_level", transcendLevel),
    TABLE_FIELD(ArmorData, "transcend_data_id", transcendDataId),
    TABLE_ENUM(ArmorData, "armor_type", armorType, kArmorTypeRule),
    TABLE_ENUM(ArmorData, "equipment_type", equipmentType, kArmorSlotRule),
    TABLE_ENUM(ArmorData, "equipment_grade", equipmentGrade, kArmorGradeRule),
    TABLE_FIELD(ArmorData, "base_hp", baseHp),
    TABLE_FIELD(ArmorData, "dodge", dodge),
    TABLE_FIELD(ArmorData, "defense", defense),
    TABLE_FIELD(ArmorData, "purchase_price_coin", purchasePriceCoin),
    TABLE_FIELD(ArmorData, "sale_price_gold", salePriceGold),
    TABLE_FIELD(ArmorData, "transform_id", transformId),
    TABLE_FIELD(ArmorData, "material_count", materialCount),
    TABLE_FIELD(ArmorData, "name_alias", nameAlias),
    TABLE_FIELD(ArmorData, "icon_img", iconImg),
    TABLE_FIELD(ArmorData, "spine_slot_1", spineSlot1),
    TABLE_FIELD(ArmorData, "spine_slot_2", spineSlot2),
    TABLE_FIELD(ArmorData, "spine_attachment_1", spineAttachment1),
    TABLE_FIELD(ArmorData, "spine_attachment_2", spineAttachment2),
};

// Weight and penetration are cut to 16-bit integers, so a fraction below 1 is lost: a penetration
// of 0.5 is stored as 0 and then does not count as an ability in CheckAccessory. The slot is read
// from "type" here, not from "equipment_type" as for armor.
const tables::Field kAccessoryFields[] = {
    TABLE_FIELD(AccessoryData, "data_id", dataId),
    TABLE_FIELD(AccessoryData, "transcend_level", transcendLevel),
    TABLE_FIELD(AccessoryData, "transcend_data_id", transcendDataId),
    TABLE_ENUM(AccessoryData, "type", type, kAccessorySlotRule),
    TABLE_ENUM(AccessoryData, "equipment_grade", equipmentGrade, kAccessoryGradeRule),
    TABLE_FIELD(AccessoryData, "hp", hp),
    TABLE_FIELD_AS(AccessoryData, "weight", weight, tables::NumberRule::Cut16),
    TABLE_FIELD(AccessoryData, "max_damage", maxDamage),
    TABLE_FIELD(AccessoryData, "min_damage", minDamage),
    TABLE_FIELD(AccessoryData, "attack_speed", attackSpeed),
    TABLE_FIELD(AccessoryData, "critical_prob", criticalProb),
    TABLE_FIELD(AccessoryData, "critical_damage", criticalDamage),
    TABLE_FIELD(AccessoryData, "balance", balance),
    TABLE_FIELD(AccessoryData, "accuracy", accuracy),
    TABLE_FIELD(AccessoryData, "dodge", dodge),
    TABLE_FIELD(AccessoryData, "defense", defense),
    TABLE_FIELD_AS(AccessoryData, "penetration", penetration, tables::NumberRule::Cut16),
    TABLE_FIELD(AccessoryData, "sale_price", salePrice),
    TABLE_FIELD(AccessoryData, "transform_id", transformId),
    TABLE_FIELD(AccessoryData, "material_count", materialCount),
    TABLE_FIELD(AccessoryData, "name_alias", nameAlias),
    TABLE_FIELD(AccessoryData, "desc_alias", descAlias),
    TABLE_FIELD(AccessoryData, "icon_img", iconImg),
};

// More than this many of an accessory's values above 0 is a row the server
// would refuse.
constexpr int kAccessoryAbilityLimit = 5;

// Both ends are included, which relies on helmet, body and shield being consecutive values in
// EquipmentType. The slot is used directly as an array index, so this test has to come before any
// access to armorsBySlot.
bool equipmentTableIsArmorSlot(int slot) { return slot >= EQUIPMENT_TYPE_HELMET && slot <= EQUIPMENT_TYPE_SHIELD; }
// The same guard for ring to belt. CheckAccessory loops over the same range, so a new accessory
// slot outside it would need both places changed.
bool equipmentTableIsAccessorySlot(int slot) { return slot >= EQUIPMENT_TYPE_RING && slot <= EQUIPMENT_TYPE_BELT; }

}  // namespace

// The layouts the catalogue reads these tables by.
namespace tables::layouts {

// Rules, fields and layouts refer to each other in that order, and objects in one file are
// initialized from top to bottom, so the layouts have to stay below the field arrays. The arrays
// are local to this file; the layouts are what carries them out of it.
const XmlRowsLayout kWeaponLayout = XmlRows("weapon data", kWeaponFields);
const XmlRowsLayout kArmorLayout = XmlRows("armor data", kArmorFields);
const XmlRowsLayout kAccessoryLayout = XmlRows("accessory data", kAccessoryFields);

}  // namespace tables::layouts

// The id is 16 bits wide, so a caller holding a wider number has to check it first: 65537 would
// arrive here as 1.
const WeaponData* GetWeaponData(const CommonData& data, int16_t dataId) { return data.Tables().weaponMap.find(dataId); }

// Scans the list, as the map knows data ids alone. Type and level need not be unique: if two
// grades of a weapon share both, the one loaded first is returned and the other can be reached by
// id or index.
const WeaponData* GetWeaponData(const CommonData& data, WeaponType type, int equipmentLevel) {
    return data.Tables().weapons.first(
        [&](const WeaponData& w) { return w.weaponType == type && w.equipmentLevel == equipmentLevel; });
}

// The index is a position in load order and not a data id: index 0 is the first weapon kept,
// whatever its id.
const WeaponData* GetWeaponDataByIndex(const CommonData& data, int index) { return data.Tables().weapons.at(index); }

// Upper bound for GetWeaponDataByIndex, with valid positions from 0 to size - 1. Records dropped
// by "on_off_setting" are not in the count.
int GetWeaponDataSize(const CommonData& data) { return data.Tables().weapons.size(); }

const ArmorData* GetArmorData(const CommonData& data, int16_t dataId) { return data.Tables().armorMap.find(dataId); }

// The index counts within one slot, so the same number means a different row for helmet and
// shield. A wrong slot gives null without a log line, unlike GetArmorDataSize.
const ArmorData* GetArmorDataByIndex(const CommonData& data, EquipmentType slot, int index) {
    return equipmentTableIsArmorSlot(slot) ? data.Tables().armorsBySlot[slot].at(index) : nullptr;
}

int GetArmorDataSize(const CommonData& data, EquipmentType slot) {
    if (!equipmentTableIsArmorSlot(slot)) {
        // LOG_SRC fills the first three placeholders, so the slot is the argument for the last %d.
        // The cast hands it over as a plain int, as the format expects.
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid armor type, type:%d", LOG_SRC, static_cast<int>(slot));
        // With 0, a caller's loop over the indexes simply does not run.
        return 0;
    }
    return data.Tables().armorsBySlot[slot].size();
}

// Uses a map of its own, so the id has to be known to be an accessory's; the same number may also
// be a weapon's or an armor's id.
const AccessoryData* GetAccessoryData(const CommonData& data, int16_t dataId) {
    return data.Tables().accessoryMap.find(dataId);
}

// Tests the slot before indexing, and answers a helmet or another non-accessory slot with null and
// no message.
const AccessoryData* GetAccessoryDataByIndex(const CommonData& data, EquipmentType slot, int index) {
    return equipmentTableIsAccessorySlot(slot) ? data.Tables().accessoriesBySlot[slot].at(index) : nullptr;
}

// Counts the rows of one slot, not of the whole accessory table; a total needs the sum from ring
// to belt.
int GetAccessoryDataSize(const CommonData& data, EquipmentType slot) {
    if (!equipmentTableIsAccessorySlot(slot)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid accessory type, type:%d", LOG_SRC, static_cast<int>(slot));
        return 0;
    }
    return data.Tables().accessoriesBySlot[slot].size();
}

bool CheckWeapon(const CommonData& data) { return true; }

bool CheckArmor(const CommonData& data) { return true; }

// Walks the accessories slot by slot and stops at the first row over the limit, so one run reports
// at most one bad row. An empty table passes.
bool CheckAccessory(const CommonData& data) {
    for (int slot = EQUIPMENT_TYPE_RING; slot <= EQUIPMENT_TYPE_BELT; ++slot) {
        for (const AccessoryData* a : data.Tables().accessoriesBySlot[slot]) {
            // Attack speed and critical damage are not counted.
            const float values[] = {float(a->hp),   float(a->weight), a->maxDamage, a->minDamage, a->criticalProb,
                                    a->balance,     a->accuracy,      a->dodge,     a->defense,   a->penetration};
            // Starts again for each row, since the limit is per accessory and not per slot.
            int count = 0;
            // Zero and negative values do not count. Maximum and minimum damage are two entries,
            // so a plain damage bonus already uses two of the five.
            for (float v : values) count += v > 0 ? 1 : 0;
            // Exactly five is allowed: hp, both damages, accuracy and dodge give 5 and pass, and
            // adding defense gives 6 and fails.
            if (count > kAccessoryAbilityLimit) {
                Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,invalid accessory ability, dataId:%d, count:%d", LOG_SRC,
                           a->dataId, count);
                return false;
            }
        }
    }
    return true;
}
