// The names, icons and time texts of rewards, leagues, guilds, NPCs and
// stamps, over tables loaded into the launched game's container.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>

#include "Classes/App/AppDelegate.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/LeagueTables.h"
#include "Server/CommonData/MissionTables.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Headless.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"

using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;
using fixtures::XmlTable;

namespace {

// Checks the names, icons, scales and time texts GameLogic gives out, with a headless game running
// so that its data container, text manager, stored data and server clock are the real ones. The
// fixture launches the game first and then picks up the container and the text manager. A test
// writes its rows as XML, passes them through the matching CommonData loader, sets texts or the
// clock where needed and then calls GameLogic. Unknown ids and kinds are checked along with valid
// ones, by the fallback value and in places by the logged error.
struct LogicTexts : ::testing::Test {
    eng::test::Headless h{eng::test::gameConfig()};
    // Both pointers are borrowed from the running game: they are set only after the launch, and
    // the fixture does not delete them.
    CommonData* data = nullptr;
    TextManager* tm = nullptr;

    void SetUp() override {
        h.launch(&AppInitEntry);
        data = GameData::GetInstance()->GetCommonData();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to use a
        // null container.
        ASSERT_NE(data, nullptr);
        tm = TextManager::GetInstance();
    }
    int load(int (CommonData::*loader)(tinyxml2::XMLDocument&, bool), const XmlTable& t) {
        const std::string text = t.text();
        // The document ends with this call, so a loader has to take what it keeps out of the XML
        // before it returns.
        tinyxml2::XMLDocument doc;
        doc.Parse(text.c_str(), text.size());
        return (data->*loader)(doc, false);
    }
    void text(const std::string& alias, const std::string& value) { tm->Add({alias, value}); }
    void serverTime(int64_t seconds) { GameManager::GetInstance()->GetNetworkConnector()->UpdateServerTime(seconds); }
};

TEST_F(LogicTexts, SecondsSplitIntoDaysHoursMinutesAndSeconds) {
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit, so a wrong divisor or a skipped remainder
    // shows. A negative count gives the same default result as 0, not negative parts.
    struct Case {
        int32_t seconds;
        DateInfo want;
    } cases[] = {{90061, {1, 1, 1, 1}}, {86400, {1, 0, 0, 0}}, {3599, {0, 0, 59, 59}}, {0, {}}, {-5, {}}};
    for (const Case& c : cases) {
        const DateInfo d = GameLogic::GetDateInfo(c.seconds);
        EXPECT_EQ(d.days, c.want.days) << c.seconds;
        EXPECT_EQ(d.hours, c.want.hours) << c.seconds;
        EXPECT_EQ(d.minutes, c.want.minutes) << c.seconds;
        EXPECT_EQ(d.seconds, c.want.seconds) << c.seconds;
    }
}

// The scale a call leaves when the kind writes none.
constexpr float kCallersScale = 9.0f;

TEST_F(LogicTexts, FixedRewardKindsHaveTheirOwnNamesIconsAndScales) {
    // Gold has an icon but leaves the scale alone, so the caller's 9 stays. Kinds without a
    // picture of their own, such as ITEM, NONE and the number 15, fall back to button_exit.png,
    // also with the scale unwritten. The guild point shows that a kind can have an icon and a
    // scale but no name.
    struct Case {
        RewardAttachmentType kind;
        const char* alias;
        const char* icon;
        float scale;
    } cases[] = {
        {REWARD_ATTACHMENT_GOLD, "MONEY_GOLD", "ingame_gold.png", kCallersScale},
        {REWARD_ATTACHMENT_DIAMOND, "MONEY_DIAMOND", "ingame_ruby.png", 0.95f},
        {REWARD_ATTACHMENT_ENERGY, "DIMENSION_STONE", "dimension_stone.png", 0.5f},
        {REWARD_ATTACHMENT_ITEM, "", "button_exit.png", kCallersScale},
        {REWARD_ATTACHMENT_PRIVATE_FEVER, "PRIVATE_FEVER", "fever_individual.png", 1.3f},
        {REWARD_ATTACHMENT_GUILD_POINT, "", "icon_guildpoint.png", 1.0f},
        {REWARD_ATTACHMENT_SKILL_POINT, "SKILL_POINT", "soul_can.png", 0.7f},
        {REWARD_ATTACHMENT_EXP, "COMMON_TEXT_EXP", "ingame_exp.png", 1.5f},
        {REWARD_ATTACHMENT_NONE, "", "button_exit.png", kCallersScale},
        {static_cast<RewardAttachmentType>(15), "", "button_exit.png", kCallersScale},
    };
    for (const Case& c : cases) {
        // The scale is reset for each case; otherwise a kind that writes none would show the scale
        // of the kind before it.
        float scale = kCallersScale;
        EXPECT_EQ(GameLogic::GetRewardAttachmentNameAlias(c.kind, EQUIPMENT_TYPE_NONE, 1), c.alias) << c.kind;
        EXPECT_EQ(GameLogic::GetRewardAttachmentIconInfo(c.kind, EQUIPMENT_TYPE_NONE, 1, &scale), c.icon) << c.kind;
        // An exact comparison is enough, since the scale is expected as the very same float
        // constant with no arithmetic in between.
        EXPECT_EQ(scale, c.scale) << c.kind;
    }
    // The scale pointer is optional: a caller that wants only the icon may pass null.
    EXPECT_EQ(GameLogic::GetRewardAttachmentIconInfo(REWARD_ATTACHMENT_EXP, EQUIPMENT_TYPE_NONE, 1, nullptr),
              "ingame_exp.png");
    // The fallbacks above are quiet: even the unknown kind 15 must not log an error.
    EXPECT_EQ(logCount("ERROR,", Match::Prefix), 0u);
}

TEST_F(LogicTexts, RewardsOfARowShowTheRowsNameAndIcon) {
    XmlTable weapons, armors, accessories, costumes, groceries, stamps, pets;
    weapons.record({{"data_id", "101"}, {"name_alias", "SWORD"}, {"icon_img", "sword.png"}});
    armors.record({{"data_id", "201"}, {"equipment_type", "EQUIPMENT_BODY"}, {"name_alias", "MAIL"}, {"icon_img", "mail.png"}});
    // This row has no icon on purpose; the checks at the end use it to tell an empty icon in the
    // row from the fallback picture.
    armors.record({{"data_id", "202"}, {"equipment_type", "EQUIPMENT_HELMET"}, {"name_alias", "HOOD"}});
    accessories.record({{"data_id", "301"}, {"type", "EQUIPMENT_RING"}, {"name_alias", "RING"}, {"icon_img", "ring.png"}});
    costumes.record({{"data_id", "40"}, {"name_alias", "CAPE"}, {"icon_img", "cape.png"}});
    groceries.record({{"data_id", "300"}, {"title_alias", "STONE"}, {"icon_img", "stone.png"}});
    stamps.record({{"data_id", "5"}, {"name_alias", "STAMP"}, {"icon_img", "stamp.png"}});
    // The level 2 row is loaded ahead of level 1 under the same id, so a lookup that took the
    // first row with id 12 would return pet_level_2 and fail.
    pets.record({{"data_id", "12"}, {"level", "2"}, {"icon_img", "pet_level_2"}});
    pets.record({{"data_id", "12"}, {"level", "1"}, {"name_alias", "PET"}, {"icon_img", "pet_12"}});
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_WEAPON>, weapons);
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_ARMOR>, armors);
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_ACCESSORY>, accessories);
    load(&CommonData::LoadCostume, costumes);
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_GROCERY>, groceries);
    load(&CommonData::LoadStamp, stamps);
    load(&CommonData::LoadPet, pets);
    // For equipment the slot only picks the table: a shield slot finds the body armour 201 and a
    // belt slot the ring 301, whatever type the row has. Id 201 under the weapon slot finds
    // nothing although an armour has that id. Where no row is found, the alias is empty, the icon
    // is button_exit.png and the scale is left as the caller set it.
    struct Case {
        RewardAttachmentType kind;
        EquipmentType slot;
        int16_t id;
        const char* alias;
        const char* icon;
        float scale;
    } cases[] = {
        {REWARD_ATTACHMENT_EQUIPMENT, EQUIPMENT_TYPE_WEAPON, 101, "SWORD", "sword.png", kCallersScale},
        {REWARD_ATTACHMENT_EQUIPMENT, EQUIPMENT_TYPE_SHIELD, 201, "MAIL", "mail.png", kCallersScale},
        {REWARD_ATTACHMENT_EQUIPMENT, EQUIPMENT_TYPE_BELT, 301, "RING", "ring.png", kCallersScale},
        {REWARD_ATTACHMENT_EQUIPMENT, EQUIPMENT_TYPE_WEAPON, 201, "", "button_exit.png", kCallersScale},
        {REWARD_ATTACHMENT_EQUIPMENT, static_cast<EquipmentType>(9), 101, "", "button_exit.png", kCallersScale},
        {REWARD_ATTACHMENT_COSTUME, EQUIPMENT_TYPE_NONE, 40, "CAPE", "cape.png", kCallersScale},
        {REWARD_ATTACHMENT_GROCERY, EQUIPMENT_TYPE_NONE, 300, "STONE", "stone.png", 0.7f},
        {REWARD_ATTACHMENT_GROCERY, EQUIPMENT_TYPE_NONE, 301, "", "button_exit.png", kCallersScale},
        {REWARD_ATTACHMENT_STAMP, EQUIPMENT_TYPE_NONE, 5, "STAMP", "stamp.png", 0.8f},
        // A pet is looked up at level 1 and has no name here.
        {REWARD_ATTACHMENT_PET, EQUIPMENT_TYPE_NONE, 12, "", "pet_12", 0.78f},
        {REWARD_ATTACHMENT_PET, EQUIPMENT_TYPE_NONE, 13, "", "button_exit.png", kCallersScale},
    };
    for (const Case& c : cases) {
        float scale = kCallersScale;
        const std::string what = std::to_string(c.kind) + "/" + std::to_string(c.id);
        EXPECT_EQ(GameLogic::GetRewardAttachmentNameAlias(c.kind, c.slot, c.id), c.alias) << what;
        EXPECT_EQ(GameLogic::GetRewardAttachmentIconInfo(c.kind, c.slot, c.id, &scale), c.icon) << what;
        EXPECT_EQ(scale, c.scale) << what;
    }
    // The look as the row holds it: a row without an icon gives none where
    // the icon lookup stands its placeholder in, and the kind's scale.
    const GameLogic::RewardLook hood =
        GameLogic::GetRewardAttachmentLook(REWARD_ATTACHMENT_EQUIPMENT, EQUIPMENT_TYPE_HELMET, 202);
    // The helmet row is found, so its name comes back even though its icon is empty.
    EXPECT_EQ(hood.alias, "HOOD");
    EXPECT_EQ(hood.icon, "");
    EXPECT_EQ(GameLogic::GetRewardAttachmentIconInfo(REWARD_ATTACHMENT_EQUIPMENT, EQUIPMENT_TYPE_HELMET, 202, nullptr),
              "button_exit.png");
    // One call returns the alias, icon and scale together, and they must agree with what the two
    // separate calls gave for grocery 300 above.
    const GameLogic::RewardLook stone =
        GameLogic::GetRewardAttachmentLook(REWARD_ATTACHMENT_GROCERY, EQUIPMENT_TYPE_NONE, 300);
    EXPECT_EQ(stone.alias + " " + stone.icon, "STONE stone.png");
    EXPECT_FLOAT_EQ(stone.scale, 0.7f);
}

