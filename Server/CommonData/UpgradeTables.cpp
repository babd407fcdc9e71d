// Enhancement bonus, transcend and compose tables, and the lookups that walk
// the equipment tables along their transcend links.
#include "Server/CommonData/UpgradeTables.h"

#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/EquipmentTables.h"
#include "Server/CommonData/TableFields.h"
#include "Server/CommonData/TableLayouts.h"

namespace tables {
namespace {
// The order must be that of EquipmentGroup, since a match yields the first value plus the index:
// EQUIPMENT_GROUP_ARMOR at index 1 gives 1 + 1 = 2. EQUIPMENT_GROUP_NONE is not listed, so its
// name matches nothing.
const char* const kEquipmentGroupList[] = {"EQUIPMENT_GROUP_WEAPON", "EQUIPMENT_GROUP_ARMOR",
                                           "EQUIPMENT_GROUP_ACCESSORY"};
// In the order of MinigameType, counted from MINIGAME_FLAPPY_BIRD: MINIGAME_MISSILE_WAR at index 3
// gives 1 + 3 = 4. A new game has to be added to the enumeration and here at the same place.
const char* const kMinigameTypeList[] = {"MINIGAME_FLAPPY_BIRD", "MINIGAME_DICE_GAME", "MINIGAME_AVOID_POO",
                                         "MINIGAME_MISSILE_WAR"};
}  // namespace
const EnumNames kEquipmentGroupNames = NamesOf(kEquipmentGroupList, EQUIPMENT_GROUP_WEAPON);
const EnumNames kMinigameTypeNames = NamesOf(kMinigameTypeList, MINIGAME_FLAPPY_BIRD);
}  // namespace tables

namespace {

// The rules hold the addresses of the name tables, so they do not depend on those tables being
// initialised first, even where they are defined in another source file.
const tables::EnumRule kBonusSlotRule{&tables::kEquipmentTypeNames, "invalid equipment type", LOG_ERROR, false};
const tables::EnumRule kBonusWeaponRule{&tables::kWeaponTypeNames, "invalid weapon type", LOG_CRASH, true};
// The element clears the field; only a known name sets it, silently.
const tables::EnumRule kScheduleMinigameRule{&tables::kMinigameTypeNames, nullptr, LOG_ERROR, false, false, false,
                                             true};
const tables::EnumRule kComposeGradeRule{&tables::kEquipmentGradeNames, "invalid equipment grade", LOG_ERROR, false};
const tables::EnumRule kComposeGroupRule{&tables::kEquipmentGroupNames, "invalid equipment group", LOG_ERROR, false};

// The quoted tag is the spelling used in the table document and the member after it is where the
// value lands, so a member can be renamed freely but a tag only together with the data.
const tables::Field kEnhanceBonusGroupFields[] = {
    TABLE_FIELD(EnhanceBonusGroupData, "group_id", groupId),
    TABLE_ENUM(EnhanceBonusGroupData, "equipment_type", equipmentType, kBonusSlotRule),
    TABLE_ENUM(EnhanceBonusGroupData, "weapon_type", weaponType, kBonusWeaponRule),
    TABLE_FIELD(EnhanceBonusGroupData, "one_hand", oneHand),
    TABLE_FIELD(EnhanceBonusGroupData, "value", value),
};

// The tags count the mini-games from 1 and the array from 0, so minigame_3 fills minigame[2]. A
// fourth game needs a new entry here as well as a larger kEnhanceBonusMinigameCount. The two
// description tags have no member but are listed so that they are known tags.
const tables::Field kEnhanceBonusScheduleFields[] = {
    TABLE_FIELD(EnhanceBonusScheduleData, "schedule_id", scheduleId),
    TABLE_FIELD(EnhanceBonusScheduleData, "day_of_week", dayOfWeek),
    TABLE_FIELD(EnhanceBonusScheduleData, "enhance_bonus_group_id", enhanceBonusGroupId),
    TABLE_FIELD(EnhanceBonusScheduleData, "fever_id", feverId),
    TABLE_ENUM(EnhanceBonusScheduleData, "minigame_1", minigame[0], kScheduleMinigameRule),
    TABLE_ENUM(EnhanceBonusScheduleData, "minigame_2", minigame[1], kScheduleMinigameRule),
    TABLE_ENUM(EnhanceBonusScheduleData, "minigame_3", minigame[2], kScheduleMinigameRule),
    TABLE_FIELD(EnhanceBonusScheduleData, "name_alias", nameAlias),
    TABLE_IGNORE("desc"),
    TABLE_FIELD(EnhanceBonusScheduleData, "stamp_bonus_group_id", stampBonusGroupId),
    TABLE_FIELD(EnhanceBonusScheduleData, "stamp_bonus_alias", stampBonusAlias),
    TABLE_IGNORE("stamp_bonus_desc"),
};

// Both prices stand in the row of one level, so a single lookup by level serves either way of
// paying.
const tables::Field kTranscendUpgradeFields[] = {
    TABLE_FIELD(TranscendUpgradeData, "transcend_level", transcendLevel),
    TABLE_FIELD(TranscendUpgradeData, "cost", cost),
    TABLE_FIELD(TranscendUpgradeData, "cost_by_cube", costByCube),
};

// Level, grade and group together form the key that GetEquipmentComposeData compares; the
// remaining members are the price and the reward group.
const tables::Field kEquipmentComposeFields[] = {
    TABLE_FIELD(EquipmentComposeData, "transcend_level", transcendLevel),
    TABLE_ENUM(EquipmentComposeData, "equipment_grade", equipmentGrade, kComposeGradeRule),
    TABLE_ENUM(EquipmentComposeData, "equipment_group", equipmentGroup, kComposeGroupRule),
    TABLE_FIELD(EquipmentComposeData, "cost_gold", costGold),
    TABLE_FIELD(EquipmentComposeData, "grocery_id", groceryId),
    TABLE_FIELD(EquipmentComposeData, "cost_grocery", costGrocery),
    TABLE_FIELD(EquipmentComposeData, "equipment_reward_group", equipmentRewardGroup),
    TABLE_IGNORE("desc"),
};

// The slot lists first..last: a match in a later list wins over one in an
// earlier list, so the search starts from the last.
template <class Row, class Lists, class Pred>
const Row* upgradeLastSlotMatch(const Lists& bySlot, int first, int last, Pred pred) {
    // Both ends are included, and the slot number indexes the lists directly, so bySlot must reach
    // at least to last. With matches in lists 2 and 4 the row from list 4 is returned; within one
    // list it is the first match.
    for (int slot = last; slot >= first; --slot)
        if (const Row* r = bySlot[slot].first(pred)) return r;
    return nullptr;
}

}  // namespace

