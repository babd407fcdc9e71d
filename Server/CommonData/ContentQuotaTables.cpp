// Content quota, contents release and premium benefit tables. None tests
// for duplicates: lookups return the first match in load order.
#include "Server/CommonData/ContentQuotaTables.h"

#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/TableFields.h"
#include "Server/CommonData/TableLayouts.h"

namespace tables {
namespace {
// The order carries the values: NamesOf below pairs the first name with CONTENT_QUOTA_AD_REWARD,
// which is 1, and the rest count up from there. The tenth name, CONTENT_QUOTA_REINCARNATION,
// therefore has to be enumerator 10. Add new names at the end, in step with the enum, since one
// inserted in the middle would shift every later name to a wrong value.
const char* const kContentQuotaTypeList[] = {
    "CONTENT_QUOTA_AD_REWARD",           "CONTENT_QUOTA_DELETE_FRIEND",
    "CONTENT_QUOTA_ENTER_FIELD",         "CONTENT_QUOTA_ENTER_RAID",
    "CONTENT_QUOTA_ENTER_RANDOM_PORTAL", "CONTENT_QUOTA_INSTALL_REWARD",
    "CONTENT_QUOTA_MACRO_CHECK",         "CONTENT_QUOTA_PET_PURCHASE",
    "CONTENT_QUOTA_SHOP_EVENT",          "CONTENT_QUOTA_REINCARNATION",
    "CONTENT_QUOTA_SHOP_PURCHASE",       "CONTENT_QUOTA_ENTER_CHALLENGE_TOWER",
    "CONTENT_QUOTA_APPLY_GUILD",         "CONTENT_QUOTA_GUILD_OCCUPATION",
    "CONTENT_QUOTA_GUILD_SHOP_PURCHASE", "CONTENT_QUOTA_SHOP_GROCERY_PURCHASE",
    "CONTENT_QUOTA_STRENGTHEN_SOUL",     "CONTENT_QUOTA_REQUEST_FRIEND",
    "CONTENT_QUOTA_MINI_GAME",           "CONTENT_QUOTA_ENTER_RANKER_CUT",
    "CONTENT_QUOTA_KINGDOM_QUEST",       "CONTENT_QUOTA_MONTHLY_PACKAGE",
    "CONTENT_QUOTA_ENTER_DUNGEON",       "CONTENT_QUOTA_EVENT_BINGO",
};
// Nine names for the values 1 to 9, in enum order under the same rule.
const char* const kContentsTypeList[] = {
    "CONTENTS_GUILD_OCCUPATION", "CONTENTS_RAID",           "CONTENTS_FIELD_HELL",
    "CONTENTS_FIELD_INFERNO",    "CONTENTS_RANKER_CUT",     "CONTENTS_KINGDOM_QUEST",
    "CONTENTS_GUILD_FUNDING",    "CONTENTS_CHANGE_NAME",    "CONTENTS_PET",
};
// Fifteen names for the values 1 to 15, again in enum order.
const char* const kPremiumBenefitsTypeList[] = {
    "PREMIUM_BENEFITS_ENHANCEMENT_GOLD_DISCOUNT",   "PREMIUM_BENEFITS_RANDOM_STORE_DISCOUNT",
    "PREMIUM_BENEFITS_PET_STORE_DISCOUNT",          "PREMIUM_BENEFITS_FORGE_DISCOUNT",
    "PREMIUM_BENEFITS_EQUIPMENT_COIN_INCREASE",     "PREMIUM_BENEFITS_HERO_PENSION_INCREASE",
    "PREMIUM_BENEFITS_DUEL_COST_DISCOUNT",          "PREMIUM_BENEFITS_STAMP_DISCOUNT",
    "PREMIUM_BENEFITS_SKILLBOOK_DISCOUNT",          "PREMIUM_BENEFITS_DAILY_QUEST_REWARD_INCREASE",
    "PREMIUM_BENEFITS_WAREHOUSE_AVAILABLE",         "PREMIUM_BENEFITS_GODDESS_BUFF_DISCOUNT",
    "PREMIUM_BENEFITS_TOWER_ADMISSIONS_INCREASE",   "PREMIUM_BENEFITS_RAID_ADMISSIONS_INCREASE",
    "PREMIUM_BENEFITS_DUNGEON_ADMISSIONS_INCREASE",
};
}  // namespace
// The second argument anchors the list at 1, which leaves 0 free to mean none.
const EnumNames kContentQuotaTypeNames = NamesOf(kContentQuotaTypeList, CONTENT_QUOTA_AD_REWARD);
const EnumNames kContentsTypeNames = NamesOf(kContentsTypeList, CONTENTS_GUILD_OCCUPATION);
const EnumNames kPremiumBenefitsTypeNames = NamesOf(kPremiumBenefitsTypeList, PREMIUM_BENEFITS_ENHANCEMENT_GOLD_DISCOUNT);
}  // namespace tables

