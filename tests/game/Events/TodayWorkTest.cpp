// The daily to-do list: its 36 records and the stored switches, the badge
// query, and the pending rule of the items from the player's state as the
// server's messages leave it.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <array>
#include <string>
#include <vector>

#include "Classes/App/StoredData.h"
#include "Classes/App/StoredSettings.h"
#include "Classes/Data/GameData.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/GameManager.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::logCount;

// ContentQuotaType numbers as the server sends them.
constexpr int8_t kQuotaAdReward = 1, kQuotaEnterRaid = 4, kQuotaReincarnation = 10, kQuotaShopPurchase = 11,
                 kQuotaChallengeTower = 12, kQuotaGuildOccupation = 14, kQuotaStrengthenSoul = 17,
                 kQuotaMiniGame = 19, kQuotaRankerCut = 20, kQuotaKingdomQuest = 21, kQuotaEnterDungeon = 23;

// A row of the quota table, which names the type by text where the messages use the kQuota
// numbers. `quota` is the maximum, so a message that leaves 1 of the raid's 4 means three uses
// consumed.
struct QuotaRow {
    const char* type;
    int sub, quota;
};
// The maximum uses the consumed counts are measured against.
const QuotaRow kQuotaRows[] = {
    {"CONTENT_QUOTA_MINI_GAME", 1, 1},       {"CONTENT_QUOTA_ENTER_RAID", 1, 4},
    {"CONTENT_QUOTA_ENTER_RAID", 2, 2},      {"CONTENT_QUOTA_ENTER_RANKER_CUT", 1, 3},
    {"CONTENT_QUOTA_ENTER_RANKER_CUT", 2, 3}, {"CONTENT_QUOTA_ENTER_RANKER_CUT", 3, 3},
    {"CONTENT_QUOTA_AD_REWARD", 1, 1},       {"CONTENT_QUOTA_AD_REWARD", 2, 1},
    {"CONTENT_QUOTA_AD_REWARD", 3, 1},       {"CONTENT_QUOTA_STRENGTHEN_SOUL", 1, 1},
    {"CONTENT_QUOTA_SHOP_PURCHASE", 1, 1},   {"CONTENT_QUOTA_SHOP_PURCHASE", 3, 2},
    {"CONTENT_QUOTA_SHOP_PURCHASE", 4, 1},   {"CONTENT_QUOTA_GUILD_OCCUPATION", 1, 3},
    {"CONTENT_QUOTA_ENTER_CHALLENGE_TOWER", 1, 5}, {"CONTENT_QUOTA_ENTER_DUNGEON", 1, 2},
    {"CONTENT_QUOTA_KINGDOM_QUEST", 1, 5},
};

// Replaces one table as a whole: the fixture is written out as XML text, parsed again, and read by
// the table's own loader. A type without a case here ends up empty, so a new table needs its own
// line in the switch.
void loadXml(int type, const fixtures::XmlTable& t) {
    CommonData* tables = GameData::GetInstance()->GetCommonData();
    tinyxml2::XMLDocument doc;
    const std::string text = t.text();
    doc.Parse(text.c_str(), text.size());
    // Cleared first, so that rows loaded earlier by the game fixture do not stay beside the ones
    // given here.
    tables->ClearData(type);
    switch (type) {
        case COMMON_DATA_TYPE_COMMON_RULE: tables->LoadCommonRule(doc, false); break;
        case COMMON_DATA_TYPE_CONTENT_QUOTA: tables->LoadRows<COMMON_DATA_TYPE_CONTENT_QUOTA>(doc, false); break;
        case COMMON_DATA_TYPE_RAID_INFO: tables->LoadRows<COMMON_DATA_TYPE_RAID_INFO>(doc, false); break;
        case COMMON_DATA_TYPE_ENHANCE_BONUS_SCHEDULE: tables->LoadRows<COMMON_DATA_TYPE_ENHANCE_BONUS_SCHEDULE>(doc, false); break;
        case COMMON_DATA_TYPE_MISSION: tables->LoadMission(doc, false); break;
        default: break;
    }
}

