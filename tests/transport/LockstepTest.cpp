// The inquiry and lobby connections against the local test peer, pumped in
// the test's own thread between the client's frames. The test plays the
// connector's part: it opens the next stage after the poll in which the
// address arrived. Request bytes are checked against the message tables by
// the peer's scenario and its record.
#include <gtest/gtest.h>

#include "framework/Network/InquiryMessages.h"
#include "framework/Network/NetSettings.h"
#include "tests/transport/NetFixture.h"

using namespace nettest;

namespace {

struct LockstepTest : ::testing::Test {
    // Many checks count log lines, so each test has to begin with an empty log.
    void SetUp() override { plat::state().platformLog.clear(); }
    // The clock setting is shared state. Left on, it would freeze the time for the tests that
    // follow.
    void TearDown() override { plat::state().virtualClock = false; }

    // Settings are loaded before the scenario, which may refer to them, and start comes last. A
    // failure is added to the test's results; the caller still has to stop on the false return.
    bool start(const std::string& scenario) {
        std::string err;
        if (!owned->loadSettingsFile(settingsPath(), err) || !owned->loadScenario(scenario, err) || !owned->start(err)) {
            ADD_FAILURE() << err;
            return false;
        }
        return true;
    }
    // One client frame: the poll, then the peer with a short real-time bound.
    // Returns false when the poll reported a failure.
    bool frame(ClientConn& c) {
        // The peer is pumped even when the poll failed, so that it can notice the closed socket
        // and finish its closed step. A connection without a net object counts as a failed poll.
        bool ok = c.net && c.net->ProcessRecv();
        owned->pump(2);
        return ok;
    }
    // Frames until pred holds; the count of frames, or -1.
    int until(ClientConn& c, const std::function<bool()>& pred, int maxFrames = 400, bool* lost = nullptr) {
        // When the poll fails, the condition is looked at one last time, because that same poll
        // may have delivered the awaited message. lost is set here but not cleared, so the caller
        // has to start it at false.
        for (int n = 1; n <= maxFrames; ++n) {
            if (!frame(c)) {
                if (lost) *lost = true;
                return pred() ? n : -1;
            }
            if (pred()) return n;
        }
        return -1;
    }
    // Reads the constant from the settings file the peer also loads, so the client's request and
    // the peer's expectation cannot drift apart.
    long long clientConstant() {
        NetSettings s;
        long long v = 0;
        EXPECT_TRUE(s.Load(settingsPath()));
        EXPECT_TRUE(s.Int(NetSettings::kLobbyClientConstant, v));
        return v;
    }

