// The containers of CommonData, one per table, in the order the container
// keeps them. Only the table readers include this; everything else goes
// through the lookups of CommonData.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/TableRows.h"

struct CommonDataTables {
    template <class T>
    using Rows = tables::TableRows<T>;
    template <class T>
    using Refs = tables::TableRefs<T>;
    template <class T>
    using IdMap = tables::TableIdMap<T>;

    // The rule record (type 4) and the duel reward grids (type 5) are single
    // records that Initialize allocates; they join this list with their
    // tables' row definitions.

    Rows<PotionData> potions;    // 3; also reached through potionMap
    Rows<MissionData> missions;  // 2
    Rows<WeaponData> weapons;    // 8

    // Armor (1) and accessory (15) rows in load order own the rows; the lists
    // by EquipmentType only point at them, so a row of a slot outside the
    // table's range (reachable only through the map) is still freed.
    Rows<ArmorData> armors;
    Refs<ArmorData> armorsBySlot[5];          // helmet 2, body 3, shield 4 used
    Rows<AccessoryData> accessories;
    Refs<AccessoryData> accessoriesBySlot[9];  // ring 5 .. belt 8 used

    Rows<EquipmentEnhanceProbData> weaponEnhanceProbs;     // 6
    Rows<EquipmentEnhanceCostData> weaponEnhanceCosts;     // 28
    Rows<WeaponEnhanceValueData> weaponEnhanceValues;      // 7
    Rows<EquipmentEnhanceProbData> armorEnhanceProbs;      // 20
    Rows<EquipmentEnhanceCostData> armorEnhanceCosts;      // 29
    Rows<ArmorEnhanceValueData> armorEnhanceValues;        // 21
    Rows<EquipmentEnhanceProbData> accessoryEnhanceProbs;  // 57
    Rows<EquipmentEnhanceCostData> accessoryEnhanceCosts;  // 59
    Rows<AccessoryEnhanceValueData> accessoryEnhanceValues;  // 58

    Rows<IAPData> iaps;                    // 9
    Rows<ShopData> shops;                  // 10
    Rows<PackageData> packages;            // 11
    Rows<VipData> vips;                    // 12
    Rows<ContentQuotaData> contentQuotas;  // 14
    Rows<CraftData> crafts;                // 16
    Rows<GroceryData> groceries;           // 17
    Rows<FieldData> fields;                // 18
    Rows<MonsterData> monsters;            // 19
    Rows<FeverData> fevers;                // 22
    Rows<ScarecrowData> scarecrows;        // 23
    Rows<SkillData> skills;                // 24
    Rows<SkillUpgradeData> skillUpgrades;  // 25
    Rows<SkillShowData> skillShows;        // 26
    Rows<SkillEffectData> skillEffects;    // 27
    Rows<RandomBoxData> randomBoxes;       // 30

    Rows<RandomRewardGroupData> randomRewardGroups;  // 31; each group owns its reward rows

    Rows<PetData> pets;                        // 32
    Rows<CostumeData> costumes;                // 33
    Rows<RaidRewardData> raidRewards;          // 47
    Rows<RaidInfoData> raidInfos;              // 46
    Rows<RaidScheduleData> raidSchedules;      // 60
    Rows<PackageEventData> packageEvents;      // 48
    Rows<AccessoryEventData> accessoryEvents;  // 49
    Rows<RegionMapData> regionMaps;            // 51
    Rows<AppearanceData> appearances;          // 50

    Rows<AttendanceData> attendances[3];  // 52, by AttendanceType; 1 and 2 are read
    Rows<DuelLeagueData> duelLeagues;     // 53
    Rows<DuelRewardData> duelRewards[8];  // 5, by DuelGroup; 1-7 are filled

    // 50, by AppearanceType 0-9; built from the appearance rows.
    Refs<AppearanceData> appearanceGroups[10];

    Rows<GuildEmblemData> guildEmblems;                          // 54
    Rows<GuildContributionGiftData> guildContributionGifts;      // 55
    Rows<StampData> stamps;                                      // 56
    Rows<EnhanceBonusGroupData> enhanceBonusGroups;              // 61
    Rows<EnhanceBonusScheduleData> enhanceBonusSchedules;        // 62
    Rows<RandomBoxEventData> randomBoxEvents;                    // 63
    Rows<MinigameRankingRewardData> minigameRankingRewards;      // 64
    Rows<MinigameDiceRewardData> minigameDiceRewards;            // 65
    Rows<TranscendUpgradeData> transcendUpgrades;                // 66
    Rows<EquipmentComposeData> equipmentComposes;                // 67
    Rows<MiniAttendanceData> miniAttendances;                    // 68
    Rows<ContentsReleaseData> contentsReleases;                  // 69
    Rows<RankingRewardData> commonRankingRewards;                // 70
    Rows<ScoreRewardData> commonScoreRewards;                    // 71
    Rows<CostumeAbilityData> costumeAbilities;                   // 72
    Rows<CostumeScheduleData> costumeSchedules;                  // 34
    Rows<KingdomQuestData> kingdomQuests;                        // 73
    Rows<RandomProbInfoData> randomProbInfos;                    // 74
    Rows<BossChallengeRewardData> bossChallengeRewards;          // 75
    Rows<PaladinUpgradeCostData> paladinUpgradeCosts;            // 76
    Rows<DungeonPassData> dungeonPasses;                         // 77
    Rows<PremiumBenefitsData> premiumBenefits;                   // 78
    Rows<RandomQuestData> randomQuests;                          // 79
    Rows<BingoRewardData> bingoRewards;                          // 80
    Rows<EventRankingData> eventRankings;                        // 81

    // 53: the user levels at which the 35 duel leagues begin.
    int64_t leagueThresholds[35] = {};

    IdMap<WeaponData> weaponMap;        // 8
    IdMap<ArmorData> armorMap;          // 1
    IdMap<AccessoryData> accessoryMap;  // 15
    IdMap<PotionData> potionMap;        // 3
    IdMap<MissionData> missionMap;      // 2

    std::vector<std::string> insults;  // 13

    void Clear(int type);
};
