// The TCP transport against a plain loopback server: reassembly across any
// read boundaries, glued frames, frame sizes that cannot be framed, complete
// sends, lost connections and the sessions' idle check.
#include <gtest/gtest.h>
#include <fcntl.h>

#include <atomic>
#include <random>

#include "tests/transport/NetFixture.h"

using namespace nettest;

namespace {

constexpr MessageRow kEchoRows[] = {
    ServerRow(20, "Echo20").AnyBody().ToWorld(),
    ServerRow(21, "Echo21").AnyBody().ToWorld(),
    ServerRow(22, "Echo22").AnyBody().ToWorld(),
    ServerRow(23, "Echo23").AnyBody().ToWorld(),
};

struct TransportTest : ::testing::Test {
    void SetUp() override { plat::state().platformLog.clear(); }
    void TearDown() override {
        Network::SetSendFunction(nullptr);
        Network::SetResolveFunction(nullptr);
        plat::state().virtualClock = false;
    }
};

// The client on the echo rows, connected to the server and taken by it.
bool openEcho(ClientConn& c, RawServer& srv) {
    c.table.Add(RowSpan(kEchoRows));
    return c.open(srv.port) && srv.accept();
}

std::vector<uint8_t> pattern(size_t n, uint8_t seed) {
    std::vector<uint8_t> b(n);
    for (size_t i = 0; i < n; ++i) b[i] = uint8_t(seed + i * 7);
    return b;
}

struct Stream {
    std::vector<std::vector<uint8_t>> frames;
    std::vector<uint8_t> bytes;
    std::vector<std::string> calls;  // what the receiver must see, in order
    void add(uint16_t id, const std::vector<uint8_t>& body) {
        frames.push_back(frame(id, body));
        bytes.insert(bytes.end(), frames.back().begin(), frames.back().end());
        calls.push_back("world " + std::to_string(id) + " " + testpeer::hex(body));
    }
    // Frames wholly inside the first n bytes.
    size_t completeWithin(size_t n) const {
        size_t end = 0, k = 0;
        for (auto& f : frames) {
            end += f.size();
            if (end <= n) ++k;
        }
        return k;
    }
};

Stream mixedStream() {
    Stream s;
    s.add(20, {});  // size 4: an empty body is a message
    s.add(21, {0x01, 0x02});
    s.add(22, pattern(300, 3));
    s.add(23, {0xee});
    s.add(20, pattern(65, 9));
    return s;
}

// Writes the stream in chunks cut at the given offsets, polling the client
// until it has read each chunk, and checks that a frame is handled exactly
// once, as soon as its last byte has been read.
void feedInChunks(const Stream& s, const std::vector<size_t>& cuts, const std::string& what) {
    ClientConn c;
    RawServer srv;
    ASSERT_TRUE(openEcho(c, srv));
    size_t written = 0, handledBytes = 0;
    std::vector<size_t> ends = cuts;
    ends.push_back(s.bytes.size());
    for (size_t end : ends) {
        if (end <= written) continue;
        srv.write(std::vector<uint8_t>(s.bytes.begin() + long(written), s.bytes.begin() + long(end)));
        written = end;
        size_t want = s.completeWithin(written);
        bool ok = pollUntil(*c.net, [&] {
            Session* ss = c.session();
            handledBytes = 0;
            for (size_t k = 0; k < c.receiver.calls.size() && k < s.frames.size(); ++k) handledBytes += s.frames[k].size();
            return ss && handledBytes + size_t(ss->BufferedLength()) == written;
        });
        ASSERT_TRUE(ok) << what << ": client did not read up to " << written;
        ASSERT_EQ(c.receiver.calls.size(), want) << what << " after " << written << " bytes";
    }
    EXPECT_EQ(c.receiver.calls, s.calls) << what;
}

TEST_F(TransportTest, ReassemblesFramesAcrossAnyReadBoundaries) {
    Stream s = mixedStream();
    std::vector<size_t> byteByByte;
    for (size_t i = 1; i < s.bytes.size(); ++i) byteByByte.push_back(i);
    struct Case {
        std::string what;
        std::vector<size_t> cuts;
    } cases[] = {
        {"one read", {}},
        {"byte by byte", byteByByte},
        {"inside the first size field", {1}},
        {"after a header", {4 + 6 + 4}},
        {"one byte short of a frame", {4 + 6 + 303}},
        {"a frame's last byte alone", {4 + 6 + 303, 4 + 6 + 304}},
    };
    for (auto& c : cases) feedInChunks(s, c.cuts, c.what);
    std::mt19937 rng(7);
    for (int round = 0; round < 5; ++round) {
        std::vector<size_t> cuts;
        for (size_t at = 0; (at += 1 + rng() % 40) < s.bytes.size();) cuts.push_back(at);
        feedInChunks(s, cuts, "random cuts " + std::to_string(round));
    }
}

TEST_F(TransportTest, SeveralFramesInOneReadAreHandledInOrderInOnePoll) {
    ClientConn c;
    RawServer srv;
    ASSERT_TRUE(openEcho(c, srv));
    Stream s = mixedStream();
    srv.write(s.bytes);
    c.net->SetPollWait(10);
    // All of it arrives in one read, so one poll handles every frame.
    for (int i = 0; i < 100 && c.receiver.calls.empty(); ++i) ASSERT_TRUE(c.net->ProcessRecv());
    EXPECT_EQ(c.receiver.calls, s.calls);
}

TEST_F(TransportTest, LargestFrameIsTakenAndABurstNeverOverflowsTheSession) {
    ClientConn c;
    RawServer srv;
    ASSERT_TRUE(openEcho(c, srv));
    Stream s;
    s.add(22, pattern(65533 - 4, 1));  // the largest size taken
    s.add(23, pattern(20000, 2));
    s.add(21, {5});
    // 65,000 bytes of the first frame wait in the session when the rest and
    // the next frames arrive together.
    feedInChunks(s, {65000}, "burst after a big partial frame");
    EXPECT_EQ(logCount("ERROR,recv data exceeds max buffer size", Match::Prefix), 0u);
}

TEST_F(TransportTest, SessionRefusesDataBeyondItsBuffer) {
    Session s;
    s.InitSession(-1);
    std::vector<uint8_t> big = frame(20, pattern(65529, 0));
    big.resize(65000);
    ASSERT_TRUE(s.AddRecvData(big.data(), int(big.size())));
    EXPECT_FALSE(s.RecvCompleted());
    std::vector<uint8_t> more(1000, 1);
    EXPECT_FALSE(s.AddRecvData(more.data(), int(more.size())));
    EXPECT_EQ(logCount("ERROR,recv data exceeds max buffer size, recvDataSize:65000, dataSize:1000"), 1u);
    EXPECT_EQ(s.BufferedLength(), 65000);
}

TEST_F(TransportTest, FrameSizeOutsideTheRangeEndsTheConnectionAndReportsTheLoss) {
    for (uint16_t bad : {uint16_t(0), uint16_t(1), uint16_t(2), uint16_t(3), uint16_t(65534), uint16_t(65535)}) {
        plat::state().platformLog.clear();
        ClientConn c;
        RawServer srv;
        ASSERT_TRUE(openEcho(c, srv));
        std::vector<uint8_t> b = frame(21, {7});
        std::vector<uint8_t> tail = testpeer::frameBytesWithSize(bad, 22, pattern(8, 0));
        b.insert(b.end(), tail.begin(), tail.end());
        std::vector<uint8_t> after = frame(23, {9});
        b.insert(b.end(), after.begin(), after.end());
        srv.write(b);
        bool failed = false;
        pollUntil(*c.net, [&] { return false; }, nullptr, 500, &failed);
        EXPECT_TRUE(failed) << bad;
        // The frame before is handled, nothing after the bad size.
        EXPECT_EQ(c.receiver.calls, std::vector<std::string>({"world 21 07"})) << bad;
        EXPECT_EQ(c.released, 1) << bad;
        EXPECT_TRUE(srv.closedByClient()) << bad;
        EXPECT_EQ(logCount("ERROR,invalid packet size, sessionId:", Match::Prefix), 1u) << bad;
    }
}

TEST_F(TransportTest, ServerCloseIsReportedAndTheSessionReleased) {
    ClientConn c;
    RawServer srv;
    ASSERT_TRUE(openEcho(c, srv));
    std::vector<uint8_t> half = frame(22, pattern(40, 0));
    half.resize(20);
    srv.write(frame(21, {1}));
    srv.write(half);
    ASSERT_TRUE(pollUntil(*c.net, [&] { return c.receiver.calls.size() == 1; }));
    ::close(srv.fd);
    srv.fd = -1;
    bool failed = false;
    pollUntil(*c.net, [&] { return false; }, nullptr, 500, &failed);
    EXPECT_TRUE(failed);
    EXPECT_EQ(c.released, 1);
    EXPECT_EQ(c.receiver.calls.size(), 1u);  // the half frame is never handled
    EXPECT_EQ(logCount("DEBUG,remove session, sessionId:", Match::Prefix), 1u);
}

// --- sending ---

int g_sendCalls = 0;
ssize_t shortWrites(int fd, const void* p, size_t n, int flags) {
    // Every third call is interrupted, the others move at most two bytes.
    if (++g_sendCalls % 3 == 0) {
        errno = EINTR;
        return -1;
    }
    return ::send(fd, p, n < 2 ? n : 2, flags);
}
ssize_t brokenPipe(int, const void*, size_t, int) {
    errno = EPIPE;
    return -1;
}

// The client on the lobby rows, taken by the server and greeted, so that
// its channel holds the session; from its hello on it writes through
// `sends` (the socket's own send when null).
bool openLobby(ClientConn& c, RawServer& srv, Network::SendFunction sends = nullptr) {
    AddLobbyMessages(c.table);
    if (!c.open(srv.port) || !srv.accept()) return false;
    Network::SetSendFunction(sends);
    srv.write(frame(LobbyMessage::AcceptNotify, {}));
    return pollUntil(*c.net, [&] { return c.channel->GetSession() != nullptr; });
}

TEST_F(TransportTest, PartialSendsAreCompleted) {
    ClientConn c("LobbyPacketHandler");
    RawServer srv;
    ASSERT_TRUE(openLobby(c, srv, shortWrites));
    c.channel->Send(LobbyMessage::EnterServerReq, {1, 7});
    // Lobby HelloReq: size 5, id 1, client kind 2; EnterServerReq: size 9,
    // id 7, server 1, client constant 7.
    const std::vector<uint8_t> expect = {0x05, 0x00, 0x01, 0x00, 0x02, 0x09, 0x00, 0x07, 0x00,
                                         0x01, 0x07, 0x00, 0x00, 0x00};
    EXPECT_EQ(srv.read(expect.size()), expect);
    EXPECT_GT(g_sendCalls, 7);
}

TEST_F(TransportTest, FailedSendIsALossAndHoldersForgetTheSession) {
    ClientConn c("LobbyPacketHandler");
    RawServer srv;
    ASSERT_TRUE(openLobby(c, srv));
    ASSERT_EQ(srv.read(5).size(), 5u);

    Network::SetSendFunction(brokenPipe);
    EXPECT_FALSE(c.channel->Send(LobbyMessage::PingReq, {}));
    EXPECT_EQ(logCount("ERROR,cannot send data, ret:-1"), 1u);
    EXPECT_EQ(logCount("ERROR,sendto failed:32(Broken pipe)"), 1u);
    Network::SetSendFunction(nullptr);

    EXPECT_FALSE(c.net->ProcessRecv());  // the loss is reported at the next poll
    EXPECT_EQ(c.released, 1);
    EXPECT_EQ(c.channel->GetSession(), nullptr);
    EXPECT_FALSE(c.channel->Send(LobbyMessage::PingReq, {}));  // nothing to send on, no crash
    EXPECT_TRUE(srv.closedByClient());
}

TEST_F(TransportTest, DescriptorZeroIsAWorkingSocket) {
    RawServer srv;
    int saved = ::dup(0);
    ::close(0);  // as in a headless run with stdin closed
    {
        ClientConn c("LobbyPacketHandler");
        AddLobbyMessages(c.table);
        ASSERT_TRUE(c.open(srv.port));
        ASSERT_EQ(c.net->GetSet(0)->sockets[0], 0);
        ASSERT_TRUE(srv.accept());
        srv.write(frame(LobbyMessage::AcceptNotify, {}));
        ASSERT_TRUE(pollUntil(*c.net, [&] { return c.channel->GetSession() != nullptr; }));
        EXPECT_FALSE(c.session()->IsSocketless());
        EXPECT_EQ(srv.read(5), std::vector<uint8_t>({0x05, 0x00, 0x01, 0x00, 0x02}));
        c.close();
        // Closed with the network: the server sees the end.
        EXPECT_TRUE(srv.closedByClient());
    }
    if (saved >= 0) {
        ::dup2(saved, 0);
        ::close(saved);
    }
}

// Both endpoints' first bytes arrive in one poll and both sessions fail to
// be created: the first failure ends every connection and the walk stops.
struct NoSessionHandler : RowPacketHandler {
    using RowPacketHandler::RowPacketHandler;
    Session* NewSession() override { return nullptr; }
};

TEST_F(TransportTest, FailedAcceptStopsThePollAndClosesEverything) {
    MessageTable table("LobbyPacketHandler", LobbyMessage::AcceptFail);
    AddLobbyMessages(table);
    RecordingReceiver receiver;
    RawServer a, b;
    auto* ma = new KeepingManager;
    auto* mb = new KeepingManager;
    NoSessionHandler ha(table, receiver, *ma, nullptr), hb(table, receiver, *mb, nullptr);
    Network net;
    net.SetPollWait(10);
    NetworkInfo info[2];
    info[0].handler = &ha;
    info[0].sessionManager = ma;
    info[0].port = a.port;
    std::strcpy(info[0].host, "127.0.0.1");
    info[1] = info[0];
    info[1].handler = &hb;
    info[1].sessionManager = mb;
    info[1].port = b.port;
    ASSERT_TRUE(net.Initialize(2, info));
    ASSERT_TRUE(a.accept());
    ASSERT_TRUE(b.accept());
    a.write(frame(LobbyMessage::AcceptNotify, {}));
    b.write(frame(LobbyMessage::AcceptNotify, {}));
    usleep(20000);
    EXPECT_FALSE(net.ProcessRecv());
    EXPECT_EQ(receiver.calls, std::vector<std::string>({"finish"}));
    EXPECT_EQ(logCount("ERROR,session is null"), 1u);
    EXPECT_EQ(logCount("ERROR,failed to create new session"), 1u);
    EXPECT_EQ(net.GetSet(0)->sockets[0], -1);
    EXPECT_EQ(net.GetSet(1)->sockets[0], -1);
    EXPECT_FALSE(net.ProcessRecv());
    EXPECT_TRUE(a.closedByClient());
    EXPECT_TRUE(b.closedByClient());
}

// Stand-in resolvers: every name is the loopback address, or no answer
// comes until the test lets it go.
int loopbackResolver(const char*, const char* port, const addrinfo* hints, addrinfo** out) {
    addrinfo h = *hints;
    h.ai_family = AF_INET;
    h.ai_flags |= AI_NUMERICHOST;
    return ::getaddrinfo("127.0.0.1", port, &h, out);
}
std::atomic<bool> g_resolverReleased{false};
std::atomic<int> g_resolverCalls{0};
int hangingResolver(const char*, const char*, const addrinfo*, addrinfo**) {
    ++g_resolverCalls;
    while (!g_resolverReleased) usleep(1000);
    --g_resolverCalls;
    return EAI_AGAIN;
}

TEST_F(TransportTest, AHostNameIsResolvedBesideThePollsThenConnected) {
    Network::SetResolveFunction(&loopbackResolver);
    RawServer server;
    ClientConn c;
    c.host = "inquiry.invalid";
    ASSERT_TRUE(c.open(server.port));
    bool accepted = false;
    for (int i = 0; i < 400 && !accepted; ++i) {
        ASSERT_TRUE(c.net->ProcessRecv());
        accepted = server.accept(5);
    }
    ASSERT_TRUE(accepted);
    for (int i = 0; i < 20 && c.net->IsConnecting(); ++i) ASSERT_TRUE(c.net->ProcessRecv());
    EXPECT_FALSE(c.net->IsConnecting());
    EXPECT_EQ(logCount("ERROR,", Match::Prefix), 0u);
}

int unknownNameResolver(const char*, const char*, const addrinfo*, addrinfo**) { return EAI_NONAME; }

TEST_F(TransportTest, AnUnknownHostNameFailsAPollAsAFailedConnect) {
    Network::SetResolveFunction(&unknownNameResolver);
    ClientConn c;
    c.host = "inquiry.invalid";
    ASSERT_TRUE(c.open(4242));
    bool failed = false;
    EXPECT_FALSE(pollUntil(*c.net, [] { return false; }, nullptr, 2000, &failed));
    EXPECT_TRUE(failed);
    EXPECT_TRUE(c.net->ConnectFailed());
    EXPECT_EQ(logCount(std::string("ERROR,Host not found, ") + gai_strerror(EAI_NONAME)), 1u);
}

// A resolver that never answers holds no frame, and is given up like a
// connect that is never taken.
TEST_F(TransportTest, AResolverThatNeverAnswersIsGivenUpOnTheGameClock) {
    g_resolverReleased = false;
    Network::SetResolveFunction(&hangingResolver);
    plat::useVirtualClock(1000000);
    {
        ClientConn c;
        c.host = "inquiry.invalid";
        ASSERT_TRUE(c.open(4242));
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(c.net->ProcessRecv());
        EXPECT_TRUE(c.net->IsConnecting());
        plat::setVirtualClock(1000000 + Network::kConnectTimeoutMs);
        EXPECT_FALSE(c.net->ProcessRecv());
        EXPECT_TRUE(c.net->ConnectFailed());
        EXPECT_EQ(logCount("ERROR,connect timed out, after:10000ms"), 1u);
    }
    // The resolver's late answer finds the network gone and harms nothing.
    g_resolverReleased = true;
    for (int i = 0; i < 1000 && g_resolverCalls > 0; ++i) usleep(1000);
    usleep(5000);
    EXPECT_EQ(g_resolverCalls, 0);
}

// The connect does not wait: a refusal is the opening's failure when known
// at once, else the first poll's, and either way a failed connect.
TEST_F(TransportTest, RefusedConnectFailsTheOpeningOrTheFirstPoll) {
    int port;
    {
        RawServer gone;
        port = gone.port;
    }
    ClientConn c;
    if (c.open(port)) {
        bool failed = false;
        EXPECT_FALSE(pollUntil(*c.net, [] { return false; }, nullptr, 2000, &failed));
        EXPECT_TRUE(failed);
        EXPECT_TRUE(c.net->ConnectFailed());
    } else {
        EXPECT_EQ(logCount("ERROR,connect() error, result:-1"), 1u);
    }
    EXPECT_EQ(logCount("ERROR,connect failed:111(Connection refused)"), 1u);
    EXPECT_EQ(logCount("DEBUG,init network base"), 1u);
}

// A server that never takes the connection costs the poll nothing; after
// the connect time-out on the game clock the poll fails as a failed connect.
TEST_F(TransportTest, AConnectNeverTakenTimesOutOnTheGameClock) {
    eng::test::FullListener full;
    ASSERT_GT(full.port, 0);
    plat::useVirtualClock(1000000);
    ClientConn c;
    ASSERT_TRUE(c.open(full.port));
    EXPECT_TRUE(c.net->IsConnecting());
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(c.net->ProcessRecv());
    plat::setVirtualClock(1000000 + Network::kConnectTimeoutMs - 1);
    ASSERT_TRUE(c.net->ProcessRecv()) << "not before its time";
    EXPECT_FALSE(c.net->ConnectFailed());
    plat::setVirtualClock(1000000 + Network::kConnectTimeoutMs);
    EXPECT_FALSE(c.net->ProcessRecv());
    EXPECT_TRUE(c.net->ConnectFailed());
    EXPECT_EQ(logCount("ERROR,connect timed out, after:10000ms"), 1u);
    EXPECT_FALSE(c.net->ProcessRecv()) << "nothing is polled after it";
}

TEST_F(TransportTest, PollWaitIsASettingOfAtMostTenMilliseconds) {
    EXPECT_EQ(Network().GetPollWait(), 10);
    plat::setSetting(Network::kPollWaitSetting, "0");
    EXPECT_EQ(Network().GetPollWait(), 0);
    plat::setSetting(Network::kPollWaitSetting, "250");
    EXPECT_EQ(Network().GetPollWait(), 10);
    plat::state().settings.erase(Network::kPollWaitSetting);
    EXPECT_EQ(Network().GetIdlePollWait(), -1) << "the poll wait serves when idle too";
    plat::setSetting(Network::kIdlePollWaitSetting, "0");
    EXPECT_EQ(Network().GetIdlePollWait(), 0);
    plat::setSetting(Network::kIdlePollWaitSetting, "99");
    EXPECT_EQ(Network().GetIdlePollWait(), 10);
    plat::state().settings.erase(Network::kIdlePollWaitSetting);
}

// With an idle wait of 0 (a run on the virtual clock) the poll waits only
// while the server owes the client bytes, and not past a real-time bound.
TEST_F(TransportTest, PollWaitsOnlyWhileTheServerOwesBytes) {
    ClientConn c;
    RawServer srv;
    ASSERT_TRUE(openEcho(c, srv));
    c.net->SetPollWait(10);
    c.net->SetIdlePollWait(0);
    EXPECT_EQ(c.net->NextPollWait(), 10) << "the greeting is owed";
    srv.write(frame(20, {}));
    ASSERT_TRUE(pollUntil(*c.net, [&] { return c.receiver.calls.size() == 1; }));
    EXPECT_EQ(c.net->NextPollWait(), 0) << "greeted, nothing asked";

    const std::vector<uint8_t> request = frame(21, {1});
    ASSERT_TRUE(Network::SendPacket(c.session(), request.data(), int16_t(request.size())));
    EXPECT_EQ(c.net->NextPollWait(), 10) << "a frame sent: its answer is owed";
    const std::vector<uint8_t> answer = frame(22, pattern(30, 1));
    srv.write(std::vector<uint8_t>(answer.begin(), answer.begin() + 10));
    ASSERT_TRUE(pollUntil(*c.net, [&] { return c.session()->BufferedLength() == 10; }));
    EXPECT_EQ(c.net->NextPollWait(), 10) << "the rest of a frame half in is owed";
    srv.write(std::vector<uint8_t>(answer.begin() + 10, answer.end()));
    ASSERT_TRUE(pollUntil(*c.net, [&] { return c.receiver.calls.size() == 2; }));
    EXPECT_EQ(c.net->NextPollWait(), 0) << "answered";

    ASSERT_TRUE(Network::SendPacket(c.session(), request.data(), int16_t(request.size())));
    EXPECT_EQ(c.net->NextPollWait(), 10);
    usleep(useconds_t(Network::kOwedWaitMs + 50) * 1000);
    EXPECT_EQ(c.net->NextPollWait(), 0) << "a frame no answer came to is not waited for for ever";
    c.net->SetIdlePollWait(-1);
    EXPECT_EQ(c.net->NextPollWait(), 10) << "without an idle wait every poll waits";
}

// --- idle check ---

struct CountingSession : Session {
    int* beats;
    bool* ownerReleased;
    CountingSession(int* b, bool* o) : beats(b), ownerReleased(o) {}
    void HeartBeat() override { ++*beats; }
    void ReleaseOwner() override { *ownerReleased = true; }
};

TEST_F(TransportTest, IdleCheckPingsTheLivingAndReleasesTheSilent) {
    plat::useVirtualClock(1000000);
    int released = 0, beats = 0;
    bool ownerReleased = false;
    KeepingManager m;
    m.released = &released;
    auto* live = new CountingSession(&beats, &ownerReleased);
    auto* silent = new CountingSession(&beats, &ownerReleased);
    auto* socketless = new CountingSession(&beats, &ownerReleased);
    ASSERT_TRUE(m.CreateSession(nullptr, live, 5));
    ASSERT_TRUE(m.CreateSession(nullptr, silent, 7));
    ASSERT_TRUE(m.CreateSession(nullptr, socketless, -1));
    CountingSession twin(&beats, &ownerReleased);
    EXPECT_FALSE(m.CreateSession(nullptr, &twin, 5));  // one session a socket
    silent->SetOwnerId(42);

    plat::setVirtualClock(1000000 + 30000);
    m.CheckIdleSession(40, plat::wallClock());
    EXPECT_EQ(beats, 3);
    EXPECT_FALSE(m.TakeIdleLoss());
    live->SetLastRecvTime(plat::wallClock());

    plat::setVirtualClock(1000000 + 50000);
    m.CheckIdleSession(40, plat::wallClock());
    EXPECT_EQ(beats, 5);  // live and socketless
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(ownerReleased);
    EXPECT_EQ(m.GetSessionCount(), 2);
    EXPECT_EQ(m.GetSession(7), nullptr);
    EXPECT_EQ(logCount("DEBUG,max idle time exceeded, sessionId:7, ownerId:42, diffTime:50000"), 1u);
    EXPECT_TRUE(m.TakeIdleLoss());
    EXPECT_FALSE(m.TakeIdleLoss());

    // A socketless session is never idle, however long it waits.
    plat::setVirtualClock(1000000 + 10000000);
    m.CheckIdleSession(40, plat::wallClock());
    EXPECT_NE(m.GetSession(-1), nullptr);
}

TEST_F(TransportTest, ReleasedSessionIsForgottenByItsHolders) {
    KeepingManager m;
    auto* s = new Session;
    ASSERT_TRUE(m.CreateSession(nullptr, s, 9));
    SessionRef a(s), b(s);
    MessageTable table("LobbyPacketHandler", 6);
    AddLobbyMessages(table);
    Channel ch(table, nullptr);
    ch.SetSession(s);
    ASSERT_TRUE(m.RemoveSession(s));
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_EQ(b.get(), nullptr);
    EXPECT_EQ(ch.GetSession(), nullptr);
    EXPECT_FALSE(ch.Send(LobbyMessage::PingReq, {}));
}

}  // namespace
