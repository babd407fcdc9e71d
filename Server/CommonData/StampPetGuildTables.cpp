// Stamp, pet, guild emblem, guild contribution gift and paladin upgrade cost
// tables.
#include "Server/CommonData/StampPetGuildTables.h"

#include <cstring>

#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/TableFields.h"
#include "Server/CommonData/TableLayouts.h"

namespace {

// Shared by the stamp and the pet fields, so a change here alters how both tables treat a grade.
// The value stored is the EquipmentGrade of the matched name.
const tables::EnumRule kStampPetGradeRule{&tables::kEquipmentGradeNames, "invalid equipment grade", LOG_ERROR,
                                          false};
// No text, or a name of nothing, on a step still without a kind ends the load.
const tables::EnumRule kPaladinCostTypeRule{&tables::kRewardAttachmentTypeNames, "invalid reward target type",
                                            LOG_ERROR, false, true};

// In StampAbilityType order.
const char* const kStampAbilityNames[kStampAbilityCount] = {
    "raid_atk",     "raid_def",     "raid_pen",     "challenge_atk",        "challenge_def",
    "challenge_pen", "field_atk",   "field_def",    "field_pen",            "training_atk",
    "training_def", "training_pen", "ranker_cut_atk", "ranker_cut_def",     "ranker_cut_pen",
    "guild_occupation_atk", "guild_occupation_def", "guild_occupation_pen", "dungeon_atk",
    "dungeon_def",  "dungeon_pen",
};

// The 21 bonus elements are absent on purpose: a name not found here goes to StampSink::Custom. A
// name that neither knows, a "desc" included, ends the load.
const tables::Field kStampFields[] = {
    TABLE_FIELD(StampData, "data_id", dataId),
    TABLE_ENUM(StampData, "equipment_grade", equipmentGrade, kStampPetGradeRule),
    TABLE_FIELD(StampData, "name_alias", nameAlias),
    TABLE_FIELD(StampData, "desc_alias", descAlias),
    TABLE_FIELD(StampData, "icon_img", iconImg),
};

// Both hit-point values pass through a 32-bit integer here.
const tables::Field kPetFields[] = {
    TABLE_FIELD(PetData, "data_id", dataId),
    TABLE_FIELD(PetData, "level", level),
    TABLE_FIELD(PetData, "required_piece", requiredPiece),
    TABLE_FIELD(PetData, "required_gold", requiredGold),
    TABLE_ENUM(PetData, "grade", grade, kStampPetGradeRule),
    TABLE_FIELD(PetData, "potion_id", potionId),
    TABLE_FIELD(PetData, "potion_count", potionCount),
    TABLE_FIELD_AS(PetData, "hp", stat.hp, tables::NumberRule::Via32),
    TABLE_FIELD(PetData, "defense", stat.defense),
    TABLE_FIELD(PetData, "max_damage", stat.maxDamage),
    TABLE_FIELD(PetData, "min_damage", stat.minDamage),
    TABLE_FIELD_AS(PetData, "hp_recovery", stat.hpRecovery, tables::NumberRule::Via32),
    TABLE_FIELD(PetData, "attack_speed", stat.attackSpeed),
    TABLE_FIELD(PetData, "critical_prob", stat.criticalProb),
    TABLE_FIELD(PetData, "critical_damage", stat.criticalDamage),
    TABLE_FIELD(PetData, "balance", stat.balance),
    TABLE_FIELD(PetData, "accuracy", stat.accuracy),
    TABLE_FIELD(PetData, "dodge", stat.dodge),
    TABLE_FIELD(PetData, "penetration", stat.penetration),
    TABLE_FIELD(PetData, "potion_power", stat.potionPower),
    TABLE_FIELD(PetData, "potion_duration", stat.potionDuration),
    TABLE_FIELD(PetData, "weight", stat.weight),
    TABLE_FIELD(PetData, "critical_resistance", stat.criticalResistance),
    TABLE_FIELD(PetData, "name_alias", nameAlias),
    TABLE_FIELD(PetData, "desc_alias", descAlias),
    TABLE_FIELD(PetData, "icon_img", iconImg),
    TABLE_FIELD(PetData, "spine_pet", spinePet),
    TABLE_FIELD(PetData, "spine_card", spineCard),
    TABLE_IGNORE("desc"),
    TABLE_IGNORE("stat_desc"),
};

// An ignored name still has to be listed. It is then found and its text dropped, while an unlisted
// name is handed to the sink as a custom element.
const tables::Field kGuildEmblemFields[] = {
    TABLE_FIELD(GuildEmblemData, "data_id", dataId),
    TABLE_FIELD(GuildEmblemData, "icon_img", iconImg),
    TABLE_IGNORE("desc"),
};

const tables::Field kGuildContributionGiftFields[] = {
    TABLE_FIELD(GuildContributionGiftData, "contribution_step", contributionStep),
    TABLE_FIELD(GuildContributionGiftData, "random_reward_id", randomRewardId),
    TABLE_IGNORE("desc"),
};

// The type goes through a rule that looks at the value already in the row, so a bad name after a
// good one in the same record leaves the good one standing.
const tables::Field kPaladinUpgradeCostFields[] = {
    TABLE_FIELD(PaladinUpgradeCostData, "data_id", dataId),
    TABLE_ENUM(PaladinUpgradeCostData, "type", type, kPaladinCostTypeRule),
    TABLE_FIELD(PaladinUpgradeCostData, "grocery_id", groceryId),
    TABLE_FIELD(PaladinUpgradeCostData, "value", value),
};

const tables::XmlRowsLayout kStampLayout = tables::XmlRows("stamp data", kStampFields);
const tables::XmlRowsLayout kPetLayout = tables::XmlRows("pet data", kPetFields);

// The 21 bonus elements: the number times 0.01 in double precision, kept as
// a float (150 gives 1.5).
class StampSink : public tables::ListSink {
public:
    // Keyed makes StoreRow file each row under its data id, the key GetStampData searches by.
    // Without it the rows would be pushed with no key.
    StampSink(tables::RowListBase& rows, const tables::Site& site)
        : ListSink(tables::RowTypeOf<StampData>(), rows, site) {
        Keyed(TABLE_KEY(StampData, dataId));
    }
    // ReadXmlRows calls this for an element that kStampFields does not name. Taken moves on to the
    // next element; Unknown makes the reader log the element, free the row and end the load with
    // 0.
    Element Custom(void* row, const tinyxml2::XMLElement*& e) override {
        const char* name = e->Name();
        // The search starts at the name after the last match and wraps, with k limiting it to one
        // full round. After "raid_def" (1) the hint is 2, so "raid_pen" matches at the first try;
        // after "dungeon_pen" (20) it is 21 % 21 = 0, ready for the next record.
        for (int k = 0, i = hint_; k < kStampAbilityCount; ++k, i = (i + 1) % kStampAbilityCount) {
            if (std::strcmp(kStampAbilityNames[i], name) != 0) continue;
            // The position in the name list is also the position in the row's array, so reordering
            // kStampAbilityNames without StampAbilityType would move bonuses to other abilities.
            static_cast<StampData*>(row)->ability[i] = static_cast<float>(double(tables::XmlFloat(e)) * 0.01);
            hint_ = (i + 1) % kStampAbilityCount;
            return Element::Taken;
        }
        return Element::Unknown;
    }

private:
    // Lives as long as the sink and so carries over from record to record. It affects only the
    // speed of the search, as a full round is made from wherever it stands.
    int hint_ = 0;
};

// A pet is unique by data id and level together.
class PetSink : public tables::ListSink {
public:
    // Keyed is not called, because ListSink's key is a single member and a pet needs two. The
    // typed list is kept beside the base's reference for StoreKeyed.
    PetSink(tables::TableRows<PetData>& rows, const tables::Site& site)
        : ListSink(tables::RowTypeOf<PetData>(), rows, site), rows_(rows) {}
    // Replaces ListSink::StoreRow, so a slot or map set on this sink would have no effect. It
    // returns true in every case, so storing a row does not end the load.
    bool StoreRow(void* row) override {
        auto* p = static_cast<PetData*>(row);
        // The id fills the bits above 16 and the level the low 16: id 3 at level 2 gives 3 * 65536
        // + 2 = 196610. The cast to uint16_t keeps a negative level from borrowing from the id, as
        // -1 becomes 65535. GetPetData has to build the same number.
        tables::StoreKeyed(rows_, p, int64_t(p->dataId) * 65536 + uint16_t(p->level), p->dataId, site_);
        return true;
    }

private:
    tables::TableRows<PetData>& rows_;
};

}  // namespace

