/*
 * Generates filler tables numbered 1 to 81 as binary records, as XML rows described by Column
 * lists, or as texts in eight languages. MakeSyntheticTables hands the numbers to a few threads;
 * makeTable picks a row count and a writer, builds the raw bytes and compresses them. A table
 * draws from its own generator seeded by its number, so its contents do not depend on the thread
 * that makes it. The column lists and the name pool are shared between the threads and rely on
 * guarded first use and a lock. StoreCacheEntries then scrambles the streams and puts them in a
 * store.
 */
#include "tests/support/SyntheticCache.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <thread>
#include <deque>
#include <map>
#include <mutex>

#include "platform/engine/KeyValueStore.h"

namespace fixtures {
namespace {


// The types that makeTable sends to binaryTable. The list has to agree with the switch there: a
// type named here without a case would get a header that promises rows and no record bytes after
// it.
bool isBinary(int type) {
    return type == 2 || type == 13 || type == 18 || type == 19 || type == 25 || type == 57 || type == 58 ||
           type == 59;
}

// A small xorshift generator: the same seed gives the same sequence on every platform, which the
// standard distributions do not promise. The state must not start at zero, because shifts and xors
// of zero stay zero and every draw would then be the same.
struct Rng {
    uint64_t s;
    // Steps the 64-bit state and returns 32 bits from its middle, dropping the lowest 11. Each
    // call moves the state, so one draw added or removed anywhere changes all later values of that
    // table.
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return static_cast<uint32_t>(s >> 11);
    }
    // Both ends are included: range(1, 4) takes next() % 4, which is 0 to 3, and adds 1. It needs
    // lo <= hi and a span whose size still fits in int, and it uses up one draw even when lo
    // equals hi.
    int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint32_t>(hi - lo + 1)); }
};

// Syllables per language, so the texts have the byte lengths of real ones
// (Latin, Hangul, kana, Han and Thai are 1 and 3 bytes a character).
const char* const kLatin[] = {"ka", "ri", "mo", "tan", "vel", "dor", "shi", "ra", "lo", "gen", "mir", "ul"};
// The characters are spelled as UTF-8 byte escapes, so the generated bytes do not depend on how
// the compiler reads the source file. Each syllable is one character of three bytes.
const char* const kHangul[] = {"\xea\xb0\x80", "\xeb\x82\x98", "\xeb\x8b\xa4", "\xeb\x9d\xbc", "\xeb\xa7\x88",
                               "\xeb\xb0\x94"};
const char* const kKana[] = {"\xe3\x81\x82", "\xe3\x81\x8b", "\xe3\x81\x95", "\xe3\x81\x9f", "\xe3\x81\xaa",
                             "\xe3\x81\xaf"};
const char* const kHan[] = {"\xe4\xb8\x80", "\xe4\xba\x8c", "\xe4\xb8\x89", "\xe5\x9b\x9b", "\xe4\xba\x94",
                            "\xe5\x85\xad"};
const char* const kThai[] = {"\xe0\xb8\x81", "\xe0\xb8\x82", "\xe0\xb8\x84", "\xe0\xb8\x87", "\xe0\xb8\x88",
                             "\xe0\xb8\x89"};

// Appends count words with single spaces between them, each of one to four syllables; out is not
// cleared first. N comes from the array type, so a list can grow without a change here, but a
// plain pointer cannot be passed.
template <size_t N>
void words(Rng& r, const char* const (&syl)[N], int count, std::string& out) {
    // The space goes before every word but the first, so the text neither starts nor ends with
    // one, and a count of 0 appends nothing.
    for (int w = 0; w < count; ++w) {
        if (w) out += ' ';
        const int n = r.range(1, 4);
        for (int i = 0; i < n; ++i) out += syl[r.next() % N];
    }
}

// How a cell gets its value; appendCell holds the rule for each. Id, Run, Step and EnumInOrder
// follow from the row number alone and draw nothing, so they suit keys. The others draw from the
// generator, and Word adds the row number to its random part so that it differs from row to row.
enum class Kind { Id, Run, Step, Int, Big, Float, Flag, Word, Sentence, Enum, EnumInOrder };

// One XML column. The struct only points at its name and its list of names, so both must live as
// long as the column: they are literals, static arrays, or strings from pooledName.
struct Column {
    const char* name;
    Kind kind;
    // Used by Enum and EnumInOrder only. For those two kinds nameCount must be above zero, since
    // appendCell divides by it to pick a name.
    const char* const* names = nullptr;
    int nameCount = 0;
};

const char* const kEquipmentTypes[] = {"EQUIPMENT_HELMET", "EQUIPMENT_BODY", "EQUIPMENT_SHIELD"};
const char* const kAccessoryTypes[] = {"EQUIPMENT_RING", "EQUIPMENT_NECKLACE", "EQUIPMENT_EARRING",
                                       "EQUIPMENT_BELT"};
const char* const kGrades[] = {"EQUIPMENT_GRADE_NORMAL", "EQUIPMENT_GRADE_RARE", "EQUIPMENT_GRADE_UNIQUE",
                               "EQUIPMENT_GRADE_LEGEND"};
const char* const kWeaponTypes[] = {"WEAPON_DAGGER", "WEAPON_SWORD", "WEAPON_AXE", "WEAPON_MACE",
                                    "WEAPON_SPEAR",  "WEAPON_BOW",   "WEAPON_GUN", "WEAPON_WAND"};
const char* const kArmorTypes[] = {"ARMOR_LEATHER", "ARMOR_CHAIN", "ARMOR_PLATE"};
// The loops for types 73 and 70 in addItemFamilyColumns give the length of this list as a plain 6,
// so a name added or removed here has to be followed there.
const char* const kRewardTypes[] = {"REWARD_ATTACHMENT_GOLD", "REWARD_ATTACHMENT_DIAMOND",
                                    "REWARD_ATTACHMENT_EQUIPMENT", "REWARD_ATTACHMENT_ITEM",
                                    "REWARD_ATTACHMENT_GROCERY", "REWARD_ATTACHMENT_RANDOM_BOX"};

// Takes the count from the array itself, so the list must be a real array in scope; with a pointer
// the sizeof division would give a wrong count. The macro is undefined again after the last column
// list.
#define ENUM_COL(name, list) Column{name, Kind::Enum, list, static_cast<int>(sizeof(list) / sizeof(list[0]))}

// Columns of the big tables as their readers name them. The other tables get
// a generic shape; the issue that parses a table gives it its own columns.
const std::vector<Column>& weaponColumns() {
    // A function-local static is initialised once, even when several worker threads arrive
    // together, and is only read afterwards. That is why the tables can share it without a lock of
    // their own.
    static const std::vector<Column> c = {
        {"data_id", Kind::Id}, {"equipment_level", Kind::Int}, {"transcend_level", Kind::Int},
        {"transcend_data_id", Kind::Int}, ENUM_COL("equipment_grade", kGrades), ENUM_COL("weapon_type", kWeaponTypes),
        {"max_damage", Kind::Float}, {"min_damage", Kind::Float}, {"attack_speed", Kind::Float},
        {"attack_range", Kind::Float}, {"critical_prob", Kind::Float}, {"critical_damage", Kind::Float},
        {"balance", Kind::Float}, {"accuracy", Kind::Float}, {"attack_offset_x", Kind::Float},
        {"attack_offset_y", Kind::Float}, {"one_hand", Kind::Flag}, {"melee", Kind::Flag},
        {"fixed_enhance_prob", Kind::Float}, {"purchase_price_coin", Kind::Big}, {"sale_price_gold", Kind::Big},
        {"transform_id", Kind::Int}, {"material_count", Kind::Int}, {"name_alias", Kind::Word},
        {"icon_img", Kind::Word}, {"spine_attachment", Kind::Word}};
    return c;
}

// armor_type and equipment_type are drawn independently of each other, so any slot can meet any
// material in a row, and neither says anything about the other.
const std::vector<Column>& armorColumns() {
    static const std::vector<Column> c = {
        {"data_id", Kind::Id}, {"equipment_level", Kind::Int}, {"transcend_level", Kind::Int},
        {"transcend_data_id", Kind::Int}, ENUM_COL("armor_type", kArmorTypes),
        ENUM_COL("equipment_type", kEquipmentTypes), ENUM_COL("equipment_grade", kGrades), {"base_hp", Kind::Int},
        {"dodge", Kind::Float}, {"defense", Kind::Float}, {"purchase_price_coin", Kind::Big},
        {"sale_price_gold", Kind::Big}, {"transform_id", Kind::Int}, {"material_count", Kind::Int},
        {"name_alias", Kind::Word}, {"icon_img", Kind::Word}, {"spine_slot_1", Kind::Word},
        {"spine_slot_2", Kind::Word}, {"spine_attachment_1", Kind::Word}, {"spine_attachment_2", Kind::Word}};
    return c;
}

