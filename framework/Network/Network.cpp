/*
 * Drives TCP connections from one epoll descriptor, grouped in sets that each own a session
 * manager, an address list and their sockets. Initialize takes over the managers, starts name
 * lookups on their own threads and connects the sets that need none. Each ProcessRecv call then
 * handles losses, timeouts and finished lookups, polls once, completes connects, and passes
 * received bytes through processPacket and DrainFrames to the handler. Sends go directly to the
 * socket in SendPacket, and a failed one is only marked for a later ProcessRecv. Once
 * disconnectSocket has closed the epoll descriptor, ProcessRecv returns false.
 */
#include "framework/Network/Network.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "framework/Base/Clock.h"
#include "framework/Base/Log.h"
#include "framework/Network/PacketHandler.h"
#include "framework/Network/Session.h"
#include "framework/Network/SessionManager.h"
#include "platform/app/Platform.h"

// A name resolution on its own thread; the thread keeps it alive, so the
// set may go before the resolver answers.
struct Resolution {
    // Guards the three fields below, which the resolver thread writes and the polling thread
    // reads.
    std::mutex lock;
    bool done = false;
    int rc = 0;
    addrinfo* result = nullptr;
    ~Resolution() {
        // Frees an answer nobody collected; finishResolutions swaps the pointer out, so a
        // collected one is not freed twice.
        if (result) freeaddrinfo(result);
    }
};

namespace {
// Shared by every Network in the process. Passing null to the setters puts the system calls back.
Network::SendFunction g_send = ::send;
Network::ResolveFunction g_resolve = ::getaddrinfo;

// Real time, whatever clock the game runs on: it bounds a wait for a peer.
int64_t steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

void Network::SetSendFunction(SendFunction f) { g_send = f ? f : ::send; }

void Network::SetResolveFunction(ResolveFunction f) { g_resolve = f ? f : ::getaddrinfo; }

// --- NetworkSet ---

NetworkSet::~NetworkSet() {
    delete sessionManager;
    sessionManager = nullptr;
    if (addresses) freeaddrinfo(addresses);
    addresses = nullptr;
}

bool NetworkSet::Initialize(const NetworkInfo& info) {
    handler = info.handler;
    // Network::Initialize has already stored this same pointer in the set, and deleting it here
    // would leave the set with a dead manager.
    if (sessionManager != info.sessionManager) {
        delete sessionManager;
        sessionManager = info.sessionManager;
    }
    connect = info.connect;
    reserved = info.reserved == 0 ? 5 : info.reserved;
    // Tested only after the manager is taken over, so a refused set still frees it in its
    // destructor.
    if (!handler || !sessionManager || info.socketCount < 1) return false;
    // -1 marks a slot without a descriptor; the loops that watch and close sockets skip it.
    sockets.assign(size_t(info.socketCount), -1);

    char host[sizeof info.host];
    std::memcpy(host, info.host, sizeof host);
    // The host field may be filled to its last byte, so the copy is cut there to be a proper C
    // string.
    host[sizeof host - 1] = 0;
    std::string port = std::to_string(info.port);

    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    hints.ai_family = 0;  // any family
    unsigned char probe[sizeof(in6_addr)];
    if (inet_pton(AF_INET, host, probe) == 1) {
        hints.ai_family = AF_INET;
        hints.ai_flags |= AI_NUMERICHOST;
    } else if (inet_pton(AF_INET6, host, probe) == 1) {
        hints.ai_family = AF_INET6;
        hints.ai_flags |= AI_NUMERICHOST;
    }
    if (addresses) freeaddrinfo(addresses);
    addresses = nullptr;
    // Drops only this set's reference: a lookup still running holds its own and finishes into an
    // object nobody reads.
    resolution.reset();
    if (!(hints.ai_flags & AI_NUMERICHOST)) {
        auto r = std::make_shared<Resolution>();
        // The timeout covers the lookup from here. startConnect sets the time again, so the
        // connect that follows gets a full timeout of its own.
        connectStartedMs = Clock::GetCurrentTimeMS();
        try {
            // Name, port, hints and the resolve function are captured by value, since the detached
            // thread can outlive the set and this call's locals.
            std::thread([r, resolve = g_resolve, name = std::string(host), port, hints] {
                addrinfo* out = nullptr;
                const int rc = resolve(name.c_str(), port.c_str(), &hints, &out);
                // Locked only after the resolver has returned, so a poll checking for the answer
                // does not wait on the lookup itself.
                std::lock_guard<std::mutex> hold(r->lock);
                r->rc = rc;
                r->result = out;
                r->done = true;
            }).detach();
        } catch (const std::system_error&) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,Host not found, %s", LOG_SRC, "no resolver thread");
            return false;
        }
        // A set holding a resolution has no addresses or sockets yet. True here means only that
        // the lookup has started; finishResolutions does the rest.
        resolution = std::move(r);
        return true;
    }
    int rc = g_resolve(host, port.c_str(), &hints, &addresses);
    if (rc != 0 || !addresses) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,Host not found, %s", LOG_SRC, gai_strerror(rc));
        if (rc == EAI_SYSTEM) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,getaddrinfo() failed", LOG_SRC);
        addresses = nullptr;
        return false;
    }
    return true;
}

