// Enhancement tables: probability, cost and value of each step, for weapons,
// armor and accessories. The weapon and armor tables come as XML, the
// accessory tables as binary blobs (their XML readers are kept for the
// server).
#include "Server/CommonData/EnhancementTables.h"

#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/TableFields.h"
#include "Server/CommonData/TableLayouts.h"

namespace {

using EnhanceProbRows = tables::TableRows<EquipmentEnhanceProbData>;
using EnhanceCostRows = tables::TableRows<EquipmentEnhanceCostData>;

// A family's numbered elements: the probability elements, or the gold and
// stone elements of the cost records, numbered 1 to `steps`.
struct EnhanceNumbering {
    // Logged with the element when its name is not the one expected at that point.
    const char* invalidField;  // "weapon enhance prob data"
    // The step number follows the prefix, so step 7 of a weapon is "p_7" in the probability table
    // and "g_7" in the cost table.
    const char* first;         // "p_", or the gold prefix "g_"
    // enhancementReadCost compares names with this prefix, so a cost numbering must set it;
    // enhancementReadProb does not touch it.
    const char* second;        // the stone prefix "s_"; null for probabilities
    // The counter starts again after this number, so it must equal the count of steps the
    // documents list for each grade.
    int steps;                 // 25, or 20 for accessories
    // Holds the text only; the step part is added by the log format in enhancementReadCost. Null
    // for the probability families, which look up no earlier row.
    const char* missingRow;    // the cost family's "<family> enhance cost data is null, step:%d"
};

// Weapons use the short prefixes, "p_" here and "g_" and "s_" for costs, while armor and
// accessories spell theirs out.
const EnhanceNumbering kWeaponProbNumbering{"weapon enhance prob data", "p_", nullptr, 25, nullptr};
const EnhanceNumbering kArmorProbNumbering{"armor enhance prob data", "prob_", nullptr, 25, nullptr};
// Accessories end at step 20: after "prob_20" the reader expects "prob_1" again, where weapons and
// armor go on to 25.
const EnhanceNumbering kAccessoryProbNumbering{"accessory enhance prob data", "prob_", nullptr, 20, nullptr};
// The gold prefix comes first and the stone prefix second; swapping them would make the reader
// create rows from stone prices.
const EnhanceNumbering kWeaponCostNumbering{"weapon enhance cost data", "g_", "s_", 25,
                                            "weapon enhance cost data is null"};
const EnhanceNumbering kArmorCostNumbering{"armor enhance cost data", "gold_", "stone_", 25,
                                           "armor enhance cost data is null"};
const EnhanceNumbering kAccessoryCostNumbering{"accessory enhance cost data", "gold_", "stone_", 20,
                                               "accessory enhance cost data is null"};

// The probability or cost row of a step and grade: the first in load order.
template <class Row>
const Row* enhancementRowOf(const tables::TableRows<Row>& rows, int step, int32_t grade) {
    // Both step and grade must match, and null comes back when no row does. The cost reader relies
    // on this same search to find the row that a stone price belongs to.
    return rows.first([&](const Row& r) { return r.step == step && r.grade == grade; });
}

// The grade is the document's, carried from record to record; the counter is
// the record's and starts again after the last step.
struct EnhanceGradeCounter {
    // Steps read before any grade element get grade 0.
    int32_t grade = 0;
    // The number of the last step element read; the readers raise it before they compare names, so
    // the first name expected is number 1.
    int counter = 0;

