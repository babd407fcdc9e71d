// Appearance and costume tables, and the appearance groups built from the
// appearance rows.
#include "Server/CommonData/CostumeTables.h"

#include <cstdlib>

#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/TableFields.h"
#include "Server/CommonData/TableLayouts.h"

namespace tables {
namespace {
// The names stand in the order of the AppearanceType values, so "APPEARANCE_EYE" at position 2
// lines up with APPEARANCE_EYE = 2. A name added or moved here needs the same change in the enum,
// or rows would get the wrong part.
const char* const kAppearanceTypeList[] = {
    "APPEARANCE_HAIR",         "APPEARANCE_HEAD",         "APPEARANCE_EYE",          "APPEARANCE_EYEBROW",
    "APPEARANCE_MOUSE",        "APPEARANCE_PREDEFINED_1", "APPEARANCE_PREDEFINED_2", "APPEARANCE_PREDEFINED_3",
    "APPEARANCE_PREDEFINED_4", "APPEARANCE_PREDEFINED_5",
};
}  // namespace
// APPEARANCE_HAIR, which is 0, is the value that goes with the first name of the list.
const EnumNames kAppearanceTypeNames = NamesOf(kAppearanceTypeList, APPEARANCE_HAIR);
}  // namespace tables

namespace {

// An unknown part leaves the row as it is (hair on a fresh row), silently.
const tables::EnumRule kAppearanceTypeRule{&tables::kAppearanceTypeNames, nullptr, LOG_ERROR, false};
// Unlike the appearance rule above, this one carries a message for a grade name that is not known.
const tables::EnumRule kCostumeGradeRule{&tables::kEquipmentGradeNames, "invalid equipment grade", LOG_ERROR, false};

// The element names count from 1 and the arrays from 0, so "slot_name_1" and "attachment_1" both
// fill index 0 and stay a pair.
const tables::Field kAppearanceFields[] = {
    TABLE_FIELD(AppearanceData, "data_id", dataId),
    TABLE_FIELD(AppearanceData, "group_id", groupId),
    TABLE_FIELD(AppearanceData, "color_id", colorId),
    TABLE_ENUM(AppearanceData, "appearance_type", appearanceType, kAppearanceTypeRule),
    TABLE_FIELD(AppearanceData, "name_alias", nameAlias),
    TABLE_FIELD(AppearanceData, "slot_name_1", slotName[0]),
    TABLE_FIELD(AppearanceData, "slot_name_2", slotName[1]),
    TABLE_FIELD(AppearanceData, "slot_name_3", slotName[2]),
    TABLE_FIELD(AppearanceData, "attachment_1", attachment[0]),
    TABLE_FIELD(AppearanceData, "attachment_2", attachment[1]),
    TABLE_FIELD(AppearanceData, "attachment_3", attachment[2]),
};

// "on_off_setting" is the sink's: only "n" turns a costume off.
const tables::Field kCostumeFields[] = {
    TABLE_FIELD(CostumeData, "data_id", dataId),
    TABLE_ENUM(CostumeData, "equipment_grade", equipmentGrade, kCostumeGradeRule),
    TABLE_FIELD(CostumeData, "cost_dia", costDia),
    TABLE_FIELD(CostumeData, "mission_id", missionId),
    TABLE_FIELD(CostumeData, "link_id", linkId),
    TABLE_FIELD(CostumeData, "hero_spine", heroSpine),
    TABLE_FIELD(CostumeData, "name_alias", nameAlias),
    TABLE_FIELD(CostumeData, "icon_img", iconImg),
    TABLE_FIELD(CostumeData, "spine_skin", spineSkin),
    TABLE_FIELD(CostumeData, "spine_slot_1", spine[0].slot),
    TABLE_FIELD(CostumeData, "spine_attachment_1", spine[0].attachment),
    TABLE_FIELD(CostumeData, "spine_slot_2", spine[1].slot),
    TABLE_FIELD(CostumeData, "spine_attachment_2", spine[1].attachment),
    TABLE_FIELD(CostumeData, "spine_slot_3", spine[2].slot),
    TABLE_FIELD(CostumeData, "spine_attachment_3", spine[2].attachment),
    TABLE_FIELD(CostumeData, "spine_slot_4", spine[3].slot),
    TABLE_FIELD(CostumeData, "spine_attachment_4", spine[3].attachment),
    TABLE_FIELD(CostumeData, "spine_slot_5", spine[4].slot),
    TABLE_FIELD(CostumeData, "spine_attachment_5", spine[4].attachment),
    TABLE_FIELD(CostumeData, "spine_slot_6", spine[5].slot),
    TABLE_FIELD(CostumeData, "spine_attachment_6", spine[5].attachment),
    TABLE_FIELD(CostumeData, "head_effect", headEffect),
};

// The hit points pass through a 32-bit integer; the recovery does not.
const tables::Field kCostumeAbilityFields[] = {
    TABLE_FIELD(CostumeAbilityData, "costume_id", costumeId),
    TABLE_FIELD_AS(CostumeAbilityData, "hp", stat.hp, tables::NumberRule::Via32),
    TABLE_FIELD(CostumeAbilityData, "defense", stat.defense),
    TABLE_FIELD(CostumeAbilityData, "max_damage", stat.maxDamage),
    TABLE_FIELD(CostumeAbilityData, "min_damage", stat.minDamage),
    TABLE_FIELD(CostumeAbilityData, "hp_recovery", stat.hpRecovery),
    TABLE_FIELD(CostumeAbilityData, "attack_speed", stat.attackSpeed),
    TABLE_FIELD(CostumeAbilityData, "critical_prob", stat.criticalProb),
    TABLE_FIELD(CostumeAbilityData, "critical_damage", stat.criticalDamage),
    TABLE_FIELD(CostumeAbilityData, "balance", stat.balance),
    TABLE_FIELD(CostumeAbilityData, "accuracy", stat.accuracy),
    TABLE_FIELD(CostumeAbilityData, "dodge", stat.dodge),
    TABLE_FIELD(CostumeAbilityData, "penetration", stat.penetration),
    TABLE_FIELD(CostumeAbilityData, "potion_power", stat.potionPower),
    TABLE_FIELD(CostumeAbilityData, "potion_duration", stat.potionDuration),
    TABLE_FIELD(CostumeAbilityData, "weight", stat.weight),
    TABLE_FIELD(CostumeAbilityData, "critical_resistance", stat.criticalResistance),
    TABLE_IGNORE("desc"),
    TABLE_IGNORE("rank_desc"),
    TABLE_IGNORE("stat_desc"),
};

// One line per place in costumeId, up to "costume_id_10" at index 9. A place that is not filled
// keeps the 0 of a fresh row, which names no costume. Raising kCostumeScheduleCount needs matching
// lines here.
const tables::Field kCostumeScheduleFields[] = {
    TABLE_FIELD(CostumeScheduleData, "data_id", dataId),
    TABLE_FIELD(CostumeScheduleData, "costume_id_1", costumeId[0]),
    TABLE_FIELD(CostumeScheduleData, "costume_id_2", costumeId[1]),
    TABLE_FIELD(CostumeScheduleData, "costume_id_3", costumeId[2]),
    TABLE_FIELD(CostumeScheduleData, "costume_id_4", costumeId[3]),
    TABLE_FIELD(CostumeScheduleData, "costume_id_5", costumeId[4]),
    TABLE_FIELD(CostumeScheduleData, "costume_id_6", costumeId[5]),
    TABLE_FIELD(CostumeScheduleData, "costume_id_7", costumeId[6]),
    TABLE_FIELD(CostumeScheduleData, "costume_id_8", costumeId[7]),
    TABLE_FIELD(CostumeScheduleData, "costume_id_9", costumeId[8]),
    TABLE_FIELD(CostumeScheduleData, "costume_id_10", costumeId[9]),
};

// This layout and the costume one stay local because their loaders below do work of their own:
// appearance builds its groups afterwards, and costume reads through its own sink.
const tables::XmlRowsLayout kAppearanceLayout = tables::XmlRows("appearance data", kAppearanceFields);
const tables::XmlRowsLayout kCostumeLayout = tables::XmlRows("costume data", kCostumeFields);

// Adds to the plain list sink the one costume element that the field table does not describe, and
// gives the costume rows their key.
class CostumeSink : public tables::ListSink {
public:
    CostumeSink(tables::RowListBase& rows, const tables::Site& site)
        : ListSink(tables::RowTypeOf<CostumeData>(), rows, site) {
        // GetCostumeData finds its row through this key, by firstWithKey, so the key has to stay
        // the data id.
        Keyed(TABLE_KEY(CostumeData, dataId));
    }
    Element Custom(void* row, const tinyxml2::XMLElement*& e) override {
        // Every other element is handed back as Unknown, with the row untouched.
        if (!tables::XmlIs(e, "on_off_setting")) return Element::Unknown;
        const char* t = e->GetText();
        // The text must be exactly "n" to give false: "n" is off, while "no", "N", "y" and an
        // element without text are all on. The null test comes first because GetText gives null
        // for an element without text.
        static_cast<CostumeData*>(row)->onOffSetting = !(t && t[0] == 'n' && t[1] == '\0');
        return Element::Taken;
    }
};

// Guards every use of a caller's or a row's type as an index into appearanceGroups: 0 to 9 pass,
// -1 and 10 do not. It takes an int so that both the enum and the row's plain integer fit.
bool costumeInAppearanceRange(int type) { return type >= 0 && type < kAppearanceTypeCount; }

}  // namespace

