// The connection chain of the launched game against the local test peer,
// pumped in the test's own thread between frames. The fixture plays the
// title scene's part: it starts the chain and asks for server 1. Request
// bytes are checked against the message tables, written out here and in the
// peer's scenarios, never taken from the client's rows.
#include <gtest/gtest.h>
#include <uuid/uuid.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/App/AppDelegate.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/App/GameController.h"
#include "Classes/Net/Messages/GameLoginMessages.h"
#include "Classes/Scenes/GameScenes.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Net/Messages/LoginRecords.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Base/Clock.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Base/Singleton.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "framework/Network/InquiryChannel.h"
#include "framework/Network/LobbyChannel.h"
#include "framework/Network/Network.h"
#include "tests/net/PeerChain.h"
#include "tests/support/FanOutSpy.h"
#include "tests/support/GameInScene.h"
#include "tools/testpeer/lib/Peer.h"

using namespace nettest;

namespace {

// The servers up to the enter-server answer. The first list entry is empty;
// server 1 is the second, open, with language 3.
const std::string kServerList = "send 2 i8:0 i8:0 i8:0 zeros:26 i8:1 i8:1 i8:3 zeros:26 zeros:232\n";
const std::string kEnterServer =
    "expect 7 u8:1 i32:${lobby_client_constant}\n"
    "send 8 i8:1 i32:${game_port} i8:9 text33:\"127.0.0.1\" i32:${arena_port} i8:9 text33:\"127.0.0.1\"\n";

TEST_F(PeerChain, InquiryNamesTheLobbyWhichGivesTheGameAndArenaAddresses) {
    ASSERT_TRUE(start(kListeners + kInquiry + kLobbyHello + kServerList + kEnterServer +
                      "closed\n"
                      "on game\naccept 5\nexpect 7 i16s:${game_hello}\n"
                      "on arena\naccept\n"));
    NetworkConnector* c = net();
    ASSERT_TRUE(c->ConnectToInquiryServer());
    EXPECT_TRUE(c->IsNetworkUp());
    EXPECT_NE(c->GetInquiryChannel(), nullptr);

    // Checked after every single frame: in the frame that handled the
    // inquiry answer, after its poll, the lobby is connected already.
    ASSERT_TRUE(until([&] { return c->GetLobbyPort() != 0; })) << peer->where() << peer->error();
    EXPECT_EQ(c->GetLobbyPort(), peer->port("lobby"));
    EXPECT_STREQ(c->GetLobbyHost(), "127.0.0.1");
    EXPECT_FALSE(c->IsLobbyAddressPending());
    EXPECT_EQ(c->GetInquiryChannel(), nullptr);
    EXPECT_NE(c->GetLobbyChannel(), nullptr);
    EXPECT_TRUE(c->IsNetworkUp());
    EXPECT_EQ(logCount("DEBUG,init network base"), 2u);
    EXPECT_EQ(logCount("DEBUG,inquiry accept"), 1u);

    World* world = World::GetInstance();
    ASSERT_TRUE(until([&] { return world->GetServerList()[1].serverNo == 1; })) << peer->where() << peer->error();
    EXPECT_EQ(logCount("DEBUG,LobbyPacketHandler::HandleHelloRes received"), 1u);
    EXPECT_EQ(logCount("DEBUG,serverNo 1 status 1"), 1u);
    EXPECT_EQ(logCount("DEBUG,serverLanguageType : 3"), 1u);
    EXPECT_EQ(world->GetSelectedServerStatus(1), 1);
    EXPECT_EQ(world->GetSelectedServerStatus(2), 0);
    // A phone on which no language was chosen yet asks for one first.
    EXPECT_EQ(world->GetLoginState(), 1);
    EXPECT_TRUE(PanelManager::GetInstance()->IsVisible(PanelType::SelectLanguagePanel));
    EXPECT_EQ(std::count(panels->lines().begin(), panels->lines().end(), "ShowSelectLanguage(true)"), 1);

    // The title scene's choice: server 1 when its status allows it.
    ASSERT_NE(c->GetLobbyChannel(), nullptr);
    EXPECT_TRUE(c->GetLobbyChannel()->SendEnterServerReq(1));
    ASSERT_TRUE(until([&] { return c->GetGamePort() != 0; })) << peer->where() << peer->error();
    EXPECT_EQ(c->GetGamePort(), peer->port("game"));
    EXPECT_STREQ(c->GetGameHost(), "127.0.0.1");
    EXPECT_EQ(c->GetArenaPort(), peer->port("arena"));
    EXPECT_STREQ(c->GetArenaHost(), "127.0.0.1");
    // Replaced by the game and arena connections in the same frame.
    EXPECT_FALSE(c->IsGameAddressPending());
    EXPECT_EQ(c->GetLobbyChannel(), nullptr);
    EXPECT_NE(c->GetGameChannel(), nullptr);
    EXPECT_NE(c->GetArenaChannel(), nullptr);
    ASSERT_NE(c->GetNetwork(), nullptr);
    EXPECT_EQ(c->GetNetwork()->GetSetCount(), 2);
    EXPECT_TRUE(c->IsNetworkUp());
    EXPECT_FALSE(c->IsGameReady());
    EXPECT_FALSE(c->IsArenaReady());

    // The game server's first bytes make its session, which the player
    // holds. The lobby's keep-alive goes on over set 0, which the game
    // connection now holds: within its 15 s it pings the game server.
    ASSERT_TRUE(until([&] { return world->GetUser()->GetGameSession() != nullptr; }, 60));
    EXPECT_EQ(world->GetUser()->GetGameSession()->GetOwnerId(), 0);
    ASSERT_TRUE(until([&] { return peer->state() == testpeer::Peer::State::Done; })) << peer->where() << peer->error();
    for (int f = 0; f < 16 * 60; ++f) frame();
    EXPECT_TRUE(peer->connected("game"));
    EXPECT_TRUE(peer->connected("arena"));

    // Requests as the tables lay them out: size, id, then the body.
    EXPECT_EQ(peer->framesOf("inquiry"), std::vector<std::string>({"080001009a000000"}));
    EXPECT_EQ(peer->framesOf("lobby"), std::vector<std::string>({"0500010002", "0900070001" + le32(clientConstant())}));
    EXPECT_EQ(peer->framesOf("game"), std::vector<std::string>({helloFrame(7, "game_hello"), "04000300"}));
}

TEST_F(PeerChain, LobbyIsPingedEvery15sAndASilentLobbyIsALostConnection) {
    ASSERT_TRUE(start(kListeners + kInquiry + kLobbyHello + kServerList +
                      "expect 10\nexpect 10\nexpect 10\n"
                      "silent on\n"
                      "expect 10\nexpect 10\n"
                      "closed\n"));
    ASSERT_TRUE(net()->ConnectToInquiryServer());
    World* world = World::GetInstance();
    ASSERT_TRUE(until([&] { return world->GetServerList()[1].serverNo == 1; })) << peer->where() << peer->error();
    uint64_t helloFrame = logFrames("DEBUG,LobbyPacketHandler::HandleHelloRes received").at(0);

    // 100 s of the virtual clock at most; the loss ends it sooner.
    ASSERT_TRUE(until([&] { return logCount("ERROR,failed to receive network data") > 0; }, 100 * 60))
        << peer->where() << peer->error();
    std::vector<uint64_t> pings = logFrames("DEBUG,send");
    ASSERT_EQ(pings.size(), 5u) << "five checks ping, the sixth releases";
    // Every 15 s: 900 frames, give or take the frame each check lands in.
    uint64_t previous = helloFrame;
    for (uint64_t f : pings) {
        EXPECT_GE(f - previous, 899u);
        EXPECT_LE(f - previous, 902u);
        previous = f;
    }
    std::vector<uint64_t> released = logFrames("DEBUG,max idle time exceeded, sessionId:", Match::Prefix);
    ASSERT_EQ(released.size(), 1u);
    EXPECT_GE(released[0] - pings.back(), 899u);
    // The release is reported by the next poll, which restarts the game.
    EXPECT_EQ(logFrames("ERROR,failed to receive network data")[0], released[0] + 1);
    EXPECT_EQ(gc()->currentSceneType(), 0);
    ASSERT_EQ(gc()->systemMessageQueue().size(), 1u);
    EXPECT_EQ(gc()->systemMessageQueue().front().text, TextManager::GetInstance()->GetTextData("SERVER_DISCONNECTED"));
    // The restarted game has a fresh connector with no network.
    EXPECT_FALSE(net()->IsNetworkUp());
    EXPECT_EQ(net()->GetNetwork(), nullptr);
    EXPECT_EQ(net()->ProcessRecv(), NetworkConnector::kRecvOk);

    peer->pump(500);
    EXPECT_EQ(peer->state(), testpeer::Peer::State::Done) << peer->where() << peer->error();
    EXPECT_EQ(peer->framesOf("lobby"),
              std::vector<std::string>({"0500010002", "04000a00", "04000a00", "04000a00", "04000a00", "04000a00"}));
}

// What the phone remembers decides, once the list is in, between the
// language dialog and the event that lets the title scene pick a server.
TEST_F(PeerChain, LoginStateChoosesTheLanguageDialogOrTheServerListEvent) {
    enum Stored { Nothing, Language, LanguageAndTutorial, LanguageAndAccount };
    struct Case {
        Stored stored;
        int state;
        bool dialog;
    } cases[] = {
        {Nothing, 1, true}, {Language, 2, false}, {LanguageAndTutorial, 3, false}, {LanguageAndAccount, 3, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.state);
        restartPeer();
        ASSERT_TRUE(start(kListeners + kInquiry + kLobbyHello + kServerList));
        StoredData* stored = GameManager::GetInstance()->GetStoredData();
        if (k.stored != Nothing) stored->SaveIsSelectLanguage();
        if (k.stored == LanguageAndTutorial) stored->SaveTutorial(1);
        if (k.stored == LanguageAndAccount) {
            uuid_t id;
            uuid_parse("6f1c2d3e-4a5b-4c6d-8e7f-0123456789ab", id);
            stored->SaveUserId(1, id);
        }
        ASSERT_TRUE(eng::test::bringToScene(*h, SceneType::Title));
        ASSERT_NE(dynamic_cast<TitleScene*>(gc()->currentScene()), nullptr);
        eng::test::FanOutSpy spy;
        ASSERT_TRUE(spy.installed());
        ASSERT_TRUE(net()->ConnectToInquiryServer());
        World* world = World::GetInstance();
        ASSERT_TRUE(until([&] { return world->GetServerList()[1].serverNo == 1; })) << peer->where() << peer->error();
        EXPECT_EQ(world->GetLoginState(), k.state);
        EXPECT_EQ(PanelManager::GetInstance()->IsVisible(PanelType::SelectLanguagePanel), k.dialog);
        std::vector<int> events;
        for (int t : spy.types(eng::test::FanOutSpy::Receiver::Scene, 1))
            if (t == 10038) events.push_back(t);
        EXPECT_EQ(events.size(), k.dialog ? 0u : 1u);
        // Decided once per run: what is stored later changes nothing.
        if (k.stored == Nothing) stored->SaveIsSelectLanguage();
        EXPECT_EQ(world->ProcessLoginState(), k.state);
    }
}

// A game connection that goes silent is released by the lobby's keep-alive,
// which goes on over set 0 (every 15 s against 40 s), long before its own
// (every 40 s against 300 s) would: the player's session and the game sender
// forget it, the ready flag drops with a session that has an owner, and the
// next poll reports the loss.
TEST_F(PeerChain, SilentGameSessionIsReleasedAndReportedAsALoss) {
    ASSERT_TRUE(start(kListeners + kInquiry + kLobbyHello + kServerList + kEnterServer +
                      "closed\non game\naccept 5\nexpect 7 any\non arena\naccept\n"));
    World* world = World::GetInstance();
    // The player's number from a login record applied before the chain.
    PacketBuilder login(GameMessage::ConnectServerRes);
    login.i64(77).zeros(LoginRecord::kBodySize - 8);
    PacketBase record = login.packet();
    world->GetUser()->ProcessPacket(&record);
    ASSERT_TRUE(net()->ConnectToInquiryServer());
    ASSERT_TRUE(until([&] { return net()->GetLobbyChannel() && world->GetServerList()[1].serverNo == 1; }));
    net()->GetLobbyChannel()->SendEnterServerReq(1);
    ASSERT_TRUE(until([&] { return world->GetUser()->GetGameSession() != nullptr; })) << peer->where() << peer->error();
    EXPECT_EQ(world->GetUser()->GetGameSession()->GetOwnerId(), 77);
    EXPECT_EQ(net()->GetGameChannel()->GetSession(), world->GetUser()->GetGameSession());
    // As the game's hello answer would.
    net()->SetGameReady(true);
    net()->StartKeepAlive(0, 40, 300);
    const int64_t heard = world->GetUser()->GetGameSession()->GetLastRecvTime();
    // Changed settings are not sent on the way out: the connection is gone.
    GameManager::GetInstance()->GetStoredData()->SaveIsSelectLanguage();

    // The lobby timer's checks ping until one finds more than 40 s of silence.
    ASSERT_TRUE(until([&] { return logCount("DEBUG,max idle time exceeded", Match::Prefix) > 0; }, 330 * 60))
        << peer->where() << peer->error();
    EXPECT_GT(Clock::GetCurrentTimeMS() - heard, 40000);
    EXPECT_LE(Clock::GetCurrentTimeMS() - heard, 40000 + 15000 + 50);
    EXPECT_EQ(logCount("DEBUG,max idle time exceeded, sessionId:", Match::Prefix), 1u);
    EXPECT_EQ(logCount("DEBUG,session released"), 1u);
    EXPECT_EQ(world->GetUser()->GetGameSession(), nullptr);
    ASSERT_NE(net()->GetGameChannel(), nullptr);
    EXPECT_EQ(net()->GetGameChannel()->GetSession(), nullptr);
    EXPECT_FALSE(net()->IsGameReady());
    // Nothing is sent on the freed session.
    EXPECT_FALSE(net()->GetGameChannel()->Send(kPingReq));

    frame();
    EXPECT_EQ(logCount("ERROR,failed to receive network data"), 1u);
    EXPECT_EQ(gc()->currentSceneType(), 0);
    ASSERT_EQ(gc()->systemMessageQueue().size(), 1u);
    EXPECT_EQ(gc()->systemMessageQueue().front().text, TextManager::GetInstance()->GetTextData("SERVER_DISCONNECTED"));
    peer->pump(200);
    EXPECT_EQ(peer->state(), testpeer::Peer::State::Done) << peer->where() << peer->error();
    std::vector<std::string> game{helloFrame(7, "game_hello")};
    game.insert(game.end(), 3, "04000300");
    EXPECT_EQ(peer->framesOf("game"), game);
}

// A restart asked for while the game connection is ready sends the changed
// client settings first: 4,096 bytes, the settings blob (512), the chat block
// list (1,300), then zeros.
TEST_F(PeerChain, RestartSendsChangedClientSettingsWhileTheGameIsReady) {
    ASSERT_TRUE(start(kListeners + kInquiry + kLobbyHello + kServerList + kEnterServer +
                      "closed\non game\naccept 5\nexpect 7 any\nexpect 454 any\nclosed\non arena\naccept\n"));
    World* world = World::GetInstance();
    ASSERT_TRUE(net()->ConnectToInquiryServer());
    ASSERT_TRUE(until([&] { return net()->GetLobbyChannel() && world->GetServerList()[1].serverNo == 1; }));
    net()->GetLobbyChannel()->SendEnterServerReq(1);
    ASSERT_TRUE(until([&] { return world->GetUser()->GetGameSession() != nullptr; })) << peer->where() << peer->error();
    // As the game's hello answer would.
    net()->SetGameReady(true);
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    stored->SaveIsSelectLanguage();
    ASSERT_TRUE(stored->IsChanged());

    gc()->Restart();
    frame();
    EXPECT_EQ(gc()->currentSceneType(), 0);
    peer->pump(500);
    EXPECT_EQ(peer->state(), testpeer::Peer::State::Done) << peer->where() << peer->error();
    std::vector<std::string> frames = peer->framesOf("game");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], helloFrame(7, "game_hello"));
    const std::string& f = frames[1];
    ASSERT_EQ(f.size(), 2u * (4 + 4096));
    EXPECT_EQ(f.substr(0, 8), "0410c601");
    EXPECT_NE(f.substr(8, 2 * 512), std::string(2 * 512, '0')) << "the settings blob";
    EXPECT_EQ(f.substr(8 + 2 * 1812), std::string(2 * (4096 - 1812), '0'));
}