bool NetworkSet::InitSocket() {
    if (!addresses) return false;
    for (size_t i = 0; i < sockets.size(); ++i) {
        // Takes the first address of the list, the same entry startConnect connects to, so the
        // socket's family matches.
        int fd = ::socket(addresses->ai_family, addresses->ai_socktype, addresses->ai_protocol);
        if (fd < 0) {
            // Saved at once, because the calls made for logging may change errno.
            int e = errno;
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,tcp socket creation failure, errno:%d(%s), index:%d", LOG_SRC, e,
                       std::strerror(e), int(i));
            // Sockets already made stay in the list, where disconnectSocket finds and closes them.
            return false;
        }
        int on = 1;
        // Turns off Nagle's algorithm, so a small frame is not held back until earlier data is
        // acknowledged.
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        sockets[i] = fd;
    }
    return true;
}

// --- Network ---

Network::Network() {
    // Text that is not a number becomes 0 through atoi, which makes the polls return without
    // waiting.
    int ms = std::atoi(plat::setting(kPollWaitSetting, std::to_string(kMaxPollWaitMs)).c_str());
    SetPollWait(ms);
    const std::string idle = plat::setting(kIdlePollWaitSetting, "");
    if (!idle.empty()) SetIdlePollWait(std::atoi(idle.c_str()));
}

Network::~Network() {
    disconnectSocket();
    // Managers release their sessions now; with the epoll descriptor gone
    // they close nothing a second time.
    sets_.clear();
    // A Network initialized later may have taken current_ over, and its pointer must stay.
    if (current_ == this) current_ = nullptr;
}

void Network::SetPollWait(int ms) { pollWaitMs_ = ms < 0 ? 0 : (ms > kMaxPollWaitMs ? kMaxPollWaitMs : ms); }

// Any negative value is stored as -1, which turns the separate idle wait off in NextPollWait.
void Network::SetIdlePollWait(int ms) { idleWaitMs_ = ms < 0 ? -1 : (ms > kMaxPollWaitMs ? kMaxPollWaitMs : ms); }

bool Network::awaitingInput() const {
    const int64_t now = steadyMs();
    // A negative time means nothing is owed. The limit keeps a peer that never answers from
    // holding the polls at the longer wait for good.
    auto owed = [now](int64_t since) { return since >= 0 && now - since < kOwedWaitMs; };
    for (const auto& set : sets_) {
        SessionManager* m = set->sessionManager;
        if (!m) continue;
        // A connection is greeted by its server before its session exists.
        if (set->connect == 1 && owed(set->connectedAt))
            for (int fd : set->sockets)
                if (fd >= 0 && !m->GetSession(fd)) return true;
        for (const auto& e : m->GetSessions())
            if (e.second->IsOpen() && owed(e.second->BytesOwedSince())) return true;
    }
    return false;
}

int Network::NextPollWait() const {
    // The idle wait can only shorten a poll. With waits of 10 and 0, a poll waits up to 10 ms
    // while an answer is due and not at all otherwise. The longer wait does not delay the answer,
    // since epoll_wait returns as soon as it arrives.
    if (idleWaitMs_ < 0 || idleWaitMs_ >= pollWaitMs_) return pollWaitMs_;
    return awaitingInput() ? pollWaitMs_ : idleWaitMs_;
}

bool Network::HasOpenSession() const {
    for (const auto& set : sets_)
        if (set->sessionManager)
            for (const auto& e : set->sessionManager->GetSessions())
                if (e.second->IsOpen()) return true;
    return false;
}

NetworkSet* Network::GetSet(int index) const {
    if (index < 0 || index >= int(sets_.size())) return nullptr;
    return sets_[size_t(index)].get();
}

