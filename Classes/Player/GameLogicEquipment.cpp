// The equipment rules: abilities at an enhancement step, option names and
// formats, the next enhancement step and whether the player can pay it.
#include <cmath>
#include <cstdio>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/EnhancementTables.h"
#include "Server/CommonData/EquipmentTables.h"
#include "framework/Base/Log.h"

namespace {

// The text alias of each EquipmentOptionType, 1 to 87 in order.
constexpr const char* kEquipOptionNames[] = {
    "COMMON_ABILITY_DAMAGE",
    "COMMON_ABILITY_MAX_DAMAGE",
    "COMMON_ABILITY_MIN_DAMAGE",
    "COMMON_ABILITY_BALANCE",
    "COMMON_ABILITY_CRITICAL_PROB",
    "COMMON_ABILITY_CRITICAL_DAMAGE",
    "COMMON_ABILITY_DODGE",
    "COMMON_ABILITY_ACCURACY",
    "COMMON_ABILITY_DEFENSE",
    "COMMON_ABILITY_PENETRATION",
    "COMMON_ABILITY_SPEED",
    "COMMON_ABILITY_POTION_POWER",
    "COMMON_ABILITY_POTION_DURATION",
    "COMMON_ABILITY_GOLD",
    "EQUIPMENT_OPTION_MAX_DAMAGE_SPEAR",
    "EQUIPMENT_OPTION_MAX_DAMAGE_SWORD",
    "EQUIPMENT_OPTION_MAX_DAMAGE_AXE",
    "EQUIPMENT_OPTION_MAX_DAMAGE_MACE",
    "EQUIPMENT_OPTION_MIN_DAMAGE_SPEAR",
    "EQUIPMENT_OPTION_MIN_DAMAGE_SWORD",
    "EQUIPMENT_OPTION_MIN_DAMAGE_AXE",
    "EQUIPMENT_OPTION_MIN_DAMAGE_MACE",
    "EQUIPMENT_OPTION_ACCURACY_SPEAR",
    "EQUIPMENT_OPTION_ACCURACY_SWORD",
    "EQUIPMENT_OPTION_ACCURACY_AXE",
    "EQUIPMENT_OPTION_ACCURACY_MACE",
    "EQUIPMENT_OPTION_BALANCE_SPEAR",
    "EQUIPMENT_OPTION_BALANCE_SWORD",
    "EQUIPMENT_OPTION_BALANCE_AXE",
    "EQUIPMENT_OPTION_BALANCE_MACE",
    "EQUIPMENT_OPTION_CRITICAL_PROB_SPEAR",
    "EQUIPMENT_OPTION_CRITICAL_PROB_SWORD",
    "EQUIPMENT_OPTION_CRITICAL_PROB_AXE",
    "EQUIPMENT_OPTION_CRITICAL_PROB_MACE",
    "EQUIPMENT_OPTION_CRITICAL_DAMAGE_SPEAR",
    "EQUIPMENT_OPTION_CRITICAL_DAMAGE_SWORD",
    "EQUIPMENT_OPTION_CRITICAL_DAMAGE_AXE",
    "EQUIPMENT_OPTION_CRITICAL_DAMAGE_MACE",
    "EQUIPMENT_OPTION_ATTACK_SPEED_SPEAR",
    "EQUIPMENT_OPTION_ATTACK_SPEED_SWORD",
    "EQUIPMENT_OPTION_ATTACK_SPEED_AXE",
    "EQUIPMENT_OPTION_ATTACK_SPEED_MACE",
    "EQUIPMENT_OPTION_MAX_DAMAGE_ONE_HAND",
    "EQUIPMENT_OPTION_MAX_DAMAGE_TWO_HAND",
    "EQUIPMENT_OPTION_MIN_DAMAGE_ONE_HAND",
    "EQUIPMENT_OPTION_MIN_DAMAGE_TWO_HAND",
    "EQUIPMENT_OPTION_ACCURACY_ONE_HAND",
    "EQUIPMENT_OPTION_ACCURACY_TWO_HAND",
    "EQUIPMENT_OPTION_BALANCE_ONE_HAND",
    "EQUIPMENT_OPTION_BALANCE_TWO_HAND",
    "EQUIPMENT_OPTION_CRITICAL_PROB_ONE_HAND",
    "EQUIPMENT_OPTION_CRITICAL_PROB_TWO_HAND",
    "EQUIPMENT_OPTION_CRITICAL_DAMAGE_ONE_HAND",
    "EQUIPMENT_OPTION_CRITICAL_DAMAGE_TWO_HAND",
    "EQUIPMENT_OPTION_ATTACK_SPEED_ONE_HAND",
    "EQUIPMENT_OPTION_ATTACK_SPEED_TWO_HAND",
    "EQUIPMENT_OPTION_HP",
    "EQUIPMENT_OPTION_EXP",
    "COMMON_ABILITY_WEIGHT",
    "EQUIPMENT_OPTION_MAX_DAMAGE_BOW",
    "EQUIPMENT_OPTION_MAX_DAMAGE_GUN",
    "EQUIPMENT_OPTION_MAX_DAMAGE_WAND",
    "EQUIPMENT_OPTION_MIN_DAMAGE_BOW",
    "EQUIPMENT_OPTION_MIN_DAMAGE_GUN",
    "EQUIPMENT_OPTION_MIN_DAMAGE_WAND",
    "EQUIPMENT_OPTION_ACCURACY_BOW",
    "EQUIPMENT_OPTION_ACCURACY_GUN",
    "EQUIPMENT_OPTION_ACCURACY_WAND",
    "EQUIPMENT_OPTION_BALANCE_BOW",
    "EQUIPMENT_OPTION_BALANCE_GUN",
    "EQUIPMENT_OPTION_BALANCE_WAND",
    "EQUIPMENT_OPTION_CRITICAL_PROB_BOW",
    "EQUIPMENT_OPTION_CRITICAL_PROB_GUN",
    "EQUIPMENT_OPTION_CRITICAL_PROB_WAND",
    "EQUIPMENT_OPTION_CRITICAL_DAMAGE_BOW",
    "EQUIPMENT_OPTION_CRITICAL_DAMAGE_GUN",
    "EQUIPMENT_OPTION_CRITICAL_DAMAGE_WAND",
    "EQUIPMENT_OPTION_ATTACK_SPEED_BOW",
    "EQUIPMENT_OPTION_ATTACK_SPEED_GUN",
    "EQUIPMENT_OPTION_ATTACK_SPEED_WAND",
    "EQUIPMENT_OPTION_MAX_DAMAGE_LONG_RANGE",
    "EQUIPMENT_OPTION_MIN_DAMAGE_LONG_RANGE",
    "EQUIPMENT_OPTION_ACCURACY_LONG_RANGE",
    "EQUIPMENT_OPTION_BALANCE_LONG_RANGE",
    "EQUIPMENT_OPTION_CRITICAL_PROB_LONG_RANGE",
    "EQUIPMENT_OPTION_CRITICAL_DAMAGE_LONG_RANGE",
    "EQUIPMENT_OPTION_ATTACK_SPEED_LONG_RANGE",
};
// Taken from the table, so the range checks of GetOptionName and GetOptionFormat follow when an
// alias is appended. It is 87 now.
constexpr int kEquipOptionCount = int(sizeof kEquipOptionNames / sizeof kEquipOptionNames[0]);
// The options whose value is a plain amount; every other one is a percentage.
constexpr int kEquipOptionHp = 57;
// This number and the one above are positions in kEquipOptionNames counted from 1: the 57th entry
// is EQUIPMENT_OPTION_HP, the 59th COMMON_ABILITY_WEIGHT. An alias inserted before them would
// shift both.
constexpr int kEquipOptionWeight = 59;
// These are aliases into the text table, not the formats themselves; the caller still has to look
// them up.
constexpr const char* kEquipFormatValue = "COMMON_ADD_VALUE";
constexpr const char* kEquipFormatPercent = "COMMON_ADD_PERCENT";

// The highest enhancement step of each kind.
constexpr int kEquipMaxStepWeaponArmor = 25;
// Both limits are only reported, as max_step of the enhancement info; GetEquipmentAbility does not
// clamp its step to them.
constexpr int kEquipMaxStepAccessory = 20;
// The scrolls an enhancement step consumes: consumables of these ids.
constexpr int16_t kEquipScroll = 2000;
constexpr int16_t kEquipHighScroll = 2120;  // weapons and armor from step 20 on
constexpr int16_t kEquipAccessoryScroll = 2080;
// Compared with the step the piece has now, not the one it is going to: from 19 to 20 takes the
// ordinary scroll, from 20 to 21 the high one.
constexpr int kEquipHighScrollFromStep = 20;
constexpr float kEquipMessageSeconds = 0.85f;

// Both range tests rely on the order of EquipmentType: the armor kinds lie together from helmet to
// shield and the accessories from ring to belt. A new kind placed inside a range joins that group.
bool equipIsArmor(int type) { return type >= EQUIPMENT_TYPE_HELMET && type <= EQUIPMENT_TYPE_SHIELD; }
bool equipIsAccessory(int type) { return type >= EQUIPMENT_TYPE_RING && type <= EQUIPMENT_TYPE_BELT; }

// b + (b x f^n - b): the gain in double precision, rounded to float, added
// to the float base.
float equipGrow(float base, float factor, int n) {
    // Base 100 with factor 1.1 at step 2 gains 21 and gives 121. Rounding the gain apart from the
    // base can change the last digit against equipCompound, so the two are not interchangeable
    // where exact figures count.
    const double gain = double(base) * std::pow(double(factor), n) - double(base);
    return base + float(gain);
}

// b x f^n in double precision, stored as a float.
float equipCompound(float base, float factor, int n) { return float(double(base) * std::pow(double(factor), n)); }

// b + g x n in double precision, stored as a float.
float equipLinear(float base, float gain, int n) { return float(double(base) + double(gain) * n); }

// What the enhancement figures read of each kind: its name in the log
// line, its cost and chance tables and its highest step.
struct EnhanceKind {
    // The member order matters, because GetEquipmentEnhancementInfo fills this with braced lists.
    // The cost and chance lookups of all three kinds share one signature, tables, step and grade,
    // which lets the code after the choice of kind be written once. The null defaults are replaced
    // before either pointer is called.
    const char* name = "";
    const EquipmentEnhanceCostData* (*cost)(const CommonData&, int16_t, EquipmentGrade) = nullptr;
    const EquipmentEnhanceProbData* (*prob)(const CommonData&, int16_t, EquipmentGrade) = nullptr;
    int maxStep = 0;
};

// The attack figures the weapon and accessory rows share.
template <class Row>
void takeAttack(EquipmentAbilityValues& v, const Row& row) {
    // Works for any row type with these member names. The figures only one kind has, such as the
    // attack range of a weapon, are left to the caller.
    v.max_damage = row.maxDamage;
    v.min_damage = row.minDamage;
    v.attack_speed = row.attackSpeed;
    v.critical_prob = row.criticalProb;
    v.critical_damage = row.criticalDamage;
    v.balance = row.balance;
    v.accuracy = row.accuracy;
}

// The piece's name and grade; false when the piece has no row.
template <class PieceData>
bool takeNameAndGrade(const PieceData* piece, EquipmentEnhancementInfo& info) {
    // Accepts null so that a table lookup can be passed in directly; on false the info has not
    // been touched.
    if (!piece) return false;
    info.name_alias = piece->nameAlias;
    info.grade = piece->equipmentGrade;
    return true;
}

void equipShowMessage(const char* alias) {
    // Takes the alias of a text, not the text, and shows what the text table holds for it.
    ShowToast(TextManager::GetInstance()->GetTextData(alias), 0, kEquipMessageSeconds);
}

}  // namespace