// The price and slot columns are called sale_price and type here, where the armor list has
// sale_price_gold and equipment_type. The element names are written out exactly as given, so the
// lists cannot simply be merged.
const std::vector<Column>& accessoryColumns() {
    static const std::vector<Column> c = {
        {"data_id", Kind::Id}, {"transcend_level", Kind::Int}, {"transcend_data_id", Kind::Int},
        ENUM_COL("type", kAccessoryTypes), ENUM_COL("equipment_grade", kGrades), {"hp", Kind::Int},
        {"weight", Kind::Int}, {"max_damage", Kind::Float}, {"min_damage", Kind::Float},
        {"attack_speed", Kind::Float}, {"critical_prob", Kind::Float}, {"critical_damage", Kind::Float},
        {"balance", Kind::Float}, {"accuracy", Kind::Float}, {"dodge", Kind::Float}, {"defense", Kind::Float},
        {"penetration", Kind::Float}, {"sale_price", Kind::Big}, {"transform_id", Kind::Int},
        {"material_count", Kind::Int}, {"name_alias", Kind::Word}, {"desc_alias", Kind::Sentence},
        {"icon_img", Kind::Word}};
    return c;
}

// There is no id per row: ten rows in a row share a group_id. At scale 1 the 25,000 rows make
// groups 1 to 2500, and rows 0 to 9 are all of group 1.
const std::vector<Column>& rewardGroupColumns() {
    static const std::vector<Column> c = {{"group_id", Kind::Run},
                                          ENUM_COL("reward_type", kRewardTypes),
                                          {"reward_data_id", Kind::Int},
                                          {"value", Kind::Big},
                                          {"additional_value", Kind::Int}};
    return c;
}

// Declared ahead because ruleTable and duelRankingTable use both functions and stand before their
// definitions.
void appendInt(long long v, std::string& out);
void element(const char* name, const std::string& text, std::string& out);

// Names made at run time ("p_1" .. "p_25") live as long as the process.
const char* pooledName(const std::string& name) {
    // A deque, because push_back never moves the strings already in it, so the pointers handed out
    // stay valid. In a growing vector the strings would move, and short ones keep their characters
    // inside the object.
    static std::deque<std::string> pool;
    // Needed because two threads can be here at once: one may be building the lists of
    // familyColumns while another writes the duel ranking table, which also asks for names.
    static std::mutex lock;
    std::lock_guard<std::mutex> g(lock);
    // Equal names are not looked up or shared; each call adds a new string. One duel ranking table
    // adds 420 of them, for 6 kinds, 10 records and 7 leagues.
    pool.push_back(name);
    return pool.back().c_str();
}

// Numbering starts at 1 and includes count, so "p_" with 25 gives p_1 to p_25. The columns go to
// the end of the list, so the place of the call fixes their place in the record.
void numbered(std::vector<Column>& c, const char* prefix, int count, Kind kind) {
    for (int i = 1; i <= count; ++i) c.push_back(Column{pooledName(prefix + std::to_string(i)), kind});
}

const char* const kGameTypes[] = {"GAME_FIELD", "GAME_RAID", "GAME_TOWER", "GAME_DUNGEON", "GAME_ARENA"};
const char* const kQuotaTypes[] = {"CONTENT_QUOTA_ENTER_FIELD", "CONTENT_QUOTA_ENTER_RAID",
                                   "CONTENT_QUOTA_SHOP_PURCHASE", "CONTENT_QUOTA_REINCARNATION",
                                   "CONTENT_QUOTA_MINI_GAME"};
const char* const kIntervals[] = {"CHARGING_INTERVAL_DAILY", "CHARGING_INTERVAL_WEEKLY",
                                  "CHARGING_INTERVAL_MONTHLY"};
const char* const kContents[] = {"CONTENTS_RAID", "CONTENTS_PET", "CONTENTS_RANKER_CUT", "CONTENTS_FIELD_HELL"};
const char* const kBenefits[] = {"PREMIUM_BENEFITS_FORGE_DISCOUNT", "PREMIUM_BENEFITS_STAMP_DISCOUNT",
                                 "PREMIUM_BENEFITS_RAID_ADMISSIONS_INCREASE"};
const char* const kRaidTypes[] = {"RAID_TYPE_FAFNIR", "RAID_TYPE_LEVIATHAN"};
const char* const kRaidTargets[] = {"RAID_REWARD_TARGET_TOP_RANKER", "RAID_REWARD_TARGET_HIGH_RANK",
                                    "RAID_REWARD_TARGET_LAST_ATTACKER"};
const char* const kDuelGroups[] = {"DUEL_GROUP_BEGINNER", "DUEL_GROUP_ADVANCED", "DUEL_GROUP_LEGEND"};
const char* const kCreatureTypes[] = {"CREATURE_KNIGHT", "CREATURE_GREEN_SLIME", "CREATURE_ORC", "CREATURE_HYDRA"};
const char* const kSkillTypes[] = {"SKILL_HIT", "SKILL_DASH", "SKILL_PASSIVE", "SKILL_FIRE_BALL", "SKILL_METEOR"};
const char* const kWeaponRanges[] = {"WEAPON_RANGE_MELEE", "WEAPON_RANGE_RANGED"};
const char* const kPotionEffects[] = {"EFFECT_INSTANT_HEAL", "EFFECT_ATTACK_UP", "EFFECT_DODGE_UP", "EFFECT_STUN"};
const char* const kSkillTargets[] = {"TARGET_NEAREST", "TARGET_WEAKEST", "TARGET_ALL", "TARGET_ME"};
// Holds 40 names, and that number is repeated by hand in two places: the column of type 27 in
// familyColumns and its row count in rowsFor. With both at 40, a table at scale 1 has exactly one
// row per name; a new name needs all three changed.
const char* const kSkillEffects[] = {
    "SKILL_EFFECT_DAMAGED_BY_ONE_HAND_SWORD", "SKILL_EFFECT_DAMAGED_BY_TWO_HAND_SWORD", "SKILL_EFFECT_DAMAGED_BY_AXE",
    "SKILL_EFFECT_DAMAGED_BY_MACE", "SKILL_EFFECT_DAMAGED_BY_SPEAR", "SKILL_EFFECT_DAMAGED_BY_BOW",
    "SKILL_EFFECT_DAMAGED_BY_GUN", "SKILL_EFFECT_DAMAGED_BY_WAND", "SKILL_EFFECT_DAMAGED_BY_FIREBALL",
    "SKILL_EFFECT_CHARGING_BOW", "SKILL_EFFECT_CHARGING_GUN", "SKILL_EFFECT_CHARGING_WAND",
    "SKILL_EFFECT_HYDRA_POISON", "SKILL_EFFECT_HYDRA_THUNDER", "SKILL_EFFECT_HYDRA_ICE", "SKILL_EFFECT_HYDRA_JUMP",
    "SKILL_EFFECT_DOUBLE_ATTACK", "SKILL_EFFECT_WAR_STOMP", "SKILL_EFFECT_RESURRECTION",
    "SKILL_EFFECT_IMPERIAL_GUARD", "SKILL_EFFECT_ORGE_BERSERKER", "SKILL_EFFECT_DRAGON_SLAYER",
    "SKILL_EFFECT_WEAPON_BREAKER", "SKILL_EFFECT_HEAVY_PRESSURE", "SKILL_EFFECT_RAIN_OF_ARROW",
    "SKILL_EFFECT_PIERCING_SHOT", "SKILL_EFFECT_MULTI_SHOT", "SKILL_EFFECT_BUCK_SHOT", "SKILL_EFFECT_HEAD_SHOT",
    "SKILL_EFFECT_DOUBLE_MISSILE", "SKILL_EFFECT_FIRE_BALL", "SKILL_EFFECT_METEOR", "SKILL_EFFECT_THUNDERBOLT",
    "SKILL_EFFECT_BOSS_CHOPPING", "SKILL_EFFECT_BOSS_EXPLOSION", "SKILL_EFFECT_BOSS_STING",
    "SKILL_EFFECT_BOSS_FIRE_WAVE", "SKILL_EFFECT_BOSS_LASER", "SKILL_EFFECT_CHARGE", "SKILL_EFFECT_CIRCLE_RED"};
const char* const kShopTypes[] = {"SHOP_GOLD", "SHOP_ENERGY", "SHOP_RANDOM_BOX", "SHOP_GUILD", "SHOP_PET",
                                  "SHOP_COSTUME", "SHOP_STAMP"};
const char* const kPriceTypes[] = {"PRICE_FREE", "PRICE_GOLD", "PRICE_DIAMOND", "PRICE_GROCERY"};
const char* const kIapTypes[] = {"IAP_DIAMOND", "IAP_VIP", "IAP_LIMITED_PACKAGE", "IAP_EVENT_PACKAGE",
                                 "IAP_MONTHLY_PACKAGE", "IAP_COSTUME_SET"};
const char* const kIapDisplays[] = {"IAP_DISPLAY_MONTHLY", "IAP_DISPLAY_GROWTH", "IAP_DISPLAY_EQUIPMENT",
                                    "IAP_DISPLAY_EVENT"};
// One product per kind and store in a row, so the keys do not repeat.
const char* const kMarkets[] = {"MARKET_ANDROID", "MARKET_IOS", "MARKET_ONESTORE"};
const char* const kPackageIntervals[] = {"CHARGING_INTERVAL_WEEKLY", "CHARGING_INTERVAL_MONTHLY"};
const char* const kEventRewards[] = {"EVENT_REWARD_PACKAGE", "EVENT_REWARD_ACCESSORY", "EVENT_REWARD_RANDOM_BOX_WEAPON",
                                     "EVENT_REWARD_RANDOM_BOX_ARMOR"};
