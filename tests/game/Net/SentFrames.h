// The frames a game channel without a key writes, read off the other end of
// a socket pair as hex (size and id little-endian, then the body), with
// the little-endian helpers the expected layouts are written in.
#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Net/GameChannel.h"
#include "framework/Network/Session.h"
#include "tests/game/Net/OfflineGameRows.h"

namespace gamerows {

inline std::string leHex(uint64_t v, int bytes) {
    std::vector<uint8_t> b;
    for (int i = 0; i < bytes; ++i) b.push_back(uint8_t(v >> (8 * i)));
    return hex(b);
}
inline std::string h8(int64_t v) { return leHex(uint64_t(v), 1); }
inline std::string h16(int64_t v) { return leHex(uint64_t(v), 2); }
inline std::string h32(int64_t v) { return leHex(uint64_t(v), 4); }
inline std::string h64(int64_t v) { return leHex(uint64_t(v), 8); }
inline std::string zeroHex(size_t n) { return std::string(2 * n, '0'); }
// A char field of that width: the text's bytes, zero-filled.
inline std::string textHex(const std::string& s, size_t field) {
    return hex(std::vector<uint8_t>(s.begin(), s.end())) + zeroHex(field - s.size());
}
// A whole frame: size (header included), id, body.
inline std::string frameHex(uint16_t id, const std::string& bodyHex) {
    return h16(4 + int64_t(bodyHex.size() / 2)) + h16(id) + bodyHex;
}

// A game channel in clear on one end of a socket pair; sent() reads the
// other end.
struct SentFrames {
    Offline o{Conn::Game};
    int fds[2] = {-1, -1};
    std::unique_ptr<Session> session;
    std::unique_ptr<GameChannel> channel;

    SentFrames() {
        channel = std::make_unique<GameChannel>(o.table, &o.rx, nullptr);
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) return;
        session = std::make_unique<Session>();
        session->InitSession(fds[0]);
        channel->SetSession(session.get());
    }
    ~SentFrames() {
        channel.reset();
        session.reset();
        for (int fd : fds)
            if (fd >= 0) ::close(fd);
    }
    GameChannel& ch() { return *channel; }
    // The frames written so far, split by their size fields.
    std::vector<std::string> sent() {
        std::vector<uint8_t> bytes;
        uint8_t buf[4096];
        for (;;) {
            ssize_t r = ::recv(fds[1], buf, sizeof buf, MSG_DONTWAIT);
            if (r <= 0) break;
            bytes.insert(bytes.end(), buf, buf + r);
        }
        std::vector<std::string> out;
        size_t at = 0;
        while (at + 4 <= bytes.size()) {
            size_t size = size_t(bytes[at] | (bytes[at + 1] << 8));
            if (size < 4 || at + size > bytes.size()) break;
            out.push_back(hex(std::vector<uint8_t>(bytes.begin() + long(at), bytes.begin() + long(at + size))));
            at += size;
        }
        return out;
    }
};

}  // namespace gamerows
