// What the game itself tells the platform part: the first-run funnel events
// in the order a new player meets them, the push service after login, and
// finishing the app when the game ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/AppDelegate.h"
#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/SceneType.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/GameManager.h"
#include "tests/support/Fixtures.h"
#include "tests/support/GameInScene.h"
#include "tests/support/Headless.h"
#include "tests/support/PhonePlatform.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::gc;
using eng::test::helperCalls;
using eng::test::helperTexts;

// The two checks on the empty values run over each recorded call up to that point, so an event
// sent with a filled value fails here whichever scene sent it.
TEST(FunnelEvents, AFirstStartSendsTheLogoThenTheTitleEventEachWithTwoEmptyValues) {
    eng::test::Headless h(eng::test::gameConfig());
    h.launch(&AppInitEntry);
    ASSERT_TRUE(h.advanceUntil([] { return gc()->currentSceneType() == int(SceneType::Title); }, 5));
    h.step(2);
    // helperTexts gives one text per recorded call, here the event name, in call order; the two
    // values that go with it are read from the full call records in the loop below.
    const std::vector<std::string> names = helperTexts(h.jni(), "writeEventLog");
    // Later events may follow, so the count is only a lower bound, but both indexes below need it
    // to hold.
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "newbie_test_2_step_1");
    EXPECT_EQ(names[1], "newbie_test_2_step_2");
    for (const plat::JniCall& c : helperCalls(h.jni(), "writeEventLog")) {
        ASSERT_EQ(c.args.size(), 3u);
        EXPECT_EQ(c.args[1].text, "");
        EXPECT_EQ(c.args[2].text, "");
    }
    // A tutorial shown names its type plus 10.
    gc()->ShowTutorialType(4);
    // back() takes the newest event, so the earlier ones need no count: type 4 gives 4 + 10 = 14.
    EXPECT_EQ(helperTexts(h.jni(), "writeEventLog").back(), "newbie_test_2_step_14");
}

TEST(FunnelEvents, EndingTheGameFinishesTheApp) {
    eng::test::GameInScene game(SceneType::Title);
    ASSERT_TRUE(game.ready());
    // An empty record here means that the single call counted below comes from FinishGame.
    EXPECT_TRUE(helperCalls(game.h.jni(), "appFinish").empty());
    GameManager::GetInstance()->FinishGame();
    EXPECT_EQ(helperCalls(game.h.jni(), "appFinish").size(), 1u);
}

TEST(PushService, TheLoginNamesThePlayerAndAPlayerWhoTurnedPushOffKeepsItOff) {
    eng::test::WorldFixture w;
    ASSERT_TRUE(w.ready()) << w.error();
    EXPECT_EQ(helperTexts(w.h().jni(), "initIGAWorks"), std::vector<std::string>{w.player().name});
    EXPECT_TRUE(helperCalls(w.h().jni(), "setIGAWorksPushOn").empty()) << "push is on";

    // The setting has to be stored before the login answer is replayed, because handling that
    // answer is what passes the switch on to the platform.
    GameManager::GetInstance()->GetStoredData()->SavePushEnable(0);
    const std::string body = w.loginBody();
    PacketBuilder b(GameMessage::ConnectServerRes);
    b.bytes(body.data(), body.size());
    PacketBase p = b.packet();
    w.world()->ProcessPacket(&p);
    EXPECT_EQ(helperTexts(w.h().jni(), "initIGAWorks").size(), 2u);
    const std::vector<plat::JniCall> off = helperCalls(w.h().jni(), "setIGAWorksPushOn");
    // The size is asserted first, since off[0] below would read past the end of an empty vector.
    ASSERT_EQ(off.size(), 1u);
    EXPECT_EQ(off[0].args[0].toString(), "false");
}

}  // namespace
