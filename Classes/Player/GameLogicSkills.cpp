// Skill detail texts and the skill checks against the worn weapon.
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>

#include "Classes/App/TextManager.h"
#include "Classes/Character/ActionSkillSlot.h"
#include "Classes/Data/GameData.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/EquipmentTables.h"
#include "Server/CommonData/SkillTables.h"
#include "framework/Base/Log.h"

namespace {

// The formats below are the client's own; only texts and numbers fill them.
// A line may gather many pieces of long texts, so it is never cut.
std::string skillTextPrintf(const char* format, ...) {
    // The first vsnprintf consumes its argument list, so the second pass needs a copy taken before
    // that call. Reusing args for both passes would be undefined behaviour.
    va_list args, again;
    va_start(args, format);
    va_copy(again, args);
    // With a null buffer and size 0 this call writes nothing and returns the length without the
    // terminator. A formatting error gives a negative n, and then the result is an empty string,
    // as it is for empty output.
    const int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string out;
    if (n > 0) {
        // vsnprintf also writes a terminating zero, so the buffer gets one byte more and is cut
        // back afterwards. An 11-character line is formatted into 12 bytes and returned with size
        // 11.
        out.resize(size_t(n) + 1);
        std::vsnprintf(&out[0], out.size(), format, again);
        out.resize(size_t(n));
    }
    va_end(again);
    return out;
}

// Returned by value: a c_str() taken from it inside a printf argument list stays valid until that
// whole statement ends. Do not keep such a pointer for a later statement.
std::string skillText(const char* alias) { return TextManager::GetInstance()->GetTextData(alias); }

// %d of a figure: toward zero, held within 32 bits.
int skillTextWhole(float f) {
    // The test is negated so that NaN, which fails each comparison, also ends here instead of
    // reaching the cast.
    if (!(f > -2147483648.0f)) return INT32_MIN;
    // 2147483648 is exact as a float while INT32_MAX is not, hence the bound with a strict
    // less-than. Casting a float outside the int range would be undefined. In between the fraction
    // is dropped: 12.9 gives 12 and -12.9 gives -12.
    if (!(f < 2147483648.0f)) return INT32_MAX;
    return int(f);
}

// How the upgrade levels of the skills with texts of their own read.
enum class SkillTextShape {
    Percent,        // "%s +%.1f%%": the alias and skill value 1
    ProbDamage,     // the probability line, and the damage line of the alias
    CoolDamage,     // the cooltime line, and the damage line of the alias
    CoolProbDamage, // the cooltime line, and the second probability with the damage
    Whole,          // "%s %d": the alias and skill value 1 as a whole number
    Seconds,        // "%s %.1f%s": the alias, skill value 1 and the seconds text
    CoolOneLine,    // both cooltimes in one line
};

// What a skill without a row for the asked level previews from level 1.
enum class SkillTextPreview {
    ValueUp,   // the alias and the text of "VALUE_UP"
    SameShape, // the level-1 figures in the skill's own shape
    StatList,  // the stat list with "VALUE_UP" for each figure
};

// The alias may be null only if neither the shape nor the preview reads it. CoolOneLine takes
// fixed aliases and StatList takes those of the stat table, but ValueUp reads the alias of the
// row.
struct SkillTextRow {
    int16_t skillId;
    SkillTextShape shape;
    const char* alias;
    SkillTextPreview preview;
};

constexpr const char* kAdditionalDamage = "SKILL_UPGRADE_ADDITIONAL_DEMAGE";

// A skill listed here is told in its own shape, and a skill that is absent gets the general stat
// list. The lookup goes by id, so the order of the rows has no effect as long as the ids stay
// unique.
const SkillTextRow kSkillTextRows[] = {
    {2090, SkillTextShape::Percent, "SKILL_UPGRADE_KNOCKBACK_DOWN", SkillTextPreview::ValueUp},
    {2100, SkillTextShape::Percent, "SKILL_UPGRADE_DISASSEMBLE_WEAPON", SkillTextPreview::ValueUp},
    {2110, SkillTextShape::Percent, "SKILL_UPGRADE_DISASSEMBLE_ARMOR", SkillTextPreview::ValueUp},
    {2120, SkillTextShape::Percent, "SKILL_UPGRADE_DISASSEMBLE_ACCESSORY", SkillTextPreview::ValueUp},
    {4020, SkillTextShape::Percent, "SKILL_UPGRADE_FIELD_REWARD_UP", SkillTextPreview::ValueUp},
    {4030, SkillTextShape::Percent, "SKILL_UPGRADE_FIELD_OFFLINE_REWARD_UP", SkillTextPreview::ValueUp},
    {4040, SkillTextShape::Percent, "SKILL_UPGRADE_TOWER_REWARD_UP", SkillTextPreview::ValueUp},
    {4050, SkillTextShape::Percent, "SKILL_UPGRADE_TOWER_SWEEP_REWARD_UP", SkillTextPreview::ValueUp},
    {20001, SkillTextShape::ProbDamage, "SKILL_UPGRADE_DAMAGE_EFFECT", SkillTextPreview::SameShape},
    {20002, SkillTextShape::CoolDamage, kAdditionalDamage, SkillTextPreview::SameShape},
    {20003, SkillTextShape::CoolDamage, "SKILL_UPGRADE_ABILITY_HP_RECOVERY", SkillTextPreview::SameShape},
    {20004, SkillTextShape::CoolDamage, "SKILL_UPGRADE_REFLECT_DAMAGE", SkillTextPreview::SameShape},
    {20005, SkillTextShape::CoolDamage, kAdditionalDamage, SkillTextPreview::SameShape},
    {20006, SkillTextShape::ProbDamage, kAdditionalDamage, SkillTextPreview::SameShape},
    {20007, SkillTextShape::CoolProbDamage, kAdditionalDamage, SkillTextPreview::SameShape},
    {20008, SkillTextShape::CoolProbDamage, kAdditionalDamage, SkillTextPreview::SameShape},
    {20009, SkillTextShape::CoolDamage, kAdditionalDamage, SkillTextPreview::SameShape},
    {20010, SkillTextShape::CoolDamage, kAdditionalDamage, SkillTextPreview::SameShape},
    {20011, SkillTextShape::ProbDamage, kAdditionalDamage, SkillTextPreview::SameShape},
    {20012, SkillTextShape::CoolDamage, kAdditionalDamage, SkillTextPreview::SameShape},
    {20013, SkillTextShape::CoolDamage, kAdditionalDamage, SkillTextPreview::SameShape},
    {20014, SkillTextShape::CoolDamage, kAdditionalDamage, SkillTextPreview::SameShape},
    {20015, SkillTextShape::CoolDamage, kAdditionalDamage, SkillTextPreview::SameShape},
    {20016, SkillTextShape::CoolDamage, kAdditionalDamage, SkillTextPreview::SameShape},
    {20017, SkillTextShape::ProbDamage, kAdditionalDamage, SkillTextPreview::SameShape},
    {21001, SkillTextShape::Whole, kAdditionalDamage, SkillTextPreview::StatList},
    {21002, SkillTextShape::Whole, "SKILL_UPGRADE_ABILITY_ADD_SHELD", SkillTextPreview::StatList},
    {21009, SkillTextShape::Percent, "SKILL_UPGRADE_ABILITY_DASH_DAMAGE", SkillTextPreview::StatList},
    {21010, SkillTextShape::Percent, "SKILL_UPGRADE_ABILITY_CHARGING_DAMAGE", SkillTextPreview::StatList},
    {21011, SkillTextShape::Seconds, "SKILL_NAME_21011", SkillTextPreview::StatList},
    {21012, SkillTextShape::CoolOneLine, nullptr, SkillTextPreview::StatList},
};

// Null is a normal answer here: it tells GetSkillIDetailAbility to fall back to the stat list.
const SkillTextRow* skillTextRow(int16_t skillId) {
    for (const SkillTextRow& r : kSkillTextRows)
        if (r.skillId == skillId) return &r;
    return nullptr;
}

// With an initial cooltime of 5 and a cooltime of 12.5 the figures read 5.0 and 12.5, both
// followed by the same seconds text.
std::string skillCooltimeLine(const SkillUpgradeData& u) {
    const std::string sec = skillText("TEXT_SEC");
    return skillTextPrintf("%s %.1f%s, %s %.1f%s", skillText("SKILL_UPGRADE_INIT_COOLTIME").c_str(),
                           double(u.initCooltime), sec.c_str(), skillText("SKILL_UPGRADE_COOLTIME").c_str(),
                           double(u.cooltime), sec.c_str());
}

// The probability is printed as stored, with a percent sign after it: a prob1 of 15 reads 15.0%.
// The table figure is therefore a percentage, not a fraction.
std::string skillProbabilityLine(const SkillUpgradeData& u) {
    return skillTextPrintf("%s %.1f%s, %s %.1f%%", skillText("SKILL_UPGRADE_INIT_COOLTIME").c_str(),
                           double(u.initCooltime), skillText("TEXT_SEC").c_str(),
                           skillText("SKILL_UPGRADE_ACTION_PROB").c_str(), double(u.prob1));
}

// The damage is cut to a whole number, not rounded, so 149.9 reads 149%.
std::string skillDamageLine(const char* alias, const SkillUpgradeData& u) {
    return skillTextPrintf("%s %d%%", skillText(alias).c_str(), skillTextWhole(u.skillValue1));
}

// The lines of a skill's own shape; the number of lines.
int32_t skillShapeText(const SkillTextRow& r, const SkillUpgradeData& u, std::string& first, std::string& second) {
    // One-line shapes leave second untouched, so the caller has to pass it in empty.
    // GetSkillIDetailAbility clears both strings before it comes here.
    switch (r.shape) {
        case SkillTextShape::Percent:
            first = skillTextPrintf("%s +%.1f%%", skillText(r.alias).c_str(), double(u.skillValue1));
            return 1;
        case SkillTextShape::ProbDamage:
            first = skillProbabilityLine(u);
            second = skillDamageLine(r.alias, u);
            return 2;
        case SkillTextShape::CoolDamage:
            first = skillCooltimeLine(u);
            second = skillDamageLine(r.alias, u);
            return 2;
        case SkillTextShape::CoolProbDamage:
            first = skillCooltimeLine(u);
            // This shape shows prob2, where the probability line of ProbDamage shows prob1. Both
            // the chance and the damage share the second line because the cooltimes already fill
            // the first.
            second = skillTextPrintf("%s %.1f%% / %s %d%%",
                                     skillText("SKILL_UPGRADE_ADDITIONAL_DAMAGE_ACTION_PROB").c_str(),
                                     double(u.prob2), skillText(r.alias).c_str(), skillTextWhole(u.skillValue1));
            return 2;
        case SkillTextShape::Whole:
            first = skillTextPrintf("%s %d", skillText(r.alias).c_str(), skillTextWhole(u.skillValue1));
            return 1;
        case SkillTextShape::Seconds:
            first = skillTextPrintf("%s %.1f%s", skillText(r.alias).c_str(), double(u.skillValue1),
                                    skillText("TEXT_SEC").c_str());
            return 1;
        // The two cooltimes are parted by a line break inside one string. The result is 1 because
        // it counts the strings filled, not the rows seen on the screen.
        case SkillTextShape::CoolOneLine: {
            const std::string sec = skillText("TEXT_SEC");
            first = skillTextPrintf("%s %.1f%s\n%s %.1f%s", skillText("SKILL_UPGRADE_INIT_COOLTIME").c_str(),
                                    double(u.initCooltime), sec.c_str(), skillText("SKILL_UPGRADE_COOLTIME").c_str(),
                                    double(u.cooltime), sec.c_str());
            return 1;
        }
    }
    // Reached only by a value outside the enumerators, since each case returns. A new shape needs
    // its own case, or its skill shows no text.
    return 0;
}

// The stat gains in the order they are told, each with its piece's format.
struct SkillStatPiece {
    const char* alias;
    const char* format;  // the text, then the figure
    // One of these two members is set and the other is null, and the format must agree with it:
    // %lld for whole, a floating format for real. A mismatch would make the printf call undefined.
    float SkillUpgradeData::*real;
    int64_t SkillUpgradeData::*whole;
};

// The order decides the layout, since the first two gains found take the two lines. Moving a row
// can change which stat stands on the second line.
const SkillStatPiece kSkillStatPieces[] = {
    {"SKILL_UPGRADE_ABILITY_HP", "%s +%lld", nullptr, &SkillUpgradeData::hp},
    {"SKILL_UPGRADE_ABILITY_DEFENSE", "%s +%.1f", &SkillUpgradeData::defense, nullptr},
    {"SKILL_UPGRADE_ABILITY_MAX_DAMAGE", "%s +%.1f%%", &SkillUpgradeData::maxDamage, nullptr},
    {"SKILL_UPGRADE_ABILITY_MIN_DAMAGE", "%s +%.1f%%", &SkillUpgradeData::minDamage, nullptr},
    {"SKILL_UPGRADE_ABILITY_HP_RECOVERY", "%s +%lld/sec", nullptr, &SkillUpgradeData::hpRecovery},
    {"SKILL_UPGRADE_ABILITY_ATTACK_SPEED", "%s +%.1f%%", &SkillUpgradeData::attackSpeed, nullptr},
    {"SKILL_UPGRADE_ABILITY_CRITICAL_PROB", "%s +%.1f%%", &SkillUpgradeData::criticalProb, nullptr},
    {"SKILL_UPGRADE_ABILITY_CRITICAL_DAMAGE", "%s +%.1f%%", &SkillUpgradeData::criticalDamage, nullptr},
    {"SKILL_UPGRADE_ABILITY_BALANCE", "%s +%.1f%%", &SkillUpgradeData::balance, nullptr},
    {"SKILL_UPGRADE_ABILITY_ACCURACY", "%s +%.1f%%", &SkillUpgradeData::accuracy, nullptr},
    {"SKILL_UPGRADE_ABILITY_DODGE", "%s +%.1f%%", &SkillUpgradeData::dodge, nullptr},
    {"SKILL_UPGRADE_ABILITY_PENETRATION", "%s +%.1f%%", &SkillUpgradeData::penetration, nullptr},
    {"SKILL_UPGRADE_ABILITY_POTION_POWER", "%s +%.1f%%", &SkillUpgradeData::potionPower, nullptr},
    {"SKILL_UPGRADE_ABILITY_POTION_DURATION", "%s +%.1f%%", &SkillUpgradeData::potionDuration, nullptr},
    {"SKILL_UPGRADE_ABILITY_WEIGHT", "%s +%.0f", &SkillUpgradeData::weight, nullptr},
    {"SKILL_UPGRADE_ABILITY_CRITICAL_RESISTANCE", "%s +%.1f%%", &SkillUpgradeData::criticalResistance, nullptr},
};

// One piece per gain above 0: the first makes the first line, the second the
// second, and the others join the first line. The number of pieces.
int32_t skillStatList(const SkillUpgradeData& u, bool preview, std::string& first, std::string& second) {
    // Gains in hp, defence and dodge, in table order, give hp then dodge in first, defence in
    // second, and a result of 3. The result counts pieces, so it can exceed the two strings.
    int32_t pieces = 0;
    for (const SkillStatPiece& p : kSkillStatPieces) {
        // The set member pointer picks the field to test. A gain of zero or below adds no piece,
        // and the pieces after it move up, so a stat has no fixed line.
        const bool gain = p.real ? u.*p.real > 0 : u.*p.whole > 0;
        if (!gain) continue;
        const std::string text = skillText(p.alias);
        std::string piece;
        // A preview names the stat but replaces its figure with the VALUE_UP text. The figures of
        // the level passed in then only decide which stats are listed.
        if (preview) piece = skillTextPrintf("%s %s", text.c_str(), skillText("VALUE_UP").c_str());
        else if (p.real) piece = skillTextPrintf(p.format, text.c_str(), double(u.*p.real));
        else piece = skillTextPrintf(p.format, text.c_str(), static_cast<long long>(u.*p.whole));
        // From the third piece on, the text is appended to first after a comma. The new string is
        // complete before it is assigned, so first can be both an argument and the target.
        if (pieces == 0) first = piece;
        else if (pieces == 1) second = piece;
        else first = skillTextPrintf("%s, %s", first.c_str(), piece.c_str());
        ++pieces;
    }
    return pieces;
}

}  // namespace