    // An "equipment_grade" element: true when it was one.
    bool grade_(const tinyxml2::XMLElement* e, const tables::Site& site) {
        // False leaves the counter and the grade alone, and the caller goes on to treat the
        // element as a step.
        if (!tables::XmlIs(e, "equipment_grade")) return false;
        // An unknown grade name is logged but the element still counts as handled, so reading
        // continues instead of stopping.
        if (!tables::XmlEnum(e, tables::kEquipmentGradeNames, grade))
            tables::LogInvalidEnum(site, LOG_ERROR, "invalid equipemnt grade", e);
        return true;
    }
    void wrap(int steps) {
        // With 25 steps, the counter goes back to 0 after number 25 and the next element has to be
        // number 1. This lets one record hold several runs of steps, one behind the other.
        if (counter >= steps) counter = 0;
    }
};

// Turns each numbered element into a row of its own, taking the step from the counter and the
// grade from the last "equipment_grade" element. A grade must therefore stand before its steps.
// The counter is set to 0 by the first callback, the grade is not.
int enhancementReadProb(const tinyxml2::XMLDocument& doc, bool versionOnly, const tables::Site& site,
                        const EnhanceNumbering& n, EnhanceProbRows& rows) {
    EnhanceGradeCounter c;
    return tables::ReadXmlTable(
        doc, versionOnly, site, [&] { c.counter = 0; },
        [&](const tinyxml2::XMLElement*& e) {
            // Tested before the counter is raised, so a grade element between steps does not use
            // up a number.
            if (c.grade_(e, site)) return tables::FieldStep::Next;
            ++c.counter;
            // Steps must come complete and in order: if "p_3" follows "p_1", the counter is 2, the
            // name does not match, and reading stops. Rows pushed before that stay in the list.
            if (!tables::IsNumberedName(e->Name(), n.first, c.counter)) {
                tables::LogInvalidField(site, n.invalidField, e);
                return tables::FieldStep::Stop;
            }
            auto* row = new EquipmentEnhanceProbData();
            row->step = static_cast<int16_t>(c.counter);
            // Copied into the row, so a later grade element changes only the rows that follow.
            row->grade = c.grade;
            row->probability = tables::XmlInt<int32_t>(e);  // no text: 0
            rows.push(row);
            // Runs after the row has taken its step; earlier, the last step would be stored as 0.
            c.wrap(n.steps);
            return tables::FieldStep::Next;
        },
        [] { return true; });
}

// Gold and stone elements share one counter, so within a record a grade lists all its gold prices
// and then all its stone prices. For weapons, "g_25" sets the counter back to 0 and "s_1" is then
// number 1. An "s_1" directly after "g_1" would meet the counter at 2 and stop the reading.
int enhancementReadCost(const tinyxml2::XMLDocument& doc, bool versionOnly, const tables::Site& site,
                        const EnhanceNumbering& n, EnhanceCostRows& rows) {
    EnhanceGradeCounter c;
    return tables::ReadXmlTable(
        doc, versionOnly, site, [&] { c.counter = 0; },
        [&](const tinyxml2::XMLElement*& e) {
            if (c.grade_(e, site)) return tables::FieldStep::Next;
            ++c.counter;
            // Kept apart from the counter because it names the step in the name tests, the row,
            // the search and the log line alike.
            const int step = c.counter;
            // Only a gold element creates a row; its stone price is left at the default until the
            // stone element of that step arrives.
            if (tables::IsNumberedName(e->Name(), n.first, step)) {
                auto* row = new EquipmentEnhanceCostData();
                row->step = static_cast<int16_t>(step);
                row->grade = c.grade;
                // Gold is read as a 64-bit number, the stone price below as a 32-bit one.
                row->gold = tables::XmlInt<int64_t>(e);
                rows.push(row);
            } else if (tables::IsNumberedName(e->Name(), n.second, step)) {
                // The stone price joins the gold row of its step and grade.
                auto* row = const_cast<EquipmentEnhanceCostData*>(enhancementRowOf(rows, step, c.grade));
                // Happens when a stone price comes before the gold price of the same step and
                // grade. There is no row to complete, so reading stops instead of making one
                // without gold.
                if (!row) {
                    // The place logged is that of the loader passed in as the site, so the message
                    // tells which table failed.
                    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,%s, step:%d", site.file, site.func, site.line, n.missingRow,
                               step);
                    return tables::FieldStep::Stop;
                }
                // If the same step and grade were loaded twice, the search finds the earlier row,
                // and the price goes there.
                row->stone = tables::XmlInt<int32_t>(e);
            } else {
                // Reached by a foreign name as well as by a gold or stone element whose number is
                // out of turn.
                tables::LogInvalidField(site, n.invalidField, e);
                return tables::FieldStep::Stop;
            }
            // One call serves both kinds, as the gold run and the stone run have the same number
            // of steps.
            c.wrap(n.steps);
            return tables::FieldStep::Next;
        },
        [] { return true; });
}