// The layouts the catalogue reads these tables by.
namespace tables::layouts {

const XmlRowsLayout kCostumeAbilityLayout = XmlRows("costume ability data", kCostumeAbilityFields);
const XmlRowsLayout kCostumeScheduleLayout =
    XmlRows("costume schedule data", kCostumeScheduleFields);

}  // namespace tables::layouts

// Reads the rows first and then derives the groups from them, since the groups are counted from
// the finished row list. The result is the version in either mode.
int CommonData::LoadAppearance(tinyxml2::XMLDocument& document, bool versionOnly) {
    const tables::Site site = TABLE_SITE;
    tables::ListSink sink(tables::RowTypeOf<AppearanceData>(), t_->appearances, site);
    // The return value is taken by the version, so a failed read is told through this flag.
    bool failed = false;
    const int version = tables::ReadXmlRows(document, versionOnly, site, kAppearanceLayout, sink, &failed);
    // After a version-only or failed read the groups are not rebuilt here.
    if (!versionOnly && !failed) loadAppearanceGroup();
    return version;
}

// A row whose group id differs from the row before it opens a group in its
// type's list; every other row counts into the open group, whatever its type.
bool CommonData::loadAppearanceGroup() {
    // Without this, a second load would put its groups behind those of the load before, and
    // lookups would find the old ones first.
    for (auto& list : t_->appearanceGroups) list.clear();
    // The group that further rows count into; null means the next row has to start afresh. Row
    // group ids 10, 10, 10, 14 give the groups {10, 3} and {14, 1}.
    AppearanceGroupData* open = nullptr;
    int16_t previous = 0;
    for (int i = 0; i < t_->appearances.size(); ++i) {
        const AppearanceData* row = t_->appearances.at(i);
        // A missing row ends the build at once; groups already pushed stay in their lists.
        if (!row) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid appearance data, index:%d", LOG_SRC, i);
            return false;
        }
        // The test for an open group matters on the first row: a group id of 0 would otherwise
        // equal the starting value of previous and be counted into nothing.
        if (open && row->groupId == previous) {
            ++open->count;
            continue;
        }
        previous = row->groupId;
        // Closed before the range test, so that rows after a skipped one cannot count into the
        // group of an earlier style.
        open = nullptr;
        if (!costumeInAppearanceRange(row->appearanceType)) continue;  // the reader gives none such
        // The count starts at 1 because this row is itself the first colour.
        open = new AppearanceGroupData{row->groupId, 1};
        // The list holds the same pointer as open, so later rows still raise the count of a group
        // already pushed. An id that returns after another one gets a second group of its own.
        t_->appearanceGroups[row->appearanceType].push(open);
    }
    return true;
}