int32_t GameLogic::GetSkillIDetailAbility(int16_t skillId, int16_t level, std::string& first, std::string& second) {
    // Cleared before the early returns, so a result of 0 leaves no text from an earlier call in
    // the caller's strings.
    first.clear();
    second.clear();
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    if (!tables || !GetSkillData(*tables, skillId)) return 0;
    const SkillTextRow* own = skillTextRow(skillId);
    // The skill's data id is its upgrade group.
    if (const SkillUpgradeData* u = GetSkillUpgradeData(*tables, skillId, level))
        return own ? skillShapeText(*own, *u, first, second) : skillStatList(*u, false, first, second);
    // Reached when the asked level has no row. Level 1 then serves as the sample, and a skill
    // without that row either has nothing to show.
    const SkillUpgradeData* firstLevel = GetSkillUpgradeData(*tables, skillId, 1);
    if (!firstLevel) return 0;
    // A skill without its own row takes StatList here. That is what keeps own non-null in the two
    // cases below that read it.
    const SkillTextPreview preview = own ? own->preview : SkillTextPreview::StatList;
    switch (preview) {
        case SkillTextPreview::ValueUp:
            first = skillTextPrintf("%s %s", skillText(own->alias).c_str(), skillText("VALUE_UP").c_str());
            return 1;
        case SkillTextPreview::SameShape: return skillShapeText(*own, *firstLevel, first, second);
        case SkillTextPreview::StatList: break;
    }
    // Also used by skills with their own row but a StatList preview, such as 21001. If the level-1
    // row holds no stat above 0, the result is 0 and both strings stay empty.
    return skillStatList(*firstLevel, true, first, second);
}

