// The data tables shared with the game server: one container that owns every
// table's rows and answers lookups. The data store creates one, calls
// Initialize once, then fills it table by table: ClearData(type) followed by
// the table's loader, first in version-only mode, later in full.
//
// Each loader returns the table's version (a signed 16-bit value in an int),
// or 0 (a binary loader: the refused count) when it rejects the table.
//
// Each table family has one source file with its readers, lookups and checks
// (EquipmentTables.cpp, ...) and one header with its row structs
// (EquipmentTables.h), which comes with the family's rows. This header only
// names the rows, so that it stays cheap to include.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonDataType.h"

namespace tinyxml2 {
class XMLDocument;
}

struct CommonRuleData;
struct WeaponData;
struct ArmorData;
struct AccessoryData;
struct EquipmentEnhanceProbData;
struct EquipmentEnhanceCostData;
struct WeaponEnhanceValueData;
struct ArmorEnhanceValueData;
struct AccessoryEnhanceValueData;
struct FieldData;
enum FieldContentsType : int32_t;
struct MonsterData;
struct RegionMapData;
struct RaidInfoData;
struct RaidScheduleData;
struct RaidRewardData;
struct BossChallengeRewardData;
struct DungeonPassData;
struct EnhanceBonusGroupData;
enum EquipmentGroup : int32_t;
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
enum EffectType : int32_t;
enum CraftType : int32_t;
struct RandomBoxData;
struct RandomRewardGroupData;
struct RandomRewardData;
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
enum RankingRewardType : int32_t;
struct DuelRankingRewardData;
struct DuelRewardData;
struct RankingRewardData;
struct ScoreRewardData;
struct SkillData;
struct SkillUpgradeData;

enum RaidType : int8_t;
enum CreatureType : int32_t;
enum SkillType : int32_t;
enum EffectType : int32_t;
enum SkillEffectType : int32_t;
enum ShopType : int32_t;
enum IAPType : int32_t;
enum IAPDisplayType : int32_t;
enum MarketType : int32_t;
enum EventRankingType : int32_t;
enum ContentQuotaType : int32_t;
enum ContentsType : int32_t;
enum PremiumBenefitsType : int32_t;
using PremiumLevel = int16_t;

// The containers themselves; only the table readers see them.
struct CommonDataTables;

class CommonData {
public:
    CommonData();
    ~CommonData();
    CommonData(const CommonData&) = delete;
    CommonData& operator=(const CommonData&) = delete;

    // Called once, right after construction. Always true.
    bool Initialize();

    // Frees the rows of one table (a CommonDataType), or of every table for 0,
    // and empties its lists and map. Values outside 0..81 change nothing.
    void ClearData(int type);

    // The one rule record, read directly; null before Initialize.
    const CommonRuleData* GetCommonRuleData() const;