bool Network::Initialize(int count, const NetworkInfo* infos) {
    if (count < 1 || !infos) return false;
    if (!sets_.empty()) {
        // Opened already: the managers handed over are not needed.
        for (int i = 0; i < count; ++i) delete infos[i].sessionManager;
        return false;
    }
    // Every set takes its manager first, so nothing leaks when a later step fails.
    for (int i = 0; i < count; ++i) {
        sets_.push_back(std::make_unique<NetworkSet>());
        sets_.back()->sessionManager = infos[i].sessionManager;
    }
    current_ = this;
    for (int i = 0; i < count; ++i) {
        NetworkSet& set = *sets_[size_t(i)];
        if (!set.Initialize(infos[i])) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,fail to initailze network set", LOG_SRC);
            return false;
        }
        // A set still resolving is passed over, because the socket's family comes from the address
        // it is waiting for.
        if (!set.IsResolving() && !set.InitSocket()) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,fail to initialize socket", LOG_SRC);
            return false;
        }
    }

    // Linux ignores the size but demands that it be above zero.
    epollFd_ = epoll_create(kMaxEvents);
    if (epollFd_ < 0) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,epoll_create() error, %s", LOG_SRC, std::strerror(errno));
        epollFd_ = -1;
        return false;
    }
    events_.reset(new epoll_event[kMaxEvents]);
    recvBuffer_.reset(new uint8_t[kRecvBufferSize]);
    // Must run before startConnect, which changes a socket's watch with EPOLL_CTL_MOD, and that
    // fails for a descriptor not yet added.
    for (auto& set : sets_) watchSockets(*set);
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,init network base", LOG_SRC);

    for (auto& set : sets_)
        if (set->connect == 1 && !set->IsResolving() && !startConnect(*set)) return false;
    return true;
}

// Sets whose names are resolved now get their sockets and connects.
bool Network::finishResolutions() {
    for (auto& set : sets_) {
        if (!set->resolution) continue;
        int rc = 0;
        addrinfo* result = nullptr;
        {
            std::lock_guard<std::mutex> hold(set->resolution->lock);
            // Not answered yet: the set is looked at again on the next poll.
            if (!set->resolution->done) continue;
            rc = set->resolution->rc;
            // Ownership moves out under the lock; from here the list is freed by this function or
            // by the set.
            std::swap(result, set->resolution->result);
        }
        set->resolution.reset();
        if (rc != 0 || !result) {
            if (result) freeaddrinfo(result);
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,Host not found, %s", LOG_SRC, gai_strerror(rc));
            return false;
        }
        set->addresses = result;
        if (!set->InitSocket()) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,fail to initialize socket", LOG_SRC);
            return false;
        }
        watchSockets(*set);
        if (set->connect == 1 && !startConnect(*set)) return false;
    }
    return true;
}

// Starts the set's connects without blocking: one the peer cannot take at
// once goes on in the polls, watched for writability.
bool Network::startConnect(NetworkSet& set) {
    // Also starts the wait for the server's greeting in awaitingInput; finishConnect restarts it
    // when the connect took time.
    set.connectedAt = steadyMs();
    set.connectStartedMs = Clock::GetCurrentTimeMS();
    // Runs parallel to sockets: connecting[i] belongs to sockets[i].
    set.connecting.assign(set.sockets.size(), false);
    for (size_t i = 0; i < set.sockets.size(); ++i) {
        const int fd = set.sockets[i];
        // Non-blocking only for the connect. Afterwards the socket goes back to blocking, so the
        // loop in SendPacket waits for buffer space where it would otherwise fail with EAGAIN.
        if (fd < 0 || !SetNonBlockingMode(fd)) return false;
        int result;
        do {
            result = ::connect(fd, set.addresses->ai_addr, set.addresses->ai_addrlen);
        } while (result != 0 && errno == EINTR);
        if (result == 0) {
            SetBlockingMode(fd);
            continue;
        }
        if (errno != EINPROGRESS) {
            const int e = errno;
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,connect() error, result:%d", LOG_SRC, result);
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,connect failed:%d(%s)", LOG_SRC, e, std::strerror(e));
            return false;
        }
        set.connecting[i] = true;
        epoll_event ev{};
        // EPOLLOUT reports the end of the connect, whether it succeeded or failed.
        ev.events = EPOLLIN | EPOLLOUT;
        ev.data.fd = fd;
        if (epollFd_ >= 0) epoll_ctl(epollFd_, EPOLL_CTL_MOD, fd, &ev);
    }
    return true;
}

