// The row tests of the message groups: the game and arena rows fed without
// sockets (the catalogue's rows, a receiver that writes down every call and
// keeps the bytes of each record handed on, the connection's sender, a
// session that counts its heartbeats), the requests a sender writes read
// back from a socket pair in clear, and one vocabulary for what a body
// should cause. Bodies and sizes in the tests come from the message tables,
// never from the rows.
//
//   rowkit::Offline o(rowkit::Conn::Game);
//   o.deliver(398, rowkit::countedList({0, 2, 2, 6}, 1, 1));
//   EXPECT_EQ(o.rx.calls, rowkit::callsOf("WC", 398, body));
//
//   rowkit::Offline s(rowkit::Conn::Game, rowkit::Sends::Caught);
//   s.game().Send(kChargeEnergyReq);
//   EXPECT_EQ(s.frames(), Lines({rowkit::frameHex(44, "")}));
#pragma once

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Network/Channel.h"
#include "framework/Network/MessageTable.h"
#include "framework/Network/RowPacketHandler.h"
#include "framework/Network/Session.h"
#include "framework/Network/SessionManager.h"
#include "platform/app/Platform.h"
#include "tests/support/GameRecorder.h"
#include "tests/support/LogLines.h"

namespace rowkit {

using eng::test::logCount;
using eng::test::Match;

// --- the receiver: the only place the kit names it ---

// The recorder of every call, also keeping the bytes of each record handed
// on to the world or the controller (for records too long for the lines).
struct Recorder : fixtures::GameRecorder {
    std::vector<std::vector<uint8_t>> kept;
    void ToWorld(const PacketBase& p) override {
        GameRecorder::ToWorld(p);
        keep(p);
    }
    void ToController(const PacketBase& p) override {
        GameRecorder::ToController(p);
        keep(p);
    }
    void keep(const PacketBase& p) { kept.emplace_back(p.body(), p.body() + p.bodyLength()); }
};

inline std::string hex(const uint8_t* p, size_t n) { return fixtures::GameRecorder::hex(p, n); }
inline std::string hex(const std::vector<uint8_t>& b) { return hex(b.data(), b.size()); }

// --- what a sender writes ---

// A channel's session put on one end of a socket pair while this lives; the
// channel has no body key, so the frames arrive in clear.
class SentCatch {
public:
    explicit SentCatch(Channel& channel) : channel_(channel) {
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds_) != 0) return;
        session_ = std::make_unique<Session>();
        session_->InitSession(fds_[0]);
        channel_.SetSession(session_.get());
    }
    ~SentCatch() {
        channel_.SetSession(nullptr);
        session_.reset();
        for (int fd : fds_)
            if (fd >= 0) ::close(fd);
    }
    SentCatch(const SentCatch&) = delete;
    SentCatch& operator=(const SentCatch&) = delete;

    bool ready() const { return session_ != nullptr; }

    // Each frame written since the last read as hex: its size and id
    // (little-endian) and its body. A size field that does not fit what
    // arrived fails the test.
    std::vector<std::string> frames() {
        std::vector<std::string> out;
        for (const auto& [at, size] : split()) out.push_back(hex(in_.data() + at, size));
        in_.clear();
        return out;
    }
    // The same as "<id> <body in hex>".
    std::vector<std::string> requests() {
        std::vector<std::string> out;
        for (const auto& [at, size] : split())
            out.push_back(std::to_string(unsigned(in_[at + 2] | (in_[at + 3] << 8))) + " " +
                          hex(in_.data() + at + 4, size - 4));
        in_.clear();
        return out;
    }
    // Everything written since the last read, in hex.
    std::string take() {
        std::string out;
        for (const std::string& f : frames()) out += f;
        return out;
    }

private:
    std::vector<std::pair<size_t, size_t>> split() {
        uint8_t buf[4096];
        for (;;) {
            ssize_t r = ::recv(fds_[1], buf, sizeof buf, MSG_DONTWAIT);
            if (r <= 0) break;
            in_.insert(in_.end(), buf, buf + r);
        }
        std::vector<std::pair<size_t, size_t>> out;
        size_t at = 0;
        while (in_.size() - at >= 4) {
            const size_t size = size_t(in_[at] | (in_[at + 1] << 8));
            if (size < 4 || at + size > in_.size()) {
                ADD_FAILURE() << "a frame of size " << size << " with " << in_.size() - at << " bytes left";
                break;
            }
            out.emplace_back(at, size);
            at += size;
        }
        if (at != in_.size() && in_.size() - at < 4) ADD_FAILURE() << in_.size() - at << " bytes of a header left";
        return out;
    }

    Channel& channel_;
    int fds_[2] = {-1, -1};
    std::unique_ptr<Session> session_;
    std::vector<uint8_t> in_;
};