// Training opens at 20, the pet shop at 25, the ranker cut at 30, the tower
// at 35 and the kingdom quests at 45; two free private store refreshes;
// raid 1 at 10, raid 2 at 40; schedule 7 features the flappy game alone;
// daily missions 1, 2 and 24, and 6, which is switched off; kingdom quests
// 50 to 52.
void loadWorkTables() {
    fixtures::XmlTable rules;
    // The last key caps the kingdom quests held at once at three, which the kingdom quest test
    // fills one by one.
    for (auto [key, value] : {std::pair{"training_entrance_level_limit", "20"},
                              std::pair{"pet_entrance_level_limit", "25"},
                              std::pair{"ranker_cut_entrance_level_limit", "30"},
                              std::pair{"challenge_tower_enterance_level_limit", "35"},
                              std::pair{"kingdom_quest_level_limit", "45"},
                              std::pair{"private_store_free_refresh_count", "2"},
                              std::pair{"kingdom_quest_quota_level_1", "3"}})
        rules.record({{"key", key}, {"value", value}});
    loadXml(COMMON_DATA_TYPE_COMMON_RULE, rules);
    fixtures::XmlTable quotas;
    for (const QuotaRow& q : kQuotaRows)
        quotas.record({{"content_type", q.type}, {"sub_type", std::to_string(q.sub)}, {"quota", std::to_string(q.quota)}});
    loadXml(COMMON_DATA_TYPE_CONTENT_QUOTA, quotas);
    fixtures::XmlTable raids;
    // The two entrance levels leave three ranges to test: below 10 no raid is open, from 10 to 39
    // only raid 1, and from 40 on both.
    raids.record({{"data_id", "1"}, {"raid_type", "RAID_TYPE_FAFNIR"}, {"entrance_level", "10"}});
    raids.record({{"data_id", "2"}, {"raid_type", "RAID_TYPE_LEVIATHAN"}, {"entrance_level", "40"}});
    loadXml(COMMON_DATA_TYPE_RAID_INFO, raids);
    fixtures::XmlTable schedules;
    schedules.record({{"schedule_id", "7"}, {"day_of_week", "1"}, {"minigame_1", "MINIGAME_FLAPPY_BIRD"}});
    loadXml(COMMON_DATA_TYPE_ENHANCE_BONUS_SCHEDULE, schedules);
    fixtures::XmlTable missions;
    // Mission 6 is in the table but not available, so a test can have the server send it and still
    // expect no item for it.
    for (auto [id, available] : {std::pair{1, "y"}, std::pair{2, "y"}, std::pair{6, "n"}, std::pair{24, "y"}})
        missions.record({{"data_id", std::to_string(id)}, {"link_id", "1"}, {"available", available},
                         {"repeat_type", "MISSION_REPEAT_DAILY"}, {"repeat_count", "1"}});
    for (int id : {50, 51, 52})
        missions.record({{"data_id", std::to_string(id)}, {"link_id", "1"}, {"available", "y"},
                         {"repeat_type", "MISSION_REPEAT_KINGDOM"}, {"repeat_count", "1"}});
    loadXml(COMMON_DATA_TYPE_MISSION, missions);
}

// Filled by position, so the order of the fields matters: login({40, 77}) is level 40 in guild 77,
// and heroLevel is the fifth value. Fields left out keep a level 40 player without guild, progress
// or friends.
struct Login {
    int32_t level = 40;
    int64_t guildId = 0;
    int16_t rankerProgress[3] = {0, 0, 0};
    std::vector<bool> friendEnergy = {};
    int16_t heroLevel = 0;  // the 16-bit level, which gates nothing here
    int64_t userNo = 0;
};

