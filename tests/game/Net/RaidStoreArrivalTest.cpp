// Roads of the raid and random store messages over the game connection of a
// logged-in player: a refused raid entry that sends the player back to the
// lobby town, the random store's reload once its refresh time has come,
// which raises the store's badge, and the install reward value combined with
// the constant the server shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Net/Messages/RaidMessages.h"
#include "Classes/Net/Messages/RandomStoreMessages.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/NetworkConnector.h"
#include "framework/Network/NetSettings.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace {

size_t countOf(const std::vector<std::string>& frames, const std::string& frame) {
    return size_t(std::count(frames.begin(), frames.end(), frame));
}

// EnterRaidReq for raid 3, EnterRegionReq for the lobby town without auto
// entry, RetrieveRandomStoreReq for the grocery store: size, id, body.
const std::string kEnterRaid = "0600cc000300";
const std::string kEnterLobby = "07001501000000";
const std::string kRetrieveStore = "0500360101";

TEST(RaidStoreArrival, ARefusedRaidEntryShowsItsTextAndAsksForTheLobbyTown) {
    eng::test::WorldPlayer player = eng::test::WorldPlayer::Default();
    player.afterLists = "expect 204 i16:3\nsend 206 i32:523\nexpect 277 i16:0 i8:0\n";
    eng::test::WorldFixture w(player);
    ASSERT_TRUE(w.ready()) << w.error();
    ASSERT_TRUE(w.net()->GetGameChannel()->Send(kEnterRaidReq, 3));
    ASSERT_TRUE(w.until([&] { return countOf(w.peer().framesOf("game"), kEnterLobby) == 1; }))
        << "no lobby town request after the refusal";
    const std::vector<std::string> frames = w.peer().framesOf("game");
    auto raid = std::find(frames.begin(), frames.end(), kEnterRaid);
    ASSERT_NE(raid, frames.end());
    EXPECT_NE(std::find(raid, frames.end(), kEnterLobby), frames.end()) << "the lobby request came before the raid's";
    EXPECT_TRUE(eng::test::logged("DEBUG,errorCode:523", eng::test::Match::Part));
}

TEST(RaidStoreArrival, TheStoreReloadsWhenItsRefreshTimeHasComeAndRaisesItsBadge) {
    eng::test::WorldFixture w;
    ASSERT_TRUE(w.ready()) << w.error();
    World* world = w.world();
    // The login's retrieval is the first: no badge.
    EXPECT_EQ(countOf(w.peer().framesOf("game"), kRetrieveStore), 1u);
    EXPECT_EQ(world->GetNotificationCount(NOTIFICATION_RANDOM_STORE), 0);
    // The store's reset 2 s ahead, and then past: in the lobby town the
    // check asks after its 5 s of play, and the answer's reload raises the
    // badge.
    const int64_t now = w.net()->GetServerTime();
    std::vector<uint8_t> times(48, 0);
    for (size_t i = 0; i < size_t(World::kResetCountdowns); ++i) {
        const int32_t at = int32_t(now + (i == size_t(World::RESET_RANDOM_STORE) ? 2 : 1000));
        for (size_t b = 0; b < 4; ++b) times[4 + 4 * i + b] = uint8_t(uint32_t(at) >> (8 * b));
    }
    PacketBase resetTimes(GameMessage::ContentsResetTimeNotify, times.data(), times.size());
    world->ProcessPacket(&resetTimes);
    w.h().advanceWallClock(3.0f);
    world->SetLobbyHudReady();
    world->SetGameType(GameType::Region);
    ASSERT_TRUE(world->IsInLobby());
    ASSERT_TRUE(w.until(
        [&] {
            world->Play(1.0f / 60);
            return world->GetNotificationCount(NOTIFICATION_RANDOM_STORE) == 1;
        },
        400))
        << "the store was not reloaded";
    EXPECT_EQ(countOf(w.peer().framesOf("game"), kRetrieveStore), 2u);
}

// The peer checks the value against the shared settings file it reads too.
TEST(RaidStoreArrival, TheInstallRewardValueLeavesCombinedWithTheSharedConstant) {
    eng::test::WorldPlayer player = eng::test::WorldPlayer::Default();
    player.afterLists = "expect 261 i64:${install_reward_constant}\nexpect 261 i64:4294967296\n";
    eng::test::WorldFixture w(player);
    ASSERT_TRUE(w.ready()) << w.error();
    ASSERT_TRUE(SendReceiveInstallRewardReq(*w.net()->GetGameChannel(), 0));
    // A value whose low 32 bits are the constant leaves with them cleared.
    long long constant = 0;
    NetSettings settings;
    ASSERT_TRUE(settings.Load(eng::test::sourceDir() + "/assets/" + NetSettings::kAssetPath));
    ASSERT_TRUE(settings.Int(NetSettings::kInstallRewardConstant, constant));
    ASSERT_TRUE(SendReceiveInstallRewardReq(*w.net()->GetGameChannel(), (1LL << 32) | constant));
    ASSERT_TRUE(w.until([&] { return w.peer().state() != testpeer::Peer::State::Blocked; }))
        << "the peer waits at " << w.peer().where();
    EXPECT_EQ(w.peer().state(), testpeer::Peer::State::Done) << w.peer().error();
}

}  // namespace