const char* const kMinigameTargets[] = {"MINIGAME_REWARD_TARGET_TOP_RANKER", "MINIGAME_REWARD_TARGET_HIGH_RANKER"};
const char* const kEventRankings[] = {"EVENT_RANKING_TYPE_TOTAL_MONSTER_BOSS", "EVENT_RANKING_TYPE_HERO_LEVEL",
                                      "EVENT_RANKING_TYPE_COMBAT_SCORE", "EVENT_RANKING_TYPE_CONSUME_SP"};
const char* const kUiAligns[] = {"UI_LEFT_TOP", "UI_CENTER_MIDDLE", "UI_RIGHT_BOTTOM", "UI_CENTER_TOP"};

const char* const kEffectTypes[] = {"EFFECT_INSTANT_HEAL", "EFFECT_DOT_HEAL", "EFFECT_ATTACK_SPEED_UP",
                                    "EFFECT_DEFENSE_UP", "EFFECT_STUN"};
const char* const kCraftCategories[] = {"CRAFT_CATEGORY_EQUIPMENT", "CRAFT_CATEGORY_GROCERY",
                                        "CRAFT_CATEGORY_SKILLBOOK"};
const char* const kCraftTypes[] = {"CRAFT_WEAPON", "CRAFT_ARMOR", "CRAFT_RANDOM_BOX", "CRAFT_GROCERY",
                                   "CRAFT_SKILL_BOOK"};
const char* const kStoreTypes[] = {"store_forge", "store_potion"};
const char* const kAppearanceTypes[] = {"APPEARANCE_HAIR", "APPEARANCE_HEAD", "APPEARANCE_EYE", "APPEARANCE_EYEBROW",
                                        "APPEARANCE_MOUSE"};
const char* const kAttendanceTypes[] = {"ATTENDANCE_BASIC", "ATTENDANCE_NEWBIE"};
const char* const kNpcTypes[] = {"NPC_ELIGOS", "NPC_SARA", "NPC_LINA", "NPC_HUKA", "NPC_LUCAS"};
const char* const kQuestTypes[] = {"RANDOM_QUEST_BUY_WEAPON", "RANDOM_QUEST_USE_POTION", "RANDOM_QUEST_CHAT",
                                   "RANDOM_QUEST_CHECK_GAME_OPTION", "RANDOM_QUEST_BUY_ALL_GODNESS_BUFF_ITEM"};
const char* const kProbScenes[] = {"costume_group_set", "random_store", "pet_card", "package_box"};
const char* const kRankingTypes[] = {"RANKING_REWARD_TYPE_RANKER_CUT", "RANKING_REWARD_TYPE_10000LV",
                                     "RANKING_REWARD_TYPE_WEEKLY_EVENT_RANKING"};
const char* const kRankingTargets[] = {"RANKING_REWARD_TARGET_TOP_RANKER", "RANKING_REWARD_TARGET_HIGH_RANKER"};
const char* const kFieldContents[] = {"FIELD_CONTENTS_HUNTING", "FIELD_CONTENTS_CHALLENGE",
                                      "FIELD_CONTENTS_GUILD_OCCUPATION", "FIELD_CONTENTS_RANKER_CUT",
                                      "FIELD_CONTENTS_DUNGEON"};
const char* const kFieldDifficulties[] = {"FIELD_DIFFICULTY_NORMAL", "FIELD_DIFFICULTY_HARD",
                                          "FIELD_DIFFICULTY_NIGHTMARE", "FIELD_DIFFICULTY_HELL"};
const char* const kAllSlots[] = {"EQUIPMENT_WEAPON", "EQUIPMENT_HELMET", "EQUIPMENT_BODY", "EQUIPMENT_RING",
                                 "EQUIPMENT_BELT"};
const char* const kMinigames[] = {"MINIGAME_FLAPPY_BIRD", "MINIGAME_DICE_GAME", "MINIGAME_AVOID_POO",
                                  "MINIGAME_MISSILE_WAR"};
const char* const kEquipmentGroups[] = {"EQUIPMENT_GROUP_WEAPON", "EQUIPMENT_GROUP_ARMOR",
                                        "EQUIPMENT_GROUP_ACCESSORY"};
// These 16 names are float columns in both the costume ability table (type 72) and the pet table
// (type 32), so a change here alters the records of both and shifts the random values that follow.
const char* const kStatNames[] = {"hp",           "defense",       "max_damage",      "min_damage",
                                  "hp_recovery",  "attack_speed",  "critical_prob",   "critical_damage",
                                  "balance",      "accuracy",      "dodge",           "penetration",
                                  "potion_power", "potion_duration", "weight",        "critical_resistance"};
// Seven kinds of content with attack, defence and penetration each, 21 columns in all, written in
// this order as whole numbers in table 56.
const char* const kStampBonusNames[] = {
    "raid_atk",     "raid_def",     "raid_pen",     "challenge_atk",  "challenge_def",  "challenge_pen",
    "field_atk",    "field_def",    "field_pen",    "training_atk",   "training_def",   "training_pen",
    "ranker_cut_atk", "ranker_cut_def", "ranker_cut_pen", "guild_occupation_atk", "guild_occupation_def",
    "guild_occupation_pen", "dungeon_atk", "dungeon_def", "dungeon_pen"};