// Weapon and armor types are logged at the crash level when unknown, the equipment type below only
// as an error.
const tables::EnumRule kEnhanceWeaponTypeRule{&tables::kWeaponTypeNames, "invalid weapon type", LOG_CRASH, false};
// Shared by the armor and the accessory value tables, which both name their slot in
// "equipment_type".
const tables::EnumRule kEnhanceSlotRule{&tables::kEquipmentTypeNames, "invalid equipment type", LOG_ERROR, false};
const tables::EnumRule kEnhanceArmorTypeRule{&tables::kArmorTypeNames, "invalid armor type", LOG_CRASH, false};

// These rows carry no step or grade; a row is found by weapon type together with the one-hand
// flag.
const tables::Field kWeaponEnhanceValueFields[] = {
    TABLE_ENUM(WeaponEnhanceValueData, "weapon_type", weaponType, kEnhanceWeaponTypeRule),
    TABLE_FIELD(WeaponEnhanceValueData, "one_hand", oneHand),
    TABLE_FIELD(WeaponEnhanceValueData, "damage_scale", damageScale),
    TABLE_FIELD(WeaponEnhanceValueData, "prob_scale", probScale),
};

// The slot and the armor type together identify a row, so both have to be read for
// GetArmorEnhanceValueData to find it.
const tables::Field kArmorEnhanceValueFields[] = {
    TABLE_ENUM(ArmorEnhanceValueData, "equipment_type", equipmentType, kEnhanceSlotRule),
    TABLE_ENUM(ArmorEnhanceValueData, "armor_type", armorType, kEnhanceArmorTypeRule),
    TABLE_FIELD(ArmorEnhanceValueData, "dodge", dodge),
    TABLE_FIELD(ArmorEnhanceValueData, "defense", defense),
    TABLE_FIELD(ArmorEnhanceValueData, "hp", hp),
};

// The slot alone identifies an accessory row. The binary record further down fills the same
// members.
const tables::Field kAccessoryEnhanceValueFields[] = {
    TABLE_ENUM(AccessoryEnhanceValueData, "equipment_type", equipmentType, kEnhanceSlotRule),
    TABLE_FIELD(AccessoryEnhanceValueData, "hp", hp),
    TABLE_FIELD(AccessoryEnhanceValueData, "attack_speed", attackSpeed),
    TABLE_FIELD(AccessoryEnhanceValueData, "critical_prob", criticalProb),
    TABLE_FIELD(AccessoryEnhanceValueData, "critical_damage", criticalDamage),
    TABLE_FIELD(AccessoryEnhanceValueData, "penetration", penetration),
    TABLE_FIELD(AccessoryEnhanceValueData, "accuracy", accuracy),
    TABLE_FIELD(AccessoryEnhanceValueData, "defense", defense),
    TABLE_FIELD(AccessoryEnhanceValueData, "dodge", dodge),
    TABLE_FIELD(AccessoryEnhanceValueData, "damage", damage),
    TABLE_FIELD(AccessoryEnhanceValueData, "weight", weight),
};

// The binary records, copied whole with their padding: 12, 24 and 44 bytes.
const tables::Field kAccessoryEnhanceProbRecord[] = {
    TABLE_BINARY(EquipmentEnhanceProbData, step),
    TABLE_PAD(2),
    TABLE_BINARY(EquipmentEnhanceProbData, grade),
    TABLE_BINARY(EquipmentEnhanceProbData, probability),
};
// The sizes add up as 2 + 2 + 4 + 8 + 4 + 4 = 24. The first pad brings the grade to offset 4 and
// so the gold to offset 8; the last fills the record up to a multiple of 8.
const tables::Field kAccessoryEnhanceCostRecord[] = {
    TABLE_BINARY(EquipmentEnhanceCostData, step),  TABLE_PAD(2),
    TABLE_BINARY(EquipmentEnhanceCostData, grade), TABLE_BINARY(EquipmentEnhanceCostData, gold),
    TABLE_BINARY(EquipmentEnhanceCostData, stone), TABLE_PAD(4),
};
// Eleven values of 4 bytes make the 44, so no padding is needed. The order here is the order of
// the bytes in the blob and must not be changed for looks.
const tables::Field kAccessoryEnhanceValueRecord[] = {
    TABLE_BINARY(AccessoryEnhanceValueData, equipmentType),
    TABLE_BINARY(AccessoryEnhanceValueData, hp),
    TABLE_BINARY(AccessoryEnhanceValueData, attackSpeed),
    TABLE_BINARY(AccessoryEnhanceValueData, criticalProb),
    TABLE_BINARY(AccessoryEnhanceValueData, criticalDamage),
    TABLE_BINARY(AccessoryEnhanceValueData, penetration),
    TABLE_BINARY(AccessoryEnhanceValueData, accuracy),
    TABLE_BINARY(AccessoryEnhanceValueData, defense),
    TABLE_BINARY(AccessoryEnhanceValueData, dodge),
    TABLE_BINARY(AccessoryEnhanceValueData, damage),
    TABLE_BINARY(AccessoryEnhanceValueData, weight),
};

