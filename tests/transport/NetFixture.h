// What the transport tests share: a receiver that records what the rows
// ask for, session managers like the connections', a raw loopback server
// for byte-exact checks, and a one-set client connection.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
#include "tests/support/FullListener.h"
#include "tests/support/LogLines.h"
#include "tools/testpeer/lib/Peer.h"
#include "tools/testpeer/lib/Wire.h"

namespace nettest {

// The test run may name the source tree in the environment; without that, paths are relative to
// the working directory.
inline std::string sourceDir() {
    const char* d = std::getenv("CORE_SOURCE_DIR");
    return d ? d : ".";
}
inline std::string settingsPath() { return sourceDir() + "/assets/net/keys.conf"; }

// Log lines are matched from their level word on ("ERROR,invalid body, ...").
using eng::test::logCount;
using eng::test::logLines;
using eng::test::Match;

inline std::string hexOf(const PacketBase& p) { return testpeer::hex(p.body(), p.bodyLength()); }

// Turns each request into one line of text in the order of arrival, so a test can compare a whole
// exchange with a list of strings. The exact spelling, spaces included, is what the tests compare
// with, so a changed format breaks their expectations.
struct RecordingReceiver : MessageReceiver {
    std::vector<std::string> calls;
    std::vector<GameServerDescInfo> servers;
    int loginState = 2;

    // Matches only at the start of a line, so "wait" does not count "unwait". It is still a
    // prefix: "world 2" also counts "world 20".
    size_t count(const std::string& prefix) const {
        size_t n = 0;
        for (auto& c : calls)
            if (c.rfind(prefix, 0) == 0) ++n;
        return n;
    }
    void ToWorld(const PacketBase& p) override { calls.push_back("world " + std::to_string(p.type()) + " " + hexOf(p)); }
    void ToController(const PacketBase& p) override {
        // The size recorded here is the packet's own, which for a received message includes the
        // 4-byte header, while the hex shows the body alone.
        calls.push_back("controller " + std::to_string(p.type()) + " size " + std::to_string(p.size()) + " " + hexOf(p));
    }
    void ToUser(const PacketBase& p) override { calls.push_back("user " + std::to_string(p.type())); }
    void ShowResponseWaiting() override { calls.push_back("wait"); }
    void HideResponseWaiting() override { calls.push_back("unwait"); }
    void ShowAlias(const char* alias, int type, float seconds) override {
        // The duration is left out of the record, so no test can notice a change in it.
        calls.push_back(std::string("alias ") + alias + " " + std::to_string(type));
    }
    void ShowText(const std::string& text, int type, float seconds) override { calls.push_back("text " + text); }
    void FinishGame() override { calls.push_back("finish"); }
    void ShowUpdateNotice() override { calls.push_back("update notice"); }
    void ShowServerMaintenanceNotice() override { calls.push_back("maintenance notice"); }
    void ShowSelectLanguage(bool first) override { calls.push_back(first ? "select language" : "select language again"); }
    void SetLobbyInfo(int32_t port, const char* host, int32_t length) override {
        // The host is appended as a C string and so must end with a zero. The length is recorded
        // apart from it, which lets a test see that the two agree.
        calls.push_back("lobby " + std::to_string(port) + " " + host + " " + std::to_string(length));
    }
    void SetGameInfo(int32_t port, const char* host, int32_t length) override {
        calls.push_back("game " + std::to_string(port) + " " + host + " " + std::to_string(length));
    }
    void SetArenaInfo(int32_t port, const char* host, int32_t length) override {
        calls.push_back("arena " + std::to_string(port) + " " + host + " " + std::to_string(length));
    }
    void StartKeepAlive(int setIndex, int interval, int maxIdle) override {
        calls.push_back("keepalive " + std::to_string(setIndex) + " " + std::to_string(interval) + " " +
                        std::to_string(maxIdle));
    }
    void SetServerList(const GameServerDescInfo* s, int count) override {
        // Copies the records, so they can be examined after the message's own buffer is gone.
        servers.assign(s, s + count);
        calls.push_back("servers " + std::to_string(count));
    }
    int ProcessLoginState() override {
        calls.push_back("login state");
        return loginState;
    }
};

// Like the inquiry and lobby managers: releasing a session closes its socket.
struct ClosingManager : SessionManager {
    Network* net = nullptr;
    int setIndex = 0;
    int* released = nullptr;
    // The release has to happen in this destructor. Once the base class destructor runs, virtual
    // calls no longer reach the override below, and sessions would not be closed and counted here.
    ~ClosingManager() override { ReleaseAll(); }
    void releaseSession(Session* s) override {
        // The socket number is read from the session, so this must come before the delete.
        if (net) net->CloseClientSocket(setIndex, s->GetSocket());
        if (released) ++*released;
        delete s;
    }
};

// Like the game and arena managers: the socket stays open.
struct KeepingManager : SessionManager {
    int* released = nullptr;
    // Called here for the same reason as in ClosingManager: the override is out of reach once the
    // base destructor runs.
    ~KeepingManager() override { ReleaseAll(); }
    void releaseSession(Session* s) override {
        if (released) ++*released;
        delete s;
    }
};

// A plain listening socket on 127.0.0.1, for checks of exact wire bytes.
struct RawServer {
    int listenFd = -1;
    int fd = -1;
    int port = 0;