// The login answer's player record fields and friend slots.
PacketBuilder loginAnswer(const Login& l) {
    // All bytes start at zero, so a field not written below reads as zero.
    std::vector<uint8_t> body(4607, 0);
    // Writes the low n bytes of v, lowest first: level 40 at offset 26 becomes 40, 0, 0, 0. Signed
    // values are cast to their own unsigned width before they are widened.
    auto put = [&](size_t at, uint64_t v, size_t n) {
        for (size_t i = 0; i < n; ++i) body[at + i] = uint8_t(v >> (8 * i));
    };
    put(0, uint64_t(l.userNo), 8);
    put(24, uint16_t(l.heroLevel), 2);
    put(26, uint32_t(l.level), 4);
    put(146, uint64_t(l.guildId), 8);
    // The difficulties count from 1 in the record, so the three values land at 167, 169 and 171
    // and the two bytes at 165 stay zero.
    for (int d = 0; d < 3; ++d) put(165 + 2 * size_t(d + 1), uint16_t(l.rankerProgress[d]), 2);
    // A friend slot is 47 bytes long, so the second one starts at 459. The friends are numbered
    // from 5000 in slot order, which lets a test name the second as 5001.
    for (size_t i = 0; i < l.friendEnergy.size(); ++i) {
        const size_t at = 412 + i * 47;
        put(at, 5000 + i, 8);
        body[at + 15] = 1;
        // 1 means that this friend can still be sent energy; the friend item is pending only while
        // this holds for all of them.
        body[at + 16] = l.friendEnergy[i] ? 1 : 0;
        body[at + 21] = 'F';
    }
    PacketBuilder b(GameMessage::ConnectServerRes);
    b.bytes(body.data(), body.size());
    return b;
}

// `remaining` is what is left, not what was used. How much was used follows only against the
// maximum in kQuotaRows.
struct Quota {
    int8_t type, sub;
    int16_t remaining;
};

// Tests feed server messages to the world and then read the items' flags. The game is declared
// before `work`, so it is built first and the records are asked for only afterwards.
struct TodayWorks : ::testing::Test {
    eng::test::WorldTablesGame game;
    TodayWork* work = TodayWork::GetInstance();
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        loadWorkTables();
        ASSERT_EQ(work->GetCount(), kTodayWorkTypeCount);
        // Lines logged while the game started would otherwise count in the tests that expect a
        // message exactly once.
        plat::state().platformLog.clear();
    }
    // Hands the packet straight to the world's handler, so its effects can be read as soon as this
    // returns.
    void send(const PacketBuilder& b) {
        PacketBase p = b.packet();
        game.world()->ProcessPacket(&p);
    }
    // May be sent again within a test to change the player. Quotas and missions received before
    // stay held, which several tests rely on when they change only the level or the guild.
    void login(const Login& l) { send(loginAnswer(l)); }
    // Mode 1 adds the quotas, 2 updates held ones.
    void quotas(const std::vector<Quota>& list, int8_t mode = 1) {
        PacketBuilder b(GameMessage::ContentQuotaNotify);
        // The count is taken from the list, so header and records cannot disagree. Each record is
        // type, sub type, remaining uses and four zero bytes.
        b.i8(mode).i16(int16_t(list.size()));
        for (const Quota& q : list) b.i8(q.type).i8(q.sub).i16(q.remaining).i32(0);
        send(b);
    }
    // Runs the item's rule now and reads the result. Where a test uses plain IsPending after a
    // message instead, it checks that the message itself made the item recompute.
    bool pendingAfterUpdate(int type) {
        work->UpdateState(type);
        return work->IsPending(type);
    }
    // Mission records (data id, achieved) in a list (117) or an update (118).
    void missions(uint16_t type, const std::vector<std::array<int, 2>>& records) {
        PacketBuilder b(type);
        // Only the list has a count in front. An update is a single record, so it must be called
        // with exactly one.
        if (type == GameMessage::MissionListNotify) b.i16(int16_t(records.size()));
        for (auto [id, achieved] : records) b.i16(int16_t(id)).i8(1).i32(0).i8(int8_t(achieved)).i8(0).i32(0);
        send(b);
    }
    StoredData& stored() const { return *GameManager::GetInstance()->GetStoredData(); }
};