// The most a probability row may hold, in thousandths.
constexpr int32_t kEnhanceProbLimit = 1000;

// A row of exactly 1000 passes and one of 1001 fails. The first row over the limit is logged and
// ends the check, so further ones show up only on the next run; an empty table passes.
bool enhancementCheckProb(const EnhanceProbRows& rows, const char* family, const tables::Site& s) {
    for (const EquipmentEnhanceProbData* r : rows) {
        if (r->probability <= kEnhanceProbLimit) continue;
        // The total in the message is the single probability of that row, not a sum over steps.
        Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,invalid %s enhance prob, step:%d, totalProb:%d", s.file, s.func, s.line,
                   family, r->step, r->probability);
        return false;
    }
    return true;
}

}  // namespace

// The layouts the catalogue reads these tables by.
namespace tables::layouts {

// Accessory probabilities and costs get a binary layout only; their XML form has numbered
// elements, which the readers above handle without a field table.
const BinaryRowsLayout kAccessoryEnhanceProbBinary = BinaryRows(kAccessoryEnhanceProbRecord);
const BinaryRowsLayout kAccessoryEnhanceCostBinary = BinaryRows(kAccessoryEnhanceCostRecord);
const XmlRowsLayout kWeaponEnhanceValueLayout =
    XmlRows("weapon enhance value data", kWeaponEnhanceValueFields);
const XmlRowsLayout kArmorEnhanceValueLayout = XmlRows("armor enhance value data", kArmorEnhanceValueFields);
// Accessory values have two layouts, this one for XML and the binary one below, and both fill
// AccessoryEnhanceValueData.
const XmlRowsLayout kAccessoryEnhanceValueLayout =
    XmlRows("accessory enhance value data", kAccessoryEnhanceValueFields);
const BinaryRowsLayout kAccessoryEnhanceValueBinary = BinaryRows(kAccessoryEnhanceValueRecord);

}  // namespace tables::layouts

// --- probability ---

int CommonData::LoadWeaponEnhanceProbData(tinyxml2::XMLDocument& document, bool versionOnly) {
    // TABLE_SITE is taken here and handed down, so that messages from the shared reader name this
    // loader. The other loaders below do the same.
    return enhancementReadProb(document, versionOnly, TABLE_SITE, kWeaponProbNumbering, t_->weaponEnhanceProbs);
}

int CommonData::LoadArmorEnhanceProbData(tinyxml2::XMLDocument& document, bool versionOnly) {
    return enhancementReadProb(document, versionOnly, TABLE_SITE, kArmorProbNumbering, t_->armorEnhanceProbs);
}

int CommonData::LoadAccessoryEnhanceProbData(tinyxml2::XMLDocument& document, bool versionOnly) {
    // Same reader as for weapons and armor; the numbering alone makes it stop at 20 steps and
    // expect "prob_" names.
    return enhancementReadProb(document, versionOnly, TABLE_SITE, kAccessoryProbNumbering,
                               t_->accessoryEnhanceProbs);
}

// --- cost ---

int CommonData::LoadWeaponEnhanceCostData(tinyxml2::XMLDocument& document, bool versionOnly) {
    // Expects "g_1" to "g_25" and then "s_1" to "s_25" for a grade, and returns what the shared
    // reader returns.
    return enhancementReadCost(document, versionOnly, TABLE_SITE, kWeaponCostNumbering, t_->weaponEnhanceCosts);
}

int CommonData::LoadArmorEnhanceCostData(tinyxml2::XMLDocument& document, bool versionOnly) {
    return enhancementReadCost(document, versionOnly, TABLE_SITE, kArmorCostNumbering, t_->armorEnhanceCosts);
}