// The columns of the item, reward, look, collection, quest, league, field and
// upgrade tables.
void addItemFamilyColumns(std::map<int, std::vector<Column>>& m) {
    // This and the assignments below run once, inside the initialiser of byType in familyColumns.
    // Assigning replaces the whole list of a type, so a type that is also set there would lose its
    // first list; the two sets of numbers must stay apart.
    m[3] = {{"data_id", Kind::Id},          {"equipment_user_level_min", Kind::Int},
            {"equipment_user_level_max", Kind::Int}, {"price", Kind::Big},
            {"weight", Kind::Int},          {"enable", Kind::Flag},
            ENUM_COL("effect_type1", kEffectTypes), {"value1", Kind::Float},
            ENUM_COL("effect_type2", kEffectTypes), {"value2", Kind::Float},
            {"cooltime", Kind::Float},      {"duration_time", Kind::Float},
            {"exec_count", Kind::Int},      {"name_alias", Kind::Word},
            {"desc_alias", Kind::Sentence}, {"icon_img", Kind::Word}};
    m[17] = {{"data_id", Kind::Id},       {"sale_price", Kind::Big}, {"title_alias", Kind::Word},
             {"desc_alias", Kind::Sentence}, {"icon_img", Kind::Word}, {"desc", Kind::Sentence}};
    // The reference may be kept while other types are added, because inserting into a std::map
    // does not move its existing entries.
    auto& craft = m[16];
    craft = {ENUM_COL("craft_category", kCraftCategories), ENUM_COL("craft_type", kCraftTypes),
             {"data_id", Kind::Id},         {"random_box_id", Kind::Int},
             {"enable", Kind::Flag},        {"cost_gold", Kind::Big},
             {"weapon_id", Kind::Int},      {"armor_id", Kind::Int},
             {"craft_user_level_min", Kind::Int}};
    // Makes alternating pairs, grocery_1_id, grocery_1_count, grocery_2_id and so on, 20 columns
    // in all. The numbered helper does not fit, since it puts the number at the end of the name
    // and the same kind in every column.
    for (int n = 1; n <= 10; ++n) {
        craft.push_back({pooledName("grocery_" + std::to_string(n) + "_id"), Kind::Int});
        craft.push_back({pooledName("grocery_" + std::to_string(n) + "_count"), Kind::Int});
    }
    craft.push_back(ENUM_COL("store_type", kStoreTypes));
    m[30] = {{"data_id", Kind::Id},         {"equipment_reward_group_id", Kind::Int},
             {"equipment_ability_prob_index", Kind::Int}, {"random_reward_group_id", Kind::Int},
             {"repeat", Kind::Int},         {"is_pet", Kind::Flag},
             {"name_alias", Kind::Word},    {"icon_img", Kind::Word},
             {"desc", Kind::Sentence}};
    // Run and Step together give each row its own pair of group_id and color_id: row 13 is group
    // 2, colour 4. At scale 1 the 400 rows are 40 groups of ten colours.
    m[50] = {{"data_id", Kind::Id},       {"group_id", Kind::Run},     {"color_id", Kind::Step},
             ENUM_COL("appearance_type", kAppearanceTypes), {"name_alias", Kind::Word},
             {"slot_name_1", Kind::Word}, {"slot_name_2", Kind::Word}, {"slot_name_3", Kind::Word},
             {"attachment_1", Kind::Word}, {"attachment_2", Kind::Word}, {"attachment_3", Kind::Word}};
    auto& costume = m[33];
    costume = {{"data_id", Kind::Id},      ENUM_COL("equipment_grade", kGrades), {"cost_dia", Kind::Big},
               {"mission_id", Kind::Int},  {"link_id", Kind::Int},   {"hero_spine", Kind::Flag},
               {"on_off_setting", Kind::Flag}, {"name_alias", Kind::Word}, {"icon_img", Kind::Word},
               {"spine_skin", Kind::Word}};
    // Slot and attachment with the same number stand next to each other, six pairs in all.
    for (int n = 1; n <= 6; ++n) {
        costume.push_back({pooledName("spine_slot_" + std::to_string(n)), Kind::Word});
        costume.push_back({pooledName("spine_attachment_" + std::to_string(n)), Kind::Word});
    }
    costume.push_back({"head_effect", Kind::Word});
    // Its costume_id is counted like the data_id of the costume table, and both tables take the
    // default row count, so at any scale each costume has one ability row with the same id.
    auto& ability = m[72];
    ability = {{"costume_id", Kind::Id}};
    for (const char* stat : kStatNames) ability.push_back({stat, Kind::Float});
    ability.push_back({"desc", Kind::Sentence});
    ability.push_back({"stat_desc", Kind::Sentence});
    auto& schedule = m[34];
    schedule = {{"data_id", Kind::Id}};
    numbered(schedule, "costume_id_", 10, Kind::Int);
    auto& stamp = m[56];
    stamp = {{"data_id", Kind::Id}, ENUM_COL("equipment_grade", kGrades)};
    for (const char* bonus : kStampBonusNames) stamp.push_back({bonus, Kind::Int});
    stamp.push_back({"name_alias", Kind::Word});
    stamp.push_back({"desc_alias", Kind::Sentence});
    stamp.push_back({"icon_img", Kind::Word});
    // One row per pet and level: ten rows share a data_id while level runs from 1 to 10. Row 0 is
    // pet 1 at level 1, row 10 is pet 2 at level 1, and at scale 1 row 999 is pet 100 at level 10.
    auto& pet = m[32];
    pet = {{"data_id", Kind::Run},       {"level", Kind::Step},       {"required_piece", Kind::Big},
           {"required_gold", Kind::Big}, ENUM_COL("grade", kGrades),  {"potion_id", Kind::Int},
           {"potion_count", Kind::Int}};
    for (const char* stat : kStatNames) pet.push_back({stat, Kind::Float});
    for (const char* s : {"name_alias", "desc_alias", "icon_img", "spine_pet", "spine_card"})
        pet.push_back({s, Kind::Word});
    pet.push_back({"stat_desc", Kind::Sentence});
    m[54] = {{"data_id", Kind::Id}, {"icon_img", Kind::Word}, {"desc", Kind::Sentence}};
    m[55] = {{"contribution_step", Kind::Big}, {"random_reward_id", Kind::Int}, {"desc", Kind::Sentence}};
    m[76] = {{"data_id", Kind::Id}, ENUM_COL("type", kRewardTypes), {"grocery_id", Kind::Int}, {"value", Kind::Big}};
    m[52] = {ENUM_COL("attendance_type", kAttendanceTypes), {"data_id", Kind::Id}, {"diamond", Kind::Big},
             {"gold", Kind::Big},  {"energy", Kind::Int},  {"grocery_id", Kind::Int},
             {"grocery_count", Kind::Int}, {"random_box_id", Kind::Int}};
    m[68] = {{"data_id", Kind::Id}, ENUM_COL("league", kDuelGroups), ENUM_COL("reward_type", kRewardTypes),
             {"reward_data_id", Kind::Int}, {"reward_value", Kind::Big}};
    // mission_id differs in every row, while rank_id only cycles from 1 to 10 beside it; the
    // league is drawn freely and does not follow either of them.
    auto& kingdom = m[73];
    kingdom = {{"mission_id", Kind::Id}, {"rank_id", Kind::Step}, ENUM_COL("league", kDuelGroups),
               {"quota", Kind::Int},     {"open_time", Kind::Int}, {"deadline", Kind::Int}, {"prob", Kind::Int}};
    // Three groups of type, id and value. The three cells are drawn separately, so the id is not
    // tied to what its reward type would mean; a reader has to accept any combination.
    for (int n = 1; n <= 3; ++n) {
        kingdom.push_back(Column{pooledName("reward_type_" + std::to_string(n)), Kind::Enum, kRewardTypes, 6});
        kingdom.push_back({pooledName("reward_data_id_" + std::to_string(n)), Kind::Int});
        kingdom.push_back({pooledName("reward_value_" + std::to_string(n)), Kind::Big});
    }
    kingdom.push_back({"on_off_setting", Kind::Flag});
    kingdom.push_back({"ruby_value_min", Kind::Big});
    kingdom.push_back({"ruby_value_max", Kind::Big});
    kingdom.push_back({"desc", Kind::Sentence});
    // Most fields are independent draws. next_quest_id in particular is a random number from 0 to
    // 9999 and need not be the data_id of a row, so the quests do not form a usable chain.
    m[79] = {{"data_id", Kind::Id},           {"next_quest_id", Kind::Int},
             ENUM_COL("quest_type", kQuestTypes), ENUM_COL("npc_type", kNpcTypes),
             {"repeat_count", Kind::Big},     {"cond_1", Kind::Int},
             {"cond_2", Kind::Int},           {"client_completion", Kind::Flag},
             ENUM_COL("preceding_item_type_1", kRewardTypes), {"preceding_item_data_id_1", Kind::Int},
             {"preceding_item_value_1", Kind::Big}, ENUM_COL("preceding_item_type_2", kRewardTypes),
             {"preceding_item_data_id_2", Kind::Int}, {"preceding_item_value_2", Kind::Big},
             ENUM_COL("preceding_item_equipment_type_1", kAllSlots),
             ENUM_COL("preceding_item_equipment_type_2", kAllSlots),
             ENUM_COL("reward_type", kRewardTypes), {"reward_data_id", Kind::Int},
             {"reward_value", Kind::Big},     {"name_alias", Kind::Word},
             {"desc_alias", Kind::Word},      {"progress_dialogue", Kind::Sentence},
             {"complete_dialogue", Kind::Sentence}, {"hero_level", Kind::Int},
             {"quest_desc", Kind::Sentence}};
    m[74] = {ENUM_COL("scene", kProbScenes), {"dataid", Kind::Int},   {"item_alias", Kind::Word},
             {"item_prob", Kind::Float},     {"groupid", Kind::Int},  {"value", Kind::Big},
             {"shop_type", Kind::Word},      {"desc", Kind::Sentence}};
    // data_id and entrance_level are both Id columns, so they are equal in a row and the levels
    // rise with the rows: row 4 has 5 in both. makeTable keeps this table at 35 rows or fewer.
    m[53] = {{"data_id", Kind::Id},          {"entrance_level", Kind::Id},
             {"reward_gold_min", Kind::Big}, {"reward_gold_max", Kind::Big},
             {"reward_exp_min", Kind::Int},  {"reward_exp_max", Kind::Int},
             {"reward_enhance_min", Kind::Int}, {"reward_enhance_max", Kind::Int},
             {"name_alias", Kind::Word},     {"icon_name", Kind::Word}};
    // The fixed columns come first and the three reward groups after them, with the group's number
    // as the suffix of each name.
    auto& ranking = m[70];
    ranking = {ENUM_COL("ranking_type", kRankingTypes), {"data_id", Kind::Id},
               ENUM_COL("reward_target", kRankingTargets), {"target_count", Kind::Int}};
    for (int n = 1; n <= 3; ++n) {
        ranking.push_back(Column{pooledName("reward_type_" + std::to_string(n)), Kind::Enum, kRewardTypes, 6});
        ranking.push_back({pooledName("reward_data_id_" + std::to_string(n)), Kind::Int});
        ranking.push_back({pooledName("reward_value_" + std::to_string(n)), Kind::Big});
    }
    m[71] = {ENUM_COL("ranking_type", kRankingTypes), {"data_id", Kind::Id}, {"score", Kind::Int},
             ENUM_COL("reward_type", kRewardTypes), {"reward_data_id", Kind::Int}, {"reward_value", Kind::Big}};
    m[51] = {{"region_id", Kind::Id},         {"field_id", Kind::Int},
             ENUM_COL("contents_type", kFieldContents), ENUM_COL("difficulty", kFieldDifficulties),
             {"channel_level_limit_1", Kind::Int}, {"channel_level_limit_2", Kind::Int},
             {"channel_level_limit_3", Kind::Int}, {"map_id", Kind::Int},
             {"guild_occupation_id", Kind::Int}, {"map_width", Kind::Float},
             {"map_height", Kind::Float},     {"max_user_count", Kind::Int},
             {"max_enemy_count", Kind::Int},  {"spawn_x_pos", Kind::Float},
             {"spawn_y_pos", Kind::Float},    {"monster_1_spawn_x", Kind::Float},
             {"monster_2_spawn_x", Kind::Float}, {"monster_3_spawn_x", Kind::Float},
             {"region_alias", Kind::Word},    {"name_alias", Kind::Word},
             {"map_img", Kind::Word},         {"map_icon", Kind::Word},
             {"boss_icon", Kind::Word}};
    // Ten consecutive rows form one group, and the slot, weapon type and hand are drawn for each
    // row, so a group can hold the same combination twice.
    m[61] = {{"group_id", Kind::Run}, ENUM_COL("equipment_type", kAllSlots), ENUM_COL("weapon_type", kWeaponTypes),
             {"one_hand", Kind::Flag}, {"value", Kind::Big}};
    // At scale 1 there are seven rows, which the Step column numbers as days 1 to 7; schedule_id
    // runs beside it with the same values.
    m[62] = {{"schedule_id", Kind::Id},      {"day_of_week", Kind::Step},
             {"enhance_bonus_group_id", Kind::Int}, {"fever_id", Kind::Int},
             ENUM_COL("minigame_1", kMinigames), ENUM_COL("minigame_2", kMinigames),
             ENUM_COL("minigame_3", kMinigames), {"name_alias", Kind::Word},
             {"desc", Kind::Sentence},       {"stamp_bonus_group_id", Kind::Int},
             {"stamp_bonus_alias", Kind::Word}, {"stamp_bonus_desc", Kind::Sentence}};
    // The level is an Id here, so each level has one row. In the next table it is a Step, so
    // levels 1 to 10 come back every ten rows with a freshly drawn grade and equipment group.
    m[66] = {{"transcend_level", Kind::Id}, {"cost", Kind::Big}, {"cost_by_cube", Kind::Big}};
    m[67] = {{"transcend_level", Kind::Step}, ENUM_COL("equipment_grade", kGrades),
             ENUM_COL("equipment_group", kEquipmentGroups), {"cost_gold", Kind::Big},
             {"grocery_id", Kind::Int},     {"cost_grocery", Kind::Int},
             {"equipment_reward_group", Kind::Int}, {"desc", Kind::Sentence}};
}