TEST_F(LogicTexts, ARandomBoxIconScaleFollowsItsIdAndPicture) {
    XmlTable boxes;
    // These boxes share one picture, so their scales can differ by id alone. Neighbours matter:
    // 9999 gives 0.37 and 10000 gives 0.45.
    for (int id : {5, 9999, 10000, 21008, 21007, 21001, 20001, 30000})
        boxes.record({{"data_id", std::to_string(id)}, {"name_alias", "BOX_" + std::to_string(id)}, {"icon_img", "box.png"}});
    // Here the picture decides. 0.8 is not the scale of any box with the plain picture, and both a
    // low id, 12, and a high one, 30001, reach it through their icon names.
    boxes.record({{"data_id", "12"}, {"icon_img", "box_costume.png"}});
    boxes.record({{"data_id", "30001"}, {"icon_img", "raid_leviathan_ranking_reward.png"}});
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_RANDOM_BOX>, boxes);
    struct Case {
        int16_t id;
        float scale;
    } cases[] = {{5, 0.45f},     {9999, 0.37f},  {10000, 0.45f}, {21008, 0.37f}, {21007, 0.37f},
                 {21001, 0.42f}, {20001, 0.42f}, {30000, 0.45f}, {12, 0.8f},     {30001, 0.8f}};
    for (const Case& c : cases) {
        float scale = kCallersScale;
        // The returned icon is ignored; only the scale written through the pointer is of interest.
        GameLogic::GetRewardAttachmentIconInfo(REWARD_ATTACHMENT_RANDOM_BOX, EQUIPMENT_TYPE_NONE, c.id, &scale);
        EXPECT_EQ(scale, c.scale) << c.id;
    }
    // The name comes straight from the box's row, with no special case by id or picture.
    EXPECT_EQ(GameLogic::GetRewardAttachmentNameAlias(REWARD_ATTACHMENT_RANDOM_BOX, EQUIPMENT_TYPE_NONE, 21001),
              "BOX_21001");
}

