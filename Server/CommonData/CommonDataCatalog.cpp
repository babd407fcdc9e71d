/*
 * Holds one constant table with a row per server table and hands out rows by type number. A row
 * either names a loader of its own or carries a load description, built by Rows and extended by
 * Keyed, Slots and Map. A described row's loader column points at a LoadRows or LoadRowsFromBinary
 * instance that knows only its type number and comes back here for the description. Containers are
 * named by pointer to member and turned into small accessor functions, so the table holds no
 * address inside a CommonData and serves whichever instance is being loaded. Text rows have
 * neither loader.
 */
#include "Server/CommonData/CommonDataCatalog.h"

#include <type_traits>

#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/CostumeTables.h"
#include "Server/CommonData/EnhancementTables.h"
#include "Server/CommonData/EquipmentTables.h"
#include "Server/CommonData/EventTables.h"
#include "Server/CommonData/FieldTables.h"
#include "Server/CommonData/MissionTables.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/RaidTables.h"
#include "Server/CommonData/RandomBoxTables.h"
#include "Server/CommonData/ScarecrowFeverTables.h"
#include "Server/CommonData/ShopTables.h"
#include "Server/CommonData/SkillShowTables.h"
#include "Server/CommonData/SkillTables.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "Server/CommonData/TableLayouts.h"
#include "Server/CommonData/UpgradeTables.h"

