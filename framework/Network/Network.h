// The TCP transport: one or more endpoints (sets), each with its packet
// handler and session manager, polled once a frame through epoll. It reads
// only the frame header; everything above is the handlers'.
#pragma once

#include <netdb.h>
#include <sys/epoll.h>
#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <vector>

class PacketHandler;
class Session;
class SessionManager;
struct Resolution;

// One endpoint to open, passed by value.
struct NetworkInfo {
    PacketHandler* handler = nullptr;
    // Ownership passes to the set.
    SessionManager* sessionManager = nullptr;
    int32_t connect = 1;
    int32_t socketCount = 1;
    int32_t reserved = 0;
    int32_t port = 0;
    // Host name or IPv4/IPv6 literal; at most 31 characters and a terminator.
    char host[32] = {};
};

class NetworkSet {
public:
    NetworkSet() = default;
    ~NetworkSet();
    NetworkSet(const NetworkSet&) = delete;
    NetworkSet& operator=(const NetworkSet&) = delete;

    // Copies the info (taking the session manager) and resolves the host: a
    // literal at once, a name on a thread of its own, which the polls wait
    // for within the connect time-out (a resolver can take minutes).
    bool Initialize(const NetworkInfo& info);
    bool IsResolving() const { return resolution != nullptr; }
    // Creates the set's sockets with TCP_NODELAY.
    bool InitSocket();

    int FirstSocket() const { return sockets.empty() ? -1 : sockets[0]; }

    PacketHandler* handler = nullptr;
    SessionManager* sessionManager = nullptr;
    int32_t connect = 0;
    // -1 marks a socket that is not open.
    std::vector<int> sockets;
    // When (steady-clock milliseconds) the sockets were connected.
    int64_t connectedAt = 0;
    // Sockets whose connect is still under way (non-blocking), and when on
    // the game clock it began: the poll finishes it or gives it up.
    std::vector<bool> connecting;
    int64_t connectStartedMs = 0;
    int32_t reserved = 0;
    addrinfo* addresses = nullptr;
    // The name being resolved; null once the addresses are in.
    std::shared_ptr<Resolution> resolution;
};

enum ServerRole {
    // A message on a socket without a session creates one through Accept.
    SERVER_ROLE_CLIENT = 1,
    // Such a message is refused.
    SERVER_ROLE_SERVER = 2,
};

class Network {
public:
    static constexpr int kMaxEvents = 10000;
    static constexpr int kRecvBufferSize = 65535;
    static constexpr int kMaxPollWaitMs = 10;
    // The setting that holds the poll wait in milliseconds (0..10).
    static constexpr const char* kPollWaitSetting = "net_poll_wait_ms";
    // The setting that holds the wait while the client is owed nothing
    // (0..the poll wait; the poll wait itself when absent). A run on a
    // virtual clock sets it to 0: its next frame is due at once.
    static constexpr const char* kIdlePollWaitSetting = "net_idle_poll_wait_ms";

    Network();
    ~Network();
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    // Opens count sets: resolves, creates sockets, registers them with epoll
    // and starts each connect without waiting; the polls finish it, and one
    // not done within kConnectTimeoutMs (game clock) fails the poll like a
    // lost connection, so a server that never accepts cannot freeze a frame.
    // Ownership of every info's session manager
    // passes to the network, whether or not the opening succeeds.
    bool Initialize(int count, const NetworkInfo* infos);
    // One receive poll; false when the network failed or a connection was lost.
    bool ProcessRecv();
    // Sends one whole frame, completing partial writes. A failure closes the
    // session for sending and the next poll reports the loss.
    static bool SendPacket(Session* session, const uint8_t* frame, int16_t size);
    bool CloseSession(int setIndex, int socket, bool clearOpen);
    void CloseClientSocket(int setIndex, int socket);
    void disconnectSocket();
    bool Reconnect(int setIndex);

    int GetSetCount() const { return int(sets_.size()); }
    NetworkSet* GetSet(int index) const;
    int GetPollWait() const { return pollWaitMs_; }
    void SetPollWait(int ms);
    // -1 for "the poll wait".
    int GetIdlePollWait() const { return idleWaitMs_; }
    void SetIdlePollWait(int ms);
    // The wait of the next poll: the poll wait while the client awaits bytes
    // (an answer to a frame sent, the rest of a frame half in, a connection's
    // greeting), else the idle wait. Bytes not there within kOwedWaitMs of
    // real time are not waited for any more: many frames have no answer.
    int NextPollWait() const;
    static constexpr int kOwedWaitMs = 500;
    static constexpr int kConnectTimeoutMs = 10000;
    // True while a connect of any set is still under way.
    bool IsConnecting() const;
    // True while any set holds an open session: a server is there to answer.
    bool HasOpenSession() const;
    // True once a connect under way failed or timed out: the server could
    // not be reached, rather than a connection lost.
    bool ConnectFailed() const { return connectFailed_; }

    // The network opened last and not yet destroyed (there is one at a time).
    static Network* Current() { return current_; }
    static NetworkSet* GetCurrentSet(int index) { return current_ ? current_->GetSet(index) : nullptr; }

    enum class DrainResult { Ok, BadFrame };
    // Hands every complete frame the session holds to the handler, in order.
    // A size field outside 4..65,533 is a protocol error: nothing after it
    // can be framed, so the connection must end.
    static DrainResult DrainFrames(Session* session, PacketHandler* handler);

    // The send call, replaceable so tests can force short writes.
    using SendFunction = ssize_t (*)(int socket, const void* data, size_t length, int flags);
    static void SetSendFunction(SendFunction f);
    // The name resolver, replaceable so tests can make one that hangs.
    using ResolveFunction = int (*)(const char* host, const char* port, const addrinfo* hints, addrinfo** out);
    static void SetResolveFunction(ResolveFunction f);

private:
    enum class Outcome { Continue, Disconnected, Lost };
    Outcome processPacket(int role, int setIndex, int socket, const uint8_t* bytes, int length);
    int findSet(int socket) const;
    bool reportPendingLoss();
    bool awaitingInput() const;
    bool startConnect(NetworkSet& set);
    // Adds the set's open sockets to the poll, for input.
    void watchSockets(const NetworkSet& set);
    bool finishConnect(int setIndex, int socket, uint32_t events, bool& justConnected);
    bool connectTimedOut();
    bool finishResolutions();

    std::vector<std::unique_ptr<NetworkSet>> sets_;
    int epollFd_ = -1;
    std::unique_ptr<epoll_event[]> events_;
    std::unique_ptr<uint8_t[]> recvBuffer_;
    int pollWaitMs_ = kMaxPollWaitMs;
    int idleWaitMs_ = -1;
    bool connectFailed_ = false;

    static inline Network* current_ = nullptr;
};

// Adds O_NONBLOCK to a descriptor's flags. The transport itself works with
// blocking sockets once connected.
bool SetNonBlockingMode(int descriptor);
bool SetBlockingMode(int descriptor);
