// The player's questions: the fever bonus, the worn weapon, the premium
// level, quotas left for a premium benefit, the kingdom quest quota and the
// next free reincarnation; its models and the settings it starts from.
#include <gtest/gtest.h>

#include <optional>

#include "Classes/App/StoredData.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace {

using eng::test::logCount;
using eng::test::WorldPlayer;
using eng::test::WorldTablesGame;
namespace rows = fixtures::world_rows;

// The server clock as the client's connector gives it. Expected times are absolute, so a test
// reads this once and builds both its messages and its expectations from that one value.
int64_t userTestServerTime() { return GameManager::GetInstance()->GetNetworkConnector()->GetServerTime(); }

TEST(UserModels, InitMakesEveryModelAndTakesTheStoredSettings) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    // The three settings have to be in the store before Init below, because the getters at the end
    // expect 2, 1 and 1 back from it.
    stored->SaveAttackMode(2);
    stored->SaveAutoPotionEnable(1);
    stored->SaveAutoSkillEnable(1);
    // A player of the test's own, not the game's, so that the state before Init can be seen: no
    // inventory yet, and the guild account book pending.
    User u;
    EXPECT_EQ(u.GetInventory(), nullptr);
    EXPECT_TRUE(u.IsGuildAccountBookPending());
    u.Init();
    const void* models[] = {
        u.GetInventory(),        u.GetPotionSlot(),         u.GetEquipmentManager(),  u.GetSkillUpgradeManager(),
        u.GetPrivateStore(),     u.GetMailBox(),            u.GetRanking(),           u.GetMissionManager(),
        u.GetRandomStore(),      u.GetFriendManager(),      u.GetBattleRecord(),      u.GetContentQuotaManager(),
        u.GetGuild(),            u.GetGuildOccupationManager(), u.GetStampManager(),  u.GetCostumeManager(),
        u.GetPetManager(),       u.GetEquipmentGuideManager(), u.GetActionSkillSlot(), u.GetRaidAuction(),
        u.GetKingdomQuestManager(), u.GetGuildAccountBook(), u.GetBattleGroup(),       u.GetBossChallenge(),
        u.GetRandomQuest(),      u.GetBingo(),
    };
    // Guards the list above against an entry lost or added by accident. The loop then prints the
    // index of a model that is missing.
    ASSERT_EQ(std::size(models), 26u);
    for (size_t i = 0; i < std::size(models); ++i) EXPECT_NE(models[i], nullptr) << i;
    EXPECT_EQ(u.GetAttackMode(), 2);
    EXPECT_EQ(u.GetAutoPotion(), 1);
    EXPECT_EQ(u.GetAutoSkill(), 1);
    EXPECT_EQ(logCount("ERROR,", eng::test::Match::Prefix), 0u);
}

// Each ratio is the largest among the held fevers of the asked game type, taken separately, so the
// answer may mix items: gold 2 comes from the second item, scroll 1.1 and exp 2 from the first.
// The returned number is the larger last argument of those items, 70 over 40.
TEST(UserFever, TheLargestRatiosOfTheFeversOfTheGameType) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    User* u = game.user();
    Inventory* inv = u->GetInventory();
    inv->Add(WorldPlayer::Item(1, ITEM_TYPE_FEVER, 1, 1, 40));  // region: gold 1.5, item 1.2, scroll 1.1, exp 2
    inv->Add(WorldPlayer::Item(2, ITEM_TYPE_FEVER, 2, 1, 70));  // region: gold 2, item 1
    inv->Add(WorldPlayer::Item(3, ITEM_TYPE_FEVER, 3, 1, 99));  // raid: exp 3
    inv->Add(WorldPlayer::Item(4, ITEM_TYPE_FEVER, 25, 1, 500));  // past the fever items
    // The array is both input and output. Slots 1 to 4 are gold, item, scroll and exp. The 1.25 in
    // slot 1 loses to the items' 1.5 and 2, and the 7 shows that slot 0 is not written.
    float bonus[5] = {7, 1.25f, 0, 0, 0};
    EXPECT_EQ(u->GetFeverBonus(GameType::Region, bonus), 70);
    EXPECT_EQ(bonus[0], 7) << "not touched";
    EXPECT_FLOAT_EQ(bonus[1], 2.0f);
    EXPECT_FLOAT_EQ(bonus[2], 1.2f);
    EXPECT_FLOAT_EQ(bonus[3], 1.1f);
    EXPECT_FLOAT_EQ(bonus[4], 2.0f);
    float raid[5] = {};
    // The region fevers do not count for a raid: the 99 and exp 3 are the raid item's own, and the
    // gold slot keeps its 0.
    EXPECT_EQ(u->GetFeverBonus(GameType::Raid, raid), 99);
    EXPECT_FLOAT_EQ(raid[4], 3.0f);
    EXPECT_EQ(raid[1], 0.0f);
    float none[5] = {};
    EXPECT_EQ(u->GetFeverBonus(GameType::Tower, none), 0);
    // A fever item the table lacks is logged and passed over.
    inv->Add(WorldPlayer::Item(5, ITEM_TYPE_FEVER, 4, 1, 1000));
    // The unknown item carries 1000, yet the answer is still 70: an item without its row adds
    // neither a ratio nor a time. It was added after the raid and tower questions, so one line is
    // logged.
    EXPECT_EQ(u->GetFeverBonus(GameType::Region, bonus), 70);
    EXPECT_EQ(logCount("ERROR,invalid fever data, dataId:4"), 1u);
}