namespace {

using F = CommonDataForm;
using T = CommonDataTables;
namespace L = tables::layouts;

// Works out the row struct from a list's type, so a catalogue entry names the list once and cannot
// pair it with another struct's row functions. The general form has no body on purpose: Rows on a
// member that is not a TableRows stops at compile time.
template <class List>
struct RowOfList;
// Matches the plain list type only. A reference or const type would fall through to the bodiless
// general form, which is why Rows strips the reference before asking for type.
template <class Row>
struct RowOfList<tables::TableRows<Row>> {
    using type = Row;
};

// One function is generated per member, all with the same signature, so functions for lists of
// different row types can be stored in the same field of a load. The member is fixed at compile
// time as the template argument, while the CommonDataTables arrives with each call. Nothing is
// bound to a particular data store when the catalogue is built.
template <auto List>
tables::RowListBase& listOf(CommonDataTables& t) {
    // The typed list is returned as its untyped base by reference, not by value, so rows added
    // through the result land in the container itself and stay owned by it.
    return t.*List;
}
// The same idea as listOf, for a member that holds several lists of row references, one of which
// is picked by a field of the row. Instantiated for armorsBySlot and accessoriesBySlot.
template <auto Slots>
tables::RowRefsBase* slotsOf(CommonDataTables& t) {
    // Only a pointer comes back, with no count. The bounds travel separately as firstSlot and
    // lastSlot in the same load, so those two must agree with the size of the member named in
    // Slots; neither the compiler nor this function compares them.
    return (t.*Slots).lists;
}
// The same idea for an id map. It is used by the armor, weapon and accessory rows; a load that
// never calls Map does not set this accessor at all.
template <auto Map>
tables::IdMapBase& mapOf(CommonDataTables& t) {
    return t.*Map;
}

// A row's load, written as the list sink is set up: the list and the
// layouts, then what the sink checks besides.
struct Load : tables::TableLoad {
    // Names the field that serves as the row's key and the name it goes by. The default suits
    // tables keyed by dataId; others pass their own, as skill effect does with effectType and
    // kingdom quest with missionId. KeyField does not carry the row struct in its type, so nothing
    // here ties the field to the list: the struct given to TABLE_KEY has to be the row struct of
    // the list in the same entry, or the key would be read from the wrong place.
    Load Keyed(tables::KeyField k, const char* name = "dataId") const {
        // Each step changes a copy and returns it by value, so a chain may start from the
        // temporary that Rows returns without leaving a dangling reference. Keyed, Slots and Map
        // write separate fields and can be chained in any order; repeating one replaces what it
        // set before.
        Load l = *this;
        l.keyName = name;
        l.key = k;
        return l;
    }
    // Adds a second set of containers, split by a field of the row. Armor rows use equipmentType
    // with the range helmet to shield, accessory rows use type with ring to belt. The last
    // argument is itself a slot type, not one past the end. When a new equipment type joins a
    // range, the bounds in the catalogue entry and the member that holds the lists have to change
    // together.
    template <auto List>
    Load Slots(tables::KeyField k, int first, int last) const {
        Load l = *this;
        // Stores the accessor function, not its result: no CommonDataTables exists for the
        // catalogue to look into when this runs.
        l.slots = &slotsOf<List>;
        l.slot = k;
        l.firstSlot = first;
        l.lastSlot = last;
        return l;
    }
    // Adds an id map beside the list. The map and its key field are set together because one is of
    // no use without the other. This key is independent of the one set by Keyed: the armor, weapon
    // and accessory entries give a map key and no Keyed key.
    template <auto IdMap>
    Load Map(tables::KeyField k) const {
        Load l = *this;
        l.map = &mapOf<IdMap>;
        l.mapKey = k;
        return l;
    }
};

// Starts a load from a list and its layouts. The binary layout may be left out, and an entry with
// a binary form only passes nullptr first, as field and monster do. Skill upgrade gives both, so
// its rows can be read from either form although its form column says binary. Only the layouts'
// addresses are kept, so they must be objects that last as long as the catalogue, but their
// contents are not read here. The default for line is evaluated where Rows is called, which makes
// it the line of the catalogue entry.
template <auto List>
Load Rows(const tables::XmlRowsLayout* xml, const tables::BinaryRowsLayout* binary = nullptr,
          int line = __builtin_LINE()) {
    using Row = typename RowOfList<std::remove_reference_t<decltype(std::declval<CommonDataTables&>().*List)>>::type;
    // Whatever is not assigned below keeps the defaults of TableLoad. That is how an entry without
    // Keyed, Slots or Map differs from one with them.
    Load l;
    l.xml = xml;
    l.binary = binary;
    // The make and free functions come from one RowType for the struct deduced from the list. For
    // a list declared as TableRows<GroceryData>, naming the member yields a reference to that
    // type, the reference is stripped, and Row becomes GroceryData. Rows are thus created and
    // released as the same struct, which matters because the sink sees the list only through its
    // untyped base.
    const tables::RowType type = tables::RowTypeOf<Row>();
    l.makeRow = type.make;
    l.freeRow = type.free;
    l.list = &listOf<List>;
    // Has to come in as a default argument. Taken inside this body, the number would be the same
    // for every entry; a helper wrapped around Rows would likewise record its own line unless it
    // passed the caller's on.
    l.line = line;
    // The result ends up in the rows column, which is a plain TableLoad, so just the base part is
    // copied there. Load can therefore gain methods freely, but a data member added to it would be
    // lost on the way into the catalogue; new settings belong in TableLoad.
    return l;
}

// Type, stored key, table, form, loader, whether its fields are parsed yet,
// and for a table without a loader of its own what it loads by. A reader
// whose fields are not parsed yet takes only the version; its family flips
// that column when it parses the rows.
const CommonDataTypeInfo kTypes[kCommonDataTypeCount] = {
    {COMMON_DATA_TYPE_ARMOR, "data_10_4", "armor", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_ARMOR>, nullptr, "CommonData::LoadArmor", true,
     Rows<&T::armors>(&L::kArmorLayout)
             .Slots<&T::armorsBySlot>(TABLE_KEY(ArmorData, equipmentType), EQUIPMENT_TYPE_HELMET, EQUIPMENT_TYPE_SHIELD)
             .Map<&T::armorMap>(TABLE_KEY(ArmorData, dataId))},
    {COMMON_DATA_TYPE_MISSION, "data_12_6", "mission", F::Binary, nullptr, &CommonData::LoadMissionFromBinary, "CommonData::LoadMissionFromBinary", true, {}},
    {COMMON_DATA_TYPE_POTION, "data_13_3", "potion", F::Xml, &CommonData::LoadPotion, nullptr, "CommonData::LoadPotion", true, {}},
    {COMMON_DATA_TYPE_COMMON_RULE, "data_14_3", "common rule", F::Xml, &CommonData::LoadCommonRule, nullptr, "CommonData::LoadCommonRule", true, {}},
    {COMMON_DATA_TYPE_DUEL_RANKING_REWARD, "data_15_3", "duel ranking reward", F::Xml, &CommonData::LoadDuelRankingReward, nullptr, "CommonData::LoadDuelRankingReward", true, {}},
    {COMMON_DATA_TYPE_WEAPON_ENHANCE_PROB, "data_16_3", "weapon enhance probability", F::Xml, &CommonData::LoadWeaponEnhanceProbData, nullptr, "CommonData::LoadWeaponEnhanceProbData", true, {}},
    {COMMON_DATA_TYPE_WEAPON_ENHANCE_VALUE, "data_18_3", "weapon enhance value", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_WEAPON_ENHANCE_VALUE>, nullptr, "CommonData::LoadWeaponEnhanceValue", true,
     Rows<&T::weaponEnhanceValues>(&L::kWeaponEnhanceValueLayout)},
    {COMMON_DATA_TYPE_WEAPON, "data_19_4", "weapon", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_WEAPON>, nullptr, "CommonData::LoadWeapon", true,
     Rows<&T::weapons>(&L::kWeaponLayout)
             .Map<&T::weaponMap>(TABLE_KEY(WeaponData, dataId))},
    {COMMON_DATA_TYPE_IAP, "data_20_4", "paid-shop catalogue", F::Xml, &CommonData::LoadIap, nullptr, "CommonData::LoadIap", true, {}},
    {COMMON_DATA_TYPE_SHOP, "data_21_6", "shop", F::Xml, &CommonData::LoadShop, nullptr, "CommonData::LoadShop", true, {}},
    {COMMON_DATA_TYPE_PACKAGE, "data_22_3", "package", F::Xml, &CommonData::LoadPackage, nullptr, "CommonData::LoadPackage", true, {}},
    {COMMON_DATA_TYPE_VIP, "data_23_3", "VIP", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_VIP>, nullptr, "CommonData::LoadVip", true,
     Rows<&T::vips>(&L::kVipLayout)},
    {COMMON_DATA_TYPE_INSULT, "data_24_4", "forbidden words", F::Binary, nullptr, &CommonData::LoadInsultFromBinary, "CommonData::LoadInsultFromBinary", true, {}},
    {COMMON_DATA_TYPE_CONTENT_QUOTA, "data_25_3", "content quota", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_CONTENT_QUOTA>, nullptr, "CommonData::LoadContentQuota", true,
     Rows<&T::contentQuotas>(&L::kContentQuotaLayout)},
    {COMMON_DATA_TYPE_ACCESSORY, "data_26_4", "accessory", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_ACCESSORY>, nullptr, "CommonData::LoadAccessory", true,
     Rows<&T::accessories>(&L::kAccessoryLayout)
             .Slots<&T::accessoriesBySlot>(TABLE_KEY(AccessoryData, type), EQUIPMENT_TYPE_RING, EQUIPMENT_TYPE_BELT)
             .Map<&T::accessoryMap>(TABLE_KEY(AccessoryData, dataId))},
    {COMMON_DATA_TYPE_CRAFT, "data_27_4", "craft", F::Xml, &CommonData::LoadCraft, nullptr, "CommonData::LoadCraft", true, {}},
    {COMMON_DATA_TYPE_GROCERY, "data_28_3", "grocery", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_GROCERY>, nullptr, "CommonData::LoadGrocery", true,
     Rows<&T::groceries>(&L::kGroceryLayout)
             .Keyed(TABLE_KEY(GroceryData, dataId))},
    {COMMON_DATA_TYPE_FIELD, "data_29_9", "field", F::Binary, nullptr, &CommonData::LoadRowsFromBinary<COMMON_DATA_TYPE_FIELD>, "CommonData::LoadFieldFromBinary", true,
     Rows<&T::fields>(nullptr, &L::kFieldBinary)},
    {COMMON_DATA_TYPE_MONSTER, "data_30_11", "monster", F::Binary, nullptr, &CommonData::LoadRowsFromBinary<COMMON_DATA_TYPE_MONSTER>, "CommonData::LoadMonsterFromBinary", true,
     Rows<&T::monsters>(nullptr, &L::kMonsterBinary)},
    {COMMON_DATA_TYPE_ARMOR_ENHANCE_PROB, "data_31_3", "armor enhance probability", F::Xml, &CommonData::LoadArmorEnhanceProbData, nullptr, "CommonData::LoadArmorEnhanceProbData", true, {}},
    {COMMON_DATA_TYPE_ARMOR_ENHANCE_VALUE, "data_33_3", "armor enhance value", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_ARMOR_ENHANCE_VALUE>, nullptr, "CommonData::LoadArmorEnhanceValue", true,
     Rows<&T::armorEnhanceValues>(&L::kArmorEnhanceValueLayout)},
    {COMMON_DATA_TYPE_FEVER, "data_34_4", "fever", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_FEVER>, nullptr, "CommonData::LoadFever", true,
     Rows<&T::fevers>(&L::kFeverLayout)},
    {COMMON_DATA_TYPE_SCARECROW, "data_35_3", "scarecrow", F::Xml, &CommonData::LoadScarecrow, nullptr, "CommonData::LoadScarecrow", true, {}},
    {COMMON_DATA_TYPE_SKILL, "data_36_4", "skill", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_SKILL>, nullptr, "CommonData::LoadSkill", true,
     Rows<&T::skills>(&L::kSkillLayout)
             .Keyed(TABLE_KEY(SkillData, dataId))},
    {COMMON_DATA_TYPE_SKILL_UPGRADE, "data_37_5", "skill upgrade", F::Binary, nullptr, &CommonData::LoadRowsFromBinary<COMMON_DATA_TYPE_SKILL_UPGRADE>, "CommonData::LoadSkillUpgradeFromBinary", true,
     Rows<&T::skillUpgrades>(&L::kSkillUpgradeLayout, &L::kSkillUpgradeBinary)},
    {COMMON_DATA_TYPE_SKILL_SHOW, "data_38_3", "skill show", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_SKILL_SHOW>, nullptr, "CommonData::LoadSkillShow", true,
     Rows<&T::skillShows>(&L::kSkillShowLayout)
             .Keyed(TABLE_KEY(SkillShowData, dataId))},
    {COMMON_DATA_TYPE_SKILL_EFFECT, "data_39_3", "skill effect", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_SKILL_EFFECT>, nullptr, "CommonData::LoadSkillEffect", true,
     Rows<&T::skillEffects>(&L::kSkillEffectLayout)
             .Keyed(TABLE_KEY(SkillEffectData, effectType), "effectType")},
    {COMMON_DATA_TYPE_WEAPON_ENHANCE_COST, "data_17_3", "weapon enhance cost", F::Xml, &CommonData::LoadWeaponEnhanceCostData, nullptr, "CommonData::LoadWeaponEnhanceCostData", true, {}},
    {COMMON_DATA_TYPE_ARMOR_ENHANCE_COST, "data_32_3", "armor enhance cost", F::Xml, &CommonData::LoadArmorEnhanceCostData, nullptr, "CommonData::LoadArmorEnhanceCostData", true, {}},
    {COMMON_DATA_TYPE_RANDOM_BOX, "data_40_4", "random box", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_RANDOM_BOX>, nullptr, "CommonData::LoadRandomBox", true,
     Rows<&T::randomBoxes>(&L::kRandomBoxLayout)
             .Keyed(TABLE_KEY(RandomBoxData, dataId))},
    {COMMON_DATA_TYPE_RANDOM_REWARD_GROUP, "data_a_3", "random reward group", F::Xml, &CommonData::LoadRandomRewardGroup, nullptr, "CommonData::LoadRandomRewardGroup", true, {}},
    {COMMON_DATA_TYPE_PET, "data_b_3", "pet", F::Xml, &CommonData::LoadPet, nullptr, "CommonData::LoadPet", true, {}},
    {COMMON_DATA_TYPE_COSTUME, "data_d_4", "costume", F::Xml, &CommonData::LoadCostume, nullptr, "CommonData::LoadCostume", true, {}},
    {COMMON_DATA_TYPE_COSTUME_SCHEDULE, "data_i1_1", "costume schedule", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_COSTUME_SCHEDULE>, nullptr, "CommonData::LoadCostumeSchedule", true,
     Rows<&T::costumeSchedules>(&L::kCostumeScheduleLayout)},
    {COMMON_DATA_TYPE_TEXT_REF_1, "data_map_a_3", "text table", F::Text, nullptr, nullptr, "GameData::loadTextRef", true, {}},
    {COMMON_DATA_TYPE_TEXT_REF_2, "data_map_d_3", "text table", F::Text, nullptr, nullptr, "GameData::loadTextRef", true, {}},
    {COMMON_DATA_TYPE_TEXT_REF_3, "data_map_b_3", "text table", F::Text, nullptr, nullptr, "GameData::loadTextRef", true, {}},
    {COMMON_DATA_TYPE_TEXT_REF_4, "data_map_g_1", "text table", F::Text, nullptr, nullptr, "GameData::loadTextRef", true, {}},
    {COMMON_DATA_TYPE_TEXT_REF_5, "data_map_e_3", "text table", F::Text, nullptr, nullptr, "GameData::loadTextRef", true, {}},
    {COMMON_DATA_TYPE_TEXT_REF_6, "data_map_f_1", "text table", F::Text, nullptr, nullptr, "GameData::loadTextRef", true, {}},
    {COMMON_DATA_TYPE_TEXT_REF_7, "data_map_c_3", "text table", F::Text, nullptr, nullptr, "GameData::loadTextRef", true, {}},
    {COMMON_DATA_TYPE_TEXT_REF_8, "data_map_h_1", "text table", F::Text, nullptr, nullptr, "GameData::loadTextRef", true, {}},
    {COMMON_DATA_TYPE_TEXT_REF_9, "data_map_i_1", "text table", F::Text, nullptr, nullptr, "GameData::loadTextRef", true, {}},
    {COMMON_DATA_TYPE_TEXT_REF_10, "data_map_j_1", "text table", F::Text, nullptr, nullptr, "GameData::loadTextRef", true, {}},
    {COMMON_DATA_TYPE_TEXT_REF_11, "data_map_k_1", "text table", F::Text, nullptr, nullptr, "GameData::loadTextRef", true, {}},
    {COMMON_DATA_TYPE_RAID_INFO, "data_f_3", "raid info", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_RAID_INFO>, nullptr, "CommonData::LoadRaidInfo", true,
     Rows<&T::raidInfos>(&L::kRaidInfoLayout)},
    {COMMON_DATA_TYPE_RAID_REWARD, "data_g_3", "raid reward", F::Xml, &CommonData::LoadRaidReward, nullptr, "CommonData::LoadRaidReward", true, {}},
    {COMMON_DATA_TYPE_PACKAGE_EVENT, "data_j_3", "package event", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_PACKAGE_EVENT>, nullptr, "CommonData::LoadPackageEvent", true,
     Rows<&T::packageEvents>(&L::kPackageEventLayout)},
    {COMMON_DATA_TYPE_ACCESSORY_EVENT, "data_k_3", "accessory event", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_ACCESSORY_EVENT>, nullptr, "CommonData::LoadAccessoryEvent", true,
     Rows<&T::accessoryEvents>(&L::kAccessoryEventLayout)},
    {COMMON_DATA_TYPE_APPEARANCE, "data_l_3", "appearance", F::Xml, &CommonData::LoadAppearance, nullptr, "CommonData::LoadAppearance", true, {}},
    {COMMON_DATA_TYPE_REGION_MAP, "data_m_4", "region map", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_REGION_MAP>, nullptr, "CommonData::LoadRegionMap", true,
     Rows<&T::regionMaps>(&L::kRegionMapLayout)
             .Keyed(TABLE_KEY(RegionMapData, regionId))},
    {COMMON_DATA_TYPE_ATTENDANCE, "data_n_3", "attendance", F::Xml, &CommonData::LoadAttendance, nullptr, "CommonData::LoadAttendance", true, {}},
    {COMMON_DATA_TYPE_DUEL_LEAGUE, "data_p_3", "duel league", F::Xml, &CommonData::LoadDuelLeague, nullptr, "CommonData::LoadDuelLeague", true, {}},
    {COMMON_DATA_TYPE_GUILD_EMBLEM, "data_q_1", "guild emblem", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_GUILD_EMBLEM>, nullptr, "CommonData::LoadGuildEmblem", true,
     Rows<&T::guildEmblems>(&L::kGuildEmblemLayout)
             .Keyed(TABLE_KEY(GuildEmblemData, dataId))},
    {COMMON_DATA_TYPE_GUILD_CONTRIBUTION_GIFT, "data_r_1", "guild contribution gift", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_GUILD_CONTRIBUTION_GIFT>, nullptr, "CommonData::LoadGuildContributionGift", true,
     Rows<&T::guildContributionGifts>(&L::kGuildContributionGiftLayout)},
    {COMMON_DATA_TYPE_STAMP, "data_s_1", "stamp", F::Xml, &CommonData::LoadStamp, nullptr, "CommonData::LoadStamp", true, {}},
    {COMMON_DATA_TYPE_ACCESSORY_ENHANCE_PROB, "data_t_4", "accessory enhance probability", F::Binary, nullptr, &CommonData::LoadRowsFromBinary<COMMON_DATA_TYPE_ACCESSORY_ENHANCE_PROB>, "CommonData::LoadAccessoryEnhanceProbDataFromBinary", true,
     Rows<&T::accessoryEnhanceProbs>(nullptr, &L::kAccessoryEnhanceProbBinary)},
    {COMMON_DATA_TYPE_ACCESSORY_ENHANCE_VALUE, "data_v_4", "accessory enhance value", F::Binary, nullptr, &CommonData::LoadRowsFromBinary<COMMON_DATA_TYPE_ACCESSORY_ENHANCE_VALUE>, "CommonData::LoadAccessoryEnhanceValueFromBinary", true,
     Rows<&T::accessoryEnhanceValues>(&L::kAccessoryEnhanceValueLayout, &L::kAccessoryEnhanceValueBinary)},
    {COMMON_DATA_TYPE_ACCESSORY_ENHANCE_COST, "data_u_4", "accessory enhance cost", F::Binary, nullptr, &CommonData::LoadRowsFromBinary<COMMON_DATA_TYPE_ACCESSORY_ENHANCE_COST>, "CommonData::LoadAccessoryEnhanceCostDataFromBinary", true,
     Rows<&T::accessoryEnhanceCosts>(nullptr, &L::kAccessoryEnhanceCostBinary)},
    {COMMON_DATA_TYPE_RAID_SCHEDULE, "data_x_1", "raid schedule", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_RAID_SCHEDULE>, nullptr, "CommonData::LoadRaidSchedule", true,
     Rows<&T::raidSchedules>(&L::kRaidScheduleLayout)},
    {COMMON_DATA_TYPE_ENHANCE_BONUS_GROUP, "data_y_4", "enhance bonus group", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_ENHANCE_BONUS_GROUP>, nullptr, "CommonData::LoadEnhanceBonusGroup", true,
     Rows<&T::enhanceBonusGroups>(&L::kEnhanceBonusGroupLayout)},
    {COMMON_DATA_TYPE_ENHANCE_BONUS_SCHEDULE, "data_z_1", "enhance bonus schedule", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_ENHANCE_BONUS_SCHEDULE>, nullptr, "CommonData::LoadEnhanceBonusSchedule", true,
     Rows<&T::enhanceBonusSchedules>(&L::kEnhanceBonusScheduleLayout)},
    {COMMON_DATA_TYPE_RANDOM_BOX_EVENT, "data_a1_2", "random box event", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_RANDOM_BOX_EVENT>, nullptr, "CommonData::LoadRandomBoxEvent", true,
     Rows<&T::randomBoxEvents>(&L::kRandomBoxEventLayout)},
    {COMMON_DATA_TYPE_MINIGAME_RANKING_REWARD, "data_a2_1", "mini-game ranking reward", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_MINIGAME_RANKING_REWARD>, nullptr, "CommonData::LoadMinigameRankingReward", true,
     Rows<&T::minigameRankingRewards>(&L::kMinigameRankingRewardLayout)},
    {COMMON_DATA_TYPE_MINIGAME_DICE_REWARD, "data_a3_1", "mini-game dice reward", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_MINIGAME_DICE_REWARD>, nullptr, "CommonData::LoadMinigameDiceReward", true,
     Rows<&T::minigameDiceRewards>(&L::kMinigameDiceRewardLayout)},
    {COMMON_DATA_TYPE_TRANSCEND_UPGRADE, "data_f1_1", "transcend upgrade", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_TRANSCEND_UPGRADE>, nullptr, "CommonData::LoadTranscendUpgrade", true,
     Rows<&T::transcendUpgrades>(&L::kTranscendUpgradeLayout)},
    {COMMON_DATA_TYPE_EQUIPMENT_COMPOSE, "data_m1_1", "equipment compose", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_EQUIPMENT_COMPOSE>, nullptr, "CommonData::LoadEquipmentCompose", true,
     Rows<&T::equipmentComposes>(&L::kEquipmentComposeLayout)},
    {COMMON_DATA_TYPE_MINI_ATTENDANCE, "data_a5_1", "mini attendance", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_MINI_ATTENDANCE>, nullptr, "CommonData::LoadMiniAttendance", true,
     Rows<&T::miniAttendances>(&L::kMiniAttendanceLayout)},
    {COMMON_DATA_TYPE_CONTENTS_RELEASE, "data_a6_1", "contents release", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_CONTENTS_RELEASE>, nullptr, "CommonData::LoadContentsRelease", true,
     Rows<&T::contentsReleases>(&L::kContentsReleaseLayout)},
    {COMMON_DATA_TYPE_COMMON_RANKING_REWARD, "data_a7_1", "common ranking reward", F::Xml, &CommonData::LoadCommonRankingReward, nullptr, "CommonData::LoadCommonRankingReward", true, {}},
    {COMMON_DATA_TYPE_COMMON_SCORE_REWARD, "data_a8_1", "common score reward", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_COMMON_SCORE_REWARD>, nullptr, "CommonData::LoadCommonScoreReward", true,
     Rows<&T::commonScoreRewards>(&L::kScoreRewardLayout)},
    {COMMON_DATA_TYPE_COSTUME_ABILITY, "data_b1_1", "costume ability", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_COSTUME_ABILITY>, nullptr, "CommonData::LoadCostumeAbility", true,
     Rows<&T::costumeAbilities>(&L::kCostumeAbilityLayout)
             .Keyed(TABLE_KEY(CostumeAbilityData, costumeId), "costumeId")},
    {COMMON_DATA_TYPE_KINGDOM_QUEST, "data_c1_1", "kingdom quest", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_KINGDOM_QUEST>, nullptr, "CommonData::LoadKingdomQuest", true,
     Rows<&T::kingdomQuests>(&L::kKingdomQuestLayout)
             .Keyed(TABLE_KEY(KingdomQuestData, missionId), "missionId")},
    {COMMON_DATA_TYPE_RANDOM_PROB_INFO, "data_d1_1", "random probability info", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_RANDOM_PROB_INFO>, nullptr, "CommonData::LoadRandomProbInfo", true,
     Rows<&T::randomProbInfos>(&L::kRandomProbInfoLayout)},
    {COMMON_DATA_TYPE_BOSS_CHALLENGE_REWARD, "data_e1_1", "boss challenge reward", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_BOSS_CHALLENGE_REWARD>, nullptr, "CommonData::LoadBossChallengeReward", true,
     Rows<&T::bossChallengeRewards>(&L::kBossChallengeRewardLayout)
             .Keyed(TABLE_KEY(BossChallengeRewardData, regionId), "regionId")},
    {COMMON_DATA_TYPE_PALADIN_UPGRADE_COST, "data_g1_1", "paladin upgrade cost", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_PALADIN_UPGRADE_COST>, nullptr, "CommonData::LoadPaladinUpgradeCost", true,
     Rows<&T::paladinUpgradeCosts>(&L::kPaladinUpgradeCostLayout)},
    {COMMON_DATA_TYPE_DUNGEON_PASS, "data_h1_1", "dungeon pass", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_DUNGEON_PASS>, nullptr, "CommonData::LoadDungeonPass", true,
     Rows<&T::dungeonPasses>(&L::kDungeonPassLayout)},
    {COMMON_DATA_TYPE_PREMIUM_BENEFITS, "data_j1_1", "premium benefits", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_PREMIUM_BENEFITS>, nullptr, "CommonData::LoadPremiumBeneftis", true,
     Rows<&T::premiumBenefits>(&L::kPremiumBenefitsLayout)},
    {COMMON_DATA_TYPE_RANDOM_QUEST, "data_k1_1", "random quest", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_RANDOM_QUEST>, nullptr, "CommonData::LoadRandomQuest", true,
     Rows<&T::randomQuests>(&L::kRandomQuestLayout)},
    {COMMON_DATA_TYPE_BINGO_REWARD, "data_l1_1", "bingo reward", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_BINGO_REWARD>, nullptr, "CommonData::LoadBingoReward", true,
     Rows<&T::bingoRewards>(&L::kBingoRewardLayout)},
    {COMMON_DATA_TYPE_EVENT_RANKING, "data_o1_1", "event ranking", F::Xml, &CommonData::LoadRows<COMMON_DATA_TYPE_EVENT_RANKING>, nullptr, "CommonData::LoadEventRanking", true,
     Rows<&T::eventRankings>(&L::kEventRankingLayout)},
};

}  // namespace

// The returned row is part of a constant table, so callers neither free nor change it, and the
// pointer stays good for the rest of the run. Rows is an ordinary function, so the table may be
// filled during program start; static initialisers in other source files should not count on it.
// Check form before calling through a loader column: XML rows fill loadXml, binary rows
// loadBinary, and text rows leave both null.
const CommonDataTypeInfo* GetCommonDataTypeInfo(int type) {
    // Must come before the indexing: 0, which ClearData takes to mean every table, would otherwise
    // read the element before the first.
    if (!IsCommonDataType(type)) return nullptr;
    // The position is the lookup; the row's own type column is not compared with the argument.
    // Entry n therefore has to hold type n + 1, and the order of the entries is part of the
    // contract. Type 1 gives kTypes[0], armor, and type 81 gives kTypes[80], event ranking. An
    // entry inserted or moved without matching type numbers would hand every type in between
    // another table's loader and containers.
    return &kTypes[type - 1];
}
