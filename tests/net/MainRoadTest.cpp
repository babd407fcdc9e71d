// The main road of a returning player against the test peer's default
// scenario, in lockstep: the logo, the title with the four hellos and the
// download of every table on the phone's first run, the lobby with the
// player's character, the enter button tapped, the login and the arena join,
// the world scene and the lobby region's battle notification applied. A
// second run on the same phone finds the tables cached and downloads none.
// Once the lobby region is entered the player is in the lobby, by the lobby
// display's own build, and what waits for the lobby follows.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <uuid/uuid.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/Hud/UiLobbyPanel.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/LobbyScene.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/net/MainRoadFixture.h"
#include "tests/support/MainRoad.h"

using namespace nettest;

namespace {


TEST(MainRoadScenario, TheCheckedInScenariosAreTheFixtureRoads) {
    struct Case {
        const char* file;
        const char* road;
        std::string built;
    } cases[] = {
        {"main.scenario", "main", eng::test::MainRoadScenario()},
        {"newplayer-road.scenario", "new-player", eng::test::NewPlayerRoadScenario()},
        {"field-road.scenario", "field", eng::test::FieldRoadScenario()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_FALSE(c.built.empty());
        EXPECT_TRUE(scenarioFile(c.file) == c.built)
            << "assets/testpeer/" << c.file << " is stale: build/default/host/roadscenario " << c.road
            << " > assets/testpeer/" << c.file;
    }
}

// The new player's road keeps the main road's front half whole and asks the
// new account, never the returning player's, at its login.
TEST(MainRoadScenario, TheNewPlayerRoadIsTheMainRoadsFrontThenItsOwnServers) {
    const std::string road = eng::test::NewPlayerRoadScenario();
    const std::string main = eng::test::MainRoadScenario();
    ASSERT_FALSE(road.empty());
    for (const char* line : {"listen inquiry\n", "pings game 3 4 i32:${server_time}\n", "\non lobby\naccept 5\n",
                             "answerif game 42 i16:81 43 i16:81 "}) {
        EXPECT_NE(main.find(line), std::string::npos) << line;
        EXPECT_NE(road.find(line), std::string::npos) << line;
    }
    EXPECT_NE(road.find("var account " + std::string(eng::test::kNewPlayerAccount) + "\n"), std::string::npos);
    EXPECT_EQ(road.find("var account " + accountHex()), std::string::npos) << "the returning player's account is gone";
    EXPECT_EQ(road.find("expect 536"), std::string::npos) << "no character summaries for a new player";
    EXPECT_NE(road.find("expect 10 any"), std::string::npos) << "the user is created";
    testpeer::Scenario parsed;
    std::string err;
    EXPECT_TRUE(testpeer::parseScenario(road, parsed, err)) << err;
}

TEST_F(MainRoad, FromTheLogoToTheLobbyRegionThenAgainWithTheTablesCached) {
    WorldScene* world = run();
    ASSERT_NE(world, nullptr);
    // The restart for the stored phone shows the logo again.
    EXPECT_EQ(scenes, std::vector<int>({0, 1, 2, 5}));
    World* w = World::GetInstance();
    EXPECT_EQ(w->GetGameType(), GameType::Region);
    EXPECT_EQ(w->GetRegionId(), 0);
    ASSERT_NE(w->GetUser(), nullptr);
    EXPECT_EQ(w->GetUser()->GetGold(), 150000);
    // The lobby's currency frames show the player's money.
    EXPECT_TRUE(h->isShown(world->currencyLabel(CURRENCY_FRAME_GOLD)));
    EXPECT_EQ(world->currencyLabel(CURRENCY_FRAME_GOLD)->text(), "150,000");
    EXPECT_EQ(world->currencyLabel(CURRENCY_FRAME_RUBY)->text(), "320");
    EXPECT_FALSE(h->isShown(world->currencyFrame(CURRENCY_FRAME_DIMENSION_STONE)));

    // What the peer recorded: the hello, every table in turn, the accounts,
    // the login of slot 1, the two stores and the lobby region.
    std::vector<std::string> game = gameFrames();
    ASSERT_GE(game.size(), 87u);
    EXPECT_EQ(game[0], helloFrame(7, "game_hello"));
    for (int t = 1; t <= 81; ++t) EXPECT_EQ(game[size_t(t)], "06002a00" + le16(t)) << t;
    const std::string account = accountHex();
    EXPECT_EQ(game[82], "34001802" + account + std::string(64, '0'));
    EXPECT_EQ(game[83], "16000d000100" + account);
    // The login answer asks for the first records of both stores.
    EXPECT_EQ(game[84], "04002f00");
    EXPECT_EQ(game[85], "0500360101");
    EXPECT_EQ(game[86], "07001501000000");
    EXPECT_EQ(withoutPings(peer->framesOf("arena"), "0400d107"),
              std::vector<std::string>({helloFrame(2005, "arena_hello"), "1400d807" + account}));

    // The same phone again: the cached tables serve, nothing is downloaded.
    restartPeer();
    world = run();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(scenes, std::vector<int>({0, 1, 2, 5}));
    game = gameFrames();
    EXPECT_EQ(downloads(game), 0u);
    ASSERT_GE(game.size(), 4u);
    EXPECT_EQ(game[1].substr(0, 8), "34001802");
    EXPECT_EQ(world->currencyLabel(CURRENCY_FRAME_GOLD)->text(), "150,000");
}

// The lobby's arrival asks for the temple's donation ranking and keeps the
// settings on the server behind the waiting sign: the peer answers both at
// once, so the sign goes and the phone notes that the server holds them.
TEST_F(MainRoad, TheLobbysArrivalRequestsAreAnsweredAndTheWaitingSignGoes) {
    std::vector<int> reached;
    WorldScene* world = run();
    ASSERT_NE(world, nullptr);
    net()->SetRecordObserver([&](NetworkConnector::RecordReceiver, const PacketBase& p) { reached.push_back(p.type()); });
    auto asked = [&](const std::string& frame) {
        const std::vector<std::string> game = gameFrames();
        return std::count(game.begin(), game.end(), frame) > 0;
    };
    ResponseWaitingPanel* waiting = gc()->responseWaitingPanel();
    ASSERT_NE(waiting, nullptr);
    // A second of frames is far inside the 15 s an unanswered request waits.
    EXPECT_TRUE(until([&] { return asked("04000c02") && !waiting->isVisible(); }, 60))
        << "the donation ranking asked: " << asked("04000c02") << ", the sign up: " << waiting->isVisible();
    for (int f = 0; f < 10; ++f) frame();
    EXPECT_NE(std::find(reached.begin(), reached.end(), GameMessage::GetDonationRankingRes), reached.end())
        << "the ranking reached the world";
    EXPECT_FALSE(waiting->isVisible());
    EXPECT_EQ(GameManager::GetInstance()->GetStoredData()->GetSettings().clientDataToGameServer, 1)
        << "the settings answer was handled";
    net()->SetRecordObserver(nullptr);
}

TEST_F(MainRoad, TheLobbyRegionPutsThePlayerInTheLobbyAndWhatWaitsForItFollows) {
    WorldScene* world = run();
    ASSERT_NE(world, nullptr);
    World* w = World::GetInstance();
    UiWorld* hud = world->GetUiWorld();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->lobbyPanel(), nullptr);
    EXPECT_TRUE(hud->lobbyPanel()->IsInitDone());
    EXPECT_TRUE(h->isShown(hud->lobbyPanel()));
    EXPECT_TRUE(w->IsLobbyHudReady()) << "the lobby display's build marks it";
    EXPECT_TRUE(w->IsInLobby());

    User* u = w->GetUser();
    ASSERT_NE(u, nullptr);
    const int vouchers = w->GetNotificationCount(NOTIFICATION_VOUCHER);
    // The lists and the voucher a server sends in the lobby, as the game
    // connection hands them on.
    auto arrive = [&](PacketBuilder b) {
        PacketBase p = b.packet();
        w->ProcessPacket(&p);
    };
    PacketBuilder costumes(GameMessage::CostumeListNotify);
    costumes.i16(0);
    arrive(costumes);
    PacketBuilder stamps(GameMessage::StampListNotify);
    stamps.i16(0);
    arrive(stamps);
    PacketBuilder voucher(GameMessage::ItemListNotify);
    voucher.i16(1).i8(1).i64(9001).i8(3).i16(4000).i32(1).i32(0).i32(1);
    arrive(voucher);
    EXPECT_TRUE(u->IsCostumeListReceived());
    EXPECT_TRUE(u->IsStampListReceived());
    EXPECT_EQ(w->GetNotificationCount(NOTIFICATION_VOUCHER), vouchers + 1) << "a new voucher in the lobby is marked";
}

}  // namespace
