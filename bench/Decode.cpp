// Decode and dispatch: recorded streams of frames of mixed sizes (one
// million lobby frames; game and arena frames scrambled with their keys, the
// arena's a burst of region-battle and move notifications), read in 16 KiB
// chunks, through a session's splitter, the unscrambling, the rows' checks,
// the handlers and the dispatch into a counting receiver; against a memcpy
// of the same bytes in the same chunks. "vs_memcpy" is the share of
// memcpy's throughput the decode reaches; the DEBUG-log runs show what the
// handlers' DEBUG lines cost written to a file through the host's log sink,
// "vs_no_debug" (and the label) their time as a multiple of the same decode
// without them, measured in the same run.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Network/Channel.h"
#include "framework/Network/LobbyMessages.h"
#include "framework/Network/MessageReceiver.h"
#include "framework/Network/MessageTable.h"
#include "framework/Network/Network.h"
#include "framework/Network/RowPacketHandler.h"
#include "framework/Network/Session.h"
#include "framework/Network/SessionManager.h"
#include "platform/app/Platform.h"
#include "tests/support/GameRecorder.h"
#include "tests/support/LogFile.h"

namespace {

constexpr size_t kFrames = 1000000;
constexpr size_t kRead = 16384;

struct Counting : MessageReceiver {
    size_t calls = 0;
    void ToWorld(const PacketBase&) override { ++calls; }
    void ToController(const PacketBase&) override { ++calls; }
    void ToUser(const PacketBase&) override { ++calls; }
    void ShowResponseWaiting() override { ++calls; }
    void HideResponseWaiting() override { ++calls; }
    void ShowAlias(const char*, int, float) override { ++calls; }
    void ShowText(const std::string&, int, float) override { ++calls; }
    void FinishGame() override { ++calls; }
    void ShowUpdateNotice() override { ++calls; }
    void ShowServerMaintenanceNotice() override { ++calls; }
    void ShowSelectLanguage(bool) override { ++calls; }
    void SetLobbyInfo(int32_t, const char*, int32_t) override { ++calls; }
    void SetGameInfo(int32_t, const char*, int32_t) override { ++calls; }
    void SetArenaInfo(int32_t, const char*, int32_t) override { ++calls; }
    void StartKeepAlive(int, int, int) override { ++calls; }
    void SetServerList(const GameServerDescInfo*, int) override { ++calls; }
    int ProcessLoginState() override { return ++calls, 2; }
};

struct Manager : SessionManager {
    ~Manager() override { ReleaseAll(); }
    void releaseSession(Session* s) override { delete s; }
};

void put(std::vector<uint8_t>& out, uint16_t id, const std::vector<uint8_t>& body) {
    uint16_t size = uint16_t(4 + body.size());
    out.insert(out.end(), {uint8_t(size), uint8_t(size >> 8), uint8_t(id), uint8_t(id >> 8)});
    out.insert(out.end(), body.begin(), body.end());
}

// The bench's own body keys; the stream is scrambled with them as a server
// would, and the handlers restore it.
constexpr const char* kGameKey = "314159265";
constexpr const char* kArenaKey = "271828182";

void scrambled(std::vector<uint8_t>& out, uint16_t id, std::vector<uint8_t> body, const char* key) {
    for (size_t i = 0; i < body.size(); ++i) body[i] = uint8_t(body[i] ^ uint8_t(key[i % 9]));
    put(out, id, body);
}

struct Stream {
    std::vector<uint8_t> bytes;
    size_t frames = 0;
};

enum class Connection { Lobby, Game, Arena };

// The lobby: pings, disconnect notices, game addresses, server lists and
// accept notifications with bodies of any length, in a fixed random order.
Stream lobbyStream() {
    Stream st;
    std::vector<uint8_t>& out = st.bytes;
    std::vector<uint8_t> host(34, 0);
    host[0] = 9;
    std::memcpy(&host[1], "127.0.0.1", 9);
    std::vector<uint8_t> enter = {1, 0x30, 0x75, 0, 0};
    enter.insert(enter.end(), host.begin(), host.end());
    enter.insert(enter.end(), {0x31, 0x75, 0, 0});
    enter.insert(enter.end(), host.begin(), host.end());
    std::vector<uint8_t> list(290, 0);
    list[0] = 1;
    list[1] = 1;
    std::mt19937 rng(1);
    for (size_t i = 0; i < kFrames; ++i) {
        unsigned r = rng() % 100;
        if (r < 40) put(out, LobbyMessage::PingRes, {});
        else if (r < 65) put(out, LobbyMessage::DisconnectNotify, {0, 0});
        else if (r < 85) put(out, LobbyMessage::EnterGameServerRes, enter);
        else if (r < 95) put(out, LobbyMessage::HelloRes, list);
        else put(out, LobbyMessage::AcceptNotify, std::vector<uint8_t>(rng() % 400, 0x5a));
    }
    st.frames = kFrames;
    return st;
}

constexpr size_t kGameFrames = 60000;

// The game connection's bulk: the table downloads, the character summaries
// and the login record of the road to the lobby, with the pings, region
// answers and field rewards between them.
Stream gameStream() {
    Stream st;
    std::mt19937 rng(2);
    std::vector<uint8_t> download(6 + 2048, 0x3c);
    download[0] = 17;
    download[1] = 0;
    download[2] = 0x00;
    download[3] = 0x08;
    download[4] = 0;
    download[5] = 0;
    std::vector<uint8_t> summaries(1446, 0), login(4607, 0), reward(33, 0);
    login[116] = 3;   // chat blocked: the login goes through
    login[4604] = 3;  // the ads boost stays
    reward[4] = 9;
    for (size_t i = 0; i < kGameFrames; ++i) {
        unsigned r = rng() % 100;
        if (r < 10) scrambled(st.bytes, GameMessage::DownloadDataRes, download, kGameKey);
        else if (r < 20) scrambled(st.bytes, GameMessage::GetUserInfoRes, summaries, kGameKey);
        else if (r < 30) scrambled(st.bytes, GameMessage::ConnectServerRes, login, kGameKey);
        else if (r < 60) scrambled(st.bytes, GameMessage::PingRes, {0x10, 0x27, 0x56, 0x69}, kGameKey);
        else if (r < 75) scrambled(st.bytes, GameMessage::EnterRegionRes, {}, kGameKey);
        else scrambled(st.bytes, GameMessage::RegionRewardNotify, reward, kGameKey);
    }
    st.frames = kGameFrames;
    return st;
}

constexpr size_t kArenaFrames = 100000;

// The arena: a burst of region battles of a party of five against five
// monsters and the moves of their creatures, with some hit points and
// states between.
Stream arenaStream() {
    Stream st;
    std::mt19937 rng(3);
    const int users = 10;
    std::vector<uint8_t> battle(11 + size_t(users) * 435, 0);
    battle[0] = 7;
    battle[1] = 12;
    battle[3] = 5;
    battle[5] = 5;
    for (int u = 0; u < users; ++u) battle[11 + size_t(u) * 435] = uint8_t(u + 1);
    std::vector<uint8_t> move = {1, 0, 0, 0, 0, 0, 0x20, 0x44, 0, 0, 0xb4, 0x43};
    std::vector<uint8_t> hp(27, 0);
    hp[0] = 101;
    for (size_t i = 0; i < kArenaFrames; ++i) {
        unsigned r = rng() % 100;
        if (r < 10) scrambled(st.bytes, ArenaMessage::EnterRegionBattleNotify, battle, kArenaKey);
        else if (r < 85) scrambled(st.bytes, ArenaMessage::MoveNotify, move, kArenaKey);
        else if (r < 95) scrambled(st.bytes, ArenaMessage::HpInfoNotify, hp, kArenaKey);
        else scrambled(st.bytes, ArenaMessage::ChangeCreatureStateNotify, {101, 0, 3, 0}, kArenaKey);
    }
    st.frames = kArenaFrames;
    return st;
}

// Each stream is built when a benchmark first asks for it, and kept.
const Stream& stream(Connection c) {
    static std::unique_ptr<Stream> lobby, game, arena;
    std::unique_ptr<Stream>& s = c == Connection::Lobby ? lobby : c == Connection::Game ? game : arena;
    if (!s)
        s = std::make_unique<Stream>(c == Connection::Lobby ? lobbyStream()
                                     : c == Connection::Game ? gameStream()
                                                             : arenaStream());
    return *s;
}

// A memcpy pass of the same bytes in the same chunks, averaged over a few
// passes as the baseline benchmark averages its iterations.
double memcpySeconds(const std::vector<uint8_t>& s) {
    std::unique_ptr<uint8_t[]> dst(new uint8_t[65536]);
    const int passes = 10;
    auto t0 = std::chrono::steady_clock::now();
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t at = 0; at < s.size(); at += kRead) {
            std::memcpy(dst.get(), s.data() + at, std::min(kRead, s.size() - at));
            benchmark::DoNotOptimize(dst.get());
            benchmark::ClobberMemory();
        }
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / passes;
}

