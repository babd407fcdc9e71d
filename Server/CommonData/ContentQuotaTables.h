// Rows of the content quota, contents release and premium benefit tables.
#pragma once

#include <cstdint>
#include <string>

#include "Server/CommonData/TableEnum.h"

// The counted activities of the content quotas.
enum ContentQuotaType : int32_t {
    CONTENT_QUOTA_NONE = 0,
    CONTENT_QUOTA_AD_REWARD = 1,
    CONTENT_QUOTA_DELETE_FRIEND = 2,
    CONTENT_QUOTA_ENTER_FIELD = 3,
    CONTENT_QUOTA_ENTER_RAID = 4,
    CONTENT_QUOTA_ENTER_RANDOM_PORTAL = 5,
    CONTENT_QUOTA_INSTALL_REWARD = 6,
    CONTENT_QUOTA_MACRO_CHECK = 7,
    CONTENT_QUOTA_PET_PURCHASE = 8,
    CONTENT_QUOTA_SHOP_EVENT = 9,
    CONTENT_QUOTA_REINCARNATION = 10,
    CONTENT_QUOTA_SHOP_PURCHASE = 11,
    CONTENT_QUOTA_ENTER_CHALLENGE_TOWER = 12,
    CONTENT_QUOTA_APPLY_GUILD = 13,
    CONTENT_QUOTA_GUILD_OCCUPATION = 14,
    CONTENT_QUOTA_GUILD_SHOP_PURCHASE = 15,
    CONTENT_QUOTA_SHOP_GROCERY_PURCHASE = 16,
    CONTENT_QUOTA_STRENGTHEN_SOUL = 17,
    CONTENT_QUOTA_REQUEST_FRIEND = 18,
    CONTENT_QUOTA_MINI_GAME = 19,
    CONTENT_QUOTA_ENTER_RANKER_CUT = 20,
    CONTENT_QUOTA_KINGDOM_QUEST = 21,
    CONTENT_QUOTA_MONTHLY_PACKAGE = 22,
    CONTENT_QUOTA_ENTER_DUNGEON = 23,
    CONTENT_QUOTA_EVENT_BINGO = 24,
};

// The larger contents that a release may open.
enum ContentsType : int32_t {
    CONTENTS_NONE = 0,
    CONTENTS_GUILD_OCCUPATION = 1,
    CONTENTS_RAID = 2,
    CONTENTS_FIELD_HELL = 3,
    CONTENTS_FIELD_INFERNO = 4,
    CONTENTS_RANKER_CUT = 5,
    CONTENTS_KINGDOM_QUEST = 6,
    CONTENTS_GUILD_FUNDING = 7,
    CONTENTS_CHANGE_NAME = 8,
    CONTENTS_PET = 9,
};

enum PremiumBenefitsType : int32_t {
    PREMIUM_BENEFITS_NONE = 0,
    PREMIUM_BENEFITS_ENHANCEMENT_GOLD_DISCOUNT = 1,
    PREMIUM_BENEFITS_RANDOM_STORE_DISCOUNT = 2,
    PREMIUM_BENEFITS_PET_STORE_DISCOUNT = 3,
    PREMIUM_BENEFITS_FORGE_DISCOUNT = 4,
    PREMIUM_BENEFITS_EQUIPMENT_COIN_INCREASE = 5,
    PREMIUM_BENEFITS_HERO_PENSION_INCREASE = 6,
    PREMIUM_BENEFITS_DUEL_COST_DISCOUNT = 7,
    PREMIUM_BENEFITS_STAMP_DISCOUNT = 8,
    PREMIUM_BENEFITS_SKILLBOOK_DISCOUNT = 9,
    PREMIUM_BENEFITS_DAILY_QUEST_REWARD_INCREASE = 10,
    PREMIUM_BENEFITS_WAREHOUSE_AVAILABLE = 11,
    PREMIUM_BENEFITS_GODDESS_BUFF_DISCOUNT = 12,
    PREMIUM_BENEFITS_TOWER_ADMISSIONS_INCREASE = 13,
    PREMIUM_BENEFITS_RAID_ADMISSIONS_INCREASE = 14,
    PREMIUM_BENEFITS_DUNGEON_ADMISSIONS_INCREASE = 15,
};

// The player's premium level, as the benefit table's "level" column holds it.
using PremiumLevel = int16_t;

namespace tables {
extern const EnumNames kContentQuotaTypeNames;
extern const EnumNames kContentsTypeNames;
extern const EnumNames kPremiumBenefitsTypeNames;
}  // namespace tables

struct ContentQuotaData {
    int32_t contentType = 0;  // ContentQuotaType
    int8_t subType = 0;       // the free reincarnation is sub-type 2 of the reincarnation quota
    // The refill rule; the server's, kept and not read by the client.
    int32_t chargingInterval = 0;  // ChargingIntervalType
    int8_t dayOfWeek = 0;
    int16_t quota = 0;  // most uses per period
    int32_t chargingTime = 0;
};

struct ContentsReleaseData {
    int32_t contentsType = 0;  // ContentsType
    bool release = false;      // open in this release
};

struct PremiumBenefitsData {
    int32_t type = 0;  // PremiumBenefitsType
    PremiumLevel level = 0;
    // A percentage for the discounts (a cost times 1 - value x 0.01), extra
    // entries for the admissions.
    float value = 0;
    std::string descAlias;
};

class CommonData;

// Lookups: null (or 0) when nothing matches; rows stay valid until their
// table is cleared. Lookups by key return the first match in load order.
const ContentQuotaData* GetContentQuotaData(const CommonData& data, ContentQuotaType type, int8_t subType);
const ContentQuotaData* GetContentQuotaDataByIndex(const CommonData& data, int index);
const ContentsReleaseData* GetContentsReleaseData(const CommonData& data, ContentsType type);
// The release flag of the content's first row; a content without a row
// logs "invalid contents release type, type:%d" and is not available.
bool IsContentsAvailable(const CommonData& data, ContentsType type);
const PremiumBenefitsData* GetPremiumBenefitsData(const CommonData& data, PremiumBenefitsType type, PremiumLevel level);
const PremiumBenefitsData* GetPremiumBenefitsDataByIndex(const CommonData& data, int index);