// The columns of the tables whose readers take their fields, as the
// server writes them.
const std::vector<Column>* familyColumns(int type) {
    // All lists are built by the first caller; other threads that arrive meanwhile wait for the
    // initialiser to finish. The map is const from then on, so the pointers returned below stay
    // valid and can be read without a lock.
    static const std::map<int, std::vector<Column>> byType = [] {
        std::map<int, std::vector<Column>> m;
        auto& wp = m[6];  // weapon enhance probability: one run of steps per grade
        wp.push_back(ENUM_COL("equipment_grade", kGrades));
        // One record holds the grade and all 25 steps side by side, 26 columns, not one record per
        // step. Table 20 has the same shape with another prefix.
        numbered(wp, "p_", 25, Kind::Int);
        auto& ap = m[20];
        ap.push_back(ENUM_COL("equipment_grade", kGrades));
        numbered(ap, "prob_", 25, Kind::Int);
        auto& wc = m[28];  // cost: the gold of every step, then the stone
        wc.push_back(ENUM_COL("equipment_grade", kGrades));
        // The whole run of gold columns precedes the whole run of stone columns: g_1 to g_25, then
        // s_1 to s_25, which makes 51 columns with the grade. Gold is drawn up to 2,000,000,000,
        // stones up to 9999.
        numbered(wc, "g_", 25, Kind::Big);
        numbered(wc, "s_", 25, Kind::Int);
        auto& ac = m[29];
        ac.push_back(ENUM_COL("equipment_grade", kGrades));
        numbered(ac, "gold_", 25, Kind::Big);
        numbered(ac, "stone_", 25, Kind::Int);
        m[7] = {ENUM_COL("weapon_type", kWeaponTypes), {"one_hand", Kind::Flag}, {"damage_scale", Kind::Float},
                {"prob_scale", Kind::Float}};
        m[21] = {ENUM_COL("equipment_type", kEquipmentTypes), ENUM_COL("armor_type", kArmorTypes),
                 {"dodge", Kind::Float}, {"defense", Kind::Float}, {"hp", Kind::Float}};
        m[14] = {ENUM_COL("content_type", kQuotaTypes), {"sub_type", Kind::Int}, ENUM_COL("charging_interval", kIntervals),
                 {"day_of_week", Kind::Int}, {"quota", Kind::Int}, {"charging_time", Kind::Int},
                 {"desc", Kind::Sentence}};
        m[22] = {{"data_id", Kind::Id},          ENUM_COL("game_type", kGameTypes),
                 {"gold_ratio", Kind::Float},    {"item_ratio", Kind::Float},
                 {"enhance_scroll_ratio", Kind::Float}, {"exp_ratio", Kind::Float},
                 {"craft_grocery_ratio", Kind::Float},  {"craft_gold_ratio", Kind::Float},
                 {"desc", Kind::Sentence}};
        // The record comes to 68 columns: four at the front, 60 numbered ones and four at the end.
        // The reference stays good while the numbered columns are appended, because only the
        // vector inside the map entry grows.
        auto& sc = m[23];  // scarecrow: the three lists of 20 levels each
        sc = {{"data_id", Kind::Id}, {"next_data_id", Kind::Int}, {"available_user_level", Kind::Int},
              {"purchase_price", Kind::Big}};
        numbered(sc, "g_", 20, Kind::Big);
        numbered(sc, "e_", 20, Kind::Int);
        numbered(sc, "m_", 20, Kind::Int);
        sc.push_back({"base_upgrade_price", Kind::Big});
        sc.push_back({"upgrade_price_scale", Kind::Float});
        sc.push_back({"name_alias", Kind::Word});
        sc.push_back({"desc_alias", Kind::Sentence});
        m[46] = {{"data_id", Kind::Id},
                 ENUM_COL("raid_type", kRaidTypes),
                 {"entrance_level", Kind::Int},
                 {"boss_data_id", Kind::Int},
                 {"reward_data_id", Kind::Int},
                 {"auction_group_id", Kind::Int},
                 {"weapon_bonus_one_hand_sword", Kind::Float},
                 {"weapon_bonus_two_hand_sword", Kind::Float},
                 {"weapon_bonus_axe", Kind::Float},
                 {"weapon_bonus_mace", Kind::Float},
                 {"weapon_bonus_spear", Kind::Float},
                 {"weapon_bonus_bow", Kind::Float},
                 {"weapon_bonus_gun", Kind::Float},
                 {"weapon_bonus_wand", Kind::Float}};
        // data_id is a Run, so ten rows share each id, and the reward target of each of them is
        // drawn at random. A target can therefore occur more than once under an id, or not at all.
        m[47] = {{"data_id", Kind::Run},         ENUM_COL("reward_target", kRaidTargets),
                 {"total_damage", Kind::Big},    ENUM_COL("reward_type_1", kRewardTypes),
                 {"reward_data_id_1", Kind::Int}, {"reward_value_1", Kind::Big},
                 ENUM_COL("reward_type_2", kRewardTypes), {"reward_data_id_2", Kind::Int},
                 {"reward_value_2", Kind::Big}};
        m[60] = {ENUM_COL("raid_type", kRaidTypes), {"schedule_id", Kind::Id}, {"raid_id", Kind::Int},
                 {"day_of_week", Kind::Int}, {"open_time", Kind::Int}};
        m[69] = {ENUM_COL("contents_type", kContents), {"release", Kind::Flag}};
        m[75] = {{"region_id", Kind::Id}, ENUM_COL("reward_type_1", kRewardTypes), {"reward_data_id_1", Kind::Int},
                 {"reward_value_1", Kind::Big}};
        m[77] = {{"data_id", Kind::Id},       {"field_id", Kind::Int},        {"min_user_count", Kind::Int},
                 {"max_user_count", Kind::Int}, ENUM_COL("duel_group_limit", kDuelGroups),
                 {"expired_time", Kind::Int}, {"icon_img", Kind::Word},       {"name_alias", Kind::Word},
                 {"desc_alias", Kind::Sentence}};
        // Here data_id is the distinct key, while group_id is a random number, so rows of a group
        // do not stand together and most groups have few rows.
        m[24] = {{"group_id", Kind::Int},          {"data_id", Kind::Id},
                 {"next_skill_id", Kind::Int},     ENUM_COL("creature_type", kCreatureTypes),
                 ENUM_COL("skill_type", kSkillTypes), {"skill_index", Kind::Int},
                 ENUM_COL("weapon_type", kWeaponTypes), ENUM_COL("weapon_range", kWeaponRanges),
                 {"one_hand", Kind::Flag},         {"potion_id", Kind::Int},
                 ENUM_COL("potion_effect", kPotionEffects), ENUM_COL("skill_target", kSkillTargets),
                 {"target_count", Kind::Int},      {"manual_use", Kind::Flag},
                 {"skill_damage", Kind::Float},    {"casting_time", Kind::Float},
                 {"attack_time", Kind::Float},     {"cooltime", Kind::Float},
                 {"attack_range", Kind::Float},    {"moving_time", Kind::Float},
                 {"knockback_prob", Kind::Float},  {"knockback_distance", Kind::Float},
                 {"icon_img", Kind::Word},         {"action_slot_icon", Kind::Word},
                 {"name_alias", Kind::Word},       {"desc_alias", Kind::Word},
                 {"desc", Kind::Sentence}};
        // The four effect columns draw from the same list that keys table 27 below. With at least
        // 40 rows in that table, every effect named here can be found there.
        m[26] = {{"data_id", Kind::Id},           ENUM_COL("caster_effect", kSkillEffects),
                 ENUM_COL("target_effect", kSkillEffects), ENUM_COL("ground_effect", kSkillEffects),
                 ENUM_COL("throw_effect", kSkillEffects), {"attack_animation", Kind::Word},
                 {"sound_effect", Kind::Word},     {"moving_object", Kind::Word}};
        // The effect name is the key of this table, so it is taken in order and not drawn: row 0
        // gets the first name, row 39 the last, and row 40 starts again. At scale 10 the 400 rows
        // name each effect ten times.
        m[27] = {{"effect_type", Kind::EnumInOrder, kSkillEffects, 40}, {"skeleton_scale", Kind::Float},
                 ENUM_COL("ui_align", kUiAligns),  {"world_effect", Kind::Flag},
                 {"effect_name", Kind::Word},      {"skeleton_binary", Kind::Word},
                 {"skeleton_atlas", Kind::Word},   {"sound_effect", Kind::Word}};
        m[10] = {ENUM_COL("shop_type", kShopTypes), {"data_id", Kind::Id}, ENUM_COL("price_type", kPriceTypes),
                 {"price_data_id", Kind::Int},  {"price", Kind::Big}, ENUM_COL("reward_type_1", kRewardTypes),
                 {"reward_data_id_1", Kind::Int}, {"reward_value_1", Kind::Big},
                 ENUM_COL("reward_type_2", kRewardTypes), {"reward_data_id_2", Kind::Int},
                 {"reward_value_2", Kind::Big}, {"rotation_group_id", Kind::Int}, {"event_enable", Kind::Flag},
                 {"one_plus_event", Kind::Flag}, {"on_off_setting", Kind::Flag}, {"product_id", Kind::Word},
                 {"name_alias", Kind::Word},    {"desc_alias", Kind::Word}, {"icon_img", Kind::Word}};
        // The market goes round in order: rows 0, 1 and 2 are the three stores and row 3 is the
        // first again, while the other two name columns are drawn. data_id still differs in each
        // row, so the stores do not share product ids.
        m[9] = {ENUM_COL("inapp_type", kIapTypes), ENUM_COL("display_type", kIapDisplays),
                {"market", Kind::EnumInOrder, kMarkets, 3}, {"data_id", Kind::Id},
                {"user_level_limit", Kind::Int}, {"base_price", Kind::Float}, {"price", Kind::Float},
                {"price_jp", Kind::Float},     {"sale_price", Kind::Float}, {"value", Kind::Big},
                {"discount_rate", Kind::Float}, {"on_off_discount", Kind::Flag}, {"one_plus_event", Kind::Flag},
                {"event_enable", Kind::Flag},  {"is_new", Kind::Flag},      {"is_best", Kind::Flag},
                {"on_off_setting", Kind::Flag}, {"product_id", Kind::Word}, {"name_alias", Kind::Word},
                {"desc_alias", Kind::Word},    {"icon_img", Kind::Word},    {"discount_date_text", Kind::Sentence}};
        auto& pk = m[11];  // package: the named elements, then six reward slots in order
        pk = {{"iap_data_id", Kind::Id}, ENUM_COL("purchase_interval", kPackageIntervals),
              {"purchase_limit", Kind::Int}, {"weapon_id", Kind::Int}, {"helmet_id", Kind::Int},
              {"body_id", Kind::Int}, {"shield_id", Kind::Int}};
        // Writes type, id and value of a slot together before the next slot, so the slots follow
        // one another in the record. The count of names is computed from kRewardTypes and follows
        // changes to it.
        for (int i = 1; i <= 6; ++i) {
            const std::string n = std::to_string(i);
            pk.push_back(Column{pooledName("reward_type_" + n), Kind::Enum, kRewardTypes,
                                static_cast<int>(sizeof kRewardTypes / sizeof kRewardTypes[0])});
            pk.push_back(Column{pooledName("reward_data_id_" + n), Kind::Int});
            pk.push_back(Column{pooledName("reward_value_" + n), Kind::Big});
        }
        m[12] = {{"iap_data_id", Kind::Id}, {"duration", Kind::Int}, {"exp_up", Kind::Float},
                 {"gold_up", Kind::Float},  {"grocery_up", Kind::Float},
                 ENUM_COL("immediate_reward_type", kRewardTypes), {"immediate_reward_id", Kind::Int},
                 {"immediate_reward_value", Kind::Big}, ENUM_COL("daily_reward_type", kRewardTypes),
                 {"daily_reward_id", Kind::Int}, {"daily_reward_value", Kind::Big}};
        m[48] = {{"data_id", Kind::Id},          {"package_set_1", Kind::Int}, {"package_set_2", Kind::Int},
                 {"package_set_3", Kind::Int},    {"reward_package_id", Kind::Int}, {"reward_grocery_id", Kind::Int},
                 {"reward_grocery_count", Kind::Int}, {"reward_enhance_stone", Kind::Big},
                 {"title_alias", Kind::Word},     {"reward_alias", Kind::Word}};
        m[49] = {{"data_id", Kind::Id}, {"purchase_count", Kind::Int}, ENUM_COL("reward_type_1", kRewardTypes),
                 {"reward_data_id_1", Kind::Int}, {"reward_value_1", Kind::Big}, {"title_alias", Kind::Word},
                 {"reward_alias", Kind::Word}};
        m[63] = {{"data_id", Kind::Id},        {"title_alias", Kind::Word}, {"reward_alias", Kind::Word},
                 ENUM_COL("event_reward_type", kEventRewards), ENUM_COL("shop_type", kShopTypes),
                 {"shop_data_id", Kind::Int},  {"purchase_count", Kind::Int}, ENUM_COL("reward_type_1", kRewardTypes),
                 {"reward_data_id_1", Kind::Int}, {"reward_value_1", Kind::Big}};
        m[64] = {{"data_id", Kind::Id},        ENUM_COL("reward_target", kMinigameTargets),
                 {"target_count", Kind::Int},  {"reward_diamond", Kind::Big}, {"reward_gold", Kind::Big},
                 ENUM_COL("reward_type_1", kRewardTypes), {"reward_data_id_1", Kind::Int},
                 {"reward_value_1", Kind::Big}, ENUM_COL("reward_type_2", kRewardTypes),
                 {"reward_data_id_2", Kind::Int}, {"reward_value_2", Kind::Big}};
        m[65] = {{"data_id", Kind::Id}, ENUM_COL("reward_type", kRewardTypes), {"reward_data_id", Kind::Int},
                 {"reward_value", Kind::Big}};
        m[80] = {{"data_id", Kind::Id}, {"bingo_count", Kind::Int}, ENUM_COL("reward_type", kRewardTypes),
                 {"reward_data_id", Kind::Int}, {"reward_value", Kind::Big}, {"etc", Kind::Sentence}};
        m[81] = {{"data_id", Kind::Id}, ENUM_COL("type", kEventRankings), {"on_off_setting", Kind::Flag},
                 {"name_alias", Kind::Word}, {"desc", Kind::Sentence}};
        m[78] = {ENUM_COL("type", kBenefits), {"level", Kind::Int}, {"value", Kind::Float},
                 {"desc_alias", Kind::Word}, {"desc", Kind::Sentence}};
        // Adds the remaining lists to the same map before it becomes const; after the return
        // nothing can be added.
        addItemFamilyColumns(m);
        return m;
    }();
    // Null means that the type has no list of its own. makeTable tests for that in the general
    // case, but dereferences the result directly for type 53, so that entry has to stay in the
    // map.
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : &it->second;
}