// The rows, the receiver, the sender and the handler of one connection.
struct Connected {
    MessageTable table;
    Counting lobbyReceiver;
    fixtures::GameRecorder gameReceiver{false};
    std::unique_ptr<Channel> channel;
    Manager manager;
    std::unique_ptr<RowPacketHandler> handler;

    explicit Connected(Connection c)
        : table(c == Connection::Lobby ? "LobbyPacketHandler" : c == Connection::Game ? "GamePacketHandler" : "ArenaPacketHandler",
                c == Connection::Lobby ? uint16_t(LobbyMessage::AcceptFail) : c == Connection::Game ? kGameAcceptFailId : kArenaAcceptFailId) {
        if (c == Connection::Lobby) {
            AddLobbyMessages(table);
            channel = std::make_unique<Channel>(table, &lobbyReceiver);
            handler = std::make_unique<RowPacketHandler>(table, lobbyReceiver, manager, channel.get());
        } else if (c == Connection::Game) {
            AddGameMessages(table);
            channel = std::make_unique<GameChannel>(table, &gameReceiver, kGameKey);
            handler = std::make_unique<RowPacketHandler>(table, gameReceiver, manager, channel.get(), kGameKey);
        } else {
            AddArenaMessages(table);
            channel = std::make_unique<ArenaChannel>(table, &gameReceiver, kArenaKey);
            handler = std::make_unique<RowPacketHandler>(table, gameReceiver, manager, channel.get(), kArenaKey);
        }
    }
    size_t calls() const { return lobbyReceiver.calls + gameReceiver.count; }
};

