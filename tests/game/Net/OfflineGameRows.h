// The game and arena rows fed without sockets: the catalogue's rows, a
// receiver that writes down every call, the connection's sender, and a
// session that counts its heartbeats. Bodies and sizes in the tests come
// from the message tables, never from the rows.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Network/MessageTable.h"
#include "framework/Network/RowPacketHandler.h"
#include "framework/Network/Session.h"
#include "framework/Network/SessionManager.h"
#include "platform/app/Platform.h"
#include "tests/support/GameRecorder.h"
#include "tests/support/LogLines.h"

namespace gamerows {

struct BeatingSession : Session {
    int* beats = nullptr;
    void HeartBeat() override {
        if (beats) ++*beats;
    }
};

struct FreeingManager : SessionManager {
    ~FreeingManager() override { ReleaseAll(); }
    void releaseSession(Session* s) override { delete s; }
};

struct BeatingHandler : RowPacketHandler {
    int* beats;
    BeatingHandler(const MessageTable& t, MessageReceiver& r, SessionManager& m, Channel* c, int* b)
        : RowPacketHandler(t, r, m, c), beats(b) {}
    Session* NewSession() override {
        auto* s = new BeatingSession();
        s->beats = beats;
        return s;
    }
};

enum class Conn { Game, Arena };

struct Offline {
    MessageTable table;
    fixtures::GameRecorder rx;
    FreeingManager manager;
    std::unique_ptr<Channel> channel;
    int beats = 0;
    std::unique_ptr<BeatingHandler> handler;
    Session* session = nullptr;

    explicit Offline(Conn c)
        : table(c == Conn::Game ? "GamePacketHandler" : "ArenaPacketHandler",
                c == Conn::Game ? kGameAcceptFailId : kArenaAcceptFailId) {
        if (c == Conn::Game) {
            AddGameMessages(table);
            channel = std::make_unique<GameChannel>(table, &rx, nullptr);
        } else {
            AddArenaMessages(table);
            channel = std::make_unique<ArenaChannel>(table, &rx, nullptr);
        }
        handler = std::make_unique<BeatingHandler>(table, rx, manager, channel.get(), &beats);
        session = handler->Accept(-1, nullptr);
    }
    void deliver(uint16_t id, const std::vector<uint8_t>& body) {
        handler->Handle(id, session, body.empty() ? nullptr : body.data(), body.size());
    }
};

using eng::test::logCount;
using eng::test::Match;

inline std::vector<uint8_t> bytesOf(const PacketBuilder& b) {
    PacketBase p = b.packet();
    return std::vector<uint8_t>(p.body(), p.body() + p.bodyLength());
}
inline std::vector<uint8_t> code16(int code) { return {uint8_t(code), uint8_t(unsigned(code) >> 8)}; }
inline std::vector<uint8_t> code32(int32_t code) {
    uint32_t u = uint32_t(code);
    return {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
}
// A body of n bytes 1, 2, 3, ...
inline std::vector<uint8_t> pattern(size_t n) {
    std::vector<uint8_t> b(n);
    for (size_t i = 0; i < n; ++i) b[i] = uint8_t(i + 1);
    return b;
}
inline std::string hex(const std::vector<uint8_t>& b) { return fixtures::GameRecorder::hex(b.data(), b.size()); }

// A message's record as the recorder writes it: the id, then the body in
// hex or, past the recorder's limit, its size.
inline std::string recordOf(uint16_t id, const std::vector<uint8_t>& body) {
    return std::to_string(id) + " " +
           (body.size() <= fixtures::GameRecorder::kHexUpTo ? hex(body) : std::to_string(body.size()) + " bytes");
}

// The calls a row's letters stand for, in order: W the world and C the
// controller given the message, U the overlay hidden; `own` gives a table's
// own letters with the calls each stands for.
using OwnLetters = std::map<char, std::vector<std::string>>;
inline std::vector<std::string> callsOf(const char* letters, uint16_t id, const std::vector<uint8_t>& body,
                                        const OwnLetters& own = {}) {
    std::vector<std::string> want;
    for (const char* w = letters; *w; ++w) {
        if (*w == 'W') want.push_back("world " + recordOf(id, body));
        else if (*w == 'C') want.push_back("controller " + recordOf(id, body));
        else if (*w == 'U') want.push_back("unwait");
        else if (auto it = own.find(*w); it != own.end()) want.insert(want.end(), it->second.begin(), it->second.end());
        else ADD_FAILURE() << "no call for the letter " << *w << " of " << id;
    }
    return want;
}

// One body delivered offline on a fresh game connection: the receivers it
// reached, in order, and the log line it wrote once (none asked when `line`
// is empty).
inline void expectArrival(uint16_t id, const std::vector<uint8_t>& body, const std::vector<std::string>& calls,
                          const std::string& line = {}, Match how = Match::Line) {
    plat::state().platformLog.clear();
    Offline o(Conn::Game);
    o.deliver(id, body);
    EXPECT_EQ(o.rx.calls, calls);
    if (!line.empty()) {
        EXPECT_EQ(logCount(line, how), 1u);
    }
}

// Each row's body of its size (1, 2, 3, ...) on a fresh game connection
// reaches the calls `want` gives for it, in order, and writes the "received"
// line only where the row's `received` says so.
template <class Rows, class Want>
void expectRowsArrive(const Rows& rows, Want want) {
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id);
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        const std::vector<uint8_t> body = pattern(size_t(r.size));
        o.deliver(r.id, body);
        EXPECT_EQ(o.rx.calls, want(r, body));
        EXPECT_EQ(logCount("DEBUG,received"), r.received ? 1u : 0u);
    }
}

// A body one byte short and one byte long on a fresh game connection: each
// is refused with the row's length line and reaches nobody, apart from the
// end of the wait when the answer ends one.
inline void expectRefusedBothWays(uint16_t id, int size, bool unwaits, const std::string& spelling = "invalid") {
    for (int delta : {-1, +1}) {
        const int length = size + delta;
        if (length < 0) continue;
        SCOPED_TRACE(std::to_string(id) + " with " + std::to_string(length));
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        o.deliver(id, std::vector<uint8_t>(size_t(length), 0x22));
        EXPECT_EQ(o.rx.calls, unwaits ? std::vector<std::string>{"unwait"} : std::vector<std::string>{});
        EXPECT_EQ(logCount("ERROR," + spelling + " body, packetBodySize:" + std::to_string(size) +
                           ", receivedBodySize:" + std::to_string(length)),
                  1u);
    }
}

}  // namespace gamerows