// Copies the row's own figures first and then grows some of them by the step, with a different
// rule for each kind of equipment. A missing piece row is logged and gives the default values; a
// missing growth row is logged too, but still gives the unenhanced figures.
EquipmentAbilityValues GameLogic::GetEquipmentAbility(EquipmentType type, short dataId, int step) {
    EquipmentAbilityValues v;
    const GameData* gd = GameData::GetInstance();
    const int n = step;
    if (type == EQUIPMENT_TYPE_WEAPON) {
        const WeaponData* w = gd->GetWeaponData(dataId);
        if (!w) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,weapon data is null, dataId:%d", LOG_SRC, int(dataId));
            return v;
        }
        takeAttack(v, *w);
        v.attack_range = w->attackRange;
        // The base figures are complete at this point, so a step of 0 or less needs no growth row
        // and logs nothing about one.
        if (n < 1) return v;
        // Growth depends on the weapon kind and on whether it is one-handed, not on the single
        // piece, so all weapons of such a group share a row.
        const WeaponEnhanceValueData* e = gd->GetWeaponEnhanceValueData(WeaponType(w->weaponType), w->oneHand);
        if (!e) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid weaopn enhance value data, weaponType:%d, oneHande:%d",
                       LOG_SRC, int(w->weaponType), int(w->oneHand));
            return v;
        }
        // Four figures grow, by two factors: damage by one, critical chance and accuracy by the
        // other. A maximum of 200 with a damage scale of 1.05 becomes 220.5 at step 2. Attack
        // speed, critical damage, balance and range keep the row's values.
        v.max_damage = equipGrow(v.max_damage, e->damageScale, n);
        v.min_damage = equipGrow(v.min_damage, e->damageScale, n);
        v.critical_prob = equipGrow(v.critical_prob, e->probScale, n);
        v.accuracy = equipGrow(v.accuracy, e->probScale, n);
        return v;
    }
    if (equipIsArmor(type)) {
        const ArmorData* a = gd->GetArmorData(dataId);
        if (!a) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,armor data is null, dataId:%d", LOG_SRC, int(dataId));
            return v;
        }
        v.hp = float(a->baseHp);
        v.dodge = a->dodge;
        v.defense = a->defense;
        if (n < 1) return v;
        // The growth row is chosen by the kinds stored in the armor row, not by the type passed
        // in, which only led to the armor table.
        const ArmorEnhanceValueData* e =
            gd->GetArmorEnhanceValueData(EquipmentType(a->equipmentType), ArmorType(a->armorType));
        if (!e) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid armor enhance value data, dataId:%d", LOG_SRC, int(dataId));
            return v;
        }
        // Health compounds while dodge and defense rise by a fixed amount: base 100 with factor
        // 1.1 is about 133.1 at step 3, and defense 10 with 2 a step is 16. Health starts from the
        // row's number again rather than from the float already stored.
        v.hp = float(double(a->baseHp) * std::pow(double(e->hp), n));
        v.dodge = equipLinear(a->dodge, e->dodge, n);
        v.defense = equipLinear(a->defense, e->defense, n);
        return v;
    }
    if (equipIsAccessory(type)) {
        const AccessoryData* a = gd->GetAccessoryData(dataId);
        if (!a) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,accessory data is null, dataId:%d", LOG_SRC, int(dataId));
            return v;
        }
        // Accessories can carry attack and defense figures at once, so both groups are copied, and
        // weight with them.
        takeAttack(v, *a);
        v.dodge = a->dodge;
        v.defense = a->defense;
        v.penetration = a->penetration;
        v.hp = float(a->hp);
        v.weight = float(a->weight);
        if (n < 1) return v;
        const CommonData* tables = gd->GetCommonData();
        // Unlike the weapon and armor lookups this one needs the common tables; without them it
        // counts as a missing growth row.
        const AccessoryEnhanceValueData* e =
            tables ? GetAccessoryEnhanceValueData(*tables, EquipmentType(a->type)) : nullptr;
        if (!e) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid accessory enhance value data, dataId:%d", LOG_SRC,
                       int(dataId));
            return v;
        }
        // Pairs a battle value with the growth column that belongs to it, through pointers to
        // members, so one loop can treat all the compounding figures alike. Another such figure
        // needs only a line in the table below.
        struct Factor {
            float EquipmentAbilityValues::*value;
            float AccessoryEnhanceValueData::*factor;
        };
        static constexpr Factor kFactors[] = {
            {&EquipmentAbilityValues::hp, &AccessoryEnhanceValueData::hp},
            {&EquipmentAbilityValues::attack_speed, &AccessoryEnhanceValueData::attackSpeed},
            {&EquipmentAbilityValues::critical_prob, &AccessoryEnhanceValueData::criticalProb},
            {&EquipmentAbilityValues::critical_damage, &AccessoryEnhanceValueData::criticalDamage},
            {&EquipmentAbilityValues::penetration, &AccessoryEnhanceValueData::penetration},
            {&EquipmentAbilityValues::accuracy, &AccessoryEnhanceValueData::accuracy},
            {&EquipmentAbilityValues::defense, &AccessoryEnhanceValueData::defense},
            {&EquipmentAbilityValues::dodge, &AccessoryEnhanceValueData::dodge},
        };
        // A factor of 0 stands for no growth. Without this test the power would be 0 and wipe out
        // the value: health 50 stays 50 with factor 0, and becomes 60.5 with factor 1.1 at step 2.
        for (const Factor& f : kFactors)
            if (e->*f.factor > 0) v.*f.value = equipCompound(v.*f.value, e->*f.factor, n);
        // Damage and weight grow by addition. Minimum and maximum share one gain, so their
        // distance stays the same: 10 to 15 with 2 a step is 16 to 21 at step 3. Balance is in
        // neither group and keeps the row's value.
        v.max_damage = equipLinear(v.max_damage, e->damage, n);
        v.min_damage = equipLinear(v.min_damage, e->damage, n);
        v.weight = equipLinear(v.weight, e->weight, n);
        return v;
    }
    // A type that is neither weapon, armor nor accessory gets the default values, without a log
    // line.
    return v;
}