// Keys of the common rule table, and some a later table version may add.
const char* const kRuleKeys[] = {
    "max_energy", "energy_cost_by_training", "training_boost_reward_scale", "private_store_refresh_cost",
    "max_recommender", "arena_fatigue_step_1_rating", "arena_fatigue_step_1_penalty",
    "field_party_additional_reward_scale_3", "reincarnation_base_soul_stone_cost", "reward_ad_gold_cooltime",
    "reward_ad_diamond_cooltime", "reward_ad_equipment_randombox_cooltime",
    "equipment_enhancement_step_for_second_option", "guild_creation_cost", "display_board_enable",
    "equipment_guide_reward_for_legend", "event_vip_soulstone_reward_up_enable", "hard_ranker_kill_score",
    "max_guild_member", "duel_top_ranker_group_4", "reincarnation_cooltime_2", "paladin_default_hp",
    "max_revive_count", "temple_donation_cost_big", "ui_lobby_event_btn_bingo_open", "rule_of_a_later_version"};

// The common rule table: one key/value pair per record, a description in
// between.
std::string ruleTable(int rows, int16_t version, Rng& r) {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n";
    std::string cell;
    // There are 26 keys and 250 rows at scale 1, so the keys come round again: row 26 is
    // max_energy once more, with a new value. A reader of this table meets repeated keys and has
    // to cope with them.
    const int keys = static_cast<int>(sizeof kRuleKeys / sizeof kRuleKeys[0]);
    for (int i = 0; i < rows; ++i) {
        out += "  <data>";
        // The version stands only in the first record, ahead of its other elements. The XML
        // writers all do this, and it means that a table without rows would carry no version.
        if (i == 0) element("version", std::to_string(version), out);
        element("key", kRuleKeys[i % keys], out);
        cell.clear();
        words(r, kLatin, r.range(2, 6), cell);
        element("desc", cell, out);
        cell.clear();
        // The value is a whole number from 0 to 99999 whatever the key is called, also for keys
        // that end in scale or enable.
        appendInt(r.range(0, 99999), cell);
        element("value", cell, out);
        out += "</data>\n";
    }
    out += "</root>\n";
    return out;
}