// What the inquiry and lobby servers can do wrong, and what the client does
// about it: each case ends in the state given, with no crash and no hang.
TEST_F(PeerChain, MisbehavingServersAreLoggedAndSurvived) {
    enum Outcome { Lost, Kept };
    struct Case {
        const char* what;
        std::string script;  // after the lobby's hello request
        Outcome outcome;
        const char* line;    // from the level word on, "" for none
        bool serverList;     // the list was taken
        int minFrames = 0;   // frames at least between the hello and the list
    } cases[] = {
        // A byte a frame: the 294-byte frame takes as many reads.
        {"list split byte by byte", "split on\n" + kServerList + "send 11\n", Kept, "", true, 293},
        {"oversized frame", "frame 65534 2 zeros:10\nclosed\n", Lost, "ERROR,invalid packet size, sessionId:", false},
        {"undersized frame", "frame 3 2\nclosed\n", Lost, "ERROR,invalid packet size, sessionId:", false},
        {"list cut short", "frame 294 2 i8:1 i8:1 i8:1 zeros:100\n", Kept, "", false},
        {"body shorter than its table", "send 2 zeros:289\n", Kept,
         "ERROR,invalid body, packetBodySize:290, receivedBodySize:289", false},
        {"closed mid-frame", "closemid " + kServerList.substr(5) + "closed\n", Lost,
         "ERROR,failed to receive network data", false},
        {"unknown id", "send 99 i32:1\n" + kServerList, Kept, "ERROR,invalid packet command:99", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        restartPeer();
        ASSERT_TRUE(start(kListeners + kInquiry + kLobbyHello + k.script));
        ASSERT_TRUE(net()->ConnectToInquiryServer());
        // The lobby's hello, then what the case sends, for ten seconds.
        ASSERT_TRUE(until([&] { return peer->framesOf("lobby").size() == 1; }));
        NetworkConnector* before = net();
        bool lost = false;
        for (int f = 0; f < 600 && !lost; ++f) {
            frame();
            lost = logCount("ERROR,failed to receive network data") > 0;
        }
        EXPECT_EQ(lost, k.outcome == Lost);
        if (k.outcome == Lost) {
            EXPECT_EQ(gc()->currentSceneType(), 0);
            EXPECT_FALSE(net()->IsNetworkUp());
            EXPECT_EQ(gc()->systemMessageQueue().size(), 1u);
        } else {
            EXPECT_EQ(net(), before);
            EXPECT_TRUE(net()->IsNetworkUp());
            EXPECT_NE(net()->GetLobbyChannel(), nullptr);
            EXPECT_NE(net()->GetLobbyChannel()->GetSession(), nullptr);
        }
        if (*k.line) {
            EXPECT_EQ(logCount(k.line, Match::Prefix), 1u);
        }
        EXPECT_EQ(World::GetInstance()->GetServerList()[1].serverNo == 1, k.serverList);
        if (k.serverList) {
            std::vector<uint64_t> hello = logFrames("DEBUG,lobby accept");
            std::vector<uint64_t> list = logFrames("DEBUG,LobbyPacketHandler::HandleHelloRes received");
            ASSERT_EQ(list.size(), 1u);
            EXPECT_GE(list[0] - hello.at(0), uint64_t(k.minFrames));
        }
        EXPECT_EQ(logCount("CRASH", Match::Prefix), 0u);
        peer->pump(200);
        EXPECT_NE(peer->state(), testpeer::Peer::State::Failed) << peer->error();
    }
}

// Glued frames are taken in order within one poll: the list, a zero
// disconnect notice (ignored) and the maintenance failure all in one frame.
TEST_F(PeerChain, GluedFramesAreHandledInOrderInTheSameFrame) {
    ASSERT_TRUE(start(kListeners + kInquiry + kLobbyHello + "glue 3\n" + kServerList +
                      "send 4 i16:0\nsend 9 i16:9\n"));
    ASSERT_TRUE(net()->ConnectToInquiryServer());
    World* world = World::GetInstance();
    ASSERT_TRUE(until([&] { return world->GetServerList()[1].serverNo == 1; })) << peer->where() << peer->error();
    EXPECT_TRUE(PanelManager::GetInstance()->IsVisible(PanelType::ServerMaintenaceNoticePanel));
    EXPECT_EQ(logCount("DEBUG,received"), 2u) << "the inquiry answer and the lobby's disconnect notice";
    EXPECT_EQ(logCount("ERROR,errorCode:9"), 1u);
}

// A silent inquiry server is never pinged and never dropped: the frames go
// on and the connection stays.
TEST_F(PeerChain, SilentInquiryServerIsNeitherPingedNorDropped) {
    ASSERT_TRUE(start("listen inquiry\non inquiry\naccept 5\nexpect 1 i32:154\nsilent on\n"));
    ASSERT_TRUE(net()->ConnectToInquiryServer());
    ASSERT_TRUE(until([&] { return peer->state() == testpeer::Peer::State::Done; })) << peer->where() << peer->error();
    for (int f = 0; f < 120 * 60; ++f) frame();
    EXPECT_TRUE(net()->IsNetworkUp());
    EXPECT_NE(net()->GetInquiryChannel()->GetSession(), nullptr);
    EXPECT_TRUE(peer->connected("inquiry"));
    EXPECT_EQ(peer->framesOf("inquiry").size(), 1u);
    EXPECT_EQ(logCount("DEBUG,max idle time exceeded", Match::Prefix), 0u);
    EXPECT_EQ(logCount("ERROR", Match::Prefix), 0u);
}

// The notices and the end of the app reach the panels and the game manager.
TEST_F(PeerChain, LobbyFailuresShowTheirNoticesAndADisconnectEndsTheGame) {
    ASSERT_TRUE(start(kListeners + kInquiry + kLobbyHello +
                      "send 3 i16:7\n"          // HelloFail 7: update notice
                      "send 3 i16:5\n"          // HelloFail 5: logged only
                      "send 8 i8:2 zeros:76\n"  // EnterGameServerRes status 2: maintenance
                      "send 4 i16:0\n"          // DisconnectNotify 0: nothing
                      "send 4 i16:12\n"         // DisconnectNotify 12: the end of the app
                      "closed\n"));
    ASSERT_TRUE(net()->ConnectToInquiryServer());
    ASSERT_TRUE(until([&] { return h->ended(); })) << peer->where() << peer->error();
    PanelManager* pm = PanelManager::GetInstance();
    EXPECT_TRUE(pm->IsVisible(PanelType::UpdateNoticePanel));
    EXPECT_TRUE(pm->IsVisible(PanelType::ServerMaintenaceNoticePanel));
    EXPECT_EQ(logCount("ERROR,errorCode:7"), 1u);
    EXPECT_EQ(logCount("ERROR,errorCode:5"), 1u);
    EXPECT_EQ(logCount("ERROR,errorCode:12"), 1u);
    EXPECT_EQ(net()->GetGamePort(), 0);
    EXPECT_FALSE(net()->IsGameAddressPending());
}

TEST_F(PeerChain, UnreachableLobbyReportsTwoAndTheMaintenanceNotice) {
    ClosedPort closed;
    int closedPort = closed.port;
    ASSERT_GT(closedPort, 0);
    ASSERT_TRUE(start("listen inquiry\non inquiry\naccept 5\nexpect 1 i32:154\n"
                      "send 2 i32:0 i32:" + std::to_string(closedPort) + " i8:9 text33:\"127.0.0.1\"\nclosed\n"));
    ASSERT_TRUE(net()->ConnectToInquiryServer());
    ASSERT_TRUE(until([&] { return logCount("ERROR,failed to connect lobby") > 0; })) << peer->where() << peer->error();
    EXPECT_EQ(logCount("ERROR,connect failed:", Match::Prefix), 1u);
    EXPECT_TRUE(PanelManager::GetInstance()->IsVisible(PanelType::ServerMaintenaceNoticePanel));
    EXPECT_FALSE(net()->IsNetworkUp());
    // Nothing is polled and nothing restarts until the game does.
    for (int f = 0; f < 60; ++f) frame();
    EXPECT_EQ(net()->ProcessRecv(), NetworkConnector::kRecvOk);
    EXPECT_EQ(logCount("ERROR,failed to connect lobby"), 1u);
    EXPECT_EQ(logCount("ERROR,failed to receive network data"), 0u);
    EXPECT_EQ(gc()->systemMessageQueue().size(), 0u);
    peer->pump(200);
    EXPECT_EQ(peer->state(), testpeer::Peer::State::Done) << peer->where() << peer->error();
}

// An empty lobby address sends the client back to the inquiry server once,
// not on every poll; an empty game address back to the lobby.
TEST_F(PeerChain, EmptyAddressesFallBackOneStageOnce) {
    ASSERT_TRUE(start(kListeners +
                      "on inquiry\naccept 5\nexpect 1 i32:154\n"
                      "send 2 i32:0 i32:${lobby_port} i8:0 zeros:33\n"  // no lobby host
                      "closed\n"
                      "accept 5\nexpect 1 i32:154\n"
                      "send 2 i32:0 i32:${lobby_port} i8:9 text33:\"127.0.0.1\"\n"
                      "closed\n" +
                      kLobbyHello + kServerList +
                      "expect 7 any\n"
                      "send 8 i8:1 i32:0 i8:9 text33:\"127.0.0.1\" i32:${arena_port} i8:9 text33:\"127.0.0.1\"\n"
                      "closed\n"  // game port 0: back to the lobby
                      "accept 5\nexpect 1 u8:2\n"));
    ASSERT_TRUE(net()->ConnectToInquiryServer());
    ASSERT_TRUE(until([&] { return World::GetInstance()->GetServerList()[1].serverNo == 1; }))
        << peer->where() << peer->error();
    EXPECT_EQ(logCount("DEBUG,init network base"), 3u) << "inquiry, inquiry again, lobby";
    net()->GetLobbyChannel()->SendEnterServerReq(1);
    ASSERT_TRUE(until([&] { return peer->state() == testpeer::Peer::State::Done; })) << peer->where() << peer->error();
    for (int f = 0; f < 60; ++f) frame();
    EXPECT_EQ(logCount("DEBUG,init network base"), 4u) << "and the lobby again, once";
    EXPECT_NE(net()->GetLobbyChannel(), nullptr);
    EXPECT_EQ(net()->GetGameChannel(), nullptr);
    EXPECT_TRUE(net()->IsNetworkUp());
}

TEST_F(PeerChain, TraceNetPrintsEveryFrameBothWays) {
    ASSERT_TRUE(start(kListeners + kInquiry + kLobbyHello, {{"trace_net", "1"}}));
    ASSERT_TRUE(net()->ConnectToInquiryServer());
    ASSERT_TRUE(until([&] { return net()->GetLobbyChannel() != nullptr; })) << peer->where() << peer->error();
    // In clear, header included: the accept notification, the hello with
    // release version 154, the answer with the lobby's address.
    EXPECT_EQ(logCount("DEBUG,net inquiry recv id:5 AcceptNotify size:4 04000500"), 1u);
    EXPECT_EQ(logCount("DEBUG,net inquiry send id:1 HelloReq size:8 080001009a000000"), 1u);
    std::string host = "3132372e302e302e31" + std::string(48, '0');
    EXPECT_EQ(logCount("DEBUG,net inquiry recv id:2 HelloRes size:46 2e000200" "00000000" + le32(peer->port("lobby")) + "09" +
                       host),
              1u);
    ASSERT_TRUE(until([&] { return logCount("DEBUG,net lobby send id:1", Match::Prefix) > 0; })) << peer->where();
    EXPECT_EQ(logCount("DEBUG,net lobby recv id:5 AcceptNotify size:4 04000500"), 1u);
    EXPECT_EQ(logCount("DEBUG,net lobby send id:1 HelloReq size:5 0500010002"), 1u);
}

}  // namespace