// The layouts the catalogue reads these tables by.
namespace tables::layouts {

const XmlRowsLayout kGuildEmblemLayout = XmlRows("guild emblem data", kGuildEmblemFields);
const XmlRowsLayout kGuildContributionGiftLayout =
    XmlRows("guild contribution gift data", kGuildContributionGiftFields);
// Reads every record whatever the mode.
const XmlRowsLayout kPaladinUpgradeCostLayout =
    XmlRows("paladin upgrade cost data", kPaladinUpgradeCostFields, true);

}  // namespace tables::layouts

// With several bonuses above 0 the lowest StampAbilityType wins: raid_def and field_atk together
// give 1. Zero and negative bonuses are passed over.
int StampData::GetAbilityType() const {
    for (int i = 0; i < kStampAbilityCount; ++i)
        if (ability[i] > 0) return i;
    return -1;
}

// Returns the version read, or 0 when a record fails. ReadXmlRows frees only the record it was
// working on, so rows stored before the failure are not taken back by it.
int CommonData::LoadStamp(tinyxml2::XMLDocument& document, bool versionOnly) {
    const tables::Site site = TABLE_SITE;
    StampSink sink(t_->stamps, site);
    return tables::ReadXmlRows(document, versionOnly, site, kStampLayout, sink);
}

