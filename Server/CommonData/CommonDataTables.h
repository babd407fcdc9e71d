// The containers of CommonData, one per table, in the order the container
// keeps them. Each declares the table type that clears it, so ClearData(type)
// is a walk over these declarations. Only the table readers include this;
// everything else goes through the lookups of the family headers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/LeagueTables.h"
#include "Server/CommonData/TableRows.h"

// The rows, by table family (EquipmentTables.h, ...).
struct WeaponData;
struct ArmorData;
struct AccessoryData;
struct EquipmentEnhanceProbData;
struct EquipmentEnhanceCostData;
struct WeaponEnhanceValueData;
struct ArmorEnhanceValueData;
struct AccessoryEnhanceValueData;
struct FieldData;
struct MonsterData;
struct RegionMapData;
struct RaidInfoData;
struct RaidScheduleData;
struct RaidRewardData;
struct BossChallengeRewardData;
struct DungeonPassData;
struct EnhanceBonusGroupData;
struct EnhanceBonusScheduleData;
struct TranscendUpgradeData;
struct EquipmentComposeData;
struct SkillShowData;
struct SkillEffectData;
struct ScarecrowData;
struct FeverData;
struct PotionData;
struct GroceryData;
struct CraftData;
struct RandomBoxData;
struct RandomRewardGroupData;
struct ShopData;
struct IAPData;
struct PackageData;
struct VipData;
struct PackageEventData;
struct AccessoryEventData;
struct RandomBoxEventData;
struct MinigameRankingRewardData;
struct MinigameDiceRewardData;
struct BingoRewardData;
struct EventRankingData;
struct ContentQuotaData;
struct ContentsReleaseData;
struct PremiumBenefitsData;
struct AppearanceData;
struct AppearanceGroupData;
enum AppearanceType : int32_t;
struct CostumeData;
struct CostumeAbilityData;
struct CostumeScheduleData;
struct StampData;
struct PetData;
struct GuildEmblemData;
struct GuildContributionGiftData;
struct PaladinUpgradeCostData;
struct MissionData;
enum AttendanceType : int32_t;
struct AttendanceData;
struct MiniAttendanceData;
struct KingdomQuestData;
struct RandomQuestData;
struct RandomProbInfoData;
struct DuelLeagueData;
struct DuelRankingRewardData;
struct DuelRewardData;
struct RankingRewardData;
struct ScoreRewardData;
struct SkillData;
struct SkillUpgradeData;
enum ShopType : int32_t;

// A fixed number of lists of one table (per slot, per kind), cleared together.
template <class List, int N>
struct TableListsOf : tables::TableContainer {
    TableListsOf(tables::TableRegistry& registry, int type) : tables::TableContainer(registry, type) {}
    List lists[N];
    List& operator[](int i) { return lists[i]; }
    const List& operator[](int i) const { return lists[i]; }
    static constexpr int size() { return N; }
    List* begin() { return lists; }
    List* end() { return lists + N; }
    void clear() override {
        for (List& l : lists) l.clear();
    }
};

struct CommonDataTables {
    template <class T>
    using Rows = tables::TableRows<T>;
    template <class T>
    using Refs = tables::TableRefs<T>;
    template <class T>
    using IdMap = tables::TableIdMap<T>;
    template <class T, int N>
    using RowsBy = TableListsOf<tables::TableRows<T>, N>;
    template <class T, int N>
    using RefsBy = TableListsOf<tables::TableRefs<T>, N>;

    // First, so that every container below can register with it.
    tables::TableRegistry registry;

    // The one rule record; ClearData never touches it (type 4 clears nothing),
    // so a value keeps what a load gave it until a later load names it.
    CommonRuleData rule;

    Rows<PotionData> potions{registry, COMMON_DATA_TYPE_POTION};  // also reached through potionMap
    Rows<MissionData> missions{registry, COMMON_DATA_TYPE_MISSION};
    Rows<WeaponData> weapons{registry, COMMON_DATA_TYPE_WEAPON};

    // Armor and accessory rows in load order own the rows; the lists by
    // EquipmentType only point at them, so a row of a slot outside the
    // table's range (reachable only through the map) is still freed.
    Rows<ArmorData> armors{registry, COMMON_DATA_TYPE_ARMOR};
    RefsBy<ArmorData, 5> armorsBySlot{registry, COMMON_DATA_TYPE_ARMOR};  // helmet 2, body 3, shield 4 used
    Rows<AccessoryData> accessories{registry, COMMON_DATA_TYPE_ACCESSORY};
    RefsBy<AccessoryData, 9> accessoriesBySlot{registry, COMMON_DATA_TYPE_ACCESSORY};  // ring 5 .. belt 8 used