TEST_F(LogicTexts, NpcsLeaguesAndGuildGradesHaveFixedAliases) {
    // The list is in the order of the type numbers, starting at 1, so type n is at n - 1. The
    // seventh alias breaks the naming pattern, so the aliases cannot be built from one prefix.
    const char* const npcs[] = {"NPC_NAME_ELIGOS_2", "NPC_NAME_SARA_2",   "NPC_NAME_LINA_2",
                                "NPC_NAME_MARI_2",   "NPC_NAME_ESTERA_2", "NPC_NAME_ELFURY_2",
                                "NPC_LEGEND_HERO_2", "NPC_NAME_HUKA_2",   "NPC_NAME_LUCAS_2"};
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(GameLogic::GetNpcNameAlias(static_cast<NpcType>(n)), npcs[n - 1]);
    // This has to come before the loop below, whose two calls log the very text counted here.
    EXPECT_EQ(logCount("invalid npc id", Match::Part), 0u);
    // 0 and 10 lie just outside the valid 1 to 9. Each returns an empty alias and logs the number
    // it was given.
    for (int n : {0, 10}) {
        EXPECT_EQ(GameLogic::GetNpcNameAlias(static_cast<NpcType>(n)), "");
        EXPECT_TRUE(logged("ERROR,invalid npc id, npcId:" + std::to_string(n)));
    }
    // The picture and alias names do not follow the names of the groups: the beginner group shows
    // the platinum icon and the legend group is named LEAGUE_DIAMOND. A group outside the known
    // ones gives an empty string.
    EXPECT_EQ(GameLogic::GetLeagueIconNameByGroup(DUEL_GROUP_BEGINNER), "pvp_platinum.png");
    EXPECT_EQ(GameLogic::GetLeagueIconNameByGroup(DUEL_GROUP_INCARNATION), "pvp_incarnation.png");
    EXPECT_EQ(GameLogic::GetLeagueIconNameByGroup(static_cast<DuelGroup>(8)), "");
    EXPECT_EQ(GameLogic::GetLeagueNameAlias(DUEL_GROUP_LEGEND), "LEAGUE_DIAMOND");
    EXPECT_EQ(GameLogic::GetLeagueNameAlias(DUEL_GROUP_NONE), "");
    // The grade is a plain number. 1, 5 and 6 have aliases, and 7, just past them, gives an empty
    // string.
    EXPECT_EQ(GameLogic::GetGuildMemberGradeStr(1), "GUILD_GRADE_LEADER");
    EXPECT_EQ(GameLogic::GetGuildMemberGradeStr(5), "GUILD_MEMBER_GRADE_INTERMEDIATE");
    EXPECT_EQ(GameLogic::GetGuildMemberGradeStr(6), "GUILD_GRADE_MEMBER");
    EXPECT_EQ(GameLogic::GetGuildMemberGradeStr(7), "");
    // The number is put into the file name as it is, so a picture for that grade has to exist
    // under exactly this name.
    EXPECT_EQ(GameLogic::GetGuildGradeIcon(3), "top_guild_mark_3.PNG");
    EXPECT_EQ(GameLogic::GetGuildMemberGradeIcon(-1), "guild_member_icon_-1.PNG");  // not checked
}