TEST_F(TodayWorks, StartUpBuildsTheRecordsOnceWithTheStoredSwitches) {
    for (int t = 0; t < kTodayWorkTypeCount; ++t) {
        const TodayWorkState* s = work->GetTodayWorkStateByIndex(t);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(int(s->type), t);
        EXPECT_FALSE(s->pending);
        EXPECT_TRUE(s->notify) << "a fresh settings record notifies every item";
        EXPECT_FALSE(s->deleted);
    }
    EXPECT_EQ(work->GetTodayWorkStateByIndex(-1), nullptr);
    EXPECT_EQ(work->GetTodayWorkStateByIndex(kTodayWorkTypeCount), nullptr);
    // A second Init finds the container filled: it returns false, logs one line and leaves the
    // records as they are.
    EXPECT_FALSE(work->Init());
    EXPECT_EQ(work->GetCount(), kTodayWorkTypeCount);
    EXPECT_EQ(logCount("ERROR,today work container is not empty"), 1u);

    // Deleting writes through; the other switches come back from the store.
    work->DeleteTodayWork(5, true);
    EXPECT_EQ(stored().GetSettings().todayWorkDeleted[5], 1);
    stored().SaveTodayWorkNotify(9, 0);
    stored().SaveTodayWorkDeleted(12, 1);
    EXPECT_TRUE(work->GetTodayWorkState(9)->notify) << "until the records reload";
    // The two saves above wrote to the store only. This copies the stored switches into the
    // existing records.
    work->SetDataFromStoredData();
    EXPECT_FALSE(work->GetTodayWorkState(9)->notify);
    EXPECT_TRUE(work->GetTodayWorkState(12)->deleted);
    EXPECT_TRUE(work->GetTodayWorkState(5)->deleted);

    // The attendance's reset clears the store, not the records.
    stored().ResetTodayWorkDeleted();
    EXPECT_TRUE(work->IsDeleted(12));
    work->Release();
    EXPECT_EQ(work->GetCount(), 0);
    // With no records these calls have nothing to change, and the delete must not reach the store
    // either. Reloading the switches does not create records.
    work->Refresh(3, true);
    work->DeleteTodayWork(3, true);
    EXPECT_EQ(stored().GetSettings().todayWorkDeleted[3], 0) << "no record: nothing stored";
    work->SetDataFromStoredData();
    EXPECT_EQ(work->GetTodayWorkState(3), nullptr);
    // Init succeeds now that the container is empty. Item 9 is still switched off while item 12 is
    // no longer deleted, so the reset cleared the deleted bytes and left the notify bytes alone.
    EXPECT_TRUE(work->Init());
    EXPECT_FALSE(work->GetTodayWorkState(9)->notify);
    EXPECT_FALSE(work->GetTodayWorkState(12)->deleted);
}

// Each condition is broken in turn on the same item, with the others met, so a badge that ignored
// one of them would show up.
TEST_F(TodayWorks, TheBadgeNeedsAPendingNotifiedItemThatIsNotDeleted) {
    EXPECT_FALSE(work->FindTodayWorkNotify());
    work->Refresh(4, true);
    EXPECT_TRUE(work->FindTodayWorkNotify());
    work->DeleteTodayWork(4, true);
    EXPECT_FALSE(work->FindTodayWorkNotify());
    work->DeleteTodayWork(4, false);
    work->GetTodayWorkState(4)->notify = false;
    EXPECT_FALSE(work->FindTodayWorkNotify());
    // 35 is the last type, so the search must go through to the end of the list. Item 4 is still
    // pending but switched off and cannot light the badge.
    work->Refresh(35, true);
    EXPECT_TRUE(work->FindTodayWorkNotify());
    // 36 and -1 lie just outside the list. They are ignored and add no record.
    work->Refresh(36, true);
    work->Refresh(-1, true);
    EXPECT_EQ(work->GetCount(), kTodayWorkTypeCount);
}

TEST_F(TodayWorks, TypesOutsideTheListChangeNothing) {
    // Everything is set pending first, so that an update which wrongly ran some item's rule could
    // show as a cleared flag.
    for (int t = 0; t < kTodayWorkTypeCount; ++t) work->Refresh(t, true);
    work->UpdateState(-1);
    work->UpdateState(40);
    work->UpdateState(-7);
    for (int t = 0; t < kTodayWorkTypeCount; ++t) EXPECT_TRUE(work->IsPending(t)) << t;
}