int CommonData::LoadAccessoryEnhanceCostData(tinyxml2::XMLDocument& document, bool versionOnly) {
    // Here a grade has 20 gold and then 20 stone elements.
    return enhancementReadCost(document, versionOnly, TABLE_SITE, kAccessoryCostNumbering,
                               t_->accessoryEnhanceCosts);
}

// --- lookups ---

const EquipmentEnhanceProbData* GetWeaponEnhanceProbData(const CommonData& data, int16_t step, EquipmentGrade grade) {
    // The six lookups by step and grade differ only in the list they search. Steps count from 1,
    // so a step of 0 matches no row made by the XML readers.
    return enhancementRowOf(data.Tables().weaponEnhanceProbs, step, grade);
}

const EquipmentEnhanceProbData* GetArmorEnhanceProbData(const CommonData& data, int16_t step, EquipmentGrade grade) {
    return enhancementRowOf(data.Tables().armorEnhanceProbs, step, grade);
}

const EquipmentEnhanceProbData* GetAccessoryEnhanceProbData(const CommonData& data, int16_t step,
                                                            EquipmentGrade grade) {
    return enhancementRowOf(data.Tables().accessoryEnhanceProbs, step, grade);
}

const EquipmentEnhanceCostData* GetWeaponEnhanceCostData(const CommonData& data, int16_t step, EquipmentGrade grade) {
    return enhancementRowOf(data.Tables().weaponEnhanceCosts, step, grade);
}

const EquipmentEnhanceCostData* GetArmorEnhanceCostData(const CommonData& data, int16_t step, EquipmentGrade grade) {
    return enhancementRowOf(data.Tables().armorEnhanceCosts, step, grade);
}

const EquipmentEnhanceCostData* GetAccessoryEnhanceCostData(const CommonData& data, int16_t step,
                                                            EquipmentGrade grade) {
    return enhancementRowOf(data.Tables().accessoryEnhanceCosts, step, grade);
}

// A type can have one row for one hand and another for two, so leaving out either condition could
// return the wrong one.
const WeaponEnhanceValueData* GetWeaponEnhanceValueData(const CommonData& data, WeaponType type, bool oneHand) {
    return data.Tables().weaponEnhanceValues.first(
        [&](const WeaponEnhanceValueData& r) { return r.weaponType == type && r.oneHand == oneHand; });
}

// The same armor type may appear under several slots, hence the test of both.
const ArmorEnhanceValueData* GetArmorEnhanceValueData(const CommonData& data, EquipmentType slot, ArmorType type) {
    return data.Tables().armorEnhanceValues.first(
        [&](const ArmorEnhanceValueData& r) { return r.equipmentType == slot && r.armorType == type; });
}

// No step is asked for: one row serves all the steps of a slot.
const AccessoryEnhanceValueData* GetAccessoryEnhanceValueData(const CommonData& data, EquipmentType slot) {
    return data.Tables().accessoryEnhanceValues.first(
        [&](const AccessoryEnhanceValueData& r) { return r.equipmentType == slot; });
}

// The index is the place in load order, not the step. The accessory tables have such access for
// all three kinds of row, which suits walking a whole table.
const EquipmentEnhanceProbData* GetAccessoryEnhanceProbDataByIndex(const CommonData& data, int index) {
    return data.Tables().accessoryEnhanceProbs.at(index);
}

const EquipmentEnhanceCostData* GetAccessoryEnhanceCostDataByIndex(const CommonData& data, int index) {
    return data.Tables().accessoryEnhanceCosts.at(index);
}

const AccessoryEnhanceValueData* GetAccessoryEnhanceValueDataByIndex(const CommonData& data, int index) {
    return data.Tables().accessoryEnhanceValues.at(index);
}

// --- checks ---

bool CheckWeaponEnhanceProb(const CommonData& data) {
    // The family name only goes into the message; the limit is the same for all three families.
    return enhancementCheckProb(data.Tables().weaponEnhanceProbs, "weapon", TABLE_SITE);
}

bool CheckArmorEnhanceProb(const CommonData& data) {
    return enhancementCheckProb(data.Tables().armorEnhanceProbs, "armor", TABLE_SITE);
}

// Looks at the loaded rows, whichever format they came from, so it has to run after loading.
bool CheckAccessoryEnhanceProb(const CommonData& data) {
    return enhancementCheckProb(data.Tables().accessoryEnhanceProbs, "accessory", TABLE_SITE);
}
