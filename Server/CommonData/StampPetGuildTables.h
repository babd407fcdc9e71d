// Rows of the stamp, pet, guild emblem, guild contribution gift and paladin
// upgrade cost tables.
#pragma once

#include <cstdint>
#include <string>

#include "Server/CommonData/CostumeTables.h"

// A stamp's bonuses by StampAbilityType: 3 x content + kind, with the
// contents raid, challenge, field, training, ranker cut, guild occupation and
// dungeon and the kinds attack, defence and penetration.
enum StampAbilityType : int32_t {
    STAMP_ABILITY_RAID_ATK = 0,
    STAMP_ABILITY_RAID_DEF,
    STAMP_ABILITY_RAID_PEN,
    STAMP_ABILITY_CHALLENGE_ATK,
    STAMP_ABILITY_CHALLENGE_DEF,
    STAMP_ABILITY_CHALLENGE_PEN,
    STAMP_ABILITY_FIELD_ATK,
    STAMP_ABILITY_FIELD_DEF,
    STAMP_ABILITY_FIELD_PEN,
    STAMP_ABILITY_TRAINING_ATK,
    STAMP_ABILITY_TRAINING_DEF,
    STAMP_ABILITY_TRAINING_PEN,
    STAMP_ABILITY_RANKER_CUT_ATK,
    STAMP_ABILITY_RANKER_CUT_DEF,
    STAMP_ABILITY_RANKER_CUT_PEN,
    STAMP_ABILITY_GUILD_OCCUPATION_ATK,
    STAMP_ABILITY_GUILD_OCCUPATION_DEF,
    STAMP_ABILITY_GUILD_OCCUPATION_PEN,
    STAMP_ABILITY_DUNGEON_ATK,
    STAMP_ABILITY_DUNGEON_DEF,
    STAMP_ABILITY_DUNGEON_PEN,
};
constexpr int kStampAbilityCount = STAMP_ABILITY_DUNGEON_PEN + 1;

struct StampData {
    int16_t dataId = 0;
    int32_t equipmentGrade = 0;  // EquipmentGrade
    // The element's number times 0.01 ("raid_atk" .. "dungeon_pen").
    float ability[kStampAbilityCount] = {};
    std::string nameAlias;
    std::string descAlias;
    std::string iconImg;

    // The position of the first bonus above 0, -1 when there is none: the
    // one bonus the stamp gives.
    int GetAbilityType() const;
};

// One pet at one level; the rows of a pet stand together.
struct PetData {
    int16_t dataId = 0;
    int16_t level = 0;  // 1: the summoning step
    int64_t requiredPiece = 0;
    int64_t requiredGold = 0;
    int32_t grade = 0;  // EquipmentGrade
    int16_t potionId = 0;
    int16_t potionCount = 0;
    StatBonus stat;
    std::string nameAlias;
    std::string descAlias;
    std::string iconImg;  // a stem: ".png" or "%s_off.png" is added
    std::string spinePet;
    std::string spineCard;
};

struct GuildEmblemData {
    int16_t dataId = 0;
    std::string iconImg;
};

struct GuildContributionGiftData {
    int64_t contributionStep = 0;  // the contribution total it is reached at
    int16_t randomRewardId = 0;
};

struct PaladinUpgradeCostData {
    int16_t dataId = 0;  // the paladin total level the step reaches
    int32_t type = 0;    // RewardAttachmentType: gold or a grocery item
    int16_t groceryId = 0;
    int64_t value = 0;
};

class CommonData;

// Lookups: null (or 0) when nothing matches; rows stay valid until their
// table is cleared. Lookups by key return the first match in load order.
const StampData* GetStampData(const CommonData& data, int16_t dataId);
const StampData* GetStampDataByIndex(const CommonData& data, int index);
const PetData* GetPetData(const CommonData& data, int16_t dataId, int16_t level);
const PetData* GetPetDataByIndex(const CommonData& data, int index);
int GetPetDataSize(const CommonData& data);
const GuildEmblemData* GetGuildEmblemData(const CommonData& data, int16_t dataId);
const GuildEmblemData* GetGuildEmblemDataByIndex(const CommonData& data, int index);
int GetGuildEmblemDataSize(const CommonData& data);
const GuildContributionGiftData* GetGuildContributionGiftDataByIndex(const CommonData& data, int index);
int GetGuildContributionGiftDataSize(const CommonData& data);
const PaladinUpgradeCostData* GetPaladinUpgradeCostData(const CommonData& data, int16_t dataId);