TEST_F(LogicTexts, LeagueGradesAreTheTextsOfTheirGradeNumber) {
    XmlTable t;
    // The data ids run 7, 1, 35 while the entrance levels rise 0, 100, 250, so a lookup by id, by
    // level and by position each lands on a different row.
    t.record({{"data_id", "7"}, {"entrance_level", "0"}, {"icon_name", "league_7.png"}});
    t.record({{"data_id", "1"}, {"entrance_level", "100"}});
    t.record({{"data_id", "35"}, {"entrance_level", "250"}});
    load(&CommonData::LoadDuelLeague, t);
    text("TEXT_HERO_GRADE_1", "Bronze hero");
    text("TEXT_HERO_GRADE_2", "Silver hero");
    // The icon is looked up by data id: 7 is the first row, and 8 has no row, although it is a
    // higher number than some that do.
    EXPECT_EQ(GameLogic::GetLeagueIconName(7), "league_7.png");
    EXPECT_EQ(GameLogic::GetLeagueIconName(8), "");
    // By level: the row of the league the level lies in.
    EXPECT_EQ(GameLogic::GetLeagueNameByLevel(99), "Silver hero");  // data id 7: grade 2
    EXPECT_EQ(GameLogic::GetLeagueNameByLevel(100), "Bronze hero");
    EXPECT_EQ(GameLogic::GetLeagueNameByLevel(250), "Invalid : TEXT_HERO_GRADE_7");  // the text manager's own gap
    // Ten million is above the highest entrance level, yet it does not fall into the last league:
    // the name is empty and an error is logged.
    EXPECT_EQ(GameLogic::GetLeagueNameByLevel(10000000), "");
    EXPECT_TRUE(logged("ERROR,Invalid DuelLeagueData"));
    // By league id: the row at that position, not the row of that id.
    EXPECT_EQ(GameLogic::GetLeagueNameByLeagueId(1), "Silver hero");
    EXPECT_EQ(GameLogic::GetLeagueNameByLeagueId(2), "Bronze hero");
    EXPECT_EQ(GameLogic::GetDuelGroupByLeagueId(1), DUEL_GROUP_INTERMEDIATE);
    EXPECT_EQ(GameLogic::GetDuelGroupByLeagueId(3), DUEL_GROUP_INCARNATION);
    // The lookup by level above has already logged this error, so the log is emptied first. The
    // two lines counted afterwards come from positions 4 and 0, one on each side of the three
    // rows.
    plat::state().platformLog.clear();
    EXPECT_EQ(GameLogic::GetDuelGroupByLeagueId(4), DUEL_GROUP_NONE);
    EXPECT_EQ(GameLogic::GetLeagueNameByLeagueId(0), "");
    EXPECT_EQ(logCount("ERROR,Invalid DuelLeagueData"), 2u);
}