// Sword and melee are the fallback answer, both with nothing worn and with a worn piece whose data
// id has no weapon row. The bow in between shows that the answer follows the table when the row
// exists.
TEST(UserWeapon, TheWornWeaponsKindAndReach) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    User* u = game.user();
    EXPECT_EQ(u->GetEquipedWeaponType(), WEAPON_TYPE_SWORD) << "nothing worn";
    EXPECT_TRUE(u->GetEquipedWeapeonIsMelee());
    EquipmentManager* m = u->GetEquipmentManager();
    m->Add(WorldPlayer::Piece(1, EQUIPMENT_TYPE_WEAPON, rows::kBow), false);
    ASSERT_TRUE(m->ChangeEquipment(EQUIPMENT_TYPE_WEAPON, 1));
    EXPECT_EQ(u->GetEquipedWeaponType(), WEAPON_TYPE_BOW);
    EXPECT_FALSE(u->GetEquipedWeapeonIsMelee());
    // No weapon row has the id 999. The piece can still be put on, so the missing row shows only
    // when the weapon's kind is asked for.
    m->Add(WorldPlayer::Piece(2, EQUIPMENT_TYPE_WEAPON, 999), false);
    ASSERT_TRUE(m->ChangeEquipment(EQUIPMENT_TYPE_WEAPON, 2));
    EXPECT_EQ(u->GetEquipedWeaponType(), WEAPON_TYPE_SWORD);
    EXPECT_TRUE(u->GetEquipedWeapeonIsMelee());
    // The kind and the reach questions leave two lines between them; the error is not held back
    // after its first time.
    EXPECT_EQ(logCount("ERROR,GetEquipedWeaponType - WeaponData is NULL, Equiment weapon data id is 999"), 2u);
}

TEST(UserPremium, LevelAndAdBoostFromThePremiumItems) {
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    User* u = game.user();
    Inventory* inv = u->GetInventory();
    // The level is the number of premium items held, capped at 3, so the fourth item changes
    // nothing. Each check runs before its item is added, which makes levels[n] the answer for n
    // items.
    const int levels[] = {0, 1, 2, 3, 3};
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(User::GetPreminumLevel(), levels[n]) << n << " items";
        // The data ids run from 10 to 14 and so stay clear of 3, the id that turns the ad boost on
        // below. That lets the level reach its top with the boost still off.
        inv->Add(WorldPlayer::Item(n, ITEM_TYPE_PREMIUM, int16_t(10 + n), 1));
    }
    EXPECT_FALSE(u->IsBuyAdsBoosting());
    EXPECT_FALSE(u->IsAdsBoosting());
    inv->Add(WorldPlayer::Item(9, ITEM_TYPE_PREMIUM, 3, 1));
    EXPECT_TRUE(u->IsBuyAdsBoosting());
    EXPECT_TRUE(u->IsAdsBoosting());
}

