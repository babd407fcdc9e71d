// The player's missions, recommendation counts and scarecrow as their
// messages reach it through the world.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Events/MissionManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBase.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace user_answers {

using eng::test::WorldTablesGame;

struct Body {
    std::string b;
    template <class T>
    Body& put(T v) {
        for (size_t i = 0; i < sizeof v; ++i) b.push_back(char(uint64_t(v) >> (8 * i)));
        return *this;
    }
    // A 13-byte mission: data id, link id, progress, achieved, rewarded.
    Body& mission(int16_t id, int8_t link, int32_t progress, int8_t achieved, int8_t rewarded) {
        put(id).put(link).put(progress).put(achieved).put(rewarded);
        b.append(4, '\0');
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
    const MissionManager& missions() const { return *u->GetMissionManager(); }
};

TEST_F(PlayerAnswers, TheMissionListKeepsMissionsWithADataIdAndTheUpdateChangesOne) {
    Body list;
    list.put(int16_t(4)).mission(31, 1, 5, 0, 0).mission(0, 1, 9, 1, 0).mission(-2, 1, 9, 1, 0).mission(32, 2, 0, 1, 0);
    send(GameMessage::MissionListNotify, list);
    ASSERT_EQ(missions().GetCount(0), 2);
    EXPECT_EQ(missions().GetByIndex(0, 0)->GetProp().dataId(), 31);
    EXPECT_EQ(missions().GetByIndex(0, 1)->GetProp().dataId(), 32);

    Body update;
    update.mission(31, 1, 10, 1, 1);
    send(GameMessage::UpdateMissionNotify, update);
    ASSERT_EQ(missions().GetCount(0), 2);
    const Mission* m = missions().GetByIndex(0, 0);
    EXPECT_EQ(m->GetProp().progressCount(), 10);
    EXPECT_TRUE(m->IsAchieved());
    EXPECT_TRUE(m->IsRewardReceived());
}

TEST_F(PlayerAnswers, TheRecommendRewardAnswerStoresItsThreeBytes) {
    Body b;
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
