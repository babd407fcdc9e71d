// What the row tests of one message group share: a table of server messages
// with their sizes and the calls each valid body makes, the refusal of a body
// one byte short or long, and a game channel wired to a socket so that the
// requests (and the follow-up requests of the rows) can be read back as
// frames. The offline channel has no key: frames leave in clear.
#pragma once

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/game/Net/OfflineGameRows.h"

namespace partrows {

using namespace gamerows;

// One server message. calls: "W" the world, "C" the controller, "U" the
// overlay hidden, any other text a call as the recorder writes it.
struct Row {
    uint16_t id;
    int size;
    std::vector<std::string> calls;
    // The arrival line from its level word on ("" for none).
    const char* arrival = "";
    // A refused body still hides the overlay (the answer of a waited request).
    bool unwaits = false;
};

inline std::vector<std::string> expectedCalls(const Row& r, const std::vector<uint8_t>& body) {
    std::vector<std::string> want;
    for (const std::string& c : r.calls) {
        if (c == "W") want.push_back("world " + recordOf(r.id, body));
        else if (c == "C") want.push_back("controller " + recordOf(r.id, body));
        else if (c == "U") want.push_back("unwait");
        else want.push_back(c);
    }
    return want;
}

// Each row's valid body (the given one, or 1, 2, 3, ... of its size)
// reaches its receivers in order and logs its arrival line.
inline void checkValidBodies(const std::vector<Row>& rows, std::vector<uint8_t> (*bodyOf)(const Row&) = nullptr) {
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        std::vector<uint8_t> body = bodyOf ? bodyOf(r) : pattern(size_t(r.size));
        o.deliver(r.id, body);
        EXPECT_EQ(o.rx.calls, expectedCalls(r, body));
        if (*r.arrival) { EXPECT_EQ(logCount(r.arrival), 1u); }
        EXPECT_EQ(logCount("DEBUG,", Match::Prefix), *r.arrival ? 1u : 0u);
    }
}

// One byte short and one byte long: the exact refusal line, and nobody is
// reached; the answer of a waited request only ends the wait.
inline void checkRefusedLengths(const std::vector<Row>& rows) {
    for (const Row& r : rows) {
        for (int delta : {-1, +1}) {
            const int length = r.size + delta;
            if (length < 0) continue;
            SCOPED_TRACE(std::to_string(r.id) + " with " + std::to_string(length));
            plat::state().platformLog.clear();
            Offline o(Conn::Game);
            o.deliver(r.id, std::vector<uint8_t>(size_t(length), 0x11));
            EXPECT_EQ(o.rx.calls, r.unwaits ? std::vector<std::string>{"unwait"} : std::vector<std::string>{});
            EXPECT_EQ(logCount("ERROR,invalid body, packetBodySize:" + std::to_string(r.size) +
                               ", receivedBodySize:" + std::to_string(length)),
                      1u);
            EXPECT_EQ(logCount("ERROR,", Match::Prefix), 1u);
        }
    }
}

// A failure answer: the calls it makes and its one log line ("" for none).
struct Failure {
    uint16_t id;
    std::vector<uint8_t> body;
    std::vector<std::string> calls;
    std::string line;
};

inline void checkFailures(const std::vector<Failure>& cases) {
    for (const Failure& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + hex(c.body));
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        o.deliver(c.id, c.body);
        EXPECT_EQ(o.rx.calls, c.calls);
        if (!c.line.empty()) { EXPECT_EQ(logCount(c.line), 1u); }
        EXPECT_EQ(logCount("ERROR,", Match::Prefix) + logCount("DEBUG,", Match::Prefix), c.line.empty() ? 0u : 1u);
    }
}

// The offline rows with their game channel sending on one end of a socket
// pair; frames() reads what arrived at the other end.
struct Wired {
    Offline o{Conn::Game};
    int fds[2] = {-1, -1};
    std::unique_ptr<Session> session;

    Wired() {
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) ADD_FAILURE() << "no socket pair";
        session = std::make_unique<Session>();
        session->InitSession(fds[0]);
        o.channel->SetSession(session.get());
    }
    ~Wired() {
        session.reset();
        for (int fd : fds)
            if (fd >= 0) ::close(fd);
    }
    GameChannel& channel() { return static_cast<GameChannel&>(*o.channel); }

    // Each frame as "id body-hex", after checking its size field.
    std::vector<std::string> frames() {
        std::vector<uint8_t> in;
        uint8_t buf[4096];
        for (;;) {
            ssize_t r = ::recv(fds[1], buf, sizeof buf, MSG_DONTWAIT);
            if (r <= 0) break;
            in.insert(in.end(), buf, buf + r);
        }
        std::vector<std::string> out;
        size_t at = 0;
        while (in.size() - at >= 4) {
            size_t size = size_t(in[at] | (in[at + 1] << 8));
            unsigned id = unsigned(in[at + 2] | (in[at + 3] << 8));
            if (size < 4 || at + size > in.size()) {
                ADD_FAILURE() << "a frame of size " << size << " with " << in.size() - at << " bytes left";
                break;
            }
            std::vector<uint8_t> body(in.begin() + long(at + 4), in.begin() + long(at + size));
            out.push_back(std::to_string(id) + " " + hex(body));
            at += size;
        }
        return out;
    }
};

inline std::string le16(int v) { return hex({uint8_t(v), uint8_t(unsigned(v) >> 8)}); }
inline std::string le32(int64_t v) {
    std::vector<uint8_t> b;
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(uint64_t(v) >> (8 * i)));
    return hex(b);
}
inline std::string le64(int64_t v) {
    std::vector<uint8_t> b;
    for (int i = 0; i < 8; ++i) b.push_back(uint8_t(uint64_t(v) >> (8 * i)));
    return hex(b);
}
inline std::string zeros(size_t n) { return std::string(2 * n, '0'); }

}  // namespace partrows