// Goes through CostumeSink rather than the plain list sink, as only that one understands
// "on_off_setting" and sets the key.
int CommonData::LoadCostume(tinyxml2::XMLDocument& document, bool versionOnly) {
    const tables::Site site = TABLE_SITE;
    CostumeSink sink(t_->costumes, site);
    return tables::ReadXmlRows(document, versionOnly, site, kCostumeLayout, sink);
}

// Walks the rows in load order, as the appearance sink is given no key.
const AppearanceData* GetAppearanceData(const CommonData& data, int16_t dataId) {
    return data.Tables().appearances.first([&](const AppearanceData& r) { return r.dataId == dataId; });
}

const AppearanceData* GetAppearanceDataByIndex(const CommonData& data, int index) {
    return data.Tables().appearances.at(index);
}

// The range test has to come before the indexing; a type out of range counts as having no groups.
int GetAppearanceGroupCount(const CommonData& data, AppearanceType type) {
    return costumeInAppearanceRange(type) ? data.Tables().appearanceGroups[type].size() : 0;
}

const AppearanceGroupData* GetAppearanceGroupDataByIndex(const CommonData& data, AppearanceType type, int index) {
    return costumeInAppearanceRange(type) ? data.Tables().appearanceGroups[type].at(index) : nullptr;
}