// No failure flag is passed, so 0 stands alike for a document without a root, a failed record and
// a table that gives no version.
int CommonData::LoadPet(tinyxml2::XMLDocument& document, bool versionOnly) {
    const tables::Site site = TABLE_SITE;
    PetSink sink(t_->pets, site);
    return tables::ReadXmlRows(document, versionOnly, site, kPetLayout, sink);
}

// Searches by the key StampSink stored with the row at load time.
const StampData* GetStampData(const CommonData& data, int16_t dataId) {
    return data.Tables().stamps.firstWithKey(dataId);
}

const StampData* GetStampDataByIndex(const CommonData& data, int index) { return data.Tables().stamps.at(index); }

// The key repeats the formula of PetSink::StoreRow, and the two must change together. Both id and
// level have to match; there is no fallback to a lower level.
const PetData* GetPetData(const CommonData& data, int16_t dataId, int16_t level) {
    return data.Tables().pets.firstWithKey(int64_t(dataId) * 65536 + uint16_t(level));
}

// The index is a position in load order, not a data id; GetPetDataSize gives the bound for a walk
// over all levels of all pets.
const PetData* GetPetDataByIndex(const CommonData& data, int index) { return data.Tables().pets.at(index); }

int GetPetDataSize(const CommonData& data) { return data.Tables().pets.size(); }

const GuildEmblemData* GetGuildEmblemData(const CommonData& data, int16_t dataId) {
    return data.Tables().guildEmblems.firstWithKey(dataId);
}

const GuildEmblemData* GetGuildEmblemDataByIndex(const CommonData& data, int index) {
    return data.Tables().guildEmblems.at(index);
}

int GetGuildEmblemDataSize(const CommonData& data) { return data.Tables().guildEmblems.size(); }

// Gifts have no lookup by contribution step here, so finding the step for a total means walking
// the rows by index up to the size.
const GuildContributionGiftData* GetGuildContributionGiftDataByIndex(const CommonData& data, int index) {
    return data.Tables().guildContributionGifts.at(index);
}

int GetGuildContributionGiftDataSize(const CommonData& data) { return data.Tables().guildContributionGifts.size(); }

// Compares dataId row by row rather than using a stored key, so the cost grows with the table and
// the first row in load order wins when an id repeats.
const PaladinUpgradeCostData* GetPaladinUpgradeCostData(const CommonData& data, int16_t dataId) {
    return data.Tables().paladinUpgradeCosts.first([&](const PaladinUpgradeCostData& r) { return r.dataId == dataId; });
}
