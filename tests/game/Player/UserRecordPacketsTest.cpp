// The player's messages of single record fields, levels, settings, missions
// and quests: each body is built byte by byte from its layout and fed
// through the world, then the fields, models and badges it changes are
// checked, with the ones it must leave alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/StoredSettings.h"
#include "Classes/App/TextManager.h"
#include "Classes/Events/MissionManager.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/ContentsNotification.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"
#include "tests/support/LogLines.h"
#include "tests/support/PhonePlatform.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace record_messages {

using eng::test::logCount;
using eng::test::WorldPlayer;
using eng::test::WorldTablesGame;
using fixtures::Bytes;

// Runs a table of message cases, each against a new world: an optional before step prepares state,
// the body is sent under the case's id, and the after step checks what changed. Game is the handle
// given to these steps; it only refers to the fixture and adds short accessors, a sender and
// ready-made bodies. RecordMessages takes an index into cases(), and the same index gives the test
// its name. No state carries over from another case's player, so a case has to build what it
// relies on in its before step.
struct Game {
    WorldTablesGame& g;
    User& u() const { return *g.user(); }
    const PlayerBaseRecord& r() const { return g.user()->GetRecord(); }
    World& w() const { return *g.world(); }
    void send(uint16_t id, const std::string& body) const {
        // The length is passed along with the data, so zero bytes inside the body are kept and a
        // short body reaches the world with its real size.
        PacketBase p(id, body.data(), body.size());
        g.world()->ProcessPacket(&p);
    }
    int badge(NotificationType t) const { return g.world()->GetNotificationCount(t); }
    StoredData& stored() const { return *GameManager::GetInstance()->GetStoredData(); }
    bool shown(const std::string& text) const { return GameController::GetInstance()->checkSameSystemMessage(text); }
    // Counts the calls since the game was set up, so level-ups sent by a before step are included.
    size_t leaderboardCalls() const { return eng::test::helperCalls(g.h.jni(), "updateLeaderboard").size(); }
    // The free reincarnation is possible now: its quota is unused.
    void freeReincarnation() const {
        // The quota record is copied with an explicit length of kSize, because a string built from
        // the pointer alone would end at the first zero byte.
        send(GameMessage::ContentQuotaNotify,
             Bytes().i8(1).i16(1).raw(std::string(reinterpret_cast<const char*>(
                                                      WorldPlayer::Quota(CONTENT_QUOTA_REINCARNATION, 2, 6).data()),
                                                  ContentQuotaProperty::kSize))
                 .str());
    }
    // A base record of 228 bytes with a few fields set.
    static Bytes baseRecord(int16_t heroLevel, int32_t skillPoint) {
        Bytes b;
        // The hero level sits at offset 24, after the 8-byte number and 16 zeros. These fields
        // take 26 bytes, so 202 more zeros fill the record to 228.
        b.i64(4242).zeros(16).i16(heroLevel).zeros(228 - 26);
        std::string s = b.str();
        // Writes the skill points at offset 50, low byte first: 9 becomes 09 00 00 00. The cast to
        // unsigned keeps the shift free of sign bits for a negative value.
        for (int i = 0; i < 4; ++i) s[50 + size_t(i)] = char(uint32_t(skillPoint) >> (8 * i));
        return Bytes().raw(s);
    }
};

// One row of the table. The steps are stored as functions, so building the table runs none of them
// and they can use the world that exists only during the test.
struct Case {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    uint16_t id;
    // May be nullptr, which leaves the function empty; the test body checks for that before it
    // calls it.
    std::function<void(const Game&)> before;
    // Called after the before step, just before sending.
    std::function<std::string()> body;
    // Has no such check: an empty function here would throw when called, so a row needs this step.
    std::function<void(const Game&)> after;
};