std::string GameLogic::GetOptionName(int optionType) {
    // Option numbers start at 1 and the table at 0, so 1 reads the first entry and 87 the last.
    // The check keeps 0 and anything beyond the table from indexing outside it.
    if (optionType < 1 || optionType > kEquipOptionCount) return std::string();
    return kEquipOptionNames[optionType - 1];
}

std::string GameLogic::GetOptionFormat(int optionType) {
    if (optionType < 1 || optionType > kEquipOptionCount) return std::string();
    // Option 57 gives the plain value format and option 58 the percentage. A new option counts as
    // a percentage unless it is added to this condition.
    return optionType == kEquipOptionHp || optionType == kEquipOptionWeight ? kEquipFormatValue : kEquipFormatPercent;
}

// Picks the lookups by kind, reads name and grade from the piece's row, and with that grade finds
// the cost and the chance of the next step. What cannot be found keeps the default of
// EquipmentEnhancementInfo, so a caller may get a partly filled result.
EquipmentEnhancementInfo GameLogic::GetEquipmentEnhancementInfo(const EquipmentProperty& equipment) {
    EquipmentEnhancementInfo info;
    const GameData* gd = GameData::GetInstance();
    const CommonData* tables = gd->GetCommonData();
    const int type = equipment.equipmentType();
    const int16_t dataId = equipment.dataId();
    // The tables are read by the step to be reached: a piece at 4 asks for the rows of step 5.
    const int16_t s = int16_t(equipment.enhancement() + 1);
    EnhanceKind kind;
    bool found = false;
    if (type == EQUIPMENT_TYPE_WEAPON) {
        // Passes the lookup functions themselves; they are called further down, once the grade is
        // known.
        kind = {"weapon", GetWeaponEnhanceCostData, GetWeaponEnhanceProbData, kEquipMaxStepWeaponArmor};
        found = takeNameAndGrade(gd->GetWeaponData(dataId), info);
    } else if (equipIsArmor(type)) {
        kind = {"armor", GetArmorEnhanceCostData, GetArmorEnhanceProbData, kEquipMaxStepWeaponArmor};
        found = takeNameAndGrade(gd->GetArmorData(dataId), info);
    } else if (equipIsAccessory(type)) {
        kind = {"accessory", GetAccessoryEnhanceCostData, GetAccessoryEnhanceProbData, kEquipMaxStepAccessory};
        found = takeNameAndGrade(gd->GetAccessoryData(dataId), info);
    } else {
        // A type of no known kind returns the defaults without a log line, in contrast to a known
        // kind whose row is missing.
        return info;
    }
    if (!found) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,%s data is null, dataId:%d", LOG_SRC, kind.name, int(dataId));
        return info;
    }
    // This has to follow takeNameAndGrade, which fills the grade used here as a key.
    const EquipmentEnhanceCostData* cost = tables ? kind.cost(*tables, s, EquipmentGrade(info.grade)) : nullptr;
    const EquipmentEnhanceProbData* prob = tables ? kind.prob(*tables, s, EquipmentGrade(info.grade)) : nullptr;
    // Set even when the step has no cost or chance row, so the caller can still compare the piece
    // with its highest step.
    info.max_step = kind.maxStep;
    if (cost) {
        info.gold_cost = cost->gold;
        // The column called stone is the number of scrolls, the figure CheckEquipmentEnhancement
        // holds against the inventory.
        info.scroll_count = int16_t(cost->stone);
    }
    if (prob) info.success_prob = prob->probability;
    return info;
}