bool Network::IsConnecting() const {
    for (const auto& set : sets_) {
        if (set->resolution) return true;
        for (bool c : set->connecting)
            if (c) return true;
    }
    return false;
}

// A connect under way reported by the poll: done, or failed (false).
bool Network::finishConnect(int setIndex, int socket, uint32_t events, bool& justConnected) {
    // A socket with no connect under way matches nothing in the loop and gives true, so
    // ProcessRecv can call this for each event of a known set.
    NetworkSet& set = *sets_[size_t(setIndex)];
    for (size_t i = 0; i < set.sockets.size(); ++i) {
        if (set.sockets[i] != socket || i >= set.connecting.size() || !set.connecting[i]) continue;
        int error = 0;
        socklen_t len = sizeof error;
        // Writability alone does not mean success; SO_ERROR holds the real outcome of the connect.
        if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &len) != 0) error = errno;
        // The poll can report an error or hang-up with no code left to read; it is then treated as
        // a refusal.
        if (error == 0 && (events & (EPOLLERR | EPOLLHUP))) error = ECONNREFUSED;
        if (error != 0) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,connect failed:%d(%s)", LOG_SRC, error, std::strerror(error));
            return false;
        }
        set.connecting[i] = false;
        justConnected = true;
        set.connectedAt = steadyMs();
        SetBlockingMode(socket);
        epoll_event ev{};
        // EPOLLOUT has to go: a connected socket is nearly always writable, and each poll would
        // return at once without waiting.
        ev.events = EPOLLIN;
        ev.data.fd = socket;
        epoll_ctl(epollFd_, EPOLL_CTL_MOD, socket, &ev);
    }
    return true;
}

bool Network::connectTimedOut() {
    // connectStartedMs comes from this clock, while connectedAt and the owed-bytes times come from
    // steadyMs. Values of the two must not be compared.
    const int64_t now = Clock::GetCurrentTimeMS();
    for (const auto& set : sets_) {
        // A lookup counts as pending too, so a resolver that never answers also runs into the
        // timeout.
        bool pending = set->resolution != nullptr;
        for (bool c : set->connecting) pending = pending || c;
        if (!pending || now - set->connectStartedMs < kConnectTimeoutMs) continue;
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,connect timed out, after:%lldms", LOG_SRC,
                   (long long)(now - set->connectStartedMs));
        return true;
    }
    return false;
}

int Network::findSet(int socket) const {
    for (size_t i = 0; i < sets_.size(); ++i)
        if (sets_[i]->FirstSocket() == socket && socket >= 0) return int(i);
    return -1;
}

// Losses noticed outside a poll (a failed send, an idle release) end the
// connection at the next poll, so the caller hears of every one.
bool Network::reportPendingLoss() {
    for (size_t i = 0; i < sets_.size(); ++i) {
        SessionManager* m = sets_[i]->sessionManager;
        if (!m) continue;
        if (m->TakeIdleLoss()) return true;
        for (auto& e : m->GetSessions()) {
            if (e.second->SendFailed()) {
                // The walk must end after this call, as it removes a session from the container
                // being walked. Further failed sessions are reported by later polls, one at a
                // time.
                CloseSession(int(i), e.first, true);
                return true;
            }
        }
    }
    return false;
}