// The layouts the catalogue reads these tables by.
namespace tables::layouts {

// The layouts stand below the field arrays they are built from, because objects of one source file
// are initialised from top to bottom.
const XmlRowsLayout kEnhanceBonusGroupLayout =
    XmlRows("enhance bonus group data", kEnhanceBonusGroupFields);
const XmlRowsLayout kEnhanceBonusScheduleLayout =
    XmlRows("enhance bonus schedule data", kEnhanceBonusScheduleFields);
const XmlRowsLayout kTranscendUpgradeLayout =
    XmlRows("transcend upgrade data", kTranscendUpgradeFields);
const XmlRowsLayout kEquipmentComposeLayout =
    XmlRows("equipment compose data", kEquipmentComposeFields);

}  // namespace tables::layouts

const EnhanceBonusGroupData* GetEnhanceBonusGroupData(const CommonData& data, int groupId, EquipmentType slot,
                                                      WeaponType weapon, bool oneHand) {
    // All four parts must match; for armor and accessories the weapon type to pass is 0, as their
    // rows hold it. The 16-bit group id is compared as an int, so an argument of 70000 matches
    // nothing instead of wrapping to 4464.
    return data.Tables().enhanceBonusGroups.first([&](const EnhanceBonusGroupData& r) {
        return r.groupId == groupId && r.equipmentType == slot && r.weaponType == weapon && r.oneHand == oneHand;
    });
}

const EnhanceBonusGroupData* GetEnhanceBonusGroupData(const CommonData& data, EquipmentType slot, WeaponType weapon,
                                                      bool oneHand) {
    // When groups 1 and 2 both have a row for this combination, the one loaded first is returned.
    // Use the overload with a group id when the group matters.
    return data.Tables().enhanceBonusGroups.first([&](const EnhanceBonusGroupData& r) {
        return r.equipmentType == slot && r.weaponType == weapon && r.oneHand == oneHand;
    });
}

const EnhanceBonusGroupData* GetEnhanceBonusGroupDataByGroupId(const CommonData& data, int groupId) {
    // A group can span several rows, one per slot, weapon type and hand, and this gives just the
    // first of them.
    return data.Tables().enhanceBonusGroups.first([&](const EnhanceBonusGroupData& r) { return r.groupId == groupId; });
}