    // Held by pointer so that a test can put a fresh peer in its place between cases.
    std::unique_ptr<testpeer::Peer> owned = std::make_unique<testpeer::Peer>();
};

// The body has ten entries of 29 bytes: three written out and seven in the 203 zeros, 290 bytes in
// all and 294 with the header. The first 7 characters, the send command and id, are skipped where
// a test needs the fields alone.
const char* kServerList = "send 2 i8:0 i8:1 i8:1 zeros:26 i8:0 i8:1 i8:2 zeros:26 i8:1 i8:3 i8:7 zeros:26 zeros:203\n";

TEST_F(LockstepTest, InquiryNamesTheLobbyWhichListsServersAndGivesTheGameAddresses) {
    // Ports 31000 and 31001 are plain numbers to be passed through; nothing listens there. The
    // lobby's port is the peer's real one, so the address in the first answer can be used to
    // connect.
    ASSERT_TRUE(start(std::string("var game_port 31000\nvar arena_port 31001\n"
                                  "listen inquiry\nlisten lobby\npings lobby 10 11\n"
                                  "on inquiry\n"
                                  "accept 5\n"
                                  "expect 1 i32:154\n"
                                  "send 2 i32:0 i32:${lobby_port} i8:9 text33:\"127.0.0.1\"\n"
                                  "closed\n"
                                  "on lobby\n"
                                  "accept 5\n"
                                  "expect 1 u8:2\n") +
                      kServerList +
                      "expect 7 u8:1 i32:${lobby_client_constant}\n"
                      "send 8 i8:1 i32:${game_port} i8:9 text33:\"127.0.0.1\" i32:${arena_port} i8:9 text33:\"127.0.0.1\"\n"));

    ClientConn inquiry("InquiryPacketHandler");
    AddInquiryMessages(inquiry.table);
    ASSERT_TRUE(inquiry.open(owned->port("inquiry")));
    std::string lobbyCall = "lobby " + std::to_string(owned->port("lobby")) + " 127.0.0.1 9";
    // until returns -1 on failure, so anything above 0 means the answer came. The peer's position
    // and error are printed otherwise.
    ASSERT_GT(until(inquiry, [&] { return inquiry.receiver.count("lobby") > 0; }), 0) << owned->where() << owned->error();
    EXPECT_EQ(inquiry.receiver.calls, std::vector<std::string>({lobbyCall}));
    EXPECT_EQ(logCount("DEBUG,inquiry accept"), 1u);

    // In the frame of the answer, after its poll: the inquiry connection
    // makes way for the lobby's.
    ClientConn lobby("LobbyPacketHandler");
    AddLobbyMessages(lobby.table);
    // The inquiry connection is closed before the lobby opens. The peer's inquiry script ends with
    // closed, so it could not finish while this socket stayed open.
    inquiry.close();
    ASSERT_TRUE(lobby.open(owned->port("lobby")));
    EXPECT_EQ(inquiry.released, 1);

    ASSERT_GT(until(lobby, [&] { return lobby.receiver.count("controller") > 0; }), 0) << owned->where() << owned->error();
    EXPECT_EQ(lobby.receiver.calls, std::vector<std::string>({"keepalive 0 15 40", "servers 10", "login state",
                                                              "controller 10038 size 0 "}));
    EXPECT_EQ(logCount("DEBUG,serverNo 1 status 3"), 1u);
    EXPECT_EQ(logCount("DEBUG,serverLanguageType : 7"), 1u);
    // Index 2 is the third entry of the list, with server number 1, status 3 and language type 7.
    EXPECT_EQ(lobby.receiver.servers.at(2).serverNo, 1);

    // The title scene asks for server 1.
    long long constant = clientConstant();
    // The peer answers with the two addresses once this request matches its expect line, both the
    // server number and the constant.
    lobby.channel->Send(LobbyMessage::EnterServerReq, {1, constant});
    EXPECT_EQ(logCount("DEBUG,Send"), 2u);  // hello and enter-server
    ASSERT_GT(until(lobby, [&] { return lobby.receiver.count("arena") > 0; }), 0) << owned->where() << owned->error();
    // Calls 0 to 3 were made before the request, so the game address must come as call 4 and the
    // arena address as call 5.
    EXPECT_EQ(lobby.receiver.calls.at(4), "game 31000 127.0.0.1 9");
    EXPECT_EQ(lobby.receiver.calls.at(5), "arena 31001 127.0.0.1 9");
    EXPECT_EQ(owned->state(), testpeer::Peer::State::Done) << owned->error();

    // Requests as the tables lay them out: size, id, then the body.
    EXPECT_EQ(owned->framesOf("inquiry"), std::vector<std::string>({"080001009a000000"}));
    // Eight hex digits and the closing zero. The low 32 bits of the constant are printed low byte
    // first, the order in which the request carries them.
    char c[9];
    std::snprintf(c, sizeof c, "%02x%02x%02x%02x", unsigned(constant & 0xff), unsigned((constant >> 8) & 0xff),
                  unsigned((constant >> 16) & 0xff), unsigned((constant >> 24) & 0xff));
    EXPECT_EQ(owned->framesOf("lobby"), std::vector<std::string>({"0500010002", std::string("0900070001") + c}));
}

// The lobby's heartbeat sends the ping, as its session class does.
struct PingingSession : Session {
    // A borrowed pointer; the channel has to outlive the session.
    Channel* channel;
    explicit PingingSession(Channel* c) : channel(c) {}
    void HeartBeat() override { channel->Send(LobbyMessage::PingReq, {}); }
};
struct PingingHandler : RowPacketHandler {
    Channel* channel;
    PingingHandler(const MessageTable& t, MessageReceiver& r, SessionManager& m, Channel* c)
        : RowPacketHandler(t, r, m, c), channel(c) {}
    // This override is what brings PingingSession into the connection, and with it the heartbeat
    // that sends a ping.
    Session* NewSession() override { return new PingingSession(channel); }
};

TEST_F(LockstepTest, LobbyIsPingedEvery15sAndReleasedAfter40sOfSilence) {
    // Time now moves when the test sets it, so 90 seconds of keep-alive pass without waiting.
    plat::useVirtualClock(1700000000000LL);
    // The peer answers the first three pings, then stays silent for two more, and finally waits
    // for the client to close.
    ASSERT_TRUE(start("listen lobby\npings lobby 10 11\n"
                      "on lobby\naccept 5\nexpect 1 u8:2\n"
                      "expect 10\nexpect 10\nexpect 10\n"
                      "silent on\n"
                      "expect 10\nexpect 10\n"
                      "closed\n"));
    ClientConn lobby("LobbyPacketHandler");
    AddLobbyMessages(lobby.table);
    // The lambda is called with the session manager and builds the handler that hands out pinging
    // sessions. Message table, receiver and channel all belong to lobby.
    ASSERT_TRUE(lobby.open(owned->port("lobby"), [&](SessionManager& m) {
        return new PingingHandler(lobby.table, lobby.receiver, m, lobby.channel.get());
    }));
    ASSERT_GT(until(lobby, [&] { return lobby.channel->GetSession() != nullptr; }), 0);
    const int64_t t0 = plat::wallClock();

    // The keep-alive timer's checks, every 15 s of the virtual clock.
    bool lost = false;
    for (int check = 1; check <= 6 && !lost; ++check) {
        // The clock is moved before the check, so the idle test and the times of any answers use
        // the same moment.
        plat::setVirtualClock(t0 + check * 15000);
        lobby.manager()->CheckIdleSession(40, plat::wallClock());
        // Answers (while the peer speaks) come back within the frame.
        for (int f = 0; f < 5; ++f)
            if (!frame(lobby)) lost = true;
        // The first three pings are answered, so each moves the last receive time to the moment of
        // that check. After the third it stays at 45 s.
        if (check <= 3) {
            EXPECT_EQ(lobby.session()->GetLastRecvTime(), t0 + check * 15000) << check;
        }
        // Checks 4 and 5 find 15 and 30 seconds of silence, below the limit of 40. The sixth finds
        // 45 and releases the session.
        if (check < 6) {
            EXPECT_FALSE(lost) << check;
        }
    }
    // Silent since 45 s: at 90 s the session goes, its socket is closed, and
    // the poll reports the loss.
    EXPECT_TRUE(lost);
    EXPECT_EQ(lobby.released, 1);
    EXPECT_EQ(lobby.channel->GetSession(), nullptr);
    EXPECT_EQ(logCount("DEBUG,max idle time exceeded, sessionId:", Match::Prefix), 1u);
    EXPECT_EQ(logCount("DEBUG,send"), 5u);  // five pings went out, the sixth check released
    // The peer needs a further pump to see the closed socket and reach the end of its script.
    owned->pump(500);
    EXPECT_EQ(owned->state(), testpeer::Peer::State::Done) << owned->where() << owned->error();
    // The hello and five pings. The sixth check released the session and sent nothing.
    EXPECT_EQ(owned->framesOf("lobby").size(), 6u);
}

TEST_F(LockstepTest, ServerListSplitByteByByteIsHandledOnceWhenComplete) {
    ASSERT_TRUE(start(std::string("listen lobby\non lobby\naccept 5\nexpect 1 u8:2\nsplit on\n") + kServerList));
    ClientConn lobby("LobbyPacketHandler");
    AddLobbyMessages(lobby.table);
    ASSERT_TRUE(lobby.open(owned->port("lobby")));
    // One byte arrives per frame, so the usual limit of 400 is raised to leave room for frames in
    // which nothing comes.
    int frames = until(lobby, [&] { return lobby.receiver.count("servers") > 0; }, 2000);
    ASSERT_GT(frames, 0) << owned->where() << owned->error();
    // A byte a frame: the 294-byte frame took that many reads.
    EXPECT_GE(frames, 294);
    // Ten more polls after the full list, to show that the finished frame has left the buffer and
    // is not handled a second time.
    for (int i = 0; i < 10; ++i) frame(lobby);
    EXPECT_EQ(lobby.receiver.count("servers"), 1u);
    EXPECT_EQ(logCount("ERROR", Match::Prefix), 0u);
}

TEST_F(LockstepTest, GluedFramesAreHandledInOrderInOnePoll) {
    ASSERT_TRUE(start("listen lobby\non lobby\naccept 5\nexpect 1 u8:2\n"
                      "glue 4\nsend 4 i16:0\nsend 11\nsend 9 i16:8\nsend 9 i16:9\n"));
    ClientConn lobby("LobbyPacketHandler");
    AddLobbyMessages(lobby.table);
    ASSERT_TRUE(lobby.open(owned->port("lobby")));
    // frame polls first and pumps the peer second, so when the peer reports Done its joined frames
    // have been sent but not yet read. That leaves them for the single poll below.
    ASSERT_GT(until(lobby, [&] { return owned->state() == testpeer::Peer::State::Done; }), 0) << owned->error();
    // Lets the poll wait a little, in case the bytes have not yet reached the client's socket.
    lobby.net->SetPollWait(10);
    ASSERT_TRUE(lobby.net->ProcessRecv());
    // Four frames arrive together and lead to two calls on the receiver, in the order of sending.
    EXPECT_EQ(lobby.receiver.calls, std::vector<std::string>({"update notice", "maintenance notice"}));
    EXPECT_EQ(logCount("DEBUG,received"), 1u);
}

TEST_F(LockstepTest, MisbehavingServerEndsTheConnectionWithoutACrash) {
    struct Case {
        const char* what;
        std::string tail;
        std::string line;
    } cases[] = {
        {"oversized frame", "frame 65534 2 zeros:10\n", "packetSize:65534"},
        {"largest size field", "frame 65535 2\n", "packetSize:65535"},
        {"undersized frame", "frame 3 2\n", "packetSize:3"},
        {"size field of 0", "raw 0000\n", "packetSize:0"},
        {"closed mid-frame", std::string("closemid 2 ") + (kServerList + 7), ""},
    };
    for (auto& c : cases) {
        // SetUp runs once for the whole test and not for each case, so the log is cleared here.
        // Otherwise size errors from an earlier case would be counted again.
        plat::state().platformLog.clear();
        // Each case gets a new peer, with its own scenario, listener and record.
        owned = std::make_unique<testpeer::Peer>();
        ASSERT_TRUE(start("listen lobby\non lobby\naccept 5\nexpect 1 u8:2\n" + c.tail + "closed\n")) << c.what;
        ClientConn lobby("LobbyPacketHandler");
        AddLobbyMessages(lobby.table);
        ASSERT_TRUE(lobby.open(owned->port("lobby"))) << c.what;
        bool lost = false;
        // The condition is never true, so the loop runs until the connection is lost or 200 frames
        // have passed. The result is read from lost.
        until(lobby, [&] { return false; }, 200, &lost);
        EXPECT_TRUE(lost) << c.what;
        EXPECT_EQ(lobby.released, 1) << c.what;
        EXPECT_EQ(lobby.receiver.count("servers"), 0u) << c.what;
        // The four bad sizes are each logged once. A connection that ends in the middle of a frame
        // had a valid size, so its empty line asks for no such message.
        EXPECT_EQ(logCount("ERROR,invalid packet size, sessionId:", Match::Prefix), c.line.empty() ? 0u : 1u) << c.what;
        // The log line also has to name the size that was sent, for example packetSize:3 for a
        // frame smaller than its own header.
        for (auto& l : logLines()) {
            if (eng::test::matches(l.text, "ERROR,invalid packet size", Match::Prefix)) {
                EXPECT_NE(l.text.find(c.line), std::string::npos) << l.text;
            }
        }
        // Gives the peer time to notice that the client has closed, which its last step waits for.
        owned->pump(500);
        EXPECT_EQ(owned->state(), testpeer::Peer::State::Done) << c.what << ": " << owned->where() << owned->error();
    }
}

}  // namespace
