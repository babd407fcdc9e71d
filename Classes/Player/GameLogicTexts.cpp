// Names, icons and time texts of rewards, leagues, guilds, NPCs and stamps.
#include <cstdio>

#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/CostumeTables.h"
#include "Server/CommonData/EquipmentTables.h"
#include "Server/CommonData/LeagueTables.h"
#include "Server/CommonData/MissionTables.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/RandomBoxTables.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/TextFormat.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"

namespace {

using LogicRewardLook = GameLogic::RewardLook;

// Stands in when a reward has no icon of its own; GetRewardAttachmentIconInfo therefore does not
// return an empty name for such a reward.
constexpr const char kNoRewardIcon[] = "button_exit.png";

// By number from 1; "" past the ends.
const char* const kNpcNameAliases[] = {"NPC_NAME_ELIGOS_2", "NPC_NAME_SARA_2",   "NPC_NAME_LINA_2",
                                       "NPC_NAME_MARI_2",   "NPC_NAME_ESTERA_2", "NPC_NAME_ELFURY_2",
                                       "NPC_LEGEND_HERO_2", "NPC_NAME_HUKA_2",   "NPC_NAME_LUCAS_2"};
// This list and the name list below are read with the same group number, from 1 to 7. The position
// ties an icon to its name, not the tier word: group 1 pairs pvp_platinum.png with LEAGUE_BRONZE.
const char* const kLeagueIcons[] = {"pvp_platinum.png",   "pvp_diamond.png", "pvp_master.png",     "pvp_challenger.png",
                                    "pvp_legend.png",     "pvp_immortal.png", "pvp_incarnation.png"};
const char* const kLeagueNameAliases[] = {"LEAGUE_BRONZE",  "LEAGUE_SILVER",   "LEAGUE_GOLD",       "LEAGUE_PLATINUM",
                                          "LEAGUE_DIAMOND", "LEAGUE_IMMORTAL", "LEAGUE_INCARNATION"};
// Read by grade number from 1 to 6, so an entry inserted in the middle would rename the grades
// after it.
const char* const kGuildMemberGradeAliases[] = {"GUILD_GRADE_LEADER",           "GUILD_GRADE_CO_LEADER",
                                                "GUILD_MEMBER_GRADE_ELITE",     "GUILD_MEMBER_GRADE_ADVANCED",
                                                "GUILD_MEMBER_GRADE_INTERMEDIATE", "GUILD_GRADE_MEMBER"};
// By StampAbilityType, from 0.
const char* const kStampAbilityAliases[kStampAbilityCount] = {
    "STAMP_ABILITY_RAID_ATK",       "STAMP_ABILITY_RAID_DEF",       "STAMP_ABILITY_RAID_PEN",
    "STAMP_ABILITY_CHALLENGE_ATK",  "STAMP_ABILITY_CHALLENGE_DEF",  "STAMP_ABILITY_CHALLENGE_PEN",
    "STAMP_ABILITY_FIELD_ATK",      "STAMP_ABILITY_FIELD_DEF",      "STAMP_ABILITY_FIELD_PEN",
    "STAMP_ABILITY_TRAINING_ATK",   "STAMP_ABILITY_TRAINING_DEF",   "STAMP_ABILITY_TRAINING_PEN",
    "STAMP_ABILITY_RANKER_CUT_ATK", "STAMP_ABILITY_RANKER_CUT_DEF", "STAMP_ABILITY_RANKER_CUT_PEN",
    "STAMP_ABILITY_GUILD_OCCUPATION_ATK", "STAMP_ABILITY_GUILD_OCCUPATION_DEF",
    "STAMP_ABILITY_GUILD_OCCUPATION_PEN", "STAMP_ABILITY_DUNGEON_ATK", "STAMP_ABILITY_DUNGEON_DEF",
    "STAMP_ABILITY_DUNGEON_PEN",
};

// The list is taken by reference so that N is its real length. The bound then follows when entries
// are added to a list.
template <size_t N>
const char* logicTextByNumber(const char* const (&list)[N], int number) {
    // Zero, negative and too large numbers give an empty string rather than null, so callers can
    // build a std::string from the result or test its first character.
    return number >= 1 && number <= static_cast<int>(N) ? list[number - 1] : "";
}

// The result can be null, and each caller in this namespace and below tests it before reading a
// table.
const CommonData* logicTables() { return GameData::GetInstance()->GetCommonData(); }

// The icon scale of a random box: by its id, then 0.8 for the two large
// box pictures whatever the id.
float logicRandomBoxScale(int16_t id, const std::string& icon) {
    float scale;
    // The order of the tests matters. Id 5 is taken out of the low range and falls through to
    // 0.45, while id 4 gets 0.37. Ids 21007 and 21008 also get 0.37, and 20001 and 21001 get 0.42.
    if (id <= 9999 && id != 5) scale = 0.37f;
    else if (id == 21007 || id == 21008) scale = 0.37f;
    else if (id == 21001 || id == 20001) scale = 0.42f;
    else scale = 0.45f;
    // Runs last because the picture overrides whatever scale the id gave.
    if (icon == "box_costume.png" || icon == "raid_leviathan_ranking_reward.png") scale = 0.8f;
    return scale;
}

// The row types keep their name under different members, nameAlias or titleAlias, so the caller
// passes which one to read. The icon is read as iconImg from each of them.
template <class Row>
void logicLookOfRow(const Row* row, const std::string Row::*alias, float scale, LogicRewardLook& look) {
    // A missing row leaves the look as it was, so an unknown id ends as a look without name or
    // icon.
    if (!row) return;
    look.alias = row->*alias;
    look.icon = row->iconImg;
    look.scale = scale;
}

LogicRewardLook logicRewardLook(RewardAttachmentType kind, EquipmentType type, int16_t dataId) {
    LogicRewardLook look;
    const CommonData* t = logicTables();
    // Captures by reference and writes straight into look, for the kinds whose name and picture do
    // not depend on dataId.
    auto fixed = [&](const char* alias, const char* icon, float scale) {
        look.alias = alias;
        look.icon = icon;
        look.scale = scale;
    };
    switch (kind) {
        // A negative scale means that the reward has no scale of its own.
        // GetRewardAttachmentIconInfo then keeps the value the caller already has.
        case REWARD_ATTACHMENT_GOLD: fixed("MONEY_GOLD", "ingame_gold.png", -1.0f); break;
        case REWARD_ATTACHMENT_DIAMOND: fixed("MONEY_DIAMOND", "ingame_ruby.png", 0.95f); break;
        case REWARD_ATTACHMENT_COSTUME:
            if (t) logicLookOfRow(GetCostumeData(*t, dataId), &CostumeData::nameAlias, -1.0f, look);
            break;
        case REWARD_ATTACHMENT_ENERGY: fixed("DIMENSION_STONE", "dimension_stone.png", 0.5f); break;
        case REWARD_ATTACHMENT_EQUIPMENT:
            if (!t) break;
            // The equipment type picks the table, since dataId alone does not tell which one it
            // belongs to. The two range tests below rely on the enum keeping helmet to shield and
            // ring to belt as unbroken runs.
            if (type == EQUIPMENT_TYPE_WEAPON)
                logicLookOfRow(GetWeaponData(*t, dataId), &WeaponData::nameAlias, -1.0f, look);
            else if (type >= EQUIPMENT_TYPE_HELMET && type <= EQUIPMENT_TYPE_SHIELD)
                logicLookOfRow(GetArmorData(*t, dataId), &ArmorData::nameAlias, -1.0f, look);
            else if (type >= EQUIPMENT_TYPE_RING && type <= EQUIPMENT_TYPE_BELT)
                logicLookOfRow(GetAccessoryData(*t, dataId), &AccessoryData::nameAlias, -1.0f, look);
            break;
        case REWARD_ATTACHMENT_GROCERY:
            if (t) logicLookOfRow(GetGroceryData(*t, dataId), &GroceryData::titleAlias, 0.7f, look);
            break;
        case REWARD_ATTACHMENT_RANDOM_BOX:
            // The box is fetched before the call because its scale depends on its picture as well
            // as its id. The null test must come before iconImg is read.
            if (const RandomBoxData* box = t ? GetRandomBoxData(*t, dataId) : nullptr)
                logicLookOfRow(box, &RandomBoxData::nameAlias, logicRandomBoxScale(dataId, box->iconImg), look);
            break;
        case REWARD_ATTACHMENT_STAMP:
            if (t) logicLookOfRow(GetStampData(*t, dataId), &StampData::nameAlias, 0.8f, look);
            break;
        case REWARD_ATTACHMENT_PRIVATE_FEVER: fixed("PRIVATE_FEVER", "fever_individual.png", 1.3f); break;
        // The alias is empty on purpose of the look: this reward has an icon at full scale but no
        // name to look up.
        case REWARD_ATTACHMENT_GUILD_POINT: fixed("", "icon_guildpoint.png", 1.0f); break;
        case REWARD_ATTACHMENT_PET:
            // A pet shows its summoning step; it has no name here.
            if (const PetData* pet = t ? GetPetData(*t, dataId, 1) : nullptr) {
                look.icon = pet->iconImg;
                look.scale = 0.78f;
            }
            break;
        case REWARD_ATTACHMENT_SKILL_POINT: fixed("SKILL_POINT", "soul_can.png", 0.7f); break;
        case REWARD_ATTACHMENT_EXP: fixed("COMMON_TEXT_EXP", "ingame_exp.png", 1.5f); break;
        default: break;  // an item, or no kind: no name and no icon
    }
    return look;
}

std::string logicHeroGradeText(const DuelLeagueData* row, const char* func) {
    if (!row) {
        // The name of the calling method is passed in as func, so the log tells which lookup
        // failed and not just this shared helper.
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,Invalid DuelLeagueData", Log::BaseName(__FILE__), func, __LINE__);
        return std::string();
    }
    char alias[32];
    // Five data ids share a grade, and the integer division rounds up: ids 1 to 5 give grade 1,
    // and id 6 gives (6 + 4) / 5 = 2. GetDuelGroupByLeagueId uses the same formula, so the two
    // must change together.
    std::snprintf(alias, sizeof alias, "TEXT_HERO_GRADE_%d", (row->dataId + 4) / 5);
    return TextManager::GetInstance()->GetTextData(alias);
}

// A time of 0 alone would not say whether there was a connector, so known reports that separately.
int64_t logicServerTime(bool& known) {
    const NetworkConnector* connector = GameManager::GetInstance()->GetNetworkConnector();
    known = connector != nullptr;
    return connector ? connector->GetServerTime() : 0;
}

}  // namespace