bool Network::ProcessRecv() {
    // True after disconnectSocket has run, so a caller that keeps polling gets false and touches
    // no freed array.
    if (epollFd_ < 0 || !events_) return false;
    if (reportPendingLoss()) return false;
    if (connectTimedOut() || !finishResolutions()) {
        // Tells a connection that was never made from one that was lost later, which also returns
        // false.
        connectFailed_ = true;
        disconnectSocket();
        return false;
    }

    int n = epoll_wait(epollFd_, events_.get(), kMaxEvents, NextPollWait());
    if (n < 0) {
        // A signal during the wait is not a network failure.
        if (errno == EINTR) return true;
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,epoll_wait() error, %s", LOG_SRC, std::strerror(errno));
        disconnectSocket();
        return false;
    }
    for (int k = 0; k < n; ++k) {
        int fd = events_[k].data.fd;
        int setIndex = findSet(fd);
        if (setIndex < 0) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid network type, eventCount:%d", LOG_SRC, n);
            return true;
        }
        NetworkSet& set = *sets_[size_t(setIndex)];
        bool justConnected = false;
        if (!finishConnect(setIndex, fd, events_[k].events, justConnected)) {
            connectFailed_ = true;
            disconnectSocket();
            return false;
        }
        // Connected and writable only: nothing to read yet.
        if (justConnected && !(events_[k].events & EPOLLIN)) continue;
        // Read no more than the session can take, so a burst while a frame is
        // half in never overflows its buffer; the rest comes next poll.
        int cap = kRecvBufferSize;
        // With 10 bytes of room, at most 10 are read. With none, 1 is still asked for: a recv of
        // length 0 returns 0, which the check below would take for a closed peer.
        if (Session* s = set.sessionManager->GetSession(fd))
            if (s->IsOpen() && s->RecvRoom() < cap) cap = s->RecvRoom() > 0 ? s->RecvRoom() : 1;
        ssize_t r;
        do {
            r = ::recv(fd, recvBuffer_.get(), size_t(cap), 0);
        } while (r < 0 && errno == EINTR);
        // Zero is the peer's orderly close and a negative value an error; both end the session.
        if (r <= 0) {
            CloseSession(setIndex, fd, true);
            return false;
        }
        Outcome o = processPacket(SERVER_ROLE_CLIENT, setIndex, fd, recvBuffer_.get(), int(r));
        if (o == Outcome::Disconnected) return false;
        if (o == Outcome::Lost) {
            // If this already closed the socket and set its slot to -1, the second call finds no
            // match and does nothing.
            CloseSession(setIndex, fd, true);
            // The stream cannot be framed any more: end the connection too.
            CloseClientSocket(setIndex, fd);
            return false;
        }
    }
    return true;
}

Network::DrainResult Network::DrainFrames(Session* s, PacketHandler* handler) {
    // Refreshed even when the bytes do not complete a frame.
    s->SetReadTime(Clock::GetCurrentTimeMS());
    // The length field takes two bytes and cannot be read before both are there. IsOpen is tested
    // on each pass because a handler may close the session in Parse.
    while (s->IsOpen() && s->BufferedLength() >= 2) {
        int size = s->GetPacketSize();
        // Checked before waiting for the rest of the frame. A wrong length leaves no way to find
        // where the next frame starts, so the session is closed instead of skipping ahead.
        if (size < Session::kMinFrameSize || size > Session::kMaxFrameSize) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid packet size, sessionId:%d, packetSize:%d", LOG_SRC,
                       s->GetSocket(), size);
            s->SetOpen(false);
            return DrainResult::BadFrame;
        }
        // Part of a frame stays buffered for the next read. With 12 bytes holding a frame of 5 and
        // the start of one of 10, the first is parsed and 7 bytes remain.
        if (!s->RecvCompleted()) break;
        // Parse has to take the frame out of the buffer, or this loop would meet the same frame
        // again.
        handler->Parse(s);
    }
    return DrainResult::Ok;
}

Network::Outcome Network::processPacket(int role, int setIndex, int socket, const uint8_t* bytes, int length) {
    NetworkSet& set = *sets_[size_t(setIndex)];
    Session* s = set.sessionManager->GetSession(socket);
    if (!s) {
        if (role == SERVER_ROLE_SERVER) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid session, sessionId:%d", LOG_SRC, socket);
            return Outcome::Continue;
        }
        // A client session is created by the first bytes from the server, not by the connect.
        s = set.handler->Accept(socket, set.addresses);
        if (!s) {
            // Every connection of the network ends; the event array is gone,
            // so the walk must stop here.
            disconnectSocket();
            return Outcome::Disconnected;
        }
    }
    // Bytes for a session already closed are dropped without ending the poll.
    if (!s->IsOpen()) return Outcome::Continue;
    if (!s->AddRecvData(bytes, length)) {
        s->SetOpen(false);
        return Outcome::Continue;
    }
    // What arrived answers what was sent; a handler that sends again, or the
    // rest of a frame half in, makes bytes owed once more.
    s->SetBytesOwedSince(-1);
    const DrainResult r = DrainFrames(s, set.handler);
    if (s->BufferedLength() > 0 && s->BytesOwedSince() < 0) s->SetBytesOwedSince(steadyMs());
    return r == DrainResult::BadFrame ? Outcome::Lost : Outcome::Continue;
}