namespace {

// Ties a name list to the message and log level for a name that is not in it. The field arrays
// below refer to these rules, so the rules come first.
const tables::EnumRule kQuotaContentRule{&tables::kContentQuotaTypeNames, "invalid content type", LOG_ERROR, false};
// The interval names are defined in another source file. Only their address is taken here, so this
// rule does not depend on which file's globals are initialised first.
const tables::EnumRule kQuotaIntervalRule{&tables::kChargingIntervalTypeNames, "invalid interval type", LOG_ERROR,
                                          false};
const tables::EnumRule kReleaseContentsRule{&tables::kContentsTypeNames, "invalid contents type", LOG_ERROR, false};
// Uses LOG_CRASH where the other three rules use LOG_ERROR, so a bad premium benefit name is
// reported at a different level.
const tables::EnumRule kPremiumBenefitRule{&tables::kPremiumBenefitsTypeNames, "invalid premium benefits type",
                                           LOG_CRASH, false};

// Maps each column to a ContentQuotaData member. Enum columns go through a rule that turns the
// name into a number, and "desc" is listed although it has no member to fill.
const tables::Field kContentQuotaFields[] = {
    TABLE_ENUM(ContentQuotaData, "content_type", contentType, kQuotaContentRule),
    TABLE_FIELD(ContentQuotaData, "sub_type", subType),
    TABLE_ENUM(ContentQuotaData, "charging_interval", chargingInterval, kQuotaIntervalRule),
    TABLE_FIELD(ContentQuotaData, "day_of_week", dayOfWeek),
    TABLE_FIELD(ContentQuotaData, "quota", quota),
    TABLE_FIELD(ContentQuotaData, "charging_time", chargingTime),
    TABLE_IGNORE("desc"),
};

const tables::Field kContentsReleaseFields[] = {
    TABLE_ENUM(ContentsReleaseData, "contents_type", contentsType, kReleaseContentsRule),
    TABLE_FIELD(ContentsReleaseData, "release", release),
};

// Only "desc_alias" is stored; the plain "desc" text is not kept in the row.
const tables::Field kPremiumBenefitsFields[] = {
    TABLE_ENUM(PremiumBenefitsData, "type", type, kPremiumBenefitRule),
    TABLE_FIELD(PremiumBenefitsData, "level", level),
    TABLE_FIELD(PremiumBenefitsData, "value", value),
    TABLE_FIELD(PremiumBenefitsData, "desc_alias", descAlias),
    TABLE_IGNORE("desc"),
};

}  // namespace

// The layouts the catalogue reads these tables by.
namespace tables::layouts {

// The invalid-field lines as the server's readers spell them.
const XmlRowsLayout kContentQuotaLayout = XmlRows("content qtuoa", kContentQuotaFields);
// Leaves out the third argument that the premium layout passes, so it does not ask for every
// record to be read whatever the mode.
const XmlRowsLayout kContentsReleaseLayout = XmlRows("contents release data", kContentsReleaseFields);
// Reads every record whatever the mode.
const XmlRowsLayout kPremiumBenefitsLayout =
    XmlRows("premium beneftis data", kPremiumBenefitsFields, true);

}  // namespace tables::layouts

// Both keys must match exactly. With rows (10, 0) and (10, 2), asking for reincarnation with
// sub-type 2 skips the first and returns the second; sub-type 1 gives null, with no fallback to
// sub-type 0.
const ContentQuotaData* GetContentQuotaData(const CommonData& data, ContentQuotaType type, int8_t subType) {
    return data.Tables().contentQuotas.first(
        [&](const ContentQuotaData& r) { return r.contentType == type && r.subType == subType; });
}

// The index is a position in load order, not a ContentQuotaType value.
const ContentQuotaData* GetContentQuotaDataByIndex(const CommonData& data, int index) {
    return data.Tables().contentQuotas.at(index);
}

const ContentsReleaseData* GetContentsReleaseData(const CommonData& data, ContentsType type) {
    return data.Tables().contentsReleases.first([&](const ContentsReleaseData& r) { return r.contentsType == type; });
}

// Goes through GetContentsReleaseData, so both a missing row and a row with release false give
// false; only the missing row is logged. Callers that must tell the two apart need the row itself.
bool IsContentsAvailable(const CommonData& data, ContentsType type) {
    const ContentsReleaseData* r = GetContentsReleaseData(data, type);
    if (!r) {
        // The format has four conversions: LOG_SRC has to fill the first three, leaving the last
        // %d for the type.
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid contents release type, type:%d", LOG_SRC, static_cast<int>(type));
        return false;
    }
    return r->release;
}

// The level is matched exactly, not as a minimum: with rows for levels 1 and 3, level 2 gives
// null. A benefit that should hold at several levels needs a row for each, and callers must handle
// null.
const PremiumBenefitsData* GetPremiumBenefitsData(const CommonData& data, PremiumBenefitsType type,
                                                  PremiumLevel level) {
    return data.Tables().premiumBenefits.first(
        [&](const PremiumBenefitsData& r) { return r.type == type && r.level == level; });
}

const PremiumBenefitsData* GetPremiumBenefitsDataByIndex(const CommonData& data, int index) {
    return data.Tables().premiumBenefits.at(index);
}
