// One TCP connection's state: its socket, its owner, its receive buffer and
// the reassembly of the byte stream into frames (16-bit size, 16-bit id,
// body). Subclasses decide what a keep-alive ping is and what releasing the
// owner means.
#pragma once

#include <netdb.h>
#include <sys/socket.h>

#include <cstdint>
#include <memory>
#include <vector>

class SessionRef;

class Session {
public:
    static constexpr int kBufferSize = 65535;
    // Bytes a session may hold unconsumed.
    static constexpr int kMaxBuffered = 65534;
    // Frame sizes, header included, that are taken as messages.
    static constexpr int kMinFrameSize = 4;
    static constexpr int kMaxFrameSize = 65533;

    Session();
    // Virtual: sessions are freed through base pointers by their managers.
    // Clears every holder's pointer, so nothing sends on a freed session.
    virtual ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    virtual void HeartBeat() {}
    virtual void ReleaseOwner() {}

    // Records the socket and opens the session. -1 means no socket: such a
    // session never sends and never counts as idle. 0 is a valid socket.
    void InitSession(int socket);
    void SetAddress(const addrinfo* address);

    // Appends received bytes; refuses (and logs) when the session would hold
    // more than kMaxBuffered bytes.
    bool AddRecvData(const uint8_t* data, int length);
    // 0 while fewer than 2 bytes are held, else the size field of the next frame.
    uint16_t GetPacketSize() const {
        if (buffered_ < 2) return 0;
        const uint8_t* p = recv_.get() + start_;
        return uint16_t(p[0] | (p[1] << 8));
    }
    // Takes the next frame as the current message when its size is valid and
    // all of it has arrived; otherwise keeps everything and refuses.
    bool RecvCompleted() {
        int size = GetPacketSize();
        if (size < kMinFrameSize || size > kMaxFrameSize || size > buffered_) return false;
        messageStart_ = start_;
        messageSize_ = size;
        start_ += size;
        buffered_ -= size;
        if (buffered_ == 0) start_ = 0;
        return true;
    }
    // The current message's id, and its body copied into body (at most
    // capacity bytes); returns the body length.
    int GetPacketData(uint16_t* id, uint8_t* body, int capacity) const;
    // The current message's id and body where they lie, valid until the
    // next AddRecvData; returns the body length.
    int PeekPacketData(uint16_t* id, const uint8_t** body) const {
        if (messageSize_ < kMinFrameSize) {
            *id = 0;
            *body = nullptr;
            return 0;
        }
        const uint8_t* m = recv_.get() + messageStart_;
        *id = uint16_t(m[2] | (m[3] << 8));
        *body = m + 4;
        return messageSize_ - 4;
    }

    int BufferedLength() const { return buffered_; }
    // How many more bytes the session can take.
    int RecvRoom() const { return kMaxBuffered - buffered_; }

    int GetSocket() const { return socket_; }
    int64_t GetOwnerId() const { return ownerId_; }
    void SetOwnerId(int64_t id) { ownerId_ = id; }
    int64_t GetLastRecvTime() const { return lastRecvTime_; }
    void SetLastRecvTime(int64_t ms) { lastRecvTime_ = ms; }
    // When the bytes being taken apart were read: every frame of one read
    // arrived then, so the clock is read once a read, not once a frame.
    int64_t GetReadTime() const { return readTime_; }
    void SetReadTime(int64_t ms) { readTime_ = ms; }
    bool IsOpen() const { return open_; }
    void SetOpen(bool open) { open_ = open; }
    bool IsSocketless() const { return socketless_; }
    // A send on this session failed: it is closed and the next poll reports
    // the loss.
    void MarkSendFailed() { sendFailed_ = true; open_ = false; }
    bool SendFailed() const { return sendFailed_; }

    int GetFamily() const { return family_; }
    const sockaddr_storage& GetPeerAddress() const { return peer_; }

private:
    friend class SessionRef;

    int family_ = 0;
    int sockType_ = 0;
    int protocol_ = 0;
    socklen_t addressLength_ = 0;
    sockaddr_storage peer_{};

    // Unconsumed bytes are recv_[start_, start_ + buffered_). The current
    // message stays in place until the next AddRecvData moves the rest to
    // the front, so taking a frame never copies.
    std::unique_ptr<uint8_t[]> recv_;
    int start_ = 0;
    int buffered_ = 0;
    int messageStart_ = 0;
    int messageSize_ = 0;

    int socket_ = -1;
    int64_t ownerId_ = 0;
    int64_t lastRecvTime_ = 0;
    int64_t readTime_ = 0;
    bool open_ = false;
    bool socketless_ = true;
    bool sendFailed_ = false;

    std::vector<SessionRef*> holders_;
};

// A holder's pointer to a session (a channel's, the player object's) that
// becomes null when the session is freed.
class SessionRef {
public:
    SessionRef() = default;
    explicit SessionRef(Session* s) { reset(s); }
    ~SessionRef() { reset(nullptr); }
    SessionRef(const SessionRef&) = delete;
    SessionRef& operator=(const SessionRef&) = delete;

    void reset(Session* s);
    Session* get() const { return s_; }
    explicit operator bool() const { return s_ != nullptr; }

private:
    friend class Session;
    Session* s_ = nullptr;
};