// Only checks; neither gold nor scrolls are taken. Gold is tested first and the first shortage
// ends the call, so a player short of both is told about the gold alone. An id of 0, no current
// user or an unknown piece gives false without a message.
bool GameLogic::CheckEquipmentEnhancement(long long instanceId) {
    if (instanceId == 0) return false;
    const User* user = World::CurrentUser();
    const EquipmentManager* pieces = user ? user->GetEquipmentManager() : nullptr;
    const Equipment* piece = pieces ? pieces->GetEquipment(uint64_t(instanceId)) : nullptr;
    if (!piece) return false;
    const EquipmentEnhancementInfo info = GetEquipmentEnhancementInfo(piece->GetProp());
    // The user needs no test of its own here, as a piece can only have been found through one.
    if (user->GetGold() < info.gold_cost) {
        equipShowMessage("ERROR_NOT_ENOUGH_MONEY");
        return false;
    }
    const int type = piece->GetEquipmentType();
    // Any type above the shield counts as an accessory and uses one scroll at every step. For
    // weapons and armor the present step decides: 19 still takes the ordinary scroll, 20 the high
    // one.
    const int16_t scroll = type > EQUIPMENT_TYPE_SHIELD                             ? kEquipAccessoryScroll
                           : piece->GetEnhancementStep() < kEquipHighScrollFromStep ? kEquipScroll
                                                                                    : kEquipHighScroll;
    const Item* held = user->GetInventory() ? user->GetInventory()->GetItemByDataId(ITEM_TYPE_CONSUMABLE, scroll)
                                            : nullptr;
    // Having no such item at all is treated like having too few.
    if (!held || held->GetCount() < info.scroll_count) {
        equipShowMessage("ENHANCEMENT_SCROLLE_NOT_ENOUGH");
        return false;
    }
    return true;
}