bool GameLogic::IsSkillRangeMatch(WeaponRangeType range, WeaponType type, int16_t wornWeaponId) {
    // An id of 0 stands for no worn weapon. That is an ordinary state and gives a plain mismatch,
    // while a nonzero id without weapon data is logged below.
    if (wornWeaponId == 0) return false;
    const WeaponData* worn = GameData::GetInstance()->GetWeaponData(wornWeaponId);
    if (!worn) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid weapon data, dataId:%d", LOG_SRC, wornWeaponId);
        return false;
    }
    // A skill of the bow, gun or wand needs that weapon; a melee skill a
    // melee weapon.
    const bool ownWeapon = type == WEAPON_TYPE_BOW || type == WEAPON_TYPE_GUN || type == WEAPON_TYPE_WAND;
    // The two conditions are independent. A melee skill fails on a weapon that is not melee,
    // whatever its type. A skill that is not melee and names none of the three types passes with
    // any known weapon, while a gun skill fails with a bow.
    if (range == WEAPON_RANGE_MELEE && !worn->melee) return false;
    return !ownWeapon || worn->weaponType == type;
}

bool GameLogic::IsSkillSetAllMatch(const int16_t* deckSkills, int16_t wornWeaponId) {
    // Exactly this many entries may be read from deckSkills, so the caller's array must hold at
    // least four.
    constexpr int kDeckSlots = 4;
    if (!deckSkills) return false;
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    bool any = false;
    for (int slot = 0; slot < kDeckSlots; ++slot) {
        // An empty slot neither passes nor fails the deck: one matching skill and three empty
        // slots still match.
        if (deckSkills[slot] == 0) continue;
        // Without tables the lookup counts as failed, so a deck with a filled slot is refused.
        const SkillData* skill = tables ? GetSkillData(*tables, deckSkills[slot]) : nullptr;
        if (!skill) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,skill data is null, index: %d", LOG_SRC, slot);
            return false;
        }
        if (!IsSkillRangeMatch(WeaponRangeType(skill->weaponRange), WeaponType(skill->weaponType), wornWeaponId))
            return false;
        // Set only after a skill has passed the check. A deck with four empty slots therefore
        // returns false, not true.
        any = true;
    }
    return any;
}