TEST_F(LogicTexts, TheTimeSinceALogoutIsInDaysHoursOrMinutes) {
    // Each text is a format with one %d, filled with the count of its unit.
    text("FRIEND_ONLINE_TIME_DAY", "%d days ago");
    text("FRIEND_ONLINE_TIME_HOUR", "%d hours ago");
    text("FRIEND_ONLINE_TIME_MIN", "%d minutes ago");
    const int64_t now = 1800000000;
    serverTime(now);
    // Only the largest whole unit is shown and the rest is dropped: 86399 seconds are 23 hours,
    // and 10 days and 5 seconds are 10 days. Under a minute reads 0 minutes, and a count of 1 has
    // no wording of its own.
    struct Case {
        int64_t ago;
        const char* want;
    } cases[] = {{59, "0 minutes ago"},  {60, "1 minutes ago"},  {3599, "59 minutes ago"}, {3600, "1 hours ago"},
                 {86399, "23 hours ago"}, {86400, "1 days ago"}, {10 * 86400 + 5, "10 days ago"}};
    // The call takes the moment of the logout, not the time since, and measures it against the
    // server time set above.
    for (const Case& c : cases) EXPECT_EQ(GameLogic::GetLastLogoutTimeStr(now - c.ago), c.want) << c.ago;
}

