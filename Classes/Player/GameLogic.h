// Stateless rule and presentation helpers.
#pragma once

#include <cstdint>
#include <string>

#include "Classes/Player/EquipmentRules.h"
#include "Server/CommonData/CommonDataEnums.h"

enum NpcType : int32_t;
enum RewardAdType : int8_t;
enum StampAbilityType : int32_t;
struct GuildContributionGiftData;
struct EquipmentProperty;

// A count of seconds split into whole days, hours, minutes and seconds.
struct DateInfo {
    int32_t days = 0;
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
};

class GameLogic {
public:
    // All 0 when the count is not positive.
    static DateInfo GetDateInfo(int32_t seconds);

    // --- names and icons of rewards, leagues, guilds, NPCs and times ---
    // Operations that name something give a text alias unless they say they
    // give the text; an unknown number gives "".

    // The name alias of a reward; the EquipmentType is read for equipment
    // only. A missing row gives "".
    static std::string GetRewardAttachmentNameAlias(RewardAttachmentType kind, EquipmentType type, int16_t dataId);
    // The icon file of a reward, and its display scale where the kind has
    // one (the caller's scale is left otherwise). No icon: "button_exit.png".
    static std::string GetRewardAttachmentIconInfo(RewardAttachmentType kind, EquipmentType type, int16_t dataId,
                                                   float* scale);
    // Another number logs "invalid npc id, npcId:%d".
    static std::string GetNpcNameAlias(NpcType npc);
    // Seconds until that ad may be watched again; 0 or less once it may.
    static int32_t GetRewardAdLeftCooltime(RewardAdType kind);
    // The icon of the league with that data id; "" when there is none.
    static std::string GetLeagueIconName(int leagueDataId);
    static std::string GetLeagueIconNameByGroup(DuelGroup group);
    static std::string GetLeagueNameAlias(DuelGroup group);
    // The text of the hero grade of the league a user level lies in, or of
    // the league at position leagueId - 1; without a row "Invalid
    // DuelLeagueData" is logged and "" given.
    static std::string GetLeagueNameByLevel(int64_t userLevel);
    static std::string GetLeagueNameByLeagueId(int16_t leagueId);
    // The group of the league at position leagueId - 1: its data id over 5,
    // rounded up; 0 (and the log line) without a row.
    static DuelGroup GetDuelGroupByLeagueId(int16_t leagueId);
    static std::string GetGuildGradeIcon(int rank);
    static std::string GetGuildMemberGradeIcon(int grade);
    static std::string GetGuildMemberGradeStr(int grade);
    // The text of the time since that moment of the server clock, in days,
    // else hours, else minutes.
    static std::string GetLastLogoutTimeStr(int64_t logoutTime);
    // The first gift whose step the contribution has not passed, else the
    // last; null without gifts.
    static const GuildContributionGiftData* GetNextGuildContributionGiftData(int64_t contribution);
    // The text of a stamp ability's name; "invalid" for another number.
    static std::string GetStampAbilityStr(StampAbilityType type);

    // --- equipment abilities, options and enhancement ---
    // The battle values of a piece at an enhancement step (0 or less: the
    // row's own values).
    static EquipmentAbilityValues GetEquipmentAbility(EquipmentType type, short dataId, int step);
    // The text alias of an option line's kind, and the alias of its value
    // format; "" for a number outside 1..87.
    static std::string GetOptionName(int optionType);
    static std::string GetOptionFormat(int optionType);
    // The figures of the step after the piece's current one.
    static EquipmentEnhancementInfo GetEquipmentEnhancementInfo(const EquipmentProperty& equipment);
    // Whether the player can pay the next step of that piece; tells the
    // player what is missing when not.
    static bool CheckEquipmentEnhancement(long long instanceId);
    static std::string GetEquipmentGradeFrame(EquipmentGrade grade);
    static WeaponBonusType GetWeaponBonusType(short weaponDataId);
    // The value as a whole-number percentage ("43%").
    static std::string GetEquipmentQualityStr(float value);
};