    // --- loaders ---
    // A table without a loader of its own, read as its catalogue row says
    // (CommonDataCatalog.cpp): the row's layout of that form, through the list
    // sink, into the row's containers. A type whose row names no layout of
    // that form logs and gives 0.
    int LoadRows(int type, tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadRowsFromBinary(int type, const char* data, size_t size, bool versionOnly);
    // The same for one type, as the catalogue's loader columns take them.
    template <int Type>
    int LoadRows(tinyxml2::XMLDocument& document, bool versionOnly) {
        return LoadRows(Type, document, versionOnly);
    }
    template <int Type>
    int LoadRowsFromBinary(const char* data, size_t size, bool versionOnly) {
        return LoadRowsFromBinary(Type, data, size, versionOnly);
    }

    // The tables with a reader of their own, by table family.
    // Common rule
    int LoadCommonRule(tinyxml2::XMLDocument& document, bool versionOnly);
    // Enhancement
    int LoadWeaponEnhanceProbData(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadArmorEnhanceProbData(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadAccessoryEnhanceProbData(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadWeaponEnhanceCostData(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadArmorEnhanceCostData(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadAccessoryEnhanceCostData(tinyxml2::XMLDocument& document, bool versionOnly);
    // The XML forms of the field and monster tables, which the client is not
    // sent.
    int LoadField(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadMonster(tinyxml2::XMLDocument& document, bool versionOnly);
    // Raid reward
    int LoadRaidReward(tinyxml2::XMLDocument& document, bool versionOnly);
    // Scarecrow
    int LoadScarecrow(tinyxml2::XMLDocument& document, bool versionOnly);
    // Potion and craft
    int LoadPotion(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadCraft(tinyxml2::XMLDocument& document, bool versionOnly);
    // Random reward groups
    int LoadRandomRewardGroup(tinyxml2::XMLDocument& document, bool versionOnly);
    // Shop, paid-shop catalogue and package
    int LoadShop(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadIap(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadPackage(tinyxml2::XMLDocument& document, bool versionOnly);
    // Appearance and costume
    int LoadAppearance(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadCostume(tinyxml2::XMLDocument& document, bool versionOnly);
    // Stamp and pet
    int LoadStamp(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadPet(tinyxml2::XMLDocument& document, bool versionOnly);
    // Mission and attendance
    int LoadMissionFromBinary(const char* data, size_t size, bool versionOnly);
    // The XML form of the mission table, which the client is not sent.
    int LoadMission(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadAttendance(tinyxml2::XMLDocument& document, bool versionOnly);
    // League and ranking rewards
    int LoadDuelLeague(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadDuelRankingReward(tinyxml2::XMLDocument& document, bool versionOnly);
    int LoadCommonRankingReward(tinyxml2::XMLDocument& document, bool versionOnly);
    // Forbidden words
    int LoadInsultFromBinary(const char* data, size_t size, bool versionOnly);
    // The server's form; the first argument is not read.
    int LoadInsult(short type, tinyxml2::XMLDocument& document, bool versionOnly);
    // Text tables: the version of the first "version" element with text, or
    // 0; the texts are not read, and versionOnly is not looked at.
    int LoadTextRef(CommonDataType type, tinyxml2::XMLDocument& document, bool versionOnly);

    // --- lookups, by table family ---
    // Null (or 0) when nothing matches; rows stay valid until their table is
    // cleared. Lookups by key return the first match in load order.

    // Equipment
    const WeaponData* GetWeaponData(int16_t dataId) const;
    const WeaponData* GetWeaponData(WeaponType type, int equipmentLevel) const;
    const WeaponData* GetWeaponDataByIndex(int index) const;
    int GetWeaponDataSize() const;
    const ArmorData* GetArmorData(int16_t dataId) const;
    // By position in the slot's list; null for a slot other than helmet, body
    // or shield.
    const ArmorData* GetArmorDataByIndex(EquipmentType slot, int index) const;
    // A slot outside helmet..shield logs "invalid armor type, type:%d", 0.
    int GetArmorDataSize(EquipmentType slot) const;
    const AccessoryData* GetAccessoryData(int16_t dataId) const;
    const AccessoryData* GetAccessoryDataByIndex(EquipmentType slot, int index) const;
    // A slot outside ring..belt logs "invalid accessory type, type:%d", 0.
    int GetAccessoryDataSize(EquipmentType slot) const;
    bool CheckWeapon() const;
    bool CheckArmor() const;
    // No accessory has more than five of its values above 0.
    bool CheckAccessory() const;

    // Enhancement
    const EquipmentEnhanceProbData* GetWeaponEnhanceProbData(int16_t step, EquipmentGrade grade) const;
    const EquipmentEnhanceProbData* GetArmorEnhanceProbData(int16_t step, EquipmentGrade grade) const;
    const EquipmentEnhanceProbData* GetAccessoryEnhanceProbData(int16_t step, EquipmentGrade grade) const;
    const EquipmentEnhanceCostData* GetWeaponEnhanceCostData(int16_t step, EquipmentGrade grade) const;
    const EquipmentEnhanceCostData* GetArmorEnhanceCostData(int16_t step, EquipmentGrade grade) const;
    const EquipmentEnhanceCostData* GetAccessoryEnhanceCostData(int16_t step, EquipmentGrade grade) const;
    const WeaponEnhanceValueData* GetWeaponEnhanceValueData(WeaponType type, bool oneHand) const;
    const ArmorEnhanceValueData* GetArmorEnhanceValueData(EquipmentType slot, ArmorType type) const;
    const AccessoryEnhanceValueData* GetAccessoryEnhanceValueData(EquipmentType slot) const;
    const EquipmentEnhanceProbData* GetAccessoryEnhanceProbDataByIndex(int index) const;
    const EquipmentEnhanceCostData* GetAccessoryEnhanceCostDataByIndex(int index) const;
    const AccessoryEnhanceValueData* GetAccessoryEnhanceValueDataByIndex(int index) const;
    // Every probability row of the family is at most 1000.
    bool CheckWeaponEnhanceProb() const;
    bool CheckArmorEnhanceProb() const;
    bool CheckAccessoryEnhanceProb() const;

    // Field, monster and region
    const FieldData* GetFieldData(int16_t dataId) const;
    const FieldData* GetFieldDataByIndex(int16_t index) const;
    int GetFieldDataSize() const;
    const MonsterData* GetMonsterData(int16_t dataId) const;
    const MonsterData* GetMonsterDataByIndex(int16_t index) const;
    const RegionMapData* GetRegionMapData(int16_t regionId) const;
    const RegionMapData* GetRegionMapDataByIndex(int index) const;
    int GetRegionMapDataSize() const;
    const RegionMapData* GetRegionMapDataByTypeDifficulty(FieldContentsType type, FieldDifficulty difficulty) const;
    const RegionMapData* GetRegionMapDataByMapId(int16_t mapId) const;
    // Drop shares, monsters and spawn shares of every field.
    bool CheckField() const;

    // Raid, boss challenge and dungeon
    const RaidInfoData* GetRaidInfoData(int dataId) const;
    const RaidInfoData* GetRaidInfoDataByIndex(int index) const;
    // The index-th row (from 0) among the rows of that RaidType.
    const RaidInfoData* GetRaidInfoDataByTypeAndIndex(int raidType, int index) const;
    const RaidScheduleData* GetRaidScheduleData(short scheduleId) const;
    const RaidScheduleData* GetRaidScheduleDataByDayOfWeek(RaidType type, signed char dayOfWeek) const;
    const RaidScheduleData* GetRaidScheduleDataByIndex(int index) const;
    const RaidRewardData* GetRaidRewardData(short dataId) const;
    const RaidRewardData* GetRaidRewardDataByIndex(int index) const;
    const BossChallengeRewardData* GetBossChallengeReward(short regionId) const;
    const DungeonPassData* GetDungeonPassDataByIndex(int index) const;
    const DungeonPassData* GetDungeonPassDataByDataId(short dataId) const;
    const DungeonPassData* GetDungeonPassDataByFieldId(short fieldId) const;
    bool CheckRaidInfo() const;

    // Enhancement bonus, transcend and compose
    const EnhanceBonusGroupData* GetEnhanceBonusGroupData(int groupId, EquipmentType slot, WeaponType weapon,
                                                          bool oneHand) const;
    // The first row of that slot, weapon kind and hand, whatever its group.
    const EnhanceBonusGroupData* GetEnhanceBonusGroupData(EquipmentType slot, WeaponType weapon, bool oneHand) const;
    const EnhanceBonusGroupData* GetEnhanceBonusGroupDataByGroupId(int groupId) const;
    const EnhanceBonusGroupData* GetEnhanceBonusGroupDataByIndex(int index) const;
    const EnhanceBonusScheduleData* GetEnhanceBonusScheduleData(int scheduleId) const;
    const EnhanceBonusScheduleData* GetEnhanceBonusScheduleDataByDayOfWeek(int day) const;
    const EnhanceBonusScheduleData* GetEnhanceBonusScheduleDataByIndex(int index) const;
    const TranscendUpgradeData* GetTranscendUpgradeData(int16_t level) const;
    const EquipmentComposeData* GetEquipmentComposeData(int16_t level, EquipmentGrade grade,
                                                        EquipmentGroup group) const;
    // The first weapon whose transcend link is that id.
    const WeaponData* GetWeaponBaseTranscendData(int16_t id) const;
    const WeaponData* GetWeaponTranscendDataByLevel(int16_t id, int level) const;
    // The weapon of the same link one transcend level above that weapon's.
    const WeaponData* GetNextWeaponTranscendData(int16_t dataId) const;
    // Searched slot list by slot list; the last list with a match wins.
    const ArmorData* GetArmorBaseTranscendData(int16_t id) const;
    // By data id, in the same way.
    const AccessoryData* GetAccessoryBaseTranscendData(int16_t id) const;

    // Scarecrow and fever
    const ScarecrowData* GetScarecrowData(short dataId) const;
    const FeverData* GetFeverData(short dataId) const;

    // Potion, grocery and craft
    const PotionData* GetPotionData(int16_t dataId) const;
    const PotionData* GetPotionDataByIndex(int16_t index) const;
    int GetPotionDataSize() const;
    const GroceryData* GetGroceryData(int16_t dataId) const;
    const CraftData* GetCraftData(CraftType type, int16_t dataId) const;
    const CraftData* GetCraftDataByIndex(int index) const;
    // The index-th recipe (from 0) of that type, enabled or not.
    const CraftData* GetCraftDataByIndex(CraftType type, int index) const;
    int GetCraftTypeCount(CraftType type) const;
    int GetCraftDataSize() const;
    // In id order: a first effect, two different effects, a value for the
    // second.
    bool CheckPotion() const;

    // Random boxes and reward groups
    const RandomBoxData* GetRandomBoxData(int16_t dataId) const;
    const RandomRewardGroupData* GetRandomRewardGroupData(int16_t groupId) const;
    // A row drawn from the group with rand(); all zero when the group has no
    // rows, and also (with an ERROR line) when no group has that id.
    RandomRewardData PickRandomBoxRewardData(int16_t groupId) const;
    // Reports every box with both or neither group id; always true.
    bool CheckRandomBox() const;
    bool CheckRandomRewardGroup() const;

    // Appearance and costume
    const AppearanceData* GetAppearanceData(int16_t dataId) const;
    const AppearanceData* GetAppearanceDataByIndex(int index) const;
    // The group lookups answer 0 or null for a type outside 0..9.
    int GetAppearanceGroupCount(AppearanceType type) const;
    const AppearanceGroupData* GetAppearanceGroupDataByIndex(AppearanceType type, int index) const;
    const AppearanceGroupData* GetAppearanceGroupData(AppearanceType type, int16_t groupId) const;
    // The position of the first group with that id; the list's size when none.
    int GetAppearanceGroupListIndex(AppearanceType type, int16_t groupId) const;
    // Fills ids[0..4] (hair to mouth) with a random look; a part without
    // groups logs and leaves it and the later parts as they were.
    void PickRandomAppearance(int16_t* ids) const;
    const CostumeData* GetCostumeData(int16_t dataId) const;
    const CostumeData* GetCostumeDataByIndex(int index) const;
    int GetCostumeDataSize() const;
    const CostumeAbilityData* GetCostumeAbilityData(int16_t costumeId) const;
    const CostumeScheduleData* GetCostumeScheduleData(int16_t dataId) const;
    // Every costume has an ability row.
    bool CheckCostume() const;

    // Stamp, pet and guild
    const StampData* GetStampData(int16_t dataId) const;
    const StampData* GetStampDataByIndex(int index) const;
    const PetData* GetPetData(int16_t dataId, int16_t level) const;
    const PetData* GetPetDataByIndex(int index) const;
    int GetPetDataSize() const;
    const GuildEmblemData* GetGuildEmblemData(int16_t dataId) const;
    const GuildEmblemData* GetGuildEmblemDataByIndex(int index) const;
    const GuildContributionGiftData* GetGuildContributionGiftDataByIndex(int index) const;
    int GetGuildContributionGiftDataSize() const;
    const PaladinUpgradeCostData* GetPaladinUpgradeCostData(int16_t dataId) const;

    // Mission, attendance and quest
    // The first step of the mission.
    const MissionData* GetMissionData(int16_t dataId) const;
    const MissionData* GetMissionData(int16_t dataId, int16_t linkId) const;
    const MissionData* GetMissionDataByIndex(int index) const;
    int GetMissionDataSize() const;
    // The steps of a mission rise from a link id of at most 1.
    bool CheckMission() const;
    const AttendanceData* GetAttendanceData(AttendanceType type, int16_t day) const;
    const AttendanceData* GetAttendanceDataByIndex(AttendanceType type, int index) const;
    // Basic and newbie only; another type logs "invalid attendance type,
    // type:%d" and counts 0.
    int GetAttendanceDataCount(AttendanceType type) const;
    // The player's group reads league 1's rows up to intermediate, else 3's.
    const MiniAttendanceData* GetMiniAttendanceData(int16_t day, DuelGroup group) const;
    // The rows of exactly that league.
    int GetMiniAttendanceDataCount(DuelGroup group) const;
    const KingdomQuestData* GetKingdomQuestData(int16_t missionId) const;
    const KingdomQuestData* GetKingdomQuestDataByIndex(int index) const;
    int GetKingdomQuestDataSize() const;
    const RandomQuestData* GetRandomQuestData(int16_t dataId) const;
    // Every quest pays a reward that exists.
    bool CheckRandomQuest() const;
    // The scene is matched exactly, letter case included.
    const RandomProbInfoData* GetRandomProbInfoData(const std::string& scene, int16_t dataId) const;
    const RandomProbInfoData* GetRandomProbInfoDataByIndex(int index) const;
    int GetRandomProbInfoDataSize() const;

    // League and ranking rewards
    const DuelLeagueData* GetDuelLeagueData(int16_t dataId) const;
    const DuelLeagueData* GetDuelLeagueDataByIndex(int index) const;
    // The league position of a user level: how many leading thresholds are
    // not above it, at most 35. Past the last league the row lookup is null.
    int GetDuelLeagueIndex(int64_t userLevel) const;
    // Null for a group outside 1..7.
    const DuelRewardData* GetDuelRewardDataByIndex(DuelGroup group, int index) const;
    // The grid of a group 1..7; another logs "invalid league index,
    // duelGroup:%d" and gives null.
    const DuelRankingRewardData* GetDuelRankingRewardData(DuelGroup group) const;
    // The row n places after the type's first row, whatever that row's type.
    const RankingRewardData* GetRankingRewardData(RankingRewardType type, int n) const;
    int GetRankingRewardDataCountByType(RankingRewardType type) const;
    const ScoreRewardData* GetScoreRewardDataByIndex(RankingRewardType type, int n) const;
    int GetScoreRewardDataCountByType(RankingRewardType type) const;
    const ScoreRewardData* GetScoreRewardData(RankingRewardType type, int16_t dataId) const;

    // Content quota, contents release and premium benefits
    const ContentQuotaData* GetContentQuotaData(ContentQuotaType type, int8_t subType) const;
    const ContentQuotaData* GetContentQuotaDataByIndex(int index) const;
    const ContentsReleaseData* GetContentsReleaseData(ContentsType type) const;
    // The release flag of the content's first row; a content without a row
    // logs "invalid contents release type, type:%d" and is not available.
    bool IsContentsAvailable(ContentsType type) const;
    const PremiumBenefitsData* GetPremiumBenefitsData(PremiumBenefitsType type, PremiumLevel level) const;
    const PremiumBenefitsData* GetPremiumBenefitsDataByIndex(int index) const;

    // Shop, paid-shop catalogue, package and premium pass
    // Found on sale or not.
    const ShopData* GetShopData(ShopType type, short dataId) const;
    const ShopData* GetShopDataByIndex(int index) const;
    // The index-th good on sale of the tab; null for an index not below the
    // whole table's row count.
    const ShopData* GetShopDataByTypeIndex(ShopType type, int index) const;
    // The goods on sale of the tab.
    int GetShopTypeCount(ShopType type) const;
    const IAPData* GetIAPData(IAPType type, MarketType market, short dataId) const;
    const IAPData* GetIAPDataByIndex(int index) const;
    // Products on sale of that kind, or of that package-shop tab, in one store.
    int GetIapTypeCount(IAPType type, MarketType market) const;
    int GetIapDisplayTypeCount(IAPDisplayType type, MarketType market) const;
    // By the data id of the product's IAPData row.
    const PackageData* GetPackageData(short iapDataId) const;
    const VipData* GetVipData(short iapDataId) const;
    // Every equipment piece of a package is in its table.
    bool CheckPackage() const;

    // Forbidden words: a word occurs when its bytes stand anywhere in the
    // text; no case folding, no word boundaries.
    bool CheckInsult(const char* text) const;
    // The first word in list order that occurs, or "".
    std::string FindInsult(const char* text) const;
    // "" outside the list.
    std::string GetInsultDataByIndex(int index) const;

    // Events
    const PackageEventData* GetPackageEventData(short dataId) const;
    const PackageEventData* GetPackageEventDataByIndex(int index) const;
    const AccessoryEventData* GetAccessoryEventData(short dataId) const;
    const AccessoryEventData* GetAccessoryEventDataByIndex(int index) const;
    const RandomBoxEventData* GetRandomBoxEventData(int dataId) const;
    const RandomBoxEventData* GetRandomBoxEventDataByIndex(int index) const;
    const MinigameRankingRewardData* GetMinigameRankingRewardData(int dataId) const;
    const MinigameRankingRewardData* GetMinigameRankingRewardDataByIndex(int index) const;
    // The reward of dice-board tile dataId.
    const MinigameDiceRewardData* GetMinigameDiceRewardData(int dataId) const;
    const MinigameDiceRewardData* GetMinigameDiceRewardDataByIndex(int index) const;
    const BingoRewardData* GetBingoRewardDataByIndex(int index) const;
    // The first row that needs exactly that many completed lines.
    const BingoRewardData* GetBingoRewardDataByBingoCount(int bingoCount) const;
    const EventRankingData* GetEventRankingDataByDataId(int dataId) const;
    const EventRankingData* GetEventRankingDataByType(EventRankingType type) const;
    // The first ranking switched on.
    const EventRankingData* GetEventRankingDataEnable() const;

    // Skill show and skill effect
    const SkillShowData* GetSkillShowData(short dataId) const;
    const SkillEffectData* GetSkillEffectData(SkillEffectType type) const;

    // Skill and skill upgrade
    const SkillData* GetSkillData(short dataId) const;
    const SkillData* GetSkillDataByIndex(int index) const;
    const SkillData* GetSkillDataByType(CreatureType creature, SkillType type) const;
    // The skill of that index of the creature for a weapon kind and hand; index
    // 0 is the creature's weapon skill.
    const SkillData* GetSkillDataByWeapon(CreatureType creature, int skillIndex, WeaponType weapon,
                                          bool oneHand) const;
    // The skill that strengthens potions of that effect.
    const SkillData* GetSkillDataByEffectType(CreatureType creature, EffectType effect) const;
    // The group is the skill's data id.
    const SkillUpgradeData* GetSkillUpgradeData(short groupId, short level) const;
    const SkillUpgradeData* GetSkillUpgradeDataByIndex(int index) const;
    bool CheckSkill() const;
    // Every upgrade row has at most two stat gains; a row of a group that no
    // skill has is logged and passes.
    bool CheckSkillUpgrade() const;

private:
    // The appearance groups from the appearance rows; false when a row is
    // missing.
    bool loadAppearanceGroup();

    std::unique_ptr<CommonDataTables> t_;
    bool initialized_ = false;
};
