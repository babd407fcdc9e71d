// The launched game and the local test peer in lockstep: the peer is pumped
// in the test's thread after every frame, the client polls without waiting,
// and the inquiry endpoint is the peer's. The title scene comes later, so a
// test starts the chain itself.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/App/AppDelegate.h"
#include "Classes/App/GameController.h"
#include "framework/Base/Singleton.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "framework/Network/Network.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FullListener.h"
#include "tests/support/Headless.h"
#include "tests/support/LogLines.h"
#include "tests/support/RecordingPanels.h"
#include "tools/testpeer/lib/Peer.h"
#include "tools/testpeer/lib/Values.h"
#include "tools/testpeer/lib/Wire.h"

namespace nettest {

// Log lines are matched from their level word on ("ERROR,invalid body, ...").
using eng::test::logCount;
using eng::test::logFrames;
using eng::test::Match;

// The four servers; game and arena scramble with their keys except the
// handshake ids.
inline const std::string kListeners =
    "listen inquiry\nlisten lobby\n"
    "listen game key=game_key clear=5,6,7,8,9\n"
    "listen arena key=arena_key clear=2003,2004,2005,2006,2007\n"
    "pings lobby 10 11\n";
// The inquiry server: accept notification, the hello with release version
// 154, the lobby's address.
inline const std::string kInquiry =
    "on inquiry\naccept 5\nexpect 1 i32:154\n"
    "send 2 i32:0 i32:${lobby_port} i8:9 text33:\"127.0.0.1\"\n"
    "closed\n";
// The lobby server up to the client's hello with client kind 2.
inline const std::string kLobbyHello = "on lobby\naccept 5\nexpect 1 u8:2\n";

inline std::string settingsPath() { return eng::test::sourceDir() + "/assets/net/keys.conf"; }

// The numbers of a shared setting as the servers read them from the shared
// file; false when the file or the entry does not read.
inline bool readSetting(const char* entry, std::vector<long long>& n) {
    std::ifstream f(settingsPath());
    std::stringstream ss;
    ss << f.rdbuf();
    testpeer::Vars v;
    std::string err;
    return testpeer::parseSettings(ss.str(), v, err) && testpeer::numbers(v[entry], n);
}

// The lobby's client constant.
inline long long clientConstant() {
    std::vector<long long> n;
    if (!readSetting("lobby_client_constant", n) || n.size() != 1) return -1;
    return n[0];
}

// A body key as the servers build it.
inline std::string peerKey(const char* entry) {
    std::vector<long long> n;
    if (!readSetting(entry, n)) return "";
    return testpeer::keyFromNumbers(n);
}

// A shared setting's numbers; none when it does not read.
inline std::vector<long long> settingNumbers(const char* entry) {
    std::vector<long long> n;
    if (!readSetting(entry, n)) return {};
    return n;
}

// Little-endian hex of the low bytes of a number, and of an int16 and an
// int32.
inline std::string leHex(long long v, int bytes) {
    std::string out;
    char b[3];
    for (int i = 0; i < bytes; ++i) {
        std::snprintf(b, sizeof b, "%02x", unsigned((uint64_t(v) >> (8 * i)) & 0xff));
        out += b;
    }
    return out;
}
inline std::string le16(long long v) { return leHex(v, 2); }
inline std::string le32(long long v) { return leHex(v, 4); }

// A hello request frame: size 12, the id, the four values of the setting.
inline std::string helloFrame(uint16_t id, const char* entry) {
    std::string out = "0c00" + le16(id);
    for (long long n : settingNumbers(entry)) out += le16(n);
    return out;
}

// A loopback port nobody listens on. The socket stays bound (not listening)
// for as long as this lives, so no other test can take the port meanwhile and
// a connect to it is always refused.
struct ClosedPort {
    int fd = -1;
    int port = -1;
    ClosedPort() {
        sockaddr_in a;
        port = eng::test::bindLoopback(fd, a);
    }
    ~ClosedPort() {
        if (fd >= 0) ::close(fd);
    }
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;
};

struct PeerChain : ::testing::Test {
    std::unique_ptr<testpeer::Peer> peer = std::make_unique<testpeer::Peer>();
    std::unique_ptr<eng::test::Headless> h;
    // The notices the connections open, as recording panels in their slots.
    std::unique_ptr<eng::test::RecordingPanels> panels;
    // The game's writable folder; "" gives each launch a fresh one.
    std::string writablePath;

    void TearDown() override {
        panels.reset();
        h.reset();
        peer.reset();
    }

    // A fresh peer for the next case; the game goes first.
    void restartPeer() {
        panels.reset();
        h.reset();
        peer = std::make_unique<testpeer::Peer>();
    }

    // Starts the peer on the scenario and launches the game pointed at it;
    // beforeLaunch sees the engine before the game starts (to fill its store).
    bool start(const std::string& scenario, const std::map<std::string, std::string>& settings = {},
               const std::function<void(eng::test::Headless&)>& beforeLaunch = nullptr) {
        std::string err;
        if (!peer->loadSettingsFile(settingsPath(), err) || !peer->loadScenario(scenario, err) || !peer->start(err)) {
            ADD_FAILURE() << err;
            return false;
        }
        eng::test::HeadlessConfig c = eng::test::gameConfig();
        c.epochMs = 1767225600000LL;
        if (!writablePath.empty()) c.writablePath = writablePath;
        c.settings[NetworkConnector::kInquiryHostSetting] = "127.0.0.1";
        c.settings[NetworkConnector::kInquiryPortSetting] = std::to_string(peer->port("inquiry"));
        c.settings[Network::kPollWaitSetting] = "0";
        for (auto& e : settings) c.settings[e.first] = e.second;
        panels.reset();
        h.reset();
        h = std::make_unique<eng::test::Headless>(c);
        if (beforeLaunch) beforeLaunch(*h);
        h->launch(&AppInitEntry);
        panels = std::make_unique<eng::test::RecordingPanels>();
        // The language dialog and the service notices are the game's own.
        panels->fill({PanelType::UesrInfoErrorMessagePanel, PanelType::MacroCheckPanel});
        return net() != nullptr;
    }

    static NetworkConnector* net() { return GameManager::GetInstance()->GetNetworkConnector(); }
    static GameController* gc() { return GameController::GetInstance(); }

    // One frame of the game, then the peer (reads, answers, flushes).
    void frame() {
        h->step(1);
        peer->pump(0);
    }
    // Frames until pred holds, checked after each; false after maxFrames.
    bool until(const std::function<bool()>& pred, int maxFrames = 600) {
        for (int n = 0; n < maxFrames; ++n) {
            if (h->ended()) return pred();
            frame();
            if (pred()) return true;
        }
        return false;
    }
};

}  // namespace nettest