TEST_F(TodayWorks, FriendEnergyOpensAtLevelThirtyAndWantsEveryFriendUnsent) {
    // The login itself recomputes the item, so no update is needed. Without friends nobody has
    // been sent energy, and the condition holds.
    login({30});
    EXPECT_TRUE(work->IsPending(3)) << "no friends at all";
    login({29});
    EXPECT_FALSE(work->IsPending(3));
    login({30, 0, {}, {true, true}});
    EXPECT_TRUE(work->IsPending(3));
    // 5001 is the friend in the second slot. One friend already served is enough to end the item,
    // though the first could still be sent energy.
    send(PacketBuilder(GameMessage::SendEnergyRes).i64(5001));
    EXPECT_FALSE(work->IsPending(3)) << "energy went to one of two friends";
}

TEST_F(TodayWorks, MiniGamesFollowTheScheduleOfTheDay) {
    login({40});
    EXPECT_TRUE(pendingAfterUpdate(1)) << "no schedule";
    // Schedule 7 is in the table and the message recomputes the item. With a known schedule the
    // item depends on the featured game's quota, so it goes from pending to not pending until that
    // quota arrives.
    send(PacketBuilder(GameMessage::EnhancementBonusNotify).i16(7).i32(1700090000));
    EXPECT_FALSE(work->IsPending(1)) << "the featured game has no quota";
    quotas({{kQuotaMiniGame, 1, 1}});
    EXPECT_TRUE(pendingAfterUpdate(1));
    quotas({{kQuotaMiniGame, 1, 0}}, 2);
    EXPECT_FALSE(pendingAfterUpdate(1)) << "played once";
    // Schedule 8 has no row in the table: one error line is logged and the item is not pending.
    send(PacketBuilder(GameMessage::EnhancementBonusNotify).i16(8).i32(1700090000));
    EXPECT_FALSE(work->IsPending(1));
    EXPECT_EQ(logCount("ERROR,invalid enhance bonus schedule data, scheduleId:8"), 1u);
}

TEST_F(TodayWorks, TheLastRaidThePlayerMayEnterDecides) {
    login({40});
    EXPECT_FALSE(pendingAfterUpdate(10));
    // Set by hand, because a rule that leaves the flag alone and one that clears it look the same
    // when it is false already.
    work->Refresh(10, true);
    // Four uses of raid 1, three of them the top premium level's extra.
    quotas({{kQuotaEnterRaid, 1, 4}});
    EXPECT_TRUE(pendingAfterUpdate(10)) << "raid 2's quota is missing: left as it was";
    // At level 40 both raids are open and the last one counts, so raid 1's four remaining uses do
    // not help.
    quotas({{kQuotaEnterRaid, 2, 0}});
    EXPECT_FALSE(pendingAfterUpdate(10)) << "raid 1 has uses left, raid 2 none";
    login({39});
    EXPECT_TRUE(pendingAfterUpdate(10)) << "raid 2 not reached: raid 1 decides";
    // Three of raid 1's uses are extra and do not count: 4 remaining left 4 - 3 = 1 and the item
    // pending, 3 remaining leave 0.
    quotas({{kQuotaEnterRaid, 1, 3}}, 2);
    EXPECT_FALSE(pendingAfterUpdate(10)) << "only the premium extra uses are left";
    login({9});
    EXPECT_FALSE(pendingAfterUpdate(10));
}

TEST_F(TodayWorks, RankerCutWantsADifficultyUndoneWithUsesLeft) {
    // Only the third difficulty has a use left, so the progress in the logins below decides. 100
    // is done, 99 is not.
    quotas({{kQuotaRankerCut, 1, 0}, {kQuotaRankerCut, 2, 0}, {kQuotaRankerCut, 3, 1}});
    login({40, 0, {100, 100, 99}});
    EXPECT_TRUE(pendingAfterUpdate(12));
    // The second difficulty is undone without uses and the third has a use but is done. Both
    // conditions must meet in the same difficulty.
    login({40, 0, {100, 99, 100}});
    EXPECT_FALSE(pendingAfterUpdate(12)) << "the undone difficulty has no uses";
    // The third difficulty is undone and has its use, so only level 29 against the limit of 30
    // keeps the item off.
    login({29, 0, {0, 0, 0}});
    EXPECT_FALSE(pendingAfterUpdate(12)) << "below the entrance level";
}