// The table is built once, on the first call. The range, the name generator and the test body all
// read this same vector, so an index means the same case in each of them.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"NameCreated", GameMessage::CreateUserNameRes, nullptr,
         [] { return Bytes().u8(3).raw("Bob").zeros(22).str(); },
         [](const Game& t) {
             // The body is a length byte of 3 and a 25-byte name field, filled here by "Bob" and
             // 22 zeros.
             EXPECT_EQ(t.u().GetName(), "Bob");
             EXPECT_EQ(logCount("DEBUG,update user name, userName:Bob"), 1u);
             EXPECT_TRUE(t.shown(TextManager::GetInstance()->GetTextData("SYSTEM_MSG_CHANGE_NICKNAME_SUCCESS")));
         }},
        // The name field holds 24 bytes and its terminator: a longer name
        // would run into the next fields.
        {"NameTooLongKeepsTheOld", GameMessage::CreateUserNameRes,
         [](const Game& t) { t.send(GameMessage::CreateUserNameRes, Bytes().u8(3).raw("Bob").zeros(22).str()); },
         [] { return Bytes().u8(25).raw(std::string(25, 'x')).str(); },
         [](const Game& t) {
             // The refused body is 26 bytes long like the valid one, so the length byte of 25 is
             // what differs from an acceptable message, not the size.
             EXPECT_EQ(t.u().GetName(), "Bob");
             EXPECT_EQ(t.r().guildId(), 0) << "nothing written past the name";
             EXPECT_EQ(logCount("ERROR,invalid user name length, nameLength:25"), 1u);
         }},
        {"Money", GameMessage::UpdateMoneyNotify, nullptr,
         [] { return Bytes().i8(99).i64(1234567890123).i64(456).i64(-7).str(); },
         [](const Game& t) {
             // The gold is too large for 32 bits and the third amount is negative, so a narrowed
             // or unsigned read of either would show. The leading 99 appears in none of the
             // amounts.
             EXPECT_EQ(t.r().gold(), 1234567890123);
             EXPECT_EQ(t.r().diamonds(), 456);
             EXPECT_EQ(t.r().thirdMoney(), -7);
         }},
        {"ShortMoneyChangesNothing", GameMessage::UpdateMoneyNotify, nullptr,
         [] { return Bytes().i8(0).i64(5).str(); },
         [](const Game& t) {
             // The body has 9 of the 25 bytes: the leading byte and a complete gold value of 5.
             // The gold still stays 0, so the size is checked before a field is applied.
             EXPECT_EQ(t.r().gold(), 0);
             EXPECT_EQ(logCount("ERROR,short player message, type:20, size:9"), 1u);
         }},
        {"Energy", GameMessage::ChargeEnergyRes, nullptr, [] { return Bytes().i32(55).i32(3).str(); },
         [](const Game& t) {
             EXPECT_EQ(t.r().energy(), 55);
             EXPECT_EQ(t.r().secondEnergy(), 3);
         }},
        // Hero level up: the leaderboard hears the player's level, the SP
        // level is unchanged so the skill points stay.
        {"HeroLevelUp", GameMessage::LevelUpNotify, nullptr,
         [] { return Bytes().i32(41).i16(32).i64(700).i64(900).zeros(4).i16(0).i32(12).i32(80).str(); },
         [](const Game& t) {
             EXPECT_EQ(t.r().userLevel(), 41);
             EXPECT_EQ(t.r().heroLevel(), 32);
             EXPECT_EQ(t.u().GetHeroExp(), 700);
             EXPECT_EQ(t.u().GetHeroNextExp(), 900);
             EXPECT_EQ(t.u().GetSpExp(), 12);
             EXPECT_EQ(t.u().GetSpNextExp(), 80);
             // The hero level changes to 32 in this message, which gives exactly one leaderboard
             // update.
             EXPECT_EQ(t.leaderboardCalls(), 1u);
             EXPECT_EQ(t.r().skillPoint(), 0);
             // The potion badge was evaluated: level 41 reaches the 30 potion.
             EXPECT_EQ(ContentsNotification::GetInstance()->GetLastPotionLevel(), 30);
         }},
        // Same hero level, higher SP level: the levels gained become skill
        // points, badge 12 is evaluated, neither badge 19 nor the leaderboard.
        {"SpLevelUp", GameMessage::LevelUpNotify,
         [](const Game& t) {
             t.freeReincarnation();
             // The 20 zeros cover both hero experience values and the reserved field. The SP level
             // goes from 0 to 2, and the new hero level 3 makes the one leaderboard call counted
             // below.
             t.send(GameMessage::LevelUpNotify, Bytes().i32(5).i16(3).zeros(20).i16(2).zeros(8).str());
             // Sets the remaining skill points to 10, replacing the 2 just gained, so the later
             // sum starts from a known number.
             t.send(GameMessage::UpgradeSkillRes, Bytes().i16(0).i32(10).str());
             // Clears the badge after the preparing messages, so that a count of 1 afterwards
             // comes from the message under test.
             t.w().ClearNotification(NOTIFICATION_FREE_REINCARNATION);
         },
         [] { return Bytes().i32(5).i16(3).zeros(20).i16(6).zeros(8).str(); },
         [](const Game& t) {
             EXPECT_EQ(t.r().spLevel(), 6);
             // 10 points plus the 4 levels from 2 to 6 make 14; adding the whole new level would
             // give 16.
             EXPECT_EQ(t.r().skillPoint(), 14);
             EXPECT_EQ(t.badge(NOTIFICATION_FREE_REINCARNATION), 1);
             EXPECT_EQ(t.leaderboardCalls(), 1u) << "only the first level up";
         }},
        {"SpLevelDownTakesNoPoints", GameMessage::LevelUpNotify,
         [](const Game& t) {
             t.send(GameMessage::LevelUpNotify, Bytes().i32(5).i16(3).zeros(20).i16(6).zeros(8).str());
         },
         [] { return Bytes().i32(5).i16(3).zeros(20).i16(4).zeros(8).str(); },
         [](const Game& t) {
             // The level follows the message down from 6 to 4, although the points do not.
             EXPECT_EQ(t.r().spLevel(), 4);
             EXPECT_EQ(t.r().skillPoint(), 6) << "the 6 of the first message stay";
         }},
        {"Reincarnated", GameMessage::ReincarnationRes,
         [](const Game& t) {
             t.freeReincarnation();
             // Leaves an SP experience of 77 and 2 skill points behind, so the checks can tell
             // values that were reset or replaced from ones that were never set.
             t.send(GameMessage::LevelUpNotify, Bytes().i32(5).i16(3).zeros(20).i16(2).i32(77).zeros(4).str());
         },
         [] { return Game::baseRecord(1, 9).i32(500).str(); },
         [](const Game& t) {
             EXPECT_EQ(t.r().userNo(), 4242);
             EXPECT_EQ(t.r().heroLevel(), 1);
             // The record's own value replaces the 2 points held before; it is not added to them.
             EXPECT_EQ(t.r().skillPoint(), 9);
             // This value comes from the 4 bytes that follow the 228-byte record.
             EXPECT_EQ(t.u().GetSpNextExp(), 500);
             // The 77 from the before step must be gone, though the message carries no SP
             // experience after the record.
             EXPECT_EQ(t.u().GetSpExp(), 0);
             EXPECT_EQ(t.badge(5), 1);
             EXPECT_EQ(t.badge(NOTIFICATION_FREE_REINCARNATION), 1);
         }},
        {"SoulStrengthened", GameMessage::StrengthenSoulRes, nullptr, [] { return Game::baseRecord(8, 3).str(); },
         [](const Game& t) {
             // Uses the same 228-byte record as the reincarnation, here with nothing after it.
             EXPECT_EQ(t.r().heroLevel(), 8);
             EXPECT_EQ(t.r().skillPoint(), 3);
         }},
        {"RecommendReward", GameMessage::ReceiveRecommendRewardRes, nullptr,
         [] { return Bytes().i8(4).i8(2).i8(1).str(); },
         [](const Game& t) {
             EXPECT_EQ(t.u().GetRecommenderCount(), 4);
             EXPECT_EQ(t.u().GetRecommendRewardCount(), 2);
             EXPECT_EQ(t.u().GetRecommenderRegistered(), 1);
         }},
        {"Channel", GameMessage::ChangeChannelRes, nullptr, [] { return Bytes().i32(17).str(); },
         [](const Game& t) { EXPECT_EQ(t.u().GetChatChannel(), 17); }},
        {"Blocked", GameMessage::BlockStateNotify, nullptr, [] { return Bytes().i8(2).i32(123456).str(); },
         [](const Game& t) {
             EXPECT_EQ(t.r().blockState(), 2);
             EXPECT_EQ(t.r().blockEnd(), 123456);
         }},
        {"SettingOfKind1", GameMessage::ChangeUserSettingsRes, nullptr, [] { return Bytes().i8(1).i8(1).str(); },
         [](const Game& t) {
             // The first byte selects the setting and the second is its value. Each kind is
             // checked together with the other setting, which must stay 0.
             EXPECT_EQ(t.r().duelTimeSaving(), 1);
             EXPECT_EQ(t.r().onlineMode(), 0);
         }},
        {"SettingOfKind2", GameMessage::ChangeUserSettingsRes, nullptr, [] { return Bytes().i8(2).i8(1).str(); },
         [](const Game& t) {
             EXPECT_EQ(t.r().onlineMode(), 1);
             EXPECT_EQ(t.r().duelTimeSaving(), 0);
         }},
        {"SettingOfAnotherKind", GameMessage::ChangeUserSettingsRes, nullptr,
         [] { return Bytes().i8(3).i8(1).str(); },
         [](const Game& t) {
             EXPECT_EQ(t.r().onlineMode(), 0);
             EXPECT_EQ(t.r().duelTimeSaving(), 0);
         }},
        {"Translation", GameMessage::ChangeTranslationOptionRes, nullptr, [] { return Bytes().i8(3).str(); },
         [](const Game& t) { EXPECT_EQ(t.r().translationOption(), 3); }},
        {"HideHelmet", GameMessage::UpdateEquipmentHideRes, nullptr, [] { return Bytes().i8(2).i8(1).str(); },
         [](const Game& t) {
             // Kind 2 is the helmet and kind 4 the shield, so each case also checks that the other
             // piece stays visible.
             EXPECT_TRUE(t.r().helmetHidden());
             EXPECT_FALSE(t.r().shieldHidden());
         }},
        {"HideShield", GameMessage::UpdateEquipmentHideRes, nullptr, [] { return Bytes().i8(4).i8(1).str(); },
         [](const Game& t) {
             EXPECT_TRUE(t.r().shieldHidden());
             EXPECT_FALSE(t.r().helmetHidden());
         }},
        // Only a value above 0 hides.
        {"HideHelmetNegative", GameMessage::UpdateEquipmentHideRes, nullptr, [] { return Bytes().i8(2).i8(-1).str(); },
         [](const Game& t) { EXPECT_FALSE(t.r().helmetHidden()); }},
        {"HideAnotherKind", GameMessage::UpdateEquipmentHideRes, nullptr, [] { return Bytes().i8(3).i8(1).str(); },
         [](const Game& t) {
             EXPECT_FALSE(t.r().shieldHidden());
             // Kind 3 shares a bit with kind 2, so this also shows that the kind is compared as a
             // whole and not as a set of flags.
             EXPECT_FALSE(t.r().helmetHidden());
         }},
        // The third byte is not read.
        {"AttackMode", ArenaMessage::ChangeAttackModeRes, nullptr,
         [] { return Bytes().i8(2).i8(1).i8(1).i8(0).str(); },
         [](const Game& t) {
             EXPECT_EQ(t.u().GetAttackMode(), 2);
             EXPECT_EQ(t.u().GetAutoPotion(), 1);
             // The skipped third byte is 1 and the fourth is 0, so reading the wrong one would
             // give 1 here.
             EXPECT_EQ(t.u().GetAutoSkill(), 0);
         }},
        {"ClientDataFromTheStoredSettings", GameMessage::LoadClientDataRes,
         [](const Game& t) {
             // The message below has an empty body, so the values saved here are the ones that
             // must reach the player.
             t.stored().SaveAttackMode(3);
             t.stored().SaveAutoPotionEnable(1);
         },
         [] { return std::string(); },
         [](const Game& t) {
             EXPECT_EQ(t.u().GetAttackMode(), 3);
             EXPECT_EQ(t.u().GetAutoPotion(), 1);
             // The before step does not save this setting, so it is compared with what the store
             // holds and not with a fixed number.
             EXPECT_EQ(t.u().GetAutoSkill(), t.stored().GetSettings().autoSkillEnable);
         }},
        {"AdsBoost", GameMessage::ChangeAdsBoostingRes, nullptr, [] { return Bytes().i32(250).i8(1).str(); },
         [](const Game& t) {
             EXPECT_EQ(t.r().boostValue(), 250);
             EXPECT_TRUE(t.r().adsBoostOn());
             // The switch is written to the stored settings as well as to the record.
             EXPECT_EQ(t.stored().GetSettings().isAdsBoostOn, 1);
         }},
        {"OfflineRegion", GameMessage::ChangeOfflineRegionRes, nullptr, [] { return Bytes().i16(-2).str(); },
         [](const Game& t) { EXPECT_EQ(uint16_t(t.r().offlineRegion()), 65534); }},
        {"Scarecrow", GameMessage::UpgradeScarecrowRes, nullptr, [] { return Bytes().i16(23).i16(4).str(); },
         [](const Game& t) {
             EXPECT_EQ(t.r().scarecrowId(), 23);
             EXPECT_EQ(t.r().scarecrowLevel(), 4);
         }},
        // Only the low byte of each 32-bit day counts.
        {"Attendance", GameMessage::RequestAttendanceRes, nullptr, [] { return Bytes().i32(0x105).i32(0x207).str(); },
         [](const Game& t) {
             // 0x105 is 261 and its low byte is 5; 0x207 is 519 and its low byte is 7.
             EXPECT_EQ(t.r().basicDay(), 5);
             EXPECT_EQ(t.r().newbieDay(), 7);
         }},
        {"MiniAttendance", GameMessage::MiniAttendanceRewardNotify, nullptr, [] { return Bytes().i8(3).str(); },
         [](const Game& t) { EXPECT_EQ(t.r().miniAttendanceDay(), 3); }},
        {"TowerStage", GameMessage::ChallengeClearStageNotify, nullptr, [] { return Bytes().i8(1).i16(0x1234).str(); },
         [](const Game& t) { EXPECT_EQ(t.r().challengeClearStage(1), 0x1234); }},
        // Kind 7 would land on the guild number.
        {"TowerStageOfAKindPastTheRecord", GameMessage::ChallengeClearStageNotify, nullptr,
         [] { return Bytes().i8(7).i16(0x1234).str(); },
         [](const Game& t) {
             EXPECT_EQ(t.r().guildId(), 0);
             EXPECT_EQ(logCount("ERROR,invalid challenge kind, kind:7"), 1u);
         }},
        {"RankerKills", GameMessage::RankerKillCountNotify, nullptr, [] { return Bytes().i8(2).i16(99).str(); },
         [](const Game& t) { EXPECT_EQ(t.r().rankerKillCount(2), 99); }},
        // Difficulty 9 would land on the ads-boost switch.
        {"RankerKillsPastTheRecord", GameMessage::RankerKillCountNotify, nullptr,
         [] { return Bytes().i8(9).i16(0x101).str(); },
         [](const Game& t) {
             // Both bytes of 0x101 are 1, so the switch would turn on whichever of them were
             // written over it.
             EXPECT_FALSE(t.r().adsBoostOn());
             EXPECT_EQ(logCount("ERROR,invalid ranker cut difficulty, difficulty:9"), 1u);
         }},
        {"KingdomTax", GameMessage::KingdomTaxNotify, nullptr, [] { return Bytes().i64(9876543210).str(); },
         [](const Game& t) { EXPECT_EQ(t.u().GetKingdomTax(), 9876543210); }},
        // Missions: the empty record is skipped.
        {"MissionList", GameMessage::MissionListNotify, nullptr,
         [] {
             // A count of 2 is followed by two 13-byte records. The second has mission number 0,
             // which marks it as empty even though its next fields are filled.
             return Bytes().i16(2).i16(31).i8(1).i32(5).i8(1).i8(0).zeros(4).i16(0).i8(1).i32(5).zeros(6).str();
         },
         [](const Game& t) {
             const MissionManager* m = t.u().GetMissionManager();
             int held = 0;
             // Adds up all lists, so the check does not depend on which list the mission is put
             // in.
             for (int list = 0; list < MissionManager::kLists; ++list) held += m->GetCount(list);
             EXPECT_EQ(held, 1);
         }},
        {"MissionUpdated", GameMessage::UpdateMissionNotify, nullptr,
         [] { return Bytes().i16(31).i8(1).i32(5).i8(1).i8(0).zeros(4).str(); },
         [](const Game& t) {
             // The update is one 13-byte record with no count before it. The player holds no
             // missions yet, so an unknown mission is added and not ignored.
             const MissionManager* m = t.u().GetMissionManager();
             int held = 0;
             for (int list = 0; list < MissionManager::kLists; ++list) held += m->GetCount(list);
             EXPECT_EQ(held, 1);
         }},
        {"ShortMissionUpdateChangesNothing", GameMessage::UpdateMissionNotify, nullptr,
         [] { return Bytes().i16(31).i8(1).i32(5).str(); },
         [](const Game& t) {
             const MissionManager* m = t.u().GetMissionManager();
             int held = 0;
             for (int list = 0; list < MissionManager::kLists; ++list) held += m->GetCount(list);
             // Only 7 of the 13 bytes arrive: the number, one byte and a 32-bit value. No partly
             // filled mission may be left behind.
             EXPECT_EQ(held, 0);
             EXPECT_EQ(logCount("ERROR,short player message, type:118, size:7"), 1u);
         }},
        // The first random quest notice only loads.
        {"FirstRandomQuestOnlyLoads", GameMessage::RandomQuestNotify, nullptr,
         [] { return Bytes().i16(fixtures::world_rows::kSaraQuest).i64(3).i8(1).zeros(4).str(); },
         [](const Game& t) {
             EXPECT_TRUE(t.u().IsRandomQuestReceived());
             EXPECT_EQ(t.u().GetRandomQuest()->GetProp().dataId(), fixtures::world_rows::kSaraQuest);
             EXPECT_FALSE(t.shown("Sara quest complete"));
         }},
        {"CompletedRandomQuestIsAnnounced", GameMessage::RandomQuestNotify,
         [](const Game& t) {
             // The announcement is the character's name, a space and the completion text, so both
             // texts must exist before the message is handled.
             TextManager::GetInstance()->Add({"NPC_NAME_SARA_2", "Sara"});
             TextManager::GetInstance()->Add({"TEXT_QUEST_COMPLETE_MSG", "quest complete"});
             // The first notice only loads the quest, so an unfinished one goes first: the id and
             // 13 zeros make the full 15 bytes. The next notice can then count as a completion.
             t.send(GameMessage::RandomQuestNotify, Bytes().i16(fixtures::world_rows::kSaraQuest).zeros(13).str());
         },
         [] { return Bytes().i16(fixtures::world_rows::kSaraQuest).i64(3).i8(1).zeros(4).str(); },
         [](const Game& t) {
             EXPECT_EQ(t.u().GetRandomQuest()->GetProp().progressCount(), 3);
             EXPECT_TRUE(t.shown("Sara quest complete"));
         }},
        {"RandomQuestWithoutItsRowShowsNothing", GameMessage::RandomQuestNotify,
         [](const Game& t) {
             TextManager::GetInstance()->Add({"TEXT_QUEST_COMPLETE_MSG", "quest complete"});
             // Uses up the first, silent notice, so the message under test is one that could be
             // announced.
             t.send(GameMessage::RandomQuestNotify, Bytes().zeros(15).str());
         },
         [] { return Bytes().i16(999).i64(3).i8(1).zeros(4).str(); },
         [](const Game& t) {
             // The quest data is stored even when no row is found for its id; only the
             // announcement is left out.
             EXPECT_EQ(t.u().GetRandomQuest()->GetProp().dataId(), 999);
             // The leading space matters: this is the text that an empty name joined to the
             // completion text would give.
             EXPECT_FALSE(GameController::GetInstance()->checkSameSystemMessage(" quest complete"));
             EXPECT_EQ(logCount("ERROR,invalid npc id"), 0u);
         }},
        {"ResetTimesEvaluateTheFreeReincarnation", GameMessage::ContentsResetTimeNotify,
         [](const Game& t) {
             t.freeReincarnation();
             // The quota message may already have raised the badge, so it is cleared to let the
             // reset times alone bring it back.
             t.w().ClearNotification(NOTIFICATION_FREE_REINCARNATION);
         },
         [] { return Bytes().zeros(4 + 4 * size_t(World::kResetCountdowns)).str(); },
         [](const Game& t) { EXPECT_EQ(t.badge(NOTIFICATION_FREE_REINCARNATION), 1); }},
    };
    return all;
}

// The parameter is an index and not a Case, so the functions in a row are not copied into the test
// parameters.
struct RecordMessages : ::testing::TestWithParam<size_t> {};

TEST_P(RecordMessages, ApplyTheirLayout) {
    const Case& c = cases()[GetParam()];
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    // Holds a reference to game, so it is declared after it and goes away first.
    Game t{game};
    if (c.before) c.before(t);
    t.send(c.id, c.body());
    c.after(t);
}

// The range ends at the table's size, so a new row becomes a test without a change here.
INSTANTIATE_TEST_SUITE_P(Player, RecordMessages, ::testing::Range(size_t(0), cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::string(cases()[i.param].name); });

}  // namespace record_messages
