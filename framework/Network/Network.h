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

    // Copies the info (taking the session manager) and resolves the host.
    bool Initialize(const NetworkInfo& info);
    // Creates the set's sockets with TCP_NODELAY.
    bool InitSocket();

    int FirstSocket() const { return sockets.empty() ? -1 : sockets[0]; }

    PacketHandler* handler = nullptr;
    SessionManager* sessionManager = nullptr;
    int32_t connect = 0;
    // -1 marks a socket that is not open.
    std::vector<int> sockets;
    int32_t reserved = 0;
    addrinfo* addresses = nullptr;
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

    Network();
    ~Network();
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    // Opens count sets: resolves, creates sockets, registers them with epoll
    // and connects (blocking). Ownership of every info's session manager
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

private:
    enum class Outcome { Continue, Disconnected, Lost };
    Outcome processPacket(int role, int setIndex, int socket, const uint8_t* bytes, int length);
    int findSet(int socket) const;
    bool reportPendingLoss();

    std::vector<std::unique_ptr<NetworkSet>> sets_;
    int epollFd_ = -1;
    std::unique_ptr<epoll_event[]> events_;
    std::unique_ptr<uint8_t[]> recvBuffer_;
    int pollWaitMs_ = kMaxPollWaitMs;

    static inline Network* current_ = nullptr;
};

// Adds O_NONBLOCK to a descriptor's flags. The transport itself works with
// blocking sockets.
bool SetNonBlockingMode(int descriptor);