namespace {

// The data id of the weapon the player wears in the current equipment
// deck; 0 without a player or a worn weapon.
int16_t skillCheckWornWeaponId() {
    // A missing link in this chain ends as 0, which IsSkillRangeMatch treats as a mismatch.
    // Callers need no check of their own.
    const User* user = World::GetInstance()->GetUser();
    const EquipmentManager* pieces = user ? user->GetEquipmentManager() : nullptr;
    const Equipment* weapon = pieces ? pieces->GetEquipped(EQUIPMENT_TYPE_WEAPON) : nullptr;
    return weapon ? weapon->GetDataId() : 0;
}

}  // namespace

// Looks up the worn weapon at the time of the call, so a result kept by the caller does not follow
// a later change of weapon.
bool GameLogic::IsSkillRangeMatch(WeaponRangeType range, WeaponType type) {
    return IsSkillRangeMatch(range, type, skillCheckWornWeaponId());
}

bool GameLogic::IsSkillSetAllMatch() {
    const User* user = World::GetInstance()->GetUser();
    const ActionSkillSlot* decks = user ? user->GetActionSkillSlot() : nullptr;
    if (!decks) return false;
    // The slots are copied because the other overload takes a plain array. It reads four entries,
    // so kSlots must not be smaller than that.
    int16_t current[ActionSkillSlotProperty::kSlots];
    for (int slot = 0; slot < ActionSkillSlotProperty::kSlots; ++slot) current[slot] = decks->GetSkill(slot);
    return IsSkillSetAllMatch(current, skillCheckWornWeaponId());
}