TEST_F(LogicTexts, TheAdCooldownIsItsEndLessTheServerTime) {
    const int64_t now = 1800000000;
    serverTime(now);
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    // What is stored is the moment the cooldown ends, in seconds. One ad ended 30 seconds ago and
    // the other has 600 to go, so the sign of the result tells a caller whether the wait is over.
    // The casts to 32 bits hold, as 1800000600 is below 2147483647.
    stored->SaveRewardAdCooltime(REWARD_AD_GOLD, int32_t(now - 30));
    stored->SaveRewardAdCooltime(REWARD_AD_DIAMOND, int32_t(now + 600));
    EXPECT_EQ(GameLogic::GetRewardAdLeftCooltime(REWARD_AD_GOLD), -30);  // not clamped
    EXPECT_EQ(GameLogic::GetRewardAdLeftCooltime(REWARD_AD_DIAMOND), 600);
}

TEST_F(LogicTexts, TheNextGuildGiftIsTheFirstStepNotPassed) {
    // This must run before the rows are loaded: an empty table is the case that returns null.
    EXPECT_EQ(GameLogic::GetNextGuildContributionGiftData(0), nullptr);
    XmlTable t;
    t.record({{"contribution_step", "1000"}, {"random_reward_id", "1"}});
    t.record({{"contribution_step", "5000"}, {"random_reward_id", "2"}});
    t.record({{"contribution_step", "9000"}, {"random_reward_id", "3"}});
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_GUILD_CONTRIBUTION_GIFT>, t);
    // A step counts as passed once it is reached: 999 still points at the 1000 step, while exactly
    // 1000 moves on to 5000. Past the last step the answer stays on the last gift, so 9000 and
    // 123456789 both give gift 3 and not null.
    struct Case {
        int64_t contribution;
        int16_t gift;
    } cases[] = {{-1, 1}, {999, 1}, {1000, 2}, {8999, 3}, {9000, 3}, {123456789, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(GameLogic::GetNextGuildContributionGiftData(c.contribution)->randomRewardId, c.gift) << c.contribution;
}

TEST_F(LogicTexts, AStampAbilityIsTheTextOfItsAlias) {
    // Only the one text given: the others show which alias they looked up.
    TextManager::GetInstance()->Releaes();
    // With the texts emptied, a lookup of another alias comes back as "Invalid : " and the alias,
    // so the result names the alias that GameLogic chose for the type.
    text("STAMP_ABILITY_FIELD_DEF", "Field defence");
    EXPECT_EQ(GameLogic::GetStampAbilityStr(STAMP_ABILITY_FIELD_DEF), "Field defence");
    EXPECT_EQ(GameLogic::GetStampAbilityStr(STAMP_ABILITY_DUNGEON_PEN), "Invalid : STAMP_ABILITY_DUNGEON_PEN");
    EXPECT_EQ(GameLogic::GetStampAbilityStr(STAMP_ABILITY_RAID_ATK), "Invalid : STAMP_ABILITY_RAID_ATK");
    // 21 and -1 are outside the known abilities and give the bare word "invalid". It has no alias
    // behind it, which tells it from a known ability whose text is missing.
    EXPECT_EQ(GameLogic::GetStampAbilityStr(static_cast<StampAbilityType>(21)), "invalid");
    EXPECT_EQ(GameLogic::GetStampAbilityStr(static_cast<StampAbilityType>(-1)), "invalid");
}

}  // namespace