// The outcome does not simply grow with the level. Without premium, 4 left is enough and 3 is not;
// at level 1 a single one left is enough; at level 2, two left are not; at level 3, two are. None
// left, or no quota at all, gives false.
TEST(UserPremium, QuotaLeftForAPremiumBenefit) {
    const auto raid = CONTENT_QUOTA_ENTER_RAID;
    const auto benefit = PREMIUM_BENEFITS_RAID_ADMISSIONS_INCREASE;  // 1 extra at level 1, 3 at level 3
    struct Case {
        int premiumItems;
        int remaining;  // -1: no quota
        bool left;
    } cases[] = {
        {0, -1, false}, {3, 0, false}, {0, 4, true}, {0, 3, false}, {1, 3, true}, {1, 1, true}, {2, 2, false},
        {3, 2, true},
    };
    for (const Case& c : cases) {
        // A new game for each case, since the premium items and the quota of one case would
        // otherwise still be held in the next.
        WorldTablesGame game;
        ASSERT_TRUE(game.ready());
        User* u = game.user();
        for (int i = 0; i < c.premiumItems; ++i) u->GetInventory()->Add(WorldPlayer::Item(i, ITEM_TYPE_PREMIUM, 20 + i, 1));
        // A case of -1 adds no quota, which is a different state from a quota with 0 remaining;
        // the first two cases cover one each.
        if (c.remaining >= 0) u->GetContentQuotaManager()->Add(WorldPlayer::Quota(raid, 1, int16_t(c.remaining)));
        EXPECT_EQ(u->IsQuotaRemainedForPremiumBenefits(raid, benefit), c.left)
            << c.premiumItems << " items, " << c.remaining << " left";
    }
}

// The cases sit on both sides of each threshold, and the lower bound belongs to the higher level:
// 4999 gives 3 and 5000 gives 4. The steps are not even, as 20000 gives 7 but 8 starts only at
// 30000.
TEST(UserKingdomQuest, TheQuotaLevelFollowsTheGuildValue) {
    struct Case {
        int64_t value;
        int16_t quota;
    } cases[] = {{0, 3},    {1, 3},     {4999, 3},  {5000, 4},  {9999, 4},
                 {10000, 5}, {14999, 5}, {15000, 6}, {20000, 7}, {29999, 7}, {30000, 8}, {900000, 8}};
    WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    User* u = game.user();
    Guild* guild = u->GetGuild();
    const int64_t me = 55;
    guild->Init(me);
    std::vector<uint8_t> member(GuildMemberProperty::kSize, 0);
    // Only the low byte of the member's number is written and the rest of the record stays zero,
    // so the number has to fit in one byte.
    member[0] = uint8_t(me);
    // The member has to be on the list before the loop, which updates that member's contribution.
    guild->UdpateMemberList(Guild::kMembersReplace, 1, PacketBase(0, member.data(), member.size()));
    for (const Case& c : cases) {
        // The value replaces the former one and is not added to it. A running sum would reach 5000
        // at the third case (0 + 1 + 4999) and give 4 instead of 3.
        guild->UpdateContribution(0, me, 1, c.value);
        EXPECT_EQ(u->GetKingdomQuestMaxQuota(), c.quota) << c.value;
    }
}

// Every time in these tests is an offset from `now`, read once in SetUp, so results can be
// compared to the exact second. The answer has three forms: no value without the quota, 0 for free
// now, otherwise the server time of the next free one.
struct FreeReincarnation : ::testing::Test {
    WorldTablesGame game;
    User* u = nullptr;
    int64_t now = 0;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        u = game.user();
        now = userTestServerTime();
    }
    // The free-reincarnation reset `seconds` from now.
    void resetIn(int64_t seconds) {
        PacketBuilder b(GameMessage::ContentsResetTimeNotify);
        b.i32(0);
        // Each countdown gets the same time, so the tests do not depend on which slot belongs to
        // the reincarnation.
        for (int i = 0; i < World::kResetCountdowns; ++i) b.i32(int32_t(now + seconds));
        PacketBase p = b.packet();
        game.world()->ProcessPacket(&p);
    }
    // The table's free quota is 6.
    void quota(int16_t remaining, int64_t lastUseAgo) {
        // The number of uses is 6 less `remaining`, and `lastUseAgo` is turned into a server time:
        // quota(4, 600) means two used, the last one ten minutes ago.
        u->GetContentQuotaManager()->Add(
            WorldPlayer::Quota(CONTENT_QUOTA_REINCARNATION, 2, remaining, int32_t(now - lastUseAgo)));
    }
};

