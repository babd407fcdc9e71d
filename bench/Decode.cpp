// Decode and dispatch: a recorded stream of one million lobby frames of
// mixed sizes, read in 16 KiB chunks, through a session's splitter, the
// rows' size checks and the dispatch into a counting receiver; against a
// memcpy of the same bytes in the same chunks. "vs_memcpy" is the share of
// memcpy's throughput the decode reaches; the DEBUG-log run shows what the
// handlers' DEBUG lines cost.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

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

// The stream: pings, disconnect notices, game addresses, server lists and
// accept notifications with bodies of any length, in a fixed random order.
const std::vector<uint8_t>& stream() {
    static std::vector<uint8_t> s = [] {
        std::vector<uint8_t> out;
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
        return out;
    }();
    return s;
}

// A memcpy pass of the same bytes in the same chunks, averaged over a few
// passes as the baseline benchmark averages its iterations.
double memcpySeconds() {
    const std::vector<uint8_t>& s = stream();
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

void decode(benchmark::State& state, bool debugLines) {
    const std::vector<uint8_t>& s = stream();
    plat::state().platformLog.setCap(0);
    Log::SetDebugEnabled(debugLines);
    MessageTable table("LobbyPacketHandler", LobbyMessage::AcceptFail);
    AddLobbyMessages(table);
    Counting receiver;
    double copy = memcpySeconds();
    double spent = 0;
    size_t iterations = 0;
    // One connection for the whole run, as a session lives through many reads.
    Manager manager;
    Channel channel(table, &receiver);
    RowPacketHandler handler(table, receiver, manager, &channel);
    Session* session = handler.Accept(-1, nullptr);
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (size_t at = 0; at < s.size(); at += kRead) {
            session->AddRecvData(s.data() + at, int(std::min(kRead, s.size() - at)));
            Network::DrainFrames(session, &handler);
        }
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++iterations;
    }
    benchmark::DoNotOptimize(receiver.calls);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kFrames));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(s.size()));
    state.counters["frames/s"] = benchmark::Counter(double(kFrames) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["vs_memcpy"] = iterations ? copy / (spent / double(iterations)) : 0;
    Log::SetDebugEnabled(true);
    plat::state().platformLog.setCap(200000);
    plat::state().platformLog.clear();
}

void BM_DecodeDispatch(benchmark::State& state) { decode(state, false); }
void BM_DecodeDispatchWithDebugLog(benchmark::State& state) { decode(state, true); }

void BM_DecodeMemcpyBaseline(benchmark::State& state) {
    const std::vector<uint8_t>& s = stream();
    std::unique_ptr<uint8_t[]> dst(new uint8_t[65536]);
    for (auto _ : state) {
        for (size_t at = 0; at < s.size(); at += kRead) {
            std::memcpy(dst.get(), s.data() + at, std::min(kRead, s.size() - at));
            benchmark::DoNotOptimize(dst.get());
            benchmark::ClobberMemory();
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(s.size()));
    state.counters["frames/s"] = benchmark::Counter(double(kFrames) * double(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_DecodeMemcpyBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeDispatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeDispatchWithDebugLog)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