std::string GameLogic::GetRewardAttachmentNameAlias(RewardAttachmentType kind, EquipmentType type, int16_t dataId) {
    // Goes through the same look as the icon methods, so name and icon come from the same table
    // row. The alias is empty for a kind without a name.
    return logicRewardLook(kind, type, dataId).alias;
}

GameLogic::RewardLook GameLogic::GetRewardAttachmentLook(RewardAttachmentType kind, EquipmentType type,
                                                         int16_t dataId) {
    return logicRewardLook(kind, type, dataId);
}

std::string GameLogic::GetRewardAttachmentIconInfo(RewardAttachmentType kind, EquipmentType type, int16_t dataId,
                                                   float* scale) {
    const LogicRewardLook look = logicRewardLook(kind, type, dataId);
    if (look.icon.empty()) return kNoRewardIcon;  // the caller's scale stays
    // The scale pointer is optional. It is written only for a look with a scale of 0 or more, so
    // the caller should set a default before the call.
    if (scale && look.scale >= 0) *scale = look.scale;
    return look.icon;
}

std::string GameLogic::GetNpcNameAlias(NpcType npc) {
    const char* alias = logicTextByNumber(kNpcNameAliases, npc);
    // An empty alias is the sign of a number outside the list. It is logged and still returned, so
    // the caller gets an empty string.
    if (!*alias) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid npc id, npcId:%d", LOG_SRC, static_cast<int>(npc));
    return alias;
}