// When an id has several groups in the list, the first one built is returned.
const AppearanceGroupData* GetAppearanceGroupData(const CommonData& data, AppearanceType type, int16_t groupId) {
    if (!costumeInAppearanceRange(type)) return nullptr;
    return data.Tables().appearanceGroups[type].first(
        [&](const AppearanceGroupData& g) { return g.groupId == groupId; });
}

// A type out of range answers 0, the same number as a match at the first position. An id that is
// not found in a list of three answers 3, so compare with the group count before using the result
// as an index.
int GetAppearanceGroupListIndex(const CommonData& data, AppearanceType type, int16_t groupId) {
    if (!costumeInAppearanceRange(type)) return 0;
    const auto& list = data.Tables().appearanceGroups[type];
    int i = 0;
    for (const AppearanceGroupData* g : list) {
        if (g->groupId == groupId) return i;
        ++i;
    }
    return list.size();
}

// The caller's array needs room for five ids, since the part's type is the index. Each part takes
// one draw for the style and, if the group has colours, another for the colour.
void PickRandomAppearance(const CommonData& data, int16_t* ids) {
    for (int type = APPEARANCE_HAIR; type < kAppearancePartCount; ++type) {
        // Drawn before the list is tested, so the index in the log line below is the raw number
        // and not a position in the list.
        const int drawn = std::rand();
        const auto& list = data.Tables().appearanceGroups[type];
        if (list.empty()) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid appearance group data, type:%d, index:%d", LOG_SRC, type,
                       drawn);
            return;
        }
        // The remainder keeps the position inside the list: a draw of 7 with 3 groups picks
        // position 1. The empty test above also keeps this from dividing by zero.
        const AppearanceGroupData* g = list.at(drawn % list.size());
        const int colour = g->count > 0 ? std::rand() % g->count : 0;
        // Relies on the data ids of a style being consecutive from its group id: group 10 with a
        // count of 3 gives 10, 11 or 12.
        ids[type] = static_cast<int16_t>(g->groupId + colour);
    }
}

// Uses the key set by CostumeSink instead of a scan with a condition.
const CostumeData* GetCostumeData(const CommonData& data, int16_t dataId) {
    return data.Tables().costumes.firstWithKey(dataId);
}

const CostumeData* GetCostumeDataByIndex(const CommonData& data, int index) { return data.Tables().costumes.at(index); }

int GetCostumeDataSize(const CommonData& data) { return data.Tables().costumes.size(); }

// The key here is the costume's data id, which is how CheckCostume pairs the two tables.
const CostumeAbilityData* GetCostumeAbilityData(const CommonData& data, int16_t costumeId) {
    return data.Tables().costumeAbilities.firstWithKey(costumeId);
}

const CostumeScheduleData* GetCostumeScheduleData(const CommonData& data, int16_t dataId) {
    return data.Tables().costumeSchedules.first([&](const CostumeScheduleData& r) { return r.dataId == dataId; });
}

// Tests one direction only: an ability row without a costume goes unnoticed. It stops at the first
// costume lacking a row, so one run reports one id, and an empty costume table passes.
bool CheckCostume(const CommonData& data) {
    for (const CostumeData* c : data.Tables().costumes) {
        if (GetCostumeAbilityData(data, c->dataId)) continue;
        Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,no costume ability data, costumeId:%d", LOG_SRC, c->dataId);
        return false;
    }
    return true;
}
