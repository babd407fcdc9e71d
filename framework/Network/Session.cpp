/*
 * Keeps received bytes in one fixed buffer and hands out the message last taken from it, while
 * sessions and their holders keep track of each other. Bytes are appended behind the unconsumed
 * ones, and appending ends the life of the current message.
 */
#include "framework/Network/Session.h"

#include <algorithm>
#include <cstring>

#include "framework/Base/Log.h"

Session::Session() : recv_(new uint8_t[kBufferSize]) {}

Session::~Session() {
    // Cleared directly, because reset would erase from the list being walked.
    for (SessionRef* h : holders_) h->s_ = nullptr;
    holders_.clear();
}

void Session::InitSession(int socket) {
    socket_ = socket;
    open_ = true;
    socketless_ = socket < 0;
}

void Session::SetAddress(const addrinfo* address) {
    if (!address) return;
    family_ = address->ai_family;
    sockType_ = address->ai_socktype;
    protocol_ = address->ai_protocol;
    addressLength_ = 0;
    std::memset(&peer_, 0, sizeof peer_);
    if (address->ai_addr && address->ai_addrlen <= sizeof peer_) {
        std::memcpy(&peer_, address->ai_addr, address->ai_addrlen);
        addressLength_ = address->ai_addrlen;
    }
}

bool Session::AddRecvData(const uint8_t* data, int length) {
    if (length < 0 || (length > 0 && !data)) return false;
    if (buffered_ + length > kMaxBuffered) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,recv data exceeds max buffer size, recvDataSize:%d, dataSize:%d", LOG_SRC,
                   buffered_, length);
        return false;
    }
    // The message taken last has been handled by now; its bytes may move.
    messageSize_ = 0;
    // Moves the unconsumed bytes only when the tail lacks room: with start_ 60000, 3000 held and
    // 5000 arriving, 68000 exceeds 65535, so the 3000 go to the front.
    if (start_ + buffered_ + length > kBufferSize) {
        std::memmove(recv_.get(), recv_.get() + start_, size_t(buffered_));
        start_ = 0;
    }
    if (length) std::memcpy(recv_.get() + start_ + buffered_, data, size_t(length));
    buffered_ += length;
    return true;
}

int Session::GetPacketData(uint16_t* id, uint8_t* body, int capacity) const {
    if (messageSize_ < kMinFrameSize) {
        if (id) *id = 0;
        return 0;
    }
    const uint8_t* m = recv_.get() + messageStart_;
    if (id) *id = uint16_t(m[2] | (m[3] << 8));
    // Returns the bytes copied, so a null body gives 0 and a small capacity cuts the message
    // short.
    int n = body ? std::min(messageSize_ - 4, std::max(capacity, 0)) : 0;
    if (n > 0) std::memcpy(body, m + 4, size_t(n));
    return n;
}

void SessionRef::reset(Session* s) {
    // Without this, setting the same session again would needlessly leave and rejoin its holder
    // list.
    if (s_ == s) return;
    if (s_) {
        auto& h = s_->holders_;
        h.erase(std::remove(h.begin(), h.end(), this), h.end());
    }
    s_ = s;
    if (s_) s_->holders_.push_back(this);
}