int32_t GameLogic::GetRewardAdLeftCooltime(RewardAdType kind) {
    const StoredData* stored = GameManager::GetInstance()->GetStoredData();
    bool known = false;
    const int64_t now = logicServerTime(known);
    // The kind is checked against the slot count before it indexes the array. Without stored data
    // or a connector the answer is 0, the same as for a cooltime that has just run out.
    if (!stored || !known || kind < 0 || kind >= StoredSettings::kRewardAdSlots) return 0;
    // The stored value is the server time at which the cooltime ends: 1000 stored at time 940
    // leaves 60. Once that time has passed the result goes below zero, so test for 0 or less.
    return static_cast<int32_t>(stored->GetSettings().rewardAdCooltime[kind] - now);
}

std::string GameLogic::GetLeagueIconName(int leagueDataId) {
    const CommonData* t = logicTables();
    const DuelLeagueData* row = t ? GetDuelLeagueData(*t, static_cast<int16_t>(leagueDataId)) : nullptr;
    return row ? row->iconName : std::string();
}

std::string GameLogic::GetLeagueIconNameByGroup(DuelGroup group) { return logicTextByNumber(kLeagueIcons, group); }

std::string GameLogic::GetLeagueNameAlias(DuelGroup group) { return logicTextByNumber(kLeagueNameAliases, group); }