// One connection taking the whole stream in reads of kRead bytes; the lines
// logged meanwhile are all written out to the log file, when there is one.
double decodeSeconds(Connected& conn, Session* session, const std::vector<uint8_t>& s,
                     eng::test::LogFile* log = nullptr) {
    auto t0 = std::chrono::steady_clock::now();
    for (size_t at = 0; at < s.size(); at += kRead) {
        session->AddRecvData(s.data() + at, int(std::min(kRead, s.size() - at)));
        Network::DrainFrames(session, conn.handler.get());
    }
    if (log) log->flush();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The decode without DEBUG lines, averaged over a few passes, for the runs
// that write them to be compared with.
double quietSeconds(Connection which, const std::vector<uint8_t>& s) {
    Log::SetDebugEnabled(false);
    Connected conn(which);
    Session* session = conn.handler->Accept(-1, nullptr);
    const int passes = 3;
    // A first pass warms the connection's buffers as the timed runs' are.
    decodeSeconds(conn, session, s);
    double spent = 0;
    for (int pass = 0; pass < passes; ++pass) spent += decodeSeconds(conn, session, s);
    return spent / passes;
}

void decode(benchmark::State& state, Connection which, bool debugLines) {
    const Stream& st = stream(which);
    const std::vector<uint8_t>& s = st.bytes;
    plat::state().platformLog.setCap(0);
    const double quiet = debugLines ? quietSeconds(which, s) : 0;
    Log::SetDebugEnabled(debugLines);
    double copy = memcpySeconds(s);
    double spent = 0;
    size_t iterations = 0;
    // The DEBUG lines go to a file as the host writes its log.
    FILE* file = debugLines ? std::tmpfile() : nullptr;
    std::unique_ptr<eng::test::LogFile> log;
    if (file) {
        log = std::make_unique<eng::test::LogFile>(file);
        log->follow(plat::state().platformLog, LOG_DEBUG);
    }
    // One connection for the whole run, as a session lives through many reads.
    Connected conn(which);
    Session* session = conn.handler->Accept(-1, nullptr);
    for (auto _ : state) {
        spent += decodeSeconds(conn, session, s, log.get());
        ++iterations;
        // Each pass writes the file anew, so it never grows past one pass.
        if (file && (ftruncate(fileno(file), 0) != 0 || lseek(fileno(file), 0, SEEK_SET) != 0))
            state.SkipWithError("the log file cannot be emptied");
    }
    if (log && log->error()) state.SkipWithError("the log file cannot be written");
    plat::state().platformLog.setLineSink(nullptr);
    log.reset();
    if (file) std::fclose(file);
    benchmark::DoNotOptimize(conn.calls());
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(st.frames));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(s.size()));
    state.counters["frames/s"] = benchmark::Counter(double(st.frames) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["vs_memcpy"] = iterations ? copy / (spent / double(iterations)) : 0;
    if (debugLines && iterations && quiet > 0) {
        const double times = spent / double(iterations) / quiet;
        state.counters["vs_no_debug"] = times;
        char label[64];
        std::snprintf(label, sizeof label, "%.2fx the decode without DEBUG lines", times);
        state.SetLabel(label);
    }
    Log::SetDebugEnabled(true);
    plat::state().platformLog.setCap(200000);
    plat::state().platformLog.clear();
}

