// Stateless rule and presentation helpers.
#pragma once

#include <cstdint>
#include <string>

#include "Classes/Player/EquipmentRules.h"
#include "Server/CommonData/CommonDataEnums.h"

struct EquipmentProperty;

class GameLogic {
public:
    // Days, hours, minutes and seconds of a count of seconds; all 0 when it is not positive.
    static void GetDateInfo(int32_t seconds, int32_t& days, int32_t& hours, int32_t& minutes, int32_t& secs);

    // --- equipment abilities, options and enhancement ---
    // The battle values of a piece at an enhancement step (0 or less: the
    // row's own values).
    static EquipmentAbilityValues GetEquipmentAbility(EquipmentType type, short dataId, int step);
    // The text alias of an option line's kind, and the alias of its value
    // format; "" for a number outside 1..87.
    static std::string GetOptionName(int optionType);
    static std::string GetOptionFormat(int optionType);
    // The figures of the step after the piece's current one.
    static EquipmentEnhancementInfo GetEquipmentEnhancementInfo(const EquipmentProperty& equipment);
    // Whether the player can pay the next step of that piece; tells the
    // player what is missing when not.
    static bool CheckEquipmentEnhancement(long long instanceId);
    static std::string GetEquipmentGradeFrame(EquipmentGrade grade);
    static WeaponBonusType GetWeaponBonusType(short weaponDataId);
    // The value as a whole-number percentage ("43%").
    static std::string GetEquipmentQualityStr(float value);
};
