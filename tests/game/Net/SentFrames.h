// The frames a row sender writes, read back from the other end of a socket
// pair: the offline channel has no key, so the bytes are as laid out.
#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Network/Channel.h"
#include "framework/Network/Session.h"
#include "tests/game/Net/OfflineGameRows.h"

namespace gamerows {

struct SentFrames {
    int fds[2] = {-1, -1};
    Session session;

    explicit SentFrames(Channel& channel) {
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) == 0) session.InitSession(fds[0]);
        channel.SetSession(&session);
    }
    ~SentFrames() {
        for (int fd : fds)
            if (fd >= 0) ::close(fd);
    }
    bool open() const { return fds[1] >= 0; }

    // Every byte sent so far, in hex.
    std::string take() {
        std::vector<uint8_t> all;
        uint8_t buf[8192];
        for (;;) {
            ssize_t r = ::recv(fds[1], buf, sizeof buf, MSG_DONTWAIT);
            if (r <= 0) break;
            all.insert(all.end(), buf, buf + r);
        }
        return hex(all);
    }
};

// A frame in hex: the size with its 4 header bytes, the id, then the body.
inline std::string frameHex(uint16_t id, const std::string& bodyHex) {
    const size_t size = 4 + bodyHex.size() / 2;
    const std::vector<uint8_t> header = {uint8_t(size), uint8_t(size >> 8), uint8_t(id), uint8_t(id >> 8)};
    return hex(header) + bodyHex;
}
inline std::string le(uint64_t v, int bytes) {
    std::vector<uint8_t> b;
    for (int i = 0; i < bytes; ++i) b.push_back(uint8_t(v >> (8 * i)));
    return hex(b);
}
inline std::string zeroHex(size_t n) { return std::string(2 * n, '0'); }
inline std::string textHex(const std::string& s, size_t field) {
    return hex(std::vector<uint8_t>(s.begin(), s.end())) + zeroHex(field - s.size());
}

}  // namespace gamerows