std::string GameLogic::GetLeagueNameByLevel(int64_t userLevel) {
    const CommonData* t = logicTables();
    // The level is first turned into a league index and then into a row. A missing row is logged
    // under this method's name and gives an empty text.
    return logicHeroGradeText(t ? GetDuelLeagueDataByIndex(*t, GetDuelLeagueIndex(*t, userLevel)) : nullptr, __func__);
}

// By position in load order, not by data id.
std::string GameLogic::GetLeagueNameByLeagueId(int16_t leagueId) {
    const CommonData* t = logicTables();
    // The id counts positions from 1 and the index from 0, hence the subtraction. The grade is
    // then worked out from the data id of the row found, not from leagueId.
    return logicHeroGradeText(t ? GetDuelLeagueDataByIndex(*t, leagueId - 1) : nullptr, __func__);
}

DuelGroup GameLogic::GetDuelGroupByLeagueId(int16_t leagueId) {
    const CommonData* t = logicTables();
    const DuelLeagueData* row = t ? GetDuelLeagueDataByIndex(*t, leagueId - 1) : nullptr;
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,Invalid DuelLeagueData", LOG_SRC);
        return DUEL_GROUP_NONE;
    }
    // The quotient is used directly as the group, so the DuelGroup values must keep following the
    // blocks of five data ids: 1 to 5 are group 1, 6 to 10 are group 2.
    return static_cast<DuelGroup>((row->dataId + 4) / 5);
}

std::string GameLogic::GetGuildGradeIcon(int rank) {
    char name[48];
    // The rank goes into the file name unchecked, so the caller must pass one that has a picture.
    // The buffer holds the name for any int.
    std::snprintf(name, sizeof name, "top_guild_mark_%d.PNG", rank);
    return name;
}

std::string GameLogic::GetGuildMemberGradeIcon(int grade) {
    char name[48];
    std::snprintf(name, sizeof name, "guild_member_icon_%d.PNG", grade);
    return name;
}

std::string GameLogic::GetGuildMemberGradeStr(int grade) { return logicTextByNumber(kGuildMemberGradeAliases, grade); }

std::string GameLogic::GetLastLogoutTimeStr(int64_t logoutTime) {
    bool known = false;
    const int64_t since = logicServerTime(known) - logoutTime;
    const TextManager* tm = TextManager::GetInstance();
    // The largest unit with at least one whole step is told and the rest is dropped: 90000 seconds
    // read as 1 day and 7300 as 2 hours. The tests must run from day to minute, because a day
    // would also pass the hour test.
    if (since / 86400 >= 1) return TextFormat::Format(tm->GetTextData("FRIEND_ONLINE_TIME_DAY"), since / 86400);
    if (since / 3600 >= 1) return TextFormat::Format(tm->GetTextData("FRIEND_ONLINE_TIME_HOUR"), since / 3600);
    // Less than a minute reads as 0 minutes, as 59 / 60 is 0.
    return TextFormat::Format(tm->GetTextData("FRIEND_ONLINE_TIME_MIN"), since / 60);
}

const GuildContributionGiftData* GameLogic::GetNextGuildContributionGiftData(int64_t contribution) {
    const CommonData* t = logicTables();
    const int count = t ? GetGuildContributionGiftDataSize(*t) : 0;
    for (int i = 0; i < count; ++i) {
        const GuildContributionGiftData* gift = GetGuildContributionGiftDataByIndex(*t, i);
        if (!gift) return nullptr;
        // The first step above the contribution wins, so the rows must be in rising order. With
        // steps 100 and 200, a contribution of 100 already gives the second gift, and 250 gives it
        // too because the last row also serves everything beyond it. The pointer refers to the
        // table's own row.
        if (gift->contributionStep > contribution || i == count - 1) return gift;
    }
    return nullptr;
}

std::string GameLogic::GetStampAbilityStr(StampAbilityType type) {
    // The check keeps the index within the alias table, which has kStampAbilityCount entries. The
    // word returned here is plain text and does not pass through the text lookup.
    if (type < 0 || type >= kStampAbilityCount) return "invalid";
    return TextManager::GetInstance()->GetTextData(kStampAbilityAliases[type]);
}