// The file names are resource names and have to stay spelled as they are. Any other grade gives an
// empty string, so the caller must be ready for no frame.
std::string GameLogic::GetEquipmentGradeFrame(EquipmentGrade grade) {
    switch (grade) {
        case EQUIPMENT_GRADE_NORMAL: return "icon_normal.png";
        case EQUIPMENT_GRADE_RARE: return "icon_rare.png";
        case EQUIPMENT_GRADE_UNIQUE: return "icon_unick.png";
        default: return std::string();
    }
}

// Only swords are split by hand; for the other kinds the oneHand column is not read. A missing row
// and an unknown kind both fall back to the one-handed sword, so that result does not prove the
// weapon is one.
WeaponBonusType GameLogic::GetWeaponBonusType(short weaponDataId) {
    const WeaponData* w = GameData::GetInstance()->GetWeaponData(weaponDataId);
    if (!w) return WEAPON_BONUS_ONE_HAND_SWORD;
    switch (w->weaponType) {
        case WEAPON_TYPE_SWORD: return w->oneHand ? WEAPON_BONUS_ONE_HAND_SWORD : WEAPON_BONUS_TWO_HAND_SWORD;
        case WEAPON_TYPE_AXE: return WEAPON_BONUS_AXE;
        case WEAPON_TYPE_MACE: return WEAPON_BONUS_MACE;
        case WEAPON_TYPE_SPEAR: return WEAPON_BONUS_SPEAR;
        case WEAPON_TYPE_BOW: return WEAPON_BONUS_BOW;
        case WEAPON_TYPE_GUN: return WEAPON_BONUS_GUN;
        case WEAPON_TYPE_WAND: return WEAPON_BONUS_WAND;
        default: return WEAPON_BONUS_ONE_HAND_SWORD;
    }
}

std::string GameLogic::GetEquipmentQualityStr(float value) {
    char text[64];
    // The value is already in percent and is not multiplied: 43.4 gives "43%" and 99.6 gives
    // "100%". A precision with no digits counts as 0, hence no decimals, and the doubled sign
    // prints one percent sign. Even the largest float has 39 digits, which the buffer holds.
    std::snprintf(text, sizeof text, "%0.f%%", double(value));
    return text;
}
