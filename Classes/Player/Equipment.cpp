/*
 * Edits one piece's record field by field and reports to the owning manager, if there is one,
 * through changed(). Changes to the data id, type, place or equipped flag are reported; option
 * changes, enhancement steps and the lock are written silently. The grade is not stored but looked
 * up from the current type and data id, so it follows a compose or transcend by itself.
 */
#include "Classes/Player/Equipment.h"

#include "Classes/Data/GameData.h"
#include "Classes/Player/ContentsNotification.h"
#include "Classes/Player/EquipmentManager.h"
#include "Server/CommonData/EquipmentTables.h"
#include "framework/Base/Log.h"

void Equipment::Init(const EquipmentProperty& property, bool isNew) {
    prop_ = property;
    // Set before changed(), so the owner sees the finished piece when it is told.
    isNew_ = isNew;
    changed();
}

void Equipment::changed() {
    if (owner_) owner_->PiecesChanged();
}

void Equipment::ChangeOption(const EquipmentOptionInfo& options, int16_t value) {
    prop_.setOptions(options);
    prop_.setOptionValue(value);
}

void Equipment::UpdateTranscendDataId(int16_t dataId) {
    prop_.setDataId(dataId);
    changed();
}

// A compose changes the data id as a transcend does.
void Equipment::UpdateComposeDataId(int16_t dataId) { UpdateTranscendDataId(dataId); }

void Equipment::UpdateComposeEnhancementStep(int8_t step) { prop_.setEnhancement(step); }

// Turns the piece into another one in place: type, data id and step are replaced, and the options
// and the option, compose and transform values go back to zero. The owner is told once, after the
// last field.
void Equipment::UpdateComposedEquipment(int8_t type, int16_t dataId, int8_t step) {
    prop_.setEquipmentType(type);
    prop_.setDataId(dataId);
    prop_.setEnhancement(step);
    prop_.setOptionValue(0);
    prop_.setComposeValue(0);
    prop_.setTransformValue(0);
    prop_.setOptions(EquipmentOptionInfo());
    changed();
}

void Equipment::UpdateEnhancement(int8_t step, int8_t locked) {
    prop_.setEnhancement(step);
    prop_.setLocked(locked);
}

void Equipment::SetPlace(int8_t place) {
    prop_.setPlace(place);
    changed();
}

void Equipment::setEquipped(int8_t flag) {
    prop_.setEquipped(flag);
    changed();
}

void Equipment::ResetNewItem() {
    // Cleared before the badge is evaluated, as the condition asks the equipment manager whether a
    // new item still exists; another new piece keeps the badge lit.
    isNew_ = false;
    ContentsNotification::GetInstance()->UpdateNotification(NOTIFICATION_NEW_EQUIPMENT);
}

// The type picks the table in which the data id is looked up. The armour and accessory tests are
// ranges, so they depend on the order of the EquipmentType values. A missing row gives NONE
// silently, while a type outside the ranges is also logged.
EquipmentGrade Equipment::GetGrade() const {
    const GameData* gd = GameData::GetInstance();
    const int type = prop_.equipmentType();
    if (type == EQUIPMENT_TYPE_WEAPON) {
        const WeaponData* w = gd->GetWeaponData(prop_.dataId());
        return w ? EquipmentGrade(w->equipmentGrade) : EQUIPMENT_GRADE_NONE;
    }
    if (type >= EQUIPMENT_TYPE_HELMET && type <= EQUIPMENT_TYPE_SHIELD) {
        const ArmorData* a = gd->GetArmorData(prop_.dataId());
        return a ? EquipmentGrade(a->equipmentGrade) : EQUIPMENT_GRADE_NONE;
    }
    if (type >= EQUIPMENT_TYPE_RING && type <= EQUIPMENT_TYPE_BELT) {
        const AccessoryData* a = gd->GetAccessoryData(prop_.dataId());
        return a ? EquipmentGrade(a->equipmentGrade) : EQUIPMENT_GRADE_NONE;
    }
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid equipment type, type:%d", LOG_SRC, type);
    return EQUIPMENT_GRADE_NONE;
}