// --- the rows without sockets ---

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
// Whether what the connection's sender writes is caught (a follow-up
// request then leaves, and a waited one shows the overlay) or goes nowhere.
enum class Sends { Dropped, Caught };

// One connection's rows fed offline: deliver() hands a body to the row
// handler as the socket would, rx has every call the rows made.
struct Offline {
    MessageTable table;
    Recorder rx;
    FreeingManager manager;
    std::unique_ptr<Channel> channel;
    int beats = 0;
    std::unique_ptr<BeatingHandler> handler;
    Session* session = nullptr;
    std::unique_ptr<SentCatch> sent;

    explicit Offline(Conn c = Conn::Game, Sends sends = Sends::Dropped)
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
        if (sends == Sends::Caught) {
            sent = std::make_unique<SentCatch>(*channel);
            if (!sent->ready()) ADD_FAILURE() << "no socket pair";
        }
    }
    ~Offline() { sent.reset(); }
    Offline(const Offline&) = delete;
    Offline& operator=(const Offline&) = delete;

    void deliver(uint16_t id, const std::vector<uint8_t>& body) {
        handler->Handle(id, session, body.empty() ? nullptr : body.data(), body.size());
    }
    GameChannel& game() { return static_cast<GameChannel&>(*channel); }
    ArenaChannel& arena() { return static_cast<ArenaChannel&>(*channel); }

    // What the sender wrote since the last read (Sends::Caught).
    std::vector<std::string> frames() { return caught().frames(); }
    std::vector<std::string> requests() { return caught().requests(); }
    std::string take() { return caught().take(); }

private:
    SentCatch& caught() {
        if (!sent) {
            ADD_FAILURE() << "the sends of this connection are not caught (Sends::Caught)";
            sent = std::make_unique<SentCatch>(*channel);
        }
        return *sent;
    }
};

// --- bodies ---

inline std::vector<uint8_t> bytesOf(const PacketBuilder& b) {
    PacketBase p = b.packet();
    return std::vector<uint8_t>(p.body(), p.body() + p.bodyLength());
}
// Little-endian bytes of an integer of n bytes.
inline std::vector<uint8_t> leBytes(int64_t v, int n) {
    std::vector<uint8_t> b;
    for (int i = 0; i < n; ++i) b.push_back(uint8_t(uint64_t(v) >> (8 * i)));
    return b;
}
inline std::vector<uint8_t> code16(int code) { return leBytes(code, 2); }
inline std::vector<uint8_t> code32(int32_t code) { return leBytes(code, 4); }
// A body of n bytes 1, 2, 3, ...
inline std::vector<uint8_t> pattern(size_t n) {
    std::vector<uint8_t> b(n);
    for (size_t i = 0; i < n; ++i) b[i] = uint8_t(i + 1);
    return b;
}

// The shape of a counted list: the bytes before the first entry (the
// count's included), where the count stands and its width, each entry's
// size, and the byte everything else is filled with; numbered entries are
// bytes 1, 2, 3, ... from the first entry on instead.
struct ListShape {
    size_t lead = 2;
    size_t countAt = 0;
    int countWidth = 2;
    size_t entry = 0;
    uint8_t fill = 0x01;
    bool numbered = false;
};
// A list whose count says `count` and that holds `entries` entries: a count
// that does not match what follows is how the tests make a lying list.
inline std::vector<uint8_t> countedList(const ListShape& s, int64_t count, int entries) {
    const size_t n = size_t(entries < 0 ? 0 : entries) * s.entry;
    std::vector<uint8_t> b(s.lead + n, s.fill);
    if (s.numbered)
        for (size_t i = 0; i < n; ++i) b[s.lead + i] = uint8_t(i + 1);
    const std::vector<uint8_t> c = leBytes(count, s.countWidth);
    for (size_t i = 0; i < c.size() && s.countAt + i < b.size(); ++i) b[s.countAt + i] = c[i];
    return b;
}

// --- frames in hex ---

// Little-endian hex of an integer of n bytes, of the usual widths, and n
// zero bytes.
inline std::string le(int64_t v, int n) { return hex(leBytes(v, n)); }
inline std::string h8(int64_t v) { return le(v, 1); }
inline std::string h16(int64_t v) { return le(v, 2); }
inline std::string h32(int64_t v) { return le(v, 4); }
inline std::string h64(int64_t v) { return le(v, 8); }
inline std::string zeroHex(size_t n) { return std::string(2 * n, '0'); }

// One frame in hex: its size (the header's four bytes included), its id,
// then the body given in hex.
inline std::string frameHex(uint16_t id, const std::string& body) {
    return le(int64_t(4 + body.size() / 2), 2) + le(id, 2) + body;
}

