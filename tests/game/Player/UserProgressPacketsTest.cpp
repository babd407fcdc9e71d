// The player's money, level and chat channel messages, fed through the
// world as the connection hands them on.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace {

using eng::test::WorldTablesGame;

// Feeds hand-built money, level-up and channel packets to a live world and reads the result back
// from its user. A test fills a PacketBuilder, send() turns it into a PacketBase and passes it to
// World::ProcessPacket, and the checks follow at once, so the handling has to be finished when
// that call returns. SetUp() must succeed first, since a failed assertion there skips the test
// body and leaves u null.
struct Progress : ::testing::Test {
    WorldTablesGame game;
    User* u = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        u = game.user();
    }
    void send(const PacketBuilder& b) {
        PacketBase p = b.packet();
        game.world()->ProcessPacket(&p);
    }
    // userLevel, heroLevel, heroExp, heroNextExp, reserved, spLevel, spExp,
    // spNextExp, reserved.
    void levelUp(int32_t userLevel, int16_t heroLevel, int16_t spLevel) {
        PacketBuilder b(GameMessage::LevelUpNotify);
        b.i32(userLevel).i16(heroLevel).i64(5000).i64(9000).i32(0).i16(spLevel).i32(70).i32(300).i32(0);
        send(b);
    }
};

TEST_F(Progress, AMoneyUpdateReplacesAllThreeAmounts) {
    // The second round uses smaller amounts so that replacing shows: gold of 1000 and then 7 must
    // end at 7, where adding would give 1007.
    for (int64_t base : {int64_t(1000), int64_t(7)}) {
        PacketBuilder b(GameMessage::UpdateMoneyNotify);
        b.i8(17).i64(base).i64(base + 1).i64(base + 2);
        send(b);
        EXPECT_EQ(u->GetGold(), base);
        EXPECT_EQ(u->GetRuby(), base + 1);
        EXPECT_EQ(u->GetRecord().thirdMoney(), base + 2);
    }
}

TEST_F(Progress, ALevelUpStoresTheLevelsAndAddsTheSkillPointsOfNewSpLevels) {
    const int16_t sp = u->GetRecord().spLevel();
    const int32_t points = u->GetRecord().skillPoint();
    // The SP level rises by 3, so the points must grow by 3 whatever the player starts with. The
    // hero level rises in the same message and adds no points.
    levelUp(1234, int16_t(u->GetHeroLevel() + 1), int16_t(sp + 3));
    EXPECT_EQ(u->GetUserLevel(), 1234);
    EXPECT_EQ(u->GetHeroExp(), 5000);
    EXPECT_EQ(u->GetHeroNextExp(), 9000);
    EXPECT_EQ(u->GetSpExp(), 70);
    EXPECT_EQ(u->GetSpNextExp(), 300);
    EXPECT_EQ(u->GetRecord().spLevel(), sp + 3);
    EXPECT_EQ(u->GetRecord().skillPoint(), points + 3);
    // A lower SP level is stored and takes no points away.
    levelUp(1234, u->GetRecord().heroLevel(), int16_t(sp + 1));
    EXPECT_EQ(u->GetRecord().spLevel(), sp + 1);
    // From sp + 3 to sp + 1 is a change of -2, yet the 3 points gained before stay.
    EXPECT_EQ(u->GetRecord().skillPoint(), points + 3);
    // The same level again adds nothing.
    levelUp(1234, u->GetRecord().heroLevel(), int16_t(sp + 1));
    EXPECT_EQ(u->GetRecord().skillPoint(), points + 3);
}

TEST_F(Progress, AChannelChangeStoresTheNewChannel) {
    PacketBuilder b(GameMessage::ChangeChannelRes);
    b.i32(42);
    send(b);
    EXPECT_EQ(u->GetChatChannel(), 42);
}

}  // namespace
