// The player's recommendation counts and scarecrow as their messages reach
// it through the world.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBase.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace user_answers {

using eng::test::WorldTablesGame;

// Feeds hand-built message bodies to the world and reads the stored values back from the player. A
// Body collects fields low byte first, send wraps its bytes in a packet for World::ProcessPacket,
// and the expectations read the user that SetUp took from the game.
struct Body {
    std::string b;
    template <class T>
    Body& put(T v) {
        for (size_t i = 0; i < sizeof v; ++i) b.push_back(char(uint64_t(v) >> (8 * i)));
        return *this;
    }
};

struct PlayerAnswers : ::testing::Test {
    WorldTablesGame game;
    User* u = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        u = game.user();
    }
    void send(uint16_t id, const Body& body) {
        PacketBase p(id, body.b.data(), body.b.size());
        game.world()->ProcessPacket(&p);
    }
};

TEST_F(PlayerAnswers, TheRecommendRewardAnswerStoresItsThreeBytes) {
    Body b;
    // Three different values, so that fields stored in the wrong order would show. The casts
    // matter: put writes as many bytes as its argument's type has.
    b.put(int8_t(5)).put(int8_t(2)).put(int8_t(1));
    send(GameMessage::ReceiveRecommendRewardRes, b);
    EXPECT_EQ(u->GetRecommenderCount(), 5);
    EXPECT_EQ(u->GetRecommendRewardCount(), 2);
    EXPECT_EQ(u->GetRecommenderRegistered(), 1);
}

TEST_F(PlayerAnswers, TheScarecrowUpgradeStoresItsRowAndLevel) {
    Body b;
    b.put(int16_t(3)).put(int16_t(7));
    send(GameMessage::UpgradeScarecrowRes, b);
    EXPECT_EQ(u->GetRecord().scarecrowId(), 3);
    EXPECT_EQ(u->GetRecord().scarecrowLevel(), 7);
}

}  // namespace user_answers