// A text's bytes in a zeroed char field of that size (cut to the field).
inline std::string textField(const std::string& s, size_t field) {
    std::vector<uint8_t> b(s.begin(), s.end());
    b.resize(field, 0);
    return hex(b);
}

// --- what a body should cause ---

// A message's record as the recorder writes it: the id, then the body in
// hex or, past the recorder's limit, its size.
inline std::string recordOf(uint16_t id, const std::vector<uint8_t>& body) {
    return std::to_string(id) + " " +
           (body.size() <= fixtures::GameRecorder::kHexUpTo ? hex(body) : std::to_string(body.size()) + " bytes");
}

// The calls a message should cause, in order: "W" the world and "C" the
// controller given the record, "U" the overlay hidden, any other word a
// call as the recorder writes it.
inline std::vector<std::string> callsOf(const std::vector<std::string>& words, uint16_t id,
                                        const std::vector<uint8_t>& body) {
    std::vector<std::string> want;
    for (const std::string& w : words) {
        if (w == "W") want.push_back("world " + recordOf(id, body));
        else if (w == "C") want.push_back("controller " + recordOf(id, body));
        else if (w == "U") want.push_back("unwait");
        else want.push_back(w);
    }
    return want;
}
// The same in letters ("WCU"); `own` gives a table's own letters with the
// calls each stands for.
using OwnLetters = std::map<char, std::vector<std::string>>;
inline std::vector<std::string> callsOf(const char* letters, uint16_t id, const std::vector<uint8_t>& body,
                                        const OwnLetters& own = {}) {
    std::vector<std::string> words;
    for (const char* w = letters; *w; ++w) {
        if (*w == 'W' || *w == 'C' || *w == 'U') words.emplace_back(1, *w);
        else if (auto it = own.find(*w); it != own.end()) words.insert(words.end(), it->second.begin(), it->second.end());
        else ADD_FAILURE() << "no call for the letter " << *w << " of " << id;
    }
    return callsOf(words, id, body);
}

// One server message of a group's table: its body size, the calls a valid
// body causes (callsOf's words), its arrival line from its level word on
// ("" for none), and whether a refused body still hides the overlay (the
// answer of a waited request).
struct Row {
    uint16_t id;
    int size;
    std::vector<std::string> calls;
    const char* arrival = "";
    bool unwaits = false;
};

// One body delivered on a fresh game connection: the receivers it reached,
// in order, and the log line it wrote once (none asked when `line` is empty).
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

// Each row's valid body (the given one, or 1, 2, 3, ... of its size)
// reaches its receivers in order and logs its arrival line and no other.
inline void checkValidBodies(const std::vector<Row>& rows, std::vector<uint8_t> (*bodyOf)(const Row&) = nullptr) {
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        const std::vector<uint8_t> body = bodyOf ? bodyOf(r) : pattern(size_t(r.size));
        o.deliver(r.id, body);
        EXPECT_EQ(o.rx.calls, callsOf(r.calls, r.id, body));
        if (*r.arrival) { EXPECT_EQ(logCount(r.arrival), 1u); }
        EXPECT_EQ(logCount("DEBUG,", Match::Prefix), *r.arrival ? 1u : 0u);
    }
}

// A body one byte short and one byte long on a fresh game connection: each
// is refused with the row's length line and no other error, and reaches
// nobody, apart from the end of the wait when the answer ends one.
inline void expectRefusedBothWays(uint16_t id, int size, bool unwaits, const std::string& spelling = "invalid",
                                  uint8_t fill = 0x22) {
    for (int delta : {-1, +1}) {
        const int length = size + delta;
        if (length < 0) continue;
        SCOPED_TRACE(std::to_string(id) + " with " + std::to_string(length));
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        o.deliver(id, std::vector<uint8_t>(size_t(length), fill));
        EXPECT_EQ(o.rx.calls, unwaits ? std::vector<std::string>{"unwait"} : std::vector<std::string>{});
        EXPECT_EQ(logCount("ERROR," + spelling + " body, packetBodySize:" + std::to_string(size) +
                           ", receivedBodySize:" + std::to_string(length)),
                  1u);
        EXPECT_EQ(logCount("ERROR,", Match::Prefix), 1u);
    }
}

inline void checkRefusedLengths(const std::vector<Row>& rows) {
    for (const Row& r : rows) expectRefusedBothWays(r.id, r.size, r.unwaits, "invalid", 0x11);
}

// A body refused on a fresh game connection: handed on to nobody, and a
// line beginning with `line` logged once.
inline void expectHandedOnToNobody(uint16_t id, const std::vector<uint8_t>& body, const std::string& line) {
    plat::state().platformLog.clear();
    Offline o(Conn::Game);
    o.deliver(id, body);
    EXPECT_TRUE(o.rx.handOns().empty());
    EXPECT_EQ(logCount(line, Match::Prefix), 1u);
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

}  // namespace rowkit