bool Network::SendPacket(Session* session, const uint8_t* frame, int16_t size) {
    if (!session || !session->IsOpen() || session->IsSocketless()) return false;
    // Four bytes are the size and id that start a frame. The size is signed, so a length that
    // turned negative is refused here too.
    if (!frame || size < 4) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,cannot send data, size:%d", LOG_SRC, int(size));
        return false;
    }
    size_t done = 0, total = size_t(size);
    while (done < total) {
        // send may take only part: if 60 of 100 bytes go out, the next pass sends 40 from offset
        // 60. MSG_NOSIGNAL makes a closed peer an error return; otherwise SIGPIPE would by default
        // end the process.
        ssize_t r = g_send(session->GetSocket(), frame + done, total - done, MSG_NOSIGNAL);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            int e = errno;
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,cannot send data, ret:%ld", LOG_SRC, long(r));
            if (r == -1) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,sendto failed:%d(%s)", LOG_SRC, e, std::strerror(e));
            // Only marked, not removed: a handler may be sending from inside Parse while
            // DrainFrames still uses this session. reportPendingLoss closes it at a later poll.
            session->MarkSendFailed();
            return false;
        }
        done += size_t(r);
    }
    // The time of the oldest unanswered send is kept, so steady sending does not stretch the wait.
    if (session->BytesOwedSince() < 0) session->SetBytesOwedSince(steadyMs());
    return true;
}

bool Network::CloseSession(int setIndex, int socket, bool clearOpen) {
    NetworkSet* set = GetSet(setIndex);
    if (!set || !set->sessionManager) return false;
    if (Session* s = set->sessionManager->GetSession(socket)) {
        if (clearOpen) s->SetOpen(false);
        if (set->sessionManager->RemoveSession(s)) return true;
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to remove session, sessionId:%d", LOG_SRC, socket);
    } else {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid session, sessionId:%d", LOG_SRC, socket);
    }
    // Reached when there was no session or it could not be removed; the socket is closed all the
    // same, though the result is false.
    CloseClientSocket(setIndex, socket);
    return false;
}

void Network::CloseClientSocket(int setIndex, int socket) {
    if (epollFd_ < 0 || socket < 0) return;
    NetworkSet* set = GetSet(setIndex);
    // Only the set's own sockets, and each once: a closed number may be
    // reused by anyone at once.
    if (!set) return;
    for (int& fd : set->sockets) {
        if (fd != socket) continue;
        // Removed from epoll while the descriptor is still open, since its number means nothing to
        // epoll once closed.
        epoll_ctl(epollFd_, EPOLL_CTL_DEL, fd, nullptr);
        ::close(fd);
        fd = -1;
    }
}

// Ends the connections of all sets, not just one. Sessions stay in their managers. Slots and
// epollFd_ are set to -1, so a second call does nothing.
void Network::disconnectSocket() {
    for (auto& set : sets_) {
        for (int& fd : set->sockets) {
            if (fd < 0) continue;
            if (epollFd_ >= 0) epoll_ctl(epollFd_, EPOLL_CTL_DEL, fd, nullptr);
            ::close(fd);
            fd = -1;
        }
    }
    if (epollFd_ >= 0) ::close(epollFd_);
    epollFd_ = -1;
    // ProcessRecv walks this array, so any path that gets here from inside its loop must return
    // without reading another event.
    events_.reset();
}

void Network::watchSockets(const NetworkSet& set) {
    for (int fd : set.sockets) {
        if (fd < 0) continue;
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.fd = fd;
        epoll_ctl(epollFd_, EPOLL_CTL_ADD, fd, &ev);
    }
}

bool Network::Reconnect(int setIndex) {
    NetworkSet* set = GetSet(setIndex);
    if (!set || epollFd_ < 0) return false;
    // Walks a copy, because CloseClientSocket writes -1 into the set's own list.
    for (int fd : std::vector<int>(set->sockets)) CloseClientSocket(setIndex, fd);
    // Uses the addresses found earlier, with no new lookup. A set whose name is still being
    // resolved has none and fails here.
    if (!set->InitSocket()) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,fail to initialize socket", LOG_SRC);
        return false;
    }
    watchSockets(*set);
    // The result is not checked: a failure shows at the next poll.
    startConnect(*set);
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,reconnect, moduleType:%d", LOG_SRC, setIndex);
    return true;
}

bool SetNonBlockingMode(int descriptor) {
    int flags = fcntl(descriptor, F_GETFL, 0);
    if (flags < 0) return false;
    // The flags are read first and written back with one bit added, because F_SETFL replaces them
    // all.
    return fcntl(descriptor, F_SETFL, flags | O_NONBLOCK) == 0;
}

bool SetBlockingMode(int descriptor) {
    int flags = fcntl(descriptor, F_GETFL, 0);
    if (flags < 0) return false;
    return fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0;
}
