// The player record's own settings and values from their messages, fed
// through the world as the connection hands them on: the mini attendance
// day, the ranker kills, the kingdom tax, the two user settings, the
// translation option, the ads boost and the restored client data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/StoredData.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/KingdomQuestMessages.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace {

struct SettingMessages : ::testing::Test {
    eng::test::WorldTablesGame game;
    User* u = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        u = game.user();
    }
    void send(uint16_t id, const std::vector<uint8_t>& body) {
        PacketBase p(id, body.data(), body.size());
        game.world()->ProcessPacket(&p);
    }
    const PlayerBaseRecord& record() const { return u->GetRecord(); }
};

TEST_F(SettingMessages, TheRecordKeepsTheDayTheKillsAndTheTax) {
    send(GameMessage::MiniAttendanceRewardNotify, {4});
    EXPECT_EQ(record().miniAttendanceDay(), 4);

    send(GameMessage::RankerKillCountNotify, {2, 0x34, 0x12});
    EXPECT_EQ(record().rankerKillCount(2), 0x1234);
    EXPECT_EQ(record().rankerKillCount(1), 0);
    // A difficulty the record has no room for changes nothing.
    const PlayerBaseRecord before = record();
    send(GameMessage::RankerKillCountNotify, {9, 1, 1});
    send(GameMessage::RankerKillCountNotify, {0xff, 1, 1});
    EXPECT_TRUE(record() == before);

    send(GameMessage::KingdomTaxNotify, {0x10, 0x27, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(u->GetKingdomTax(), 10000);
}

TEST_F(SettingMessages, UserSettingsByKindAndTheTranslationOption) {
    send(GameMessage::ChangeUserSettingsRes, {1, 1});
    EXPECT_EQ(record().duelTimeSaving(), 1);
    EXPECT_EQ(record().onlineMode(), 0);
    send(GameMessage::ChangeUserSettingsRes, {2, 1});
    EXPECT_EQ(record().onlineMode(), 1);
    send(GameMessage::ChangeUserSettingsRes, {1, 0});
    EXPECT_EQ(record().duelTimeSaving(), 0);
    const PlayerBaseRecord before = record();
    send(GameMessage::ChangeUserSettingsRes, {3, 1});
    EXPECT_TRUE(record() == before) << "another kind changes nothing";

    send(GameMessage::ChangeTranslationOptionRes, {1});
    EXPECT_EQ(record().translationOption(), 1);
}

TEST_F(SettingMessages, TheAdsBoostIsKeptAndStored) {
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    ASSERT_NE(stored, nullptr);
    send(GameMessage::ChangeAdsBoostingRes, {0x2c, 0x01, 0, 0, 1});
    EXPECT_EQ(record().boostValue(), 300);
    EXPECT_TRUE(record().adsBoostOn());
    EXPECT_EQ(stored->GetSettings().isAdsBoostOn, 1);
    send(GameMessage::ChangeAdsBoostingRes, {0, 0, 0, 0, 0});
    EXPECT_FALSE(record().adsBoostOn());
    EXPECT_EQ(stored->GetSettings().isAdsBoostOn, 0);
}

TEST_F(SettingMessages, RestoredClientDataGivesTheAttackAndAutomaticSettings) {
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    ASSERT_NE(stored, nullptr);
    stored->SaveAttackMode(1);
    stored->SaveAutoPotionEnable(1);
    stored->SaveAutoSkillEnable(1);
    // The handler restored the settings before the record reaches the player.
    send(GameMessage::LoadClientDataRes, std::vector<uint8_t>(4100));
    EXPECT_EQ(u->GetAttackMode(), 1);
    EXPECT_EQ(u->GetAutoPotion(), 1);
    EXPECT_EQ(u->GetAutoSkill(), 1);
}

}  // namespace

namespace {

// The test peer sends the values from its scenario's data, after the
// donation ranking is asked for, so the state before is seen.
TEST(SettingArrival, ThePeersValuesReachThePlayerRecord) {
    eng::test::WorldPlayer player = eng::test::WorldPlayer::Default();
    player.afterLists = "expect " + std::to_string(GameMessage::GetDonationRankingListReq) + " any\n" +
                        "send " + std::to_string(GameMessage::MiniAttendanceRewardNotify) + " i8:3\n" +
                        "send " + std::to_string(GameMessage::RankerKillCountNotify) + " i8:2 i16:77\n" +
                        "send " + std::to_string(GameMessage::ChangeUserSettingsRes) + " i8:2 i8:1\n" +
                        "send " + std::to_string(GameMessage::GetDonationRankingRes) + " zeros:570\n" +
                        "send " + std::to_string(GameMessage::KingdomTaxNotify) + " i64:5000\n";
    eng::test::WorldFixture w(player);
    ASSERT_TRUE(w.ready()) << w.error();
    const User& u = *w.user();
    ASSERT_EQ(u.GetKingdomTax(), 0);
    ASSERT_TRUE(w.net()->GetGameChannel()->Send(kGetDonationRankingListReq));
    ASSERT_TRUE(w.until([&] { return u.GetKingdomTax() == 5000; })) << "the tax never arrived";
    EXPECT_EQ(u.GetRecord().miniAttendanceDay(), 3);
    EXPECT_EQ(u.GetRecord().rankerKillCount(2), 77);
    EXPECT_EQ(u.GetRecord().onlineMode(), 1);
}

}  // namespace