TEST_F(TodayWorks, AdRewardsAndSoulStrengthWantEveryQuotaUnused) {
    login({40});
    quotas({{kQuotaAdReward, 1, 1}, {kQuotaAdReward, 2, 1}});
    EXPECT_FALSE(pendingAfterUpdate(14)) << "the third ad's quota is missing";
    quotas({{kQuotaAdReward, 3, 1}});
    EXPECT_TRUE(pendingAfterUpdate(14));
    // One ad of three used is enough to end the item, although the other two quotas are untouched.
    quotas({{kQuotaAdReward, 2, 0}}, 2);
    EXPECT_FALSE(pendingAfterUpdate(14));
    EXPECT_FALSE(pendingAfterUpdate(15));
    quotas({{kQuotaStrengthenSoul, 1, 1}});
    EXPECT_TRUE(pendingAfterUpdate(15));
}

TEST_F(TodayWorks, DailyMissionItemsFollowTheMissionMessages) {
    login({10});
    // Items 16, 17, 19, 20 and 32 stand for missions 1, 2, 6, 7 and 24. Mission 7 is left out of
    // the list to show that a mission must be held.
    missions(GameMessage::MissionListNotify, {{1, 0}, {2, 0}, {6, 0}, {24, 0}});
    EXPECT_TRUE(work->IsPending(16));
    EXPECT_FALSE(work->IsPending(17)) << "training not open at level 10";
    EXPECT_FALSE(work->IsPending(19)) << "mission 6 is switched off";
    EXPECT_FALSE(work->IsPending(32)) << "not in a guild";
    EXPECT_FALSE(work->IsPending(20)) << "mission 7 is not held";

    // Level 20 opens the training and guild 77 the guild's mission. Missions 2 and 24 are still
    // held from the list above; the update names only mission 1.
    login({20, 77});
    missions(GameMessage::UpdateMissionNotify, {{1, 1}});
    EXPECT_FALSE(work->IsPending(16)) << "achieved";
    EXPECT_TRUE(work->IsPending(17));
    EXPECT_TRUE(work->IsPending(32));
    // Asked by mission id, not by item type: 24 is held and not achieved, 1 is achieved and 99 is
    // not held.
    EXPECT_TRUE(work->checkTodayWorkDailyMission(24));
    EXPECT_FALSE(work->checkTodayWorkDailyMission(1));
    EXPECT_FALSE(work->checkTodayWorkDailyMission(99));
}

