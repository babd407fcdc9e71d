// What an offline channel sends, caught on a socket pair: the channel has no
// key, so the frames arrive in clear, one after another.
#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/Network/Channel.h"
#include "framework/Network/Session.h"
#include "tests/support/GameRecorder.h"

namespace gamerows {

class SentBytes {
public:
    explicit SentBytes(Channel& channel) : channel_(channel) {
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds_) != 0) return;
        session_ = std::make_unique<Session>();
        session_->InitSession(fds_[0]);
        channel_.SetSession(session_.get());
    }
    ~SentBytes() {
        channel_.SetSession(nullptr);
        session_.reset();
        for (int fd : fds_)
            if (fd >= 0) ::close(fd);
    }
    SentBytes(const SentBytes&) = delete;
    SentBytes& operator=(const SentBytes&) = delete;

    bool ready() const { return session_ != nullptr; }

    // Everything sent since the last call, in hex.
    std::string take() {
        std::string out;
        uint8_t buf[4096];
        for (;;) {
            ssize_t r = ::recv(fds_[1], buf, sizeof buf, MSG_DONTWAIT);
            if (r <= 0) break;
            out += fixtures::GameRecorder::hex(buf, size_t(r));
        }
        return out;
    }

private:
    Channel& channel_;
    int fds_[2] = {-1, -1};
    std::unique_ptr<Session> session_;
};

// One frame in hex: its size (the header's four bytes included), its id,
// then the body given in hex.
inline std::string frameHex(uint16_t id, const std::string& body) {
    const size_t size = 4 + body.size() / 2;
    const uint8_t h[4] = {uint8_t(size), uint8_t(size >> 8), uint8_t(id), uint8_t(id >> 8)};
    return fixtures::GameRecorder::hex(h, 4) + body;
}

// Little-endian hex of an integer of n bytes.
inline std::string le(int64_t v, int n) {
    uint8_t b[8];
    for (int i = 0; i < n; ++i) b[i] = uint8_t(uint64_t(v) >> (8 * i));
    return fixtures::GameRecorder::hex(b, size_t(n));
}

// Little-endian hex of the usual widths, and n zero bytes.
inline std::string h8(int64_t v) { return le(v, 1); }
inline std::string h16(int64_t v) { return le(v, 2); }
inline std::string h32(int64_t v) { return le(v, 4); }
inline std::string h64(int64_t v) { return le(v, 8); }
inline std::string zeroHex(size_t n) { return std::string(2 * n, '0'); }

// A text's bytes in a zeroed char field of that size (cut to the field).
inline std::string textField(const std::string& s, size_t field) {
    std::vector<uint8_t> b(s.begin(), s.end());
    b.resize(field, 0);
    return fixtures::GameRecorder::hex(b.data(), b.size());
}

}  // namespace gamerows

namespace gamerows {

// The calls a body should cause: "world" and "controller" stand for the
// record handed on, as the recorder writes it.
inline std::vector<std::string> handedOn(uint16_t id, const std::vector<uint8_t>& body,
                                         const std::vector<std::string>& words) {
    const std::string record = std::to_string(id) + " " +
                               (body.size() <= fixtures::GameRecorder::kHexUpTo
                                    ? fixtures::GameRecorder::hex(body.data(), body.size())
                                    : std::to_string(body.size()) + " bytes");
    std::vector<std::string> out;
    for (const std::string& w : words) out.push_back(w == "world" || w == "controller" ? w + " " + record : w);
    return out;
}

}  // namespace gamerows