    RawServer() {
        sockaddr_in a;
        // Fills in the listening socket and returns the port it was bound to, which tests pass on
        // to the client.
        port = eng::test::bindLoopback(listenFd, a);
        ::listen(listenFd, 4);
    }
    ~RawServer() {
        if (fd >= 0) ::close(fd);
        if (listenFd >= 0) ::close(listenFd);
    }
    bool accept(int ms = 2000) {
        pollfd p{listenFd, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0) return false;
        fd = ::accept(listenFd, nullptr, nullptr);
        return fd >= 0;
    }
    void write(const std::vector<uint8_t>& b) {
        // send may take only part of the data, so the loop goes on from where it stopped.
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a signal that
        // would end the test process. An error ends the write silently, and the test sees it as
        // missing data.
        size_t done = 0;
        while (done < b.size()) {
            ssize_t r = ::send(fd, b.data() + done, b.size() - done, MSG_NOSIGNAL);
            if (r <= 0) return;
            done += size_t(r);
        }
    }
    // Exactly n bytes, or what arrived within the bound.
    std::vector<uint8_t> read(size_t n, int ms = 2000) {
        std::vector<uint8_t> out;
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (out.size() < n && std::chrono::steady_clock::now() < end) {
            // Waits in slices of 20 ms so that the overall bound is looked at again even when
            // nothing arrives.
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            uint8_t buf[70000];
            // Never asks for more than is still wanted. Bytes of a following message stay in the
            // socket for the next read, which lets a test take 12 bytes and then 4.
            ssize_t r = ::recv(fd, buf, std::min(sizeof buf, n - out.size()), 0);
            if (r <= 0) break;
            out.insert(out.end(), buf, buf + r);
        }
        return out;
    }
    // True when the client closed its end within the bound.
    bool closedByClient(int ms = 2000) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            uint8_t b[4096];
            // Data still on its way is read and thrown away, since the end of the stream only
            // shows after it. A result of 0 is an orderly close and ECONNRESET an abrupt one; both
            // count as closed.
            ssize_t r = ::recv(fd, b, sizeof b, MSG_DONTWAIT);
            if (r == 0 || (r < 0 && errno == ECONNRESET)) return true;
        }
        return false;
    }
};

// One client connection: its rows, receiver, channel, handler and network.
struct ClientConn {
    MessageTable table;
    RecordingReceiver receiver;
    std::unique_ptr<Channel> channel;
    std::unique_ptr<RowPacketHandler> handler;
    std::unique_ptr<Network> net;
    // Counts over the whole life of this object. It lives outside the manager, and open does not
    // reset it.
    int released = 0;
    const char* key = nullptr;
    const char* host = "127.0.0.1";

    explicit ClientConn(const char* name = "TestPacketHandler", uint16_t acceptFail = 6) : table(name, acceptFail) {}
    ~ClientConn() { close(); }

    // Opens one set to 127.0.0.1:port with a closing manager; the handler
    // factory lets a test choose its session class.
    bool open(int port, const std::function<RowPacketHandler*(SessionManager&)>& make = nullptr) {
        // Lets a test open the same object again: the old network goes before its channel and
        // handler are replaced.
        close();
        auto* m = new ClosingManager;
        m->released = &released;
        channel = std::make_unique<Channel>(table, &receiver, key);
        // The handler is owned here, whether it comes from the factory or from new. The factory
        // gets the manager by reference and must return a heap object.
        handler.reset(make ? make(*m) : new RowPacketHandler(table, receiver, *m, channel.get(), key));
        net = std::make_unique<Network>();
        net->SetPollWait(0);
        // Set before Initialize, so that a session released from then on has a network through
        // which to close its socket.
        m->net = net.get();
        NetworkInfo info;
        info.handler = handler.get();
        info.sessionManager = m;
        info.port = port;
        std::snprintf(info.host, sizeof info.host, "%s", host);
        return net->Initialize(1, &info);
    }
    void close() {
        // The reverse of the order in open. The network was given a plain pointer to the handler
        // and the handler one to the channel, so each user goes before what it points to.
        net.reset();
        handler.reset();
        channel.reset();
    }
    SessionManager* manager() const { return net ? net->GetSet(0)->sessionManager : nullptr; }
    // Null before open, after close and while no session exists; otherwise the first one in the
    // manager's map.
    Session* session() const {
        SessionManager* m = manager();
        return m && !m->GetSessions().empty() ? m->GetSessions().begin()->second : nullptr;
    }
};

// Polls the client (and pumps the peer) until pred holds or the real-time
// bound passes; returns false when a poll failed first.
inline bool pollUntil(Network& net, const std::function<bool()>& pred, testpeer::Peer* peer = nullptr, int ms = 2000,
                      bool* failed = nullptr) {
    // Uses the steady clock and not the platform's, so a test that has stopped the virtual clock
    // still reaches the bound.
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // The condition is tested before the first poll, so one that already holds returns true
    // without touching the network.
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        if (peer) peer->pump(1);
        if (!net.ProcessRecv()) {
            if (failed) *failed = true;
            // The condition gets a last look, because the messages handled before the failure may
            // have met it. The failed flag lets the caller tell a broken connection from a
            // timeout.
            return pred();
        }
        if (!peer) usleep(200);
    }
    return true;
}

// The inquiry or lobby frame of an id with a body built from bytes.
inline std::vector<uint8_t> frame(uint16_t id, const std::vector<uint8_t>& body) { return testpeer::frameBytes(id, body); }

}  // namespace nettest