    Rows<EquipmentEnhanceProbData> weaponEnhanceProbs{registry, COMMON_DATA_TYPE_WEAPON_ENHANCE_PROB};
    Rows<EquipmentEnhanceCostData> weaponEnhanceCosts{registry, COMMON_DATA_TYPE_WEAPON_ENHANCE_COST};
    Rows<WeaponEnhanceValueData> weaponEnhanceValues{registry, COMMON_DATA_TYPE_WEAPON_ENHANCE_VALUE};
    Rows<EquipmentEnhanceProbData> armorEnhanceProbs{registry, COMMON_DATA_TYPE_ARMOR_ENHANCE_PROB};
    Rows<EquipmentEnhanceCostData> armorEnhanceCosts{registry, COMMON_DATA_TYPE_ARMOR_ENHANCE_COST};
    Rows<ArmorEnhanceValueData> armorEnhanceValues{registry, COMMON_DATA_TYPE_ARMOR_ENHANCE_VALUE};
    Rows<EquipmentEnhanceProbData> accessoryEnhanceProbs{registry, COMMON_DATA_TYPE_ACCESSORY_ENHANCE_PROB};
    Rows<EquipmentEnhanceCostData> accessoryEnhanceCosts{registry, COMMON_DATA_TYPE_ACCESSORY_ENHANCE_COST};
    Rows<AccessoryEnhanceValueData> accessoryEnhanceValues{registry, COMMON_DATA_TYPE_ACCESSORY_ENHANCE_VALUE};

    Rows<IAPData> iaps{registry, COMMON_DATA_TYPE_IAP};
    Rows<ShopData> shops{registry, COMMON_DATA_TYPE_SHOP};
    // The goods on sale, by ShopType 0-17.
    RefsBy<ShopData, 18> shopsOnSale{registry, COMMON_DATA_TYPE_SHOP};
    Rows<PackageData> packages{registry, COMMON_DATA_TYPE_PACKAGE};
    Rows<VipData> vips{registry, COMMON_DATA_TYPE_VIP};
    Rows<ContentQuotaData> contentQuotas{registry, COMMON_DATA_TYPE_CONTENT_QUOTA};
    Rows<CraftData> crafts{registry, COMMON_DATA_TYPE_CRAFT};
    Rows<GroceryData> groceries{registry, COMMON_DATA_TYPE_GROCERY};
    Rows<FieldData> fields{registry, COMMON_DATA_TYPE_FIELD};
    Rows<MonsterData> monsters{registry, COMMON_DATA_TYPE_MONSTER};
    Rows<FeverData> fevers{registry, COMMON_DATA_TYPE_FEVER};
    Rows<ScarecrowData> scarecrows{registry, COMMON_DATA_TYPE_SCARECROW};
    Rows<SkillData> skills{registry, COMMON_DATA_TYPE_SKILL};
    Rows<SkillUpgradeData> skillUpgrades{registry, COMMON_DATA_TYPE_SKILL_UPGRADE};
    Rows<SkillShowData> skillShows{registry, COMMON_DATA_TYPE_SKILL_SHOW};
    Rows<SkillEffectData> skillEffects{registry, COMMON_DATA_TYPE_SKILL_EFFECT};
    Rows<RandomBoxData> randomBoxes{registry, COMMON_DATA_TYPE_RANDOM_BOX};

    // Each group owns its reward rows.
    Rows<RandomRewardGroupData> randomRewardGroups{registry, COMMON_DATA_TYPE_RANDOM_REWARD_GROUP};

    Rows<PetData> pets{registry, COMMON_DATA_TYPE_PET};
    Rows<CostumeData> costumes{registry, COMMON_DATA_TYPE_COSTUME};
    Rows<RaidRewardData> raidRewards{registry, COMMON_DATA_TYPE_RAID_REWARD};
    Rows<RaidInfoData> raidInfos{registry, COMMON_DATA_TYPE_RAID_INFO};
    Rows<RaidScheduleData> raidSchedules{registry, COMMON_DATA_TYPE_RAID_SCHEDULE};
    Rows<PackageEventData> packageEvents{registry, COMMON_DATA_TYPE_PACKAGE_EVENT};
    Rows<AccessoryEventData> accessoryEvents{registry, COMMON_DATA_TYPE_ACCESSORY_EVENT};
    Rows<RegionMapData> regionMaps{registry, COMMON_DATA_TYPE_REGION_MAP};
    Rows<AppearanceData> appearances{registry, COMMON_DATA_TYPE_APPEARANCE};

    // By AttendanceType; 1 and 2 are read. List 0 takes rows without a type;
    // nothing reads it, but it is freed with the others so reloads do not pile
    // rows up.
    RowsBy<AttendanceData, 3> attendances{registry, COMMON_DATA_TYPE_ATTENDANCE};
    Rows<DuelLeagueData> duelLeagues{registry, COMMON_DATA_TYPE_DUEL_LEAGUE};
    // By DuelGroup; 1-7 are filled. The grids they come from keep their values.
    RowsBy<DuelRewardData, 8> duelRewards{registry, COMMON_DATA_TYPE_DUEL_RANKING_REWARD};