// The duel ranking reward table: runs of ten records, one run per kind of
// key, each key with its seven league columns.
std::string duelRankingTable(int16_t version, Rng& r) {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n";
    std::string cell;
    // The text before and after the number of a key. With n 3 the first pair gives "top_group_3"
    // and the second "top_3_dia". Six pairs with ten numbers each make 60 records, whatever the
    // scale.
    const char* const kinds[][2] = {{"top_group_", ""}, {"top_", "_dia"},   {"top_", "_gold"},
                                    {"high_group_", ""}, {"high_", "_dia"}, {"high_", "_gold"}};
    // The record number is spread over two loops, so a flag marks the first record, the only one
    // that gets the version.
    bool first = true;
    for (const auto& kind : kinds) {
        for (int n = 1; n <= 10; ++n) {
            out += "  <data>";
            if (first) element("version", std::to_string(version), out);
            first = false;
            element("key", std::string(kind[0]) + std::to_string(n) + kind[1], out);
            for (int g = 1; g <= 7; ++g) {
                // The cell is reused for every value and appendInt only appends, so without the
                // clear the numbers would run together.
                cell.clear();
                appendInt(r.range(1, 50000), cell);
                element(pooledName("league_" + std::to_string(g)), cell, out);
            }
            out += "</data>\n";
        }
    }
    out += "</root>\n";
    return out;
}

const std::vector<Column>& genericColumns() {
    static const std::vector<Column> c = {
        {"data_id", Kind::Id},      {"group_id", Kind::Int},      {"type", Kind::Int},
        {"value_1", Kind::Int},     {"value_2", Kind::Int},       {"value_3", Kind::Big},
        {"rate", Kind::Float},      {"enable", Kind::Flag},       ENUM_COL("reward_type", kRewardTypes),
        {"reward_value", Kind::Big}, {"name_alias", Kind::Word}, {"icon_img", Kind::Word}};
    return c;
}

#undef ENUM_COL

void appendInt(long long v, std::string& out) {
    // 24 bytes hold any 64-bit number, whose longest form is 20 characters with the sign, so the
    // error code of to_chars need not be looked at. to_chars writes no terminator; the end pointer
    // gives the length.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// Appends one value to out and leaves what is there, so the caller clears its buffer between
// cells. The row counts from 0, while the keys made from it start at 1.
void appendCell(const Column& c, int row, Rng& r, std::string& out) {
    // The Id case wraps at 65535 rows and then narrows to 16 bits: row 0 gives 1, row 32767 gives
    // -32768, row 65534 gives -1, and row 65535 gives 1 again. Taking the remainder by 65535 and
    // not 65536 is what keeps 0 out.
    switch (c.kind) {
        // Distinct non-zero 16-bit ids, also past 32767 rows (a 10x cache).
        case Kind::Id: appendInt(static_cast<int16_t>(1 + row % 65535), out); break;
        // Integer division groups the rows in tens: rows 0 to 9 give 1, rows 10 to 19 give 2. The
        // last group is short when the row count is not a multiple of ten.
        case Kind::Run: appendInt(1 + row / 10, out); break;
        // Counts 1 to 10 and starts over where Run moves on, so a Run and a Step column together
        // identify a row.
        case Kind::Step: appendInt(1 + row % 10, out); break;
        case Kind::Int: appendInt(r.range(0, 9999), out); break;
        // The upper end is below the int limit of 2,147,483,647, so the span computed in range
        // does not overflow. A larger bound would need a wider draw.
        case Kind::Big: appendInt(r.range(0, 2000000000), out); break;
        case Kind::Float: {
            // Draws hundredths and writes the point by hand, so no locale or rounding can change
            // the text. 1005 becomes 10, then '0' from 5 / 10, then '5' from 1005 % 10: "10.05".
            // The largest value is "1000.00".
            const int v = r.range(0, 100000);
            appendInt(v / 100, out);
            out += '.';
            out += static_cast<char>('0' + v % 100 / 10);
            out += static_cast<char>('0' + v % 10);
            break;
        }
        case Kind::Flag: out += (r.next() & 1) ? "y" : "n"; break;
        // One random word, an underscore and the row number, such as "karimo_12" for row 12. The
        // random part may repeat, but the number differs, so no two rows of a column hold the same
        // text.
        case Kind::Word:
            words(r, kLatin, 1, out);
            out += '_';
            appendInt(row, out);
            break;
        case Kind::Sentence: words(r, kLatin, r.range(3, 8), out); break;
        // Each row draws its name anew, so names repeat in no order and a short table may miss
        // some of them.
        case Kind::Enum: out += c.names[r.next() % static_cast<uint32_t>(c.nameCount)]; break;
        // A key that is a name: each name once, in order, then again.
        case Kind::EnumInOrder: out += c.names[row % c.nameCount]; break;
    }
}

// The text goes in as it is, without XML escaping. Names and texts must therefore be free of '<'
// and '&', which holds for the syllables, keys and numbers written here.
void element(const char* name, const std::string& text, std::string& out) {
    out += '<';
    out += name;
    out += '>';
    out += text;
    out += "</";
    out += name;
    out += '>';
}

// Writes one data record per row with the columns in list order. That is also the order of the
// draws, so a column inserted in the middle changes the random values of all cells after it.
std::string xmlTable(int rows, const std::vector<Column>& cols, int16_t version, Rng& r) {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n";
    std::string cell;
    for (int i = 0; i < rows; ++i) {
        out += "  <data>";
        // Needs rows to be at least 1, or the table would come out with no version; makeTable sees
        // to that with its lower bound.
        if (i == 0) element("version", std::to_string(version), out);
        for (const Column& c : cols) {
            // One buffer serves all cells, which saves an allocation per cell in the large tables;
            // it must be emptied each time because appendCell appends.
            cell.clear();
            appendCell(c, i, r, cell);
            element(c.name, cell, out);
        }
        out += "</data>\n";
    }
    out += "</root>\n";
    return out;
}

// A text table: alias and the eight language columns.
std::string textTable(int type, int rows, int16_t version, Rng& r) {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n";
    std::string cell;
    // Large enough for any row number: two digits of type and ten of row make 24 characters.
    char alias[48];
    for (int i = 0; i < rows; ++i) {
        out += "  <data>";
        if (i == 0) element("version", std::to_string(version), out);
        // The alias carries both the table number and the row, so aliases stay distinct across the
        // text tables too: row 0 of table 35 is TEXT_35_ALIAS_0.
        std::snprintf(alias, sizeof alias, "TEXT_%d_ALIAS_%d", type, i);
        element("alias", alias, out);
        // Drawn once per row, so all eight languages have the same number of words in a row,
        // though the syllables of each are drawn separately and the byte lengths differ by script.
        const int n = r.range(3, 9);
        cell.clear(); words(r, kLatin, n, cell); element("eng", cell, out);
        cell.clear(); words(r, kHangul, n, cell); element("kor", cell, out);
        cell.clear(); words(r, kKana, n, cell); element("jpn", cell, out);
        // The two Chinese columns use the same syllables but separate draws, so their texts
        // normally differ, and a reader that mixes up the columns can be noticed.
        cell.clear(); words(r, kHan, n, cell); element("chn_cn", cell, out);
        cell.clear(); words(r, kHan, n, cell); element("chn_tw", cell, out);
        cell.clear(); words(r, kLatin, n, cell); element("indonesia", cell, out);
        cell.clear(); words(r, kLatin, n, cell); element("malaysia", cell, out);
        cell.clear(); words(r, kThai, n, cell); element("thailand", cell, out);
        out += "</data>\n";
    }
    out += "</root>\n";
    return out;
}

// One word without a space, cut to maxBytes. The cut works on bytes and cannot split a character
// because the Latin syllables are ASCII. Four syllables of three letters make 12 bytes at most, so
// the limits of 16 and 24 used below are not reached.
std::string latinWord(Rng& r, int maxBytes) {
    std::string w;
    words(r, kLatin, 1, w);
    if (static_cast<int>(w.size()) > maxBytes) w.resize(static_cast<size_t>(maxBytes));
    return w;
}

// Binary tables with their record layouts; values are filler.
std::string binaryTable(int type, int rows, int16_t version, Rng& r) {
    // The header takes the row count as a 16-bit number, so rows may not exceed 32767; makeTable
    // caps it before the call. The loop must then write exactly that many records.
    Bytes b = Bytes::table(version, static_cast<int16_t>(rows));
    for (int i = 0; i < rows; ++i) {
        // Stays positive and distinct, because the cap on rows keeps 1 + i within 16 bits.
        const int16_t id = static_cast<int16_t>(1 + i);
        switch (type) {
            case 2:  // mission: 33 fixed bytes, then two strings
                // Three consecutive records share the first number and count 1 to 3 in the second:
                // record 4 gets 2 and 2. The widths on these lines add up to 33 bytes: 8 here, 7
                // and 10 on the next two, and the 8 of the i64.
                b.i16(static_cast<int16_t>(1 + i / 3)).i8(static_cast<int8_t>(1 + i % 3)).u8(1).i32(r.range(1, 6));
                // The draws in a chain run from left to right, because C++17 evaluates the object
                // expression of a call before its arguments. Without that rule the values could
                // differ between compilers.
                b.i8(static_cast<int8_t>(r.range(0, 6))).i16(static_cast<int16_t>(r.range(0, 23))).i32(r.range(1, 9));
                b.i32(r.range(1, 500)).i32(r.range(1, 14)).i16(static_cast<int16_t>(r.range(0, 999)));
                // Only every fourth record, 0, 4, 8 and so on, gets the second string, such as
                // "achv_4"; the others have an empty one, so both cases occur in each table of
                // four or more records.
                b.i64(r.range(1, 100000)).str("MISSION_NAME_" + std::to_string(i)).str(i % 4 ? "" : "achv_" + std::to_string(i));
                break;
            case 13:  // forbidden words
                b.str(latinWord(r, 24));
                break;
            case 18:  // field: 205 bytes
                // Two bytes of id and 203 zeros make the 205. In this and the other fixed layouts
                // a change to a field's width must be taken out of the zeros, or every following
                // record is read from the wrong place.
                b.i16(id).zeros(203);
                break;
            case 19:  // monster: 120 fixed bytes and six strings
                // 2 and 118 bytes make the fixed 120; the six strings after them vary in length,
                // so the records of this table have no common size.
                b.i16(id).zeros(118);
                for (int s = 0; s < 6; ++s) b.str(latinWord(r, 16));
                break;
            case 25:  // skill upgrade: 152 bytes
                // The 16-bit pair works like Run and Step: record 23 gets 3 and 4. Four bytes with
                // 148 zeros make 152.
                b.i16(static_cast<int16_t>(1 + i / 10)).i16(static_cast<int16_t>(1 + i % 10)).zeros(148);
                break;
            // Four consecutive records share an id: records 0 to 3 have 1, records 4 to 7 have 2.
            case 57: b.i16(static_cast<int16_t>(1 + i / 4)).zeros(10); break;  // 12 bytes
            // The ids go round from 5 to 8, so the eight records of scale 1 hold each of them
            // twice.
            case 58: b.i32(5 + i % 4).zeros(40); break;                        // 44 bytes
            case 59: b.i16(static_cast<int16_t>(1 + i / 4)).zeros(22); break;  // 24 bytes
        }
    }
    return b.str();
}

// The number of rows at scale 1, which makeTable multiplies by the scale. For type 5 the result is
// not used, since its table has a fixed grid.
int rowsFor(int type) {
    // Eleven tables of 2500 rows; each row holds one alias with a text for every language, which
    // makes these the largest part of the texts.
    if (type >= 35 && type <= 45) return 2500;  // 27,500 aliases in eight languages
    switch (type) {
        case 1: return 4500;    // armor
        case 8: return 3000;    // weapon
        case 15: return 3000;   // accessory
        case 31: return 25000;  // reward rows of the random reward groups
        case 2: return 2000;    // mission steps
        case 13: return 5000;   // forbidden words
        case 18: return 400;    // fields
        case 19: return 1500;   // monsters
        case 25: return 3000;   // skill upgrade rows
        case 57: case 59: return 100;
        case 58: return 8;
        case 4: return 250;     // common rules
        case 6: case 20: case 28: case 29: return 8;  // a run of steps per grade, in a few records
        case 7: return 16;      // weapon kinds and hands
        case 21: return 9;      // armor slots and types
        case 27: return 40;     // one skill effect row per kind
        case 3: return 120;     // potions
        case 16: return 600;    // craft recipes
        case 17: return 1500;   // groceries
        case 30: return 1500;   // random boxes
        case 32: return 1000;   // pets, ten levels each
        case 50: return 400;    // appearance colours
        case 74: return 1500;   // listed prizes
        case 51: return 500;    // regions
        case 53: return 35;     // duel leagues
        case 62: return 7;      // a schedule per weekday
        default: return 300;
    }
}

// Makes one table from start to end: generator, row count, raw bytes, compressed stream. It
// touches no state of the caller, so calls for different types can run at the same time.
SyntheticTable makeTable(int t, double scale, int16_t version, bool keepRaw) {
    // Each table has its own generator, so the tables can be made side by side
    // and still come out the same.
    Rng r{0x9E3779B97F4A7C15ull ^ (static_cast<uint64_t>(t) * 0xBF58476D1CE4E5B9ull)};
    // The seed above comes from the type alone and not from the scale or version, and the writers
    // draw row by row. So the rows of a small table are also the first rows of a larger one, apart
    // from the version.
    SyntheticTable st;
    st.type = t;
    st.version = version;
    // Rounded to the nearest row and never below one: type 58 at scale 0.01 would be 0.08 rows,
    // rounds to 0 and becomes 1. An empty XML table would have no record to carry its version.
    const int rows = std::max(1, static_cast<int>(std::lround(rowsFor(t) * scale)));
    // The order of the tests matters. Type 53 must come before the general family branch, or its
    // limit of 35 rows would not apply. The cap for binary tables counts at large scales: type 13
    // at scale 10 asks for 50,000 rows and gets 32,767.
    if (isBinary(t))
        st.raw = binaryTable(t, std::min(rows, 32767), version, r);
    else if (t >= 35 && t <= 45)
        st.raw = textTable(t, rows, version, r);
    else if (t == 8)
        st.raw = xmlTable(rows, weaponColumns(), version, r);
    else if (t == 1)
        st.raw = xmlTable(rows, armorColumns(), version, r);
    else if (t == 15)
        st.raw = xmlTable(rows, accessoryColumns(), version, r);
    else if (t == 31)
        st.raw = xmlTable(rows, rewardGroupColumns(), version, r);
    else if (t == 4)
        st.raw = ruleTable(rows, version, r);
    else if (t == 5)
        st.raw = duelRankingTable(version, r);  // a grid of fixed size
    else if (t == 53)
        st.raw = xmlTable(std::min(rows, 35), *familyColumns(t), version, r);  // 35 leagues at most
    else if (const std::vector<Column>* family = familyColumns(t))
        st.raw = xmlTable(rows, *family, version, r);
    else
        st.raw = xmlTable(rows, genericColumns(), version, r);
    // Fast compression keeps the generation of the large caches short; any
    // level makes a valid stream.
    st.stream = Deflate(st.raw, 1);
    // Taken before the raw bytes may be dropped on the next line, since InflatedSize still needs
    // the size afterwards.
    st.rawSize = st.raw.size();
    // Swapping with an empty temporary gives the memory back at once; clear would leave the
    // capacity allocated, and with large scales many such buffers would be held together.
    if (!keepRaw) std::string().swap(st.raw);
    return st;
}

}  // namespace