void BM_DecodeDispatch(benchmark::State& state) { decode(state, Connection::Lobby, false); }
void BM_DecodeDispatchWithDebugLog(benchmark::State& state) { decode(state, Connection::Lobby, true); }
void BM_DecodeGameDispatch(benchmark::State& state) { decode(state, Connection::Game, false); }
void BM_DecodeGameDispatchWithDebugLog(benchmark::State& state) { decode(state, Connection::Game, true); }
void BM_DecodeArenaDispatch(benchmark::State& state) { decode(state, Connection::Arena, false); }
void BM_DecodeArenaDispatchWithDebugLog(benchmark::State& state) { decode(state, Connection::Arena, true); }

void memcpyBaseline(benchmark::State& state, Connection which) {
    const Stream& st = stream(which);
    const std::vector<uint8_t>& s = st.bytes;
    std::unique_ptr<uint8_t[]> dst(new uint8_t[65536]);
    for (auto _ : state) {
        for (size_t at = 0; at < s.size(); at += kRead) {
            std::memcpy(dst.get(), s.data() + at, std::min(kRead, s.size() - at));
            benchmark::DoNotOptimize(dst.get());
            benchmark::ClobberMemory();
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(s.size()));
    state.counters["frames/s"] = benchmark::Counter(double(st.frames) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_DecodeDispatchMemcpyBaseline(benchmark::State& state) { memcpyBaseline(state, Connection::Lobby); }
void BM_DecodeGameMemcpyBaseline(benchmark::State& state) { memcpyBaseline(state, Connection::Game); }
void BM_DecodeArenaMemcpyBaseline(benchmark::State& state) { memcpyBaseline(state, Connection::Arena); }

}  // namespace

BENCHMARK(BM_DecodeDispatchMemcpyBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeDispatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeDispatchWithDebugLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeGameMemcpyBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeGameDispatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeGameDispatchWithDebugLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeArenaMemcpyBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeArenaDispatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeArenaDispatchWithDebugLog)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