    // By AppearanceType 0-9; rebuilt from the appearance rows after each full
    // appearance load. They hold ids and counts, not rows, so clearing the
    // appearance table leaves them; the destructor frees them.
    Rows<AppearanceGroupData> appearanceGroups[10];

    Rows<GuildEmblemData> guildEmblems{registry, COMMON_DATA_TYPE_GUILD_EMBLEM};
    Rows<GuildContributionGiftData> guildContributionGifts{registry, COMMON_DATA_TYPE_GUILD_CONTRIBUTION_GIFT};
    Rows<StampData> stamps{registry, COMMON_DATA_TYPE_STAMP};
    Rows<EnhanceBonusGroupData> enhanceBonusGroups{registry, COMMON_DATA_TYPE_ENHANCE_BONUS_GROUP};
    Rows<EnhanceBonusScheduleData> enhanceBonusSchedules{registry, COMMON_DATA_TYPE_ENHANCE_BONUS_SCHEDULE};
    Rows<RandomBoxEventData> randomBoxEvents{registry, COMMON_DATA_TYPE_RANDOM_BOX_EVENT};
    Rows<MinigameRankingRewardData> minigameRankingRewards{registry, COMMON_DATA_TYPE_MINIGAME_RANKING_REWARD};
    Rows<MinigameDiceRewardData> minigameDiceRewards{registry, COMMON_DATA_TYPE_MINIGAME_DICE_REWARD};
    Rows<TranscendUpgradeData> transcendUpgrades{registry, COMMON_DATA_TYPE_TRANSCEND_UPGRADE};
    Rows<EquipmentComposeData> equipmentComposes{registry, COMMON_DATA_TYPE_EQUIPMENT_COMPOSE};
    Rows<MiniAttendanceData> miniAttendances{registry, COMMON_DATA_TYPE_MINI_ATTENDANCE};
    Rows<ContentsReleaseData> contentsReleases{registry, COMMON_DATA_TYPE_CONTENTS_RELEASE};
    Rows<RankingRewardData> commonRankingRewards{registry, COMMON_DATA_TYPE_COMMON_RANKING_REWARD};
    Rows<ScoreRewardData> commonScoreRewards{registry, COMMON_DATA_TYPE_COMMON_SCORE_REWARD};
    Rows<CostumeAbilityData> costumeAbilities{registry, COMMON_DATA_TYPE_COSTUME_ABILITY};
    Rows<CostumeScheduleData> costumeSchedules{registry, COMMON_DATA_TYPE_COSTUME_SCHEDULE};
    Rows<KingdomQuestData> kingdomQuests{registry, COMMON_DATA_TYPE_KINGDOM_QUEST};
    Rows<RandomProbInfoData> randomProbInfos{registry, COMMON_DATA_TYPE_RANDOM_PROB_INFO};
    Rows<BossChallengeRewardData> bossChallengeRewards{registry, COMMON_DATA_TYPE_BOSS_CHALLENGE_REWARD};
    Rows<PaladinUpgradeCostData> paladinUpgradeCosts{registry, COMMON_DATA_TYPE_PALADIN_UPGRADE_COST};
    Rows<DungeonPassData> dungeonPasses{registry, COMMON_DATA_TYPE_DUNGEON_PASS};
    Rows<PremiumBenefitsData> premiumBenefits{registry, COMMON_DATA_TYPE_PREMIUM_BENEFITS};
    Rows<RandomQuestData> randomQuests{registry, COMMON_DATA_TYPE_RANDOM_QUEST};
    Rows<BingoRewardData> bingoRewards{registry, COMMON_DATA_TYPE_BINGO_REWARD};
    Rows<EventRankingData> eventRankings{registry, COMMON_DATA_TYPE_EVENT_RANKING};

    // The user levels at which the 35 duel leagues begin; set by the duel
    // league reader and never cleared.
    int64_t leagueThresholds[35] = {};
    // The duel ranking reward grid of each DuelGroup 1-7 (0 unused); zeroed by
    // Initialize, filled by the duel ranking reward reader, never cleared.
    DuelRankingRewardData duelRankingRewardGrids[8];

    IdMap<WeaponData> weaponMap{registry, COMMON_DATA_TYPE_WEAPON};
    IdMap<ArmorData> armorMap{registry, COMMON_DATA_TYPE_ARMOR};
    IdMap<AccessoryData> accessoryMap{registry, COMMON_DATA_TYPE_ACCESSORY};
    IdMap<PotionData> potionMap{registry, COMMON_DATA_TYPE_POTION};
    IdMap<MissionData> missionMap{registry, COMMON_DATA_TYPE_MISSION};

    struct Words : tables::TableContainer {
        Words(tables::TableRegistry& registry, int type) : tables::TableContainer(registry, type) {}
        std::vector<std::string> list;
        void clear() override { list.clear(); }
    } insults{registry, COMMON_DATA_TYPE_INSULT};

    void Clear(int type) { registry.clear(type); }
};
