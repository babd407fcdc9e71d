// Stateless rule and presentation helpers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Classes/Player/EquipmentRules.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "platform/engine/Types.h"

enum NpcType : int32_t;
enum RewardAdType : int8_t;
enum StampAbilityType : int32_t;
struct GuildContributionGiftData;
struct EquipmentProperty;
struct AppearanceProperty;
struct BattleParameter;
class HeroSkeleton;
enum WeaponRangeType : int32_t;
enum UiAlignType : int32_t;
namespace skel {
class SkeletonNode;
}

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
    // "1d 02:03:04", or "02:03:04" under a day.
    static std::string GetTimeInfo(int64_t seconds);
    // The time left in words of the text table: days and hours, else hours
    // and minutes, else minutes and seconds, else seconds.
    static std::string GetTimeInfo2(int64_t seconds);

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
    // A reward's name alias and icon file as its row holds them ("" where the
    // row or the field is missing: no stand-in icon), and the icon's display
    // scale (negative where the kind has none).
    struct RewardLook {
        std::string alias;
        std::string icon;
        float scale = -1.0f;
    };
    static RewardLook GetRewardAttachmentLook(RewardAttachmentType kind, EquipmentType type, int16_t dataId);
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

    // --- skill texts and skill checks ---

    // What an upgrade level of a skill gives, in at most two lines; the number
    // of pieces written, 0 with both lines empty when the skill has no row.
    // A level without its own row previews the row of level 1.
    static int32_t GetSkillIDetailAbility(int16_t skillId, int16_t level, std::string& first, std::string& second);
    // Whether a skill of that range and weapon kind suits the worn weapon,
    // given by its weapon data id (0: none worn, which suits nothing).
    static bool IsSkillRangeMatch(WeaponRangeType range, WeaponType type, int16_t wornWeaponId);
    // Whether every skill of a deck of four (0 for an empty slot) suits the
    // worn weapon; false for an empty deck.
    static bool IsSkillSetAllMatch(const int16_t* deckSkills, int16_t wornWeaponId);
    // The same against the weapon the player wears in the current equipment
    // deck, and for the player's current action-skill deck.
    static bool IsSkillRangeMatch(WeaponRangeType range, WeaponType type);
    static bool IsSkillSetAllMatch();

    // --- power, stones and layout ---

    static float CalcBattlePower(const BattleParameter& values, float multiplier);
    // The power of a region's field monster (its third slot); 0 when a row
    // is missing.
    static float CalcRegionPower(int regionId);
    // The player power a region asks for; 0 when a row is missing.
    static float CalcRecommendRegionPower(int regionId);
    // The soul stones of the next soul strengthening and of the next
    // reincarnation, from the uses consumed of the player's quota of each
    // (none: the player has no such quota, and the price is 0) and the
    // player's duel group.
    static int32_t GetRequiredStoneSoulStrength(std::optional<int32_t> consumedUses, DuelGroup group);
    static int32_t GetRequiredStoneReincarnation(std::optional<int32_t> consumedUses, DuelGroup group);
    // The same from the player's own quotas (sub-type 1) and duel group.
    static int32_t GetRequiredStoneSoulStrength();
    static int32_t GetRequiredStoneReincarnation();
    // The byte length of an entered name within the limits, both included;
    // the text itself is not examined.
    static bool CheckValidationOfUserName(int length, const char* name, int minLength, int maxLength);
    // The normalized anchor of a screen effect's placement; (0, 0) for none.
    static eng::Vec2 GetUiAlignPos(UiAlignType align);
    // Whether any of the first 100 characters of a UTF-8 text is Thai; false
    // for a text that is not UTF-8.
    static bool IsThaiText(const char* text);

    // --- dressing the hero's skeleton ---

    static void ShowSpineSlot(HeroSkeleton& skeleton, const std::string& slot);
    static void HideSpineSlot(HeroSkeleton& skeleton, const std::string& slot, bool removeAttachment);
    // Puts the worn equipment (wornIds: nine data ids by EquipmentType, 0 for
    // nothing worn), or the costume, on the skeleton. The look ids are the
    // chosen looks of the weapon and the shield, 0 for the worn ones.
    static void ChangeHeroEquipment(HeroSkeleton& skeleton, int16_t costumeId, int16_t weaponLookId,
                                    int16_t shieldLookId, const int16_t* wornIds, bool removeAttachments,
                                    bool hideHelmet, bool hideShield);
    // The hair and face parts of the look, unless a costume of its own
    // skeleton is worn.
    static void ChangeHeroAppearance(HeroSkeleton& skeleton, const AppearanceProperty& look, int16_t costumeId);
    // The same on a node of the skeletal runtime; a null node is left alone.
    static void ShowSpineSlot(skel::SkeletonNode* skeleton, const std::string& slot);
    static void HideSpineSlot(skel::SkeletonNode* skeleton, const std::string& slot, bool removeAttachment);
    static void ChangeHeroEquipment(skel::SkeletonNode* skeleton, int16_t costumeId, int16_t weaponLookId,
                                    int16_t shieldLookId, const int16_t* wornIds, bool removeAttachments,
                                    bool hideHelmet, bool hideShield);
    static void ChangeHeroAppearance(skel::SkeletonNode* skeleton, const AppearanceProperty& look,
                                     int16_t costumeId);
};