// The result is ordered by type, with table t at index t - 1, however the threads share the work.
// With keepRaw false only the compressed streams and the sizes are kept.
std::vector<SyntheticTable> MakeSyntheticTables(double scale, int16_t version, bool keepRaw) {
    // All 81 places exist before any thread starts and the vector is not resized later. Each
    // worker writes only to the places of the numbers it took, so the results need no lock.
    std::vector<SyntheticTable> out(81);
    // hardware_concurrency may answer 0 when it does not know, which the outer max turns into one
    // worker. A machine with 16 threads gets four, which also limits how many raw tables are in
    // memory at once when they are not kept.
    const unsigned workers = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    // The shared counter gives out each table number once. A worker that finishes early takes the
    // next number, so the large tables do not hold up the small ones.
    std::atomic<int> next{1};
    auto work = [&] {
        // Each worker takes one number past 81 before it stops: with four workers the counter ends
        // at 86. The increment must stay the atomic one, or two workers could make the same table.
        for (int t = next++; t <= 81; t = next++) out[static_cast<size_t>(t - 1)] = makeTable(t, scale, version, keepRaw);
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread is a worker too, through the direct call below. With
    // a single worker no thread is started at all.
    for (unsigned i = 1; i < workers; ++i) pool.emplace_back(work);
    work();
    // The workers use out, next and the parameters by reference, so all of them must have finished
    // before the function returns.
    for (auto& th : pool) th.join();
    return out;
}

// Adds up the recorded sizes and not the raw strings, so it also works for tables made without
// keepRaw.
size_t InflatedSize(const std::vector<SyntheticTable>& tables) {
    size_t n = 0;
    for (const auto& t : tables) n += t.rawSize;
    return n;
}

TableVersions VersionsOf(const std::vector<SyntheticTable>& tables) {
    // Starts with zeros, so a type that is not among the tables keeps version 0, as does entry 0.
    // Types outside 1 to 81 are skipped to stay within the array, and if a type occurs twice the
    // later one counts.
    TableVersions v{};
    for (const auto& t : tables)
        if (t.type >= 1 && t.type <= 81) v[static_cast<size_t>(t.type)] = t.version;
    return v;
}

// Writes one entry per table, under the key that StoredKeyOf gives for its type. Only the
// compressed stream is used, so tables made without keepRaw can be stored as well.
void StoreCacheEntries(eng::KeyValueStore& store, const std::vector<SyntheticTable>& tables,
                       const std::string& key22) {
    for (const auto& t : tables) {
        const std::string entry = Scramble(t.stream, key22);
        // The length is passed along with the pointer because the scrambled data is binary and may
        // contain zero bytes, which must not end the entry.
        store.setData(StoredKeyOf(t.type), entry.data(), entry.size());
    }
}

}  // namespace fixtures
