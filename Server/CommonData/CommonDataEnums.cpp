/*
 * Supplies the text names of the enum values used in the tables, one list per enum, each wrapped
 * in an EnumNames object for use outside this file. The raw arrays stay private to the file and
 * live for the whole run. They hold no numbers, so a name's place in its list is the only number
 * it has here, and the order has to follow the enum.
 */
#include "Server/CommonData/CommonDataEnums.h"

#include <cstddef>

namespace tables {
namespace {
// Counting from 0, the armor slots sit together at 1 to 3 and the accessory slots at 4 to 7. A
// name put in the middle shifts all those after it.
const char* const kEquipmentType[] = {"EQUIPMENT_WEAPON",   "EQUIPMENT_HELMET",   "EQUIPMENT_BODY",
                                      "EQUIPMENT_SHIELD",   "EQUIPMENT_RING",     "EQUIPMENT_NECKLACE",
                                      "EQUIPMENT_EARRING",  "EQUIPMENT_BELT"};
const char* const kEquipmentGrade[] = {"EQUIPMENT_GRADE_NORMAL", "EQUIPMENT_GRADE_RARE", "EQUIPMENT_GRADE_UNIQUE",
                                       "EQUIPMENT_GRADE_LEGEND"};
const char* const kWeaponType[] = {"WEAPON_DAGGER", "WEAPON_SWORD", "WEAPON_AXE", "WEAPON_MACE",
                                   "WEAPON_SPEAR",  "WEAPON_BOW",   "WEAPON_GUN", "WEAPON_WAND"};
const char* const kArmorType[] = {"ARMOR_LEATHER", "ARMOR_CHAIN", "ARMOR_PLATE"};
const char* const kDuelGroup[] = {"DUEL_GROUP_BEGINNER", "DUEL_GROUP_INTERMEDIATE", "DUEL_GROUP_ADVANCED",
                                  "DUEL_GROUP_SPECIAL",  "DUEL_GROUP_LEGEND",       "DUEL_GROUP_IMMORTAL",
                                  "DUEL_GROUP_INCARNATION"};
const char* const kRewardAttachmentType[] = {
    "REWARD_ATTACHMENT_GOLD",          "REWARD_ATTACHMENT_DIAMOND",     "REWARD_ATTACHMENT_COSTUME",
    "REWARD_ATTACHMENT_ENERGY",        "REWARD_ATTACHMENT_EQUIPMENT",   "REWARD_ATTACHMENT_ITEM",
    "REWARD_ATTACHMENT_GROCERY",       "REWARD_ATTACHMENT_RANDOM_BOX",  "REWARD_ATTACHMENT_STAMP",
    "REWARD_ATTACHMENT_PRIVATE_FEVER", "REWARD_ATTACHMENT_GUILD_POINT", "REWARD_ATTACHMENT_PET",
    "REWARD_ATTACHMENT_SKILL_POINT",   "REWARD_ATTACHMENT_EXP"};
const char* const kChargingIntervalType[] = {"CHARGING_INTERVAL_HOURLY", "CHARGING_INTERVAL_DAILY",
                                             "CHARGING_INTERVAL_WEEKLY", "CHARGING_INTERVAL_MONTHLY",
                                             "CHARGING_INTERVAL_CUSTOM"};
const char* const kFieldDifficulty[] = {"FIELD_DIFFICULTY_NORMAL",    "FIELD_DIFFICULTY_HARD",
                                        "FIELD_DIFFICULTY_NIGHTMARE", "FIELD_DIFFICULTY_HELL",
                                        "FIELD_DIFFICULTY_INFERNO",   "FIELD_DIFFICULTY_TRANSCENDENCE"};
const char* const kGameType[] = {"GAME_LOBBY", "GAME_TRAINING", "GAME_ARENA",  "GAME_FIELD",
                                 "GAME_SHADOW_ARENA", "GAME_RAID", "GAME_REGION", "GAME_TOWER",
                                 "GAME_GUILD_OCCUPATION", "GAME_RANKER_CUT", "GAME_DUNGEON"};

}  // namespace

// No length is written beside any list, so adding a name changes the array alone. A const object
// at namespace scope is private to its file unless already declared extern, so a new list also
// needs such a declaration in the header.
const EnumNames kEquipmentTypeNames = NamesOf(kEquipmentType);
const EnumNames kEquipmentGradeNames = NamesOf(kEquipmentGrade);
const EnumNames kWeaponTypeNames = NamesOf(kWeaponType);
const EnumNames kArmorTypeNames = NamesOf(kArmorType);
const EnumNames kDuelGroupNames = NamesOf(kDuelGroup);
const EnumNames kRewardAttachmentTypeNames = NamesOf(kRewardAttachmentType);
const EnumNames kChargingIntervalTypeNames = NamesOf(kChargingIntervalType);
const EnumNames kFieldDifficultyNames = NamesOf(kFieldDifficulty);
const EnumNames kGameTypeNames = NamesOf(kGameType);
}  // namespace tables