const EnhanceBonusGroupData* GetEnhanceBonusGroupDataByIndex(const CommonData& data, int index) {
    // The index is the row's position in the whole list, across all groups, and not a group id.
    return data.Tables().enhanceBonusGroups.at(index);
}

const EnhanceBonusScheduleData* GetEnhanceBonusScheduleData(const CommonData& data, int scheduleId) {
    // The row's enhanceBonusGroupId is the group id to pass on to GetEnhanceBonusGroupData for the
    // bonus itself.
    return data.Tables().enhanceBonusSchedules.first(
        [&](const EnhanceBonusScheduleData& r) { return r.scheduleId == scheduleId; });
}

const EnhanceBonusScheduleData* GetEnhanceBonusScheduleDataByDayOfWeek(const CommonData& data, int day) {
    // Several schedules may share a day, and then the first one loaded hides the rest; the lookup
    // by schedule id can still reach them.
    return data.Tables().enhanceBonusSchedules.first(
        [&](const EnhanceBonusScheduleData& r) { return r.dayOfWeek == day; });
}

const EnhanceBonusScheduleData* GetEnhanceBonusScheduleDataByIndex(const CommonData& data, int index) {
    return data.Tables().enhanceBonusSchedules.at(index);
}

const TranscendUpgradeData* GetTranscendUpgradeData(const CommonData& data, int16_t level) {
    // The level is the one being reached, so the cost of going from 2 to 3 is in the row of level
    // 3.
    return data.Tables().transcendUpgrades.first(
        [&](const TranscendUpgradeData& r) { return r.transcendLevel == level; });
}

const EquipmentComposeData* GetEquipmentComposeData(const CommonData& data, int16_t level, EquipmentGrade grade,
                                                    EquipmentGroup group) {
    // The match is exact: a level without a row of its own gives null, not the nearest level's
    // row.
    return data.Tables().equipmentComposes.first([&](const EquipmentComposeData& r) {
        return r.transcendLevel == level && r.equipmentGrade == grade && r.equipmentGroup == group;
    });
}

const WeaponData* GetWeaponBaseTranscendData(const CommonData& data, int16_t id) {
    // The transcend level is not checked, so which row of a link comes back depends on load order
    // alone.
    return data.Tables().weapons.first([&](const WeaponData& w) { return w.transcendDataId == id; });
}

const WeaponData* GetWeaponTranscendDataByLevel(const CommonData& data, int16_t id, int level) {
    return data.Tables().weapons.first(
        [&](const WeaponData& w) { return w.transcendDataId == id && w.transcendLevel == level; });
}

// The row of the base's link one level above the weapon's own.
const WeaponData* GetNextWeaponTranscendData(const CommonData& data, int16_t dataId) {
    // The id is searched as a transcend link here and as a weapon's own data id below; null is
    // returned unless both searches find a row.
    const WeaponData* base = GetWeaponBaseTranscendData(data, dataId);
    if (!base) return nullptr;
    const WeaponData* current = data.Tables().weapons.first([&](const WeaponData& w) { return w.dataId == dataId; });
    if (!current) return nullptr;
    // Example: weapon 100 at level 0 and weapon 101 at level 1 both link to 100, and 100 is loaded
    // first. For id 100 the base and the current row are both 100, so link 100 at level 1 is
    // searched and 101 is returned. Past the highest level the result is null.
    return GetWeaponTranscendDataByLevel(data, base->dataId, current->transcendLevel + 1);
}

const ArmorData* GetArmorBaseTranscendData(const CommonData& data, int16_t id) {
    // The row type is spelled out because it appears only in the helper's return type and cannot
    // be deduced. The slots from helmet to shield must stay consecutive in EquipmentType, as the
    // helper steps through their numbers.
    return upgradeLastSlotMatch<ArmorData>(data.Tables().armorsBySlot, EQUIPMENT_TYPE_HELMET, EQUIPMENT_TYPE_SHIELD,
                                           [&](const ArmorData& r) { return r.transcendDataId == id; });
}

// By data id, not by link, as the server's reader has it.
const AccessoryData* GetAccessoryBaseTranscendData(const CommonData& data, int16_t id) {
    // An accessory that merely links to this id is not found, unlike in the armor lookup above.
    // The walk runs from belt down to ring, so those slot values must stay consecutive as well.
    return upgradeLastSlotMatch<AccessoryData>(data.Tables().accessoriesBySlot, EQUIPMENT_TYPE_RING,
                                               EQUIPMENT_TYPE_BELT,
                                               [&](const AccessoryData& r) { return r.dataId == id; });
}