// The guild's daily mission is offered while the player is in a guild:
// leaving ends it, and so does a member list that removes the player.
TEST_F(TodayWorks, TheGuildMissionEndsWithTheGuildHoweverThePlayerLeaves) {
    constexpr int64_t kMe = 6001;
    constexpr int kGuildMission = 32;
    PacketBuilder removed(GameMessage::GuildMemberListNotify);
    // A list of one record with the player's own number and guild 77. The number must be the one
    // sent at login, or the record would concern somebody else.
    removed.i8(3).i16(1).i64(kMe).i64(77).zeros(68);
    const struct {
        const char* what;
        PacketBuilder message;
    } cases[] = {
        {"leaving", PacketBuilder(GameMessage::LeaveGuildRes)},
        {"a member list without the player", removed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Login l{20, 77};
        l.userNo = kMe;
        // Logging in again at the start of each case puts the player back into the guild that the
        // case before took away.
        login(l);
        send(PacketBuilder(GameMessage::MissionListNotify).i16(1).i16(24).i8(1).i32(0).i8(0).i8(0).i32(0));
        // Must be pending before the message, or the check after it would prove nothing.
        ASSERT_TRUE(pendingAfterUpdate(kGuildMission));
        send(c.message);
        EXPECT_EQ(game.user()->GetRecord().guildId(), 0);
        EXPECT_FALSE(pendingAfterUpdate(kGuildMission));
    }
}

TEST_F(TodayWorks, ANewDayRecomputesTheFreeReincarnation) {
    login({40});
    // The free reincarnation quota, none of it used: free now.
    quotas({{kQuotaReincarnation, 2, 1}});
    ASSERT_EQ(game.user()->GetNextReincarnationFreeTime(), 0);
    // The quota message makes the reincarnation free but does not recompute the item. The reset
    // message below does, with nothing else changed in between.
    EXPECT_FALSE(work->IsPending(2));
    PacketBuilder reset(GameMessage::ContentsResetTimeNotify);
    for (int i = 0; i < 12; ++i) reset.i32(1700090000);
    send(reset);
    EXPECT_TRUE(work->IsPending(2));
}

// The level gates read the 32-bit character level of the player record; the
// 16-bit level beside it stands on the other side of each limit.
TEST_F(TodayWorks, TheLevelGatesReadTheCharacterLevel) {
    // All uses are left, so the level is the only thing that can keep these items off.
    quotas({{kQuotaShopPurchase, 1, 1}, {kQuotaShopPurchase, 3, 2}, {kQuotaChallengeTower, 1, 5},
            {kQuotaKingdomQuest, 1, 5}});
    const struct {
        int item;
        int32_t limit;
    } gates[] = {{4, 20}, {5, 25}, {9, 35}, {13, 45}};
    for (const auto& g : gates) {
        SCOPED_TRACE(g.item);
        // The two levels are swapped around the limit. For item 4 the first login has character
        // level 20 and 16-bit level 19, the second 19 and 20, so a gate reading the wrong one
        // fails both checks.
        login({g.limit, 0, {}, {}, int16_t(g.limit - 1)});
        EXPECT_TRUE(pendingAfterUpdate(g.item)) << "at the limit";
        login({g.limit - 1, 0, {}, {}, int16_t(g.limit)});
        EXPECT_FALSE(pendingAfterUpdate(g.item)) << "one below";
    }
}

TEST_F(TodayWorks, ThePrivateStoreWantsAFreeRefreshLeft) {
    login({40});
    // The count of refreshes used is the first two bytes of the answer, low byte first; the rest
    // stays zero.
    auto store = [&](uint16_t type, int16_t refreshes) {
        std::vector<uint8_t> body(18, 0);
        body[0] = uint8_t(refreshes);
        body[1] = uint8_t(uint16_t(refreshes) >> 8);
        send(PacketBuilder(type).bytes(body.data(), body.size()));
    };
    store(GameMessage::RetrievePrivateStoreRes, 1);
    EXPECT_TRUE(work->IsPending(0)) << "one of two free refreshes used";
    store(GameMessage::RefreshPrivateStoreRes, 2);
    EXPECT_FALSE(work->IsPending(0));
    // Zero used after the limit was reached: the item comes back, so the rule looks only at the
    // latest count.
    store(GameMessage::RetrievePrivateStoreRes, 0);
    EXPECT_TRUE(work->IsPending(0));
}

// Each free shop good wants its SHOP_PURCHASE quota held and unused; the
// skill book box also a skill at the book step.
TEST_F(TodayWorks, TheFreeGoodsWantTheirShopQuotaUnused) {
    login({40});
    for (int item : {4, 5, 6}) EXPECT_FALSE(pendingAfterUpdate(item)) << item << ": no quota";
    // Sub types 1, 3 and 4 belong to items 4, 5 and 6, each at its maximum of 1, 2 and 1, so none
    // is used yet.
    quotas({{kQuotaShopPurchase, 1, 1}, {kQuotaShopPurchase, 3, 2}, {kQuotaShopPurchase, 4, 1}});
    EXPECT_TRUE(pendingAfterUpdate(4));
    EXPECT_TRUE(pendingAfterUpdate(5));
    EXPECT_FALSE(pendingAfterUpdate(6)) << "no skill needs a book";
    send(PacketBuilder(GameMessage::SkillListNotify).i16(1).i16(9).i16(20).i32(0));
    EXPECT_TRUE(pendingAfterUpdate(6));
    // Sub type 3 goes from 2 to 1 and still has a use, yet item 5 ends: these goods want the quota
    // untouched, not merely something left.
    quotas({{kQuotaShopPurchase, 1, 0}, {kQuotaShopPurchase, 3, 1}, {kQuotaShopPurchase, 4, 0}}, 2);
    for (int item : {4, 5, 6}) EXPECT_FALSE(pendingAfterUpdate(item)) << item << ": one use consumed";
}

TEST_F(TodayWorks, TheRandomStoreIsPendingWhileItsStockIsNoOlderThanTheLastOpening) {
    login({40});
    stored().SaveRandomStoreLastOpened(1000);
    // The stock's time is written to bytes 2 to 5, lowest first. The message recomputes the item,
    // so the checks after it need no update.
    auto stock = [&](int32_t time) {
        std::vector<uint8_t> body(128, 0);
        body[1] = 1;  // the grocery store
        for (int i = 0; i < 4; ++i) body[2 + size_t(i)] = uint8_t(uint32_t(time) >> (8 * i));
        send(PacketBuilder(GameMessage::RetrieveRandomStoreRes).bytes(body.data(), body.size()));
    };
    stock(999);
    EXPECT_FALSE(work->IsPending(7));
    // Equal times count as new: 1000 against a last opening at 1000 is pending, 999 was not.
    stock(1000);
    EXPECT_TRUE(work->IsPending(7));
    // Saving the opening sends no message, so the item is updated by hand. The stock of 1000 is
    // now older than 1001.
    stored().SaveRandomStoreLastOpened(1001);
    EXPECT_FALSE(pendingAfterUpdate(7));
}

TEST_F(TodayWorks, GuildOccupationWantsAGuildAndAUseLeft) {
    login({40});
    // One use of three is left. Unlike the shop goods, this item needs only a use left, not an
    // untouched quota.
    quotas({{kQuotaGuildOccupation, 1, 1}});
    EXPECT_FALSE(pendingAfterUpdate(8)) << "not in a guild";
    login({40, 77});
    EXPECT_TRUE(pendingAfterUpdate(8));
    quotas({{kQuotaGuildOccupation, 1, 0}}, 2);
    EXPECT_FALSE(pendingAfterUpdate(8));
}

TEST_F(TodayWorks, TheTowerWantsAnAdmissionLeft) {
    login({40});
    EXPECT_FALSE(pendingAfterUpdate(9)) << "no quota";
    // One admission of five is enough.
    quotas({{kQuotaChallengeTower, 1, 1}});
    EXPECT_TRUE(pendingAfterUpdate(9));
    quotas({{kQuotaChallengeTower, 1, 0}}, 2);
    EXPECT_FALSE(pendingAfterUpdate(9));
}

TEST_F(TodayWorks, TheDungeonWantsAnAdmissionAndAPass) {
    login({40});
    quotas({{kQuotaEnterDungeon, 1, 2}});
    EXPECT_FALSE(pendingAfterUpdate(11)) << "no pass";
    // Added straight to the inventory without a message, so the item must be updated by hand.
    game.user()->GetInventory()->Add(eng::test::WorldPlayer::Item(700, ITEM_TYPE_DUNGEON_PASS, 4100, 1));
    EXPECT_TRUE(pendingAfterUpdate(11));
    // The pass is still held, so the missing admission alone ends the item.
    quotas({{kQuotaEnterDungeon, 1, 0}}, 2);
    EXPECT_FALSE(pendingAfterUpdate(11));
}

// Three kingdom quests may be held at the lowest contribution.
TEST_F(TodayWorks, KingdomQuestsWantAUseAndRoomForAnotherQuest) {
    login({45});
    quotas({{kQuotaKingdomQuest, 1, 5}});
    EXPECT_TRUE(pendingAfterUpdate(13));
    missions(GameMessage::MissionListNotify, {{50, 0}, {51, 0}});
    EXPECT_TRUE(pendingAfterUpdate(13)) << "two of three held";
    // There is still room for a third quest here, so only the used-up quota can end the item. The
    // use is then given back, to test the full list by itself.
    quotas({{kQuotaKingdomQuest, 1, 0}}, 2);
    EXPECT_FALSE(pendingAfterUpdate(13)) << "no use left";
    quotas({{kQuotaKingdomQuest, 1, 5}}, 2);
    EXPECT_TRUE(pendingAfterUpdate(13));
    // An update for a mission not held yet adds it: 50, 51 and 52 reach the cap of three while
    // five uses are left.
    missions(GameMessage::UpdateMissionNotify, {{52, 0}});
    EXPECT_FALSE(pendingAfterUpdate(13)) << "three of three held";
}

}  // namespace