// Asked every frame in the lobby: without the quota there is no free one
// (never "free now"), and the missing quota is logged once.
TEST_F(FreeReincarnation, WithoutTheQuotaThereIsNoneAndOneError) {
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(u->GetNextReincarnationFreeTime(), std::nullopt);
    EXPECT_EQ(logCount("ERROR,free quota is null"), 1u);
    resetIn(5000);
    // Once the quota has arrived the same player gets a real answer, so the earlier failure is not
    // remembered; the error count stays at 1.
    quota(0, 99999);
    EXPECT_EQ(u->GetNextReincarnationFreeTime(), now + 5000);
    EXPECT_EQ(logCount("ERROR,free quota is null"), 1u);
}

TEST_F(FreeReincarnation, NoUseLeftWaitsForTheReset) {
    resetIn(5000);
    // The last use is 99999 seconds old, longer than even the 120-minute cooldown. Still the
    // answer is the reset, because with nothing remaining a finished cooldown does not help.
    quota(0, 99999);
    EXPECT_EQ(u->GetNextReincarnationFreeTime(), now + 5000);
}

TEST_F(FreeReincarnation, NothingConsumedIsFreeNow) {
    resetIn(5000);
    // The last use is set to this very moment, but with 6 of 6 remaining nothing was consumed and
    // no cooldown applies.
    quota(6, 0);
    EXPECT_EQ(u->GetNextReincarnationFreeTime(), 0);
}

TEST_F(FreeReincarnation, TheCooldownOfTheConsumedCount) {
    // Two used, the last 10 minutes ago, a cooldown of 30 minutes: 20 left.
    resetIn(3600);
    quota(4, 600);
    // This is now + 1200, which comes before the reset at now + 3600.
    EXPECT_EQ(u->GetNextReincarnationFreeTime(), now - 600 + 1800);
}

TEST_F(FreeReincarnation, AResetSoonerThanTheCooldownComesFirst) {
    resetIn(1200);
    quota(4, 600);
    EXPECT_EQ(u->GetNextReincarnationFreeTime(), now + 1200);
}

TEST_F(FreeReincarnation, AnOverCooldownIsFreeNow) {
    resetIn(3600);
    // The cooldown ended at now - 601 + 600, one second ago. The answer is then 0 and not that
    // past time.
    quota(5, 601);  // one used, cooldown 10 minutes
    EXPECT_EQ(u->GetNextReincarnationFreeTime(), 0);
}

// Five uses: the rules hold four cooldowns, and the last one applies.
TEST_F(FreeReincarnation, MoreUsesThanCooldownsTakeTheLast) {
    // The reset is a day away, well after the two-hour cooldown, so it cannot be the answer here.
    resetIn(86400);
    quota(1, 60);
    EXPECT_EQ(u->GetNextReincarnationFreeTime(), now - 60 + 120 * 60);
}

TEST(UserSessions, TheSessionsCarryThePlayersNumber) {
    eng::test::WorldFixture f;
    ASSERT_TRUE(f.ready()) << f.error();
    User* u = f.user();
    ASSERT_NE(u->GetGameSession(), nullptr);
    EXPECT_EQ(u->GetGameSession()->GetOwnerId(), 0) << "accepted before the login";
    // Setting the session the player already holds is not an empty step: it writes the player's
    // number into the session, which had 0 because it was accepted before the login.
    u->SetGameSession(u->GetGameSession());
    u->SetArenaSession(u->GetArenaSession());
    EXPECT_EQ(u->GetGameSession()->GetOwnerId(), 880011);
    EXPECT_EQ(u->GetArenaSession()->GetOwnerId(), 880011);
}

}  // namespace
