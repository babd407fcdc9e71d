/*
 * Plays the server end of a scripted conversation: it listens on loopback ports, walks a
 * scenario's steps in order, answers pings by rule and records the frames clients send. Settings
 * and scenario are loaded first, then start() opens one Conn per listener, and pump() or serve()
 * drive everything on the caller's thread. Each round in once() reads all connections, runs steps
 * until one has to wait, and then writes what the steps and ping answers queued. Steps never write
 * to a socket themselves; they append to a connection's output, which flush() sends. The first
 * failure is kept, and it stops the steps for good.
 */
#include "tools/testpeer/lib/Peer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <sstream>

#include "tools/testpeer/lib/Wire.h"

namespace testpeer {

namespace {
using Clock = std::chrono::steady_clock;

bool readFile(const std::string& path, std::string& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::stringstream ss;
    ss << f.rdbuf();
    out = ss.str();
    return true;
}
}  // namespace

// One listener with at most one live connection, fd being -1 when there is none. Closing drops
// unsent output but keeps the frames already read, so an expect step can still take them.
struct Conn {
    Listener cfg;
    // Empty when the listener names no key entry; bodies then travel in clear both ways.
    std::string key;
    int listenFd = -1;
    int port = 0;
    int fd = -1;
    // Stays true after the connection ends, so a closed step can tell an ended connection from one
    // that was never made.
    bool accepted = false;
    bool clientClosed = false;
    Splitter in;
    // Frames for expect steps, oldest first. Pings that no step is waiting for do not get here.
    std::deque<Frame> inbox;
    // Chunks to write; each leaves in one send (or byte by byte when split).
    std::deque<std::vector<uint8_t>> out;
    // How much of the front chunk is already sent; a partial send resumes from here.
    size_t outPos = 0;
    bool split = false;
    // Split mode writes one byte a pump.
    bool splitWritten = false;
    bool silent = false;
    // How many more queued frames are to be gathered into glue before they leave as one chunk.
    int glueLeft = 0;
    std::vector<uint8_t> glue;
    bool closeWhenFlushed = false;
};

struct Peer::Impl {
    Vars settings;
    Scenario sc;
    std::vector<std::unique_ptr<Conn>> conns;
    std::vector<std::string> names;
    size_t next = 0;
    // Holds only Blocked or Failed. Done is worked out from next and the pending output when it is
    // asked for.
    State st = State::Blocked;
    std::string err;
    std::vector<std::string> records;
    FILE* record = nullptr;
    bool started = false;

    ~Impl() {
        for (auto& c : conns) {
            if (c->fd >= 0) ::close(c->fd);
            if (c->listenFd >= 0) ::close(c->listenFd);
        }
        if (record) std::fclose(record);
    }

    Conn* conn(const std::string& name) {
        for (auto& c : conns)
            if (c->cfg.name == name) return c.get();
        return nullptr;
    }

    // Later sources win: scenario variables replace settings, and port names replace both. A
    // listener named lobby on port 40001 adds lobby_port with the value 40001.
    Vars vars() const {
        Vars v = settings;
        for (auto& e : sc.vars) v[e.first] = e.second;
        for (auto& c : conns) v[c->cfg.name + "_port"] = std::to_string(c->port);
        return v;
    }

    // Keeps the first reason, since later errors are often only its consequences. It returns false
    // so that a step can end with it; the loops then tell failing from waiting by looking at st.
    bool fail(const std::string& why) {
        if (st != State::Failed) {
            st = State::Failed;
            err = why;
        }
        return false;
    }

    // Flushed line by line, so the file is complete up to the last frame even if the process ends
    // abruptly.
    void recordLine(const std::string& line) {
        records.push_back(line);
        if (record) {
            std::fprintf(record, "%s\n", line.c_str());
            std::fflush(record);
        }
    }

    void closeConn(Conn& c) {
        if (c.fd >= 0) ::close(c.fd);
        c.fd = -1;
        c.out.clear();
        c.outPos = 0;
        c.closeWhenFlushed = false;
    }

    // Queues a whole frame, scrambled unless its id travels in clear.
    void queue(Conn& c, std::vector<uint8_t> bytes, int id) {
        // The first 4 bytes, size and id, stay in clear; only the body is scrambled. An id of -1
        // marks bytes that must go out exactly as given.
        if (id >= 0 && !c.key.empty() && !c.cfg.clear.count(id) && bytes.size() > 4)
            applyKey(bytes.data() + 4, bytes.size() - 4, c.key);
        // With a count of 2, the first frame only lowers it to 1; the second brings it to 0 and
        // both go to out as a single chunk. Ping answers pass through here too and count like any
        // other frame.
        if (c.glueLeft > 0) {
            c.glue.insert(c.glue.end(), bytes.begin(), bytes.end());
            if (--c.glueLeft == 0) {
                c.out.push_back(std::move(c.glue));
                c.glue.clear();
            }
            return;
        }
        c.out.push_back(std::move(bytes));
    }

    // Writes what is queued: everything, or one byte in split mode.
    bool flush(Conn& c) {
        while (c.fd >= 0 && !c.out.empty()) {
            std::vector<uint8_t>& chunk = c.out.front();
            size_t want = chunk.size() - c.outPos;
            if (c.split && want > 1) want = 1;
            // pump() resets the flag, so however many rounds one pump makes, a split connection
            // gets a single byte.
            if (c.split && c.splitWritten) break;
            // Without MSG_NOSIGNAL, writing to a client that has gone would raise SIGPIPE and end
            // the process instead of returning an error.
            ssize_t r = ::send(c.fd, chunk.data() + c.outPos, want, MSG_NOSIGNAL);
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) {
                // The client has gone; what it did not take is lost.
                c.clientClosed = true;
                closeConn(c);
                break;
            }
            c.outPos += size_t(r);
            if (c.outPos == chunk.size()) {
                c.out.pop_front();
                c.outPos = 0;
            }
            if (c.split) {
                c.splitWritten = true;
                break;
            }
        }
        // A requested close waits until the last queued byte has been sent; in split mode that can
        // take as many pumps as there are bytes.
        if (c.fd >= 0 && c.out.empty() && c.closeWhenFlushed) closeConn(c);
        return true;
    }

    const Step* current() const { return next < sc.steps.size() ? &sc.steps[next] : nullptr; }

    // The values pings are answered with, made at the first ping after the
    // settings, the scenario or the ports changed.
    Vars pingVars;
    bool pingVarsMade = false;

    // The answer goes through queue() like a step's frame, so it is scrambled and glued by the
    // same rules. Fields that cannot be encoded fail the whole scenario.
    void answerPing(Conn& c, const PingRule& p) {
        std::vector<uint8_t> body;
        std::string e;
        if (!pingVarsMade) {
            pingVars = vars();
            pingVarsMade = true;
        }
        if (!encode(p.fields, pingVars, body, e)) {
            fail("pings " + c.cfg.name + ": " + e);
            return;
        }
        queue(c, frameBytes(uint16_t(p.answer), body), p.answer);
    }

    // Reads what the client sent, records it and answers pings.
    void readAll(Conn& c) {
        uint8_t buf[65536];
        while (c.fd >= 0) {
            ssize_t r = ::recv(c.fd, buf, sizeof buf, MSG_DONTWAIT);
            if (r < 0 && errno == EINTR) continue;
            if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
            // End of stream and errors both count as the client's close. Bytes read before it
            // remain in the splitter, and the loop below still handles them as frames.
            if (r <= 0) {
                c.clientClosed = true;
                closeConn(c);
                break;
            }
            c.in.push(buf, size_t(r));
        }
        Frame f;
        unsigned bad = 0;
        for (;;) {
            Splitter::Result res = c.in.next(f, bad);
            if (res == Splitter::Result::NeedMore) break;
            // After a size that cannot be right, the start of the next frame is unknown, so the
            // connection is given up.
            if (res == Splitter::Result::BadSize) {
                recordLine(c.cfg.name + " !bad-size " + std::to_string(bad));
                fail(c.cfg.name + ": the client sent a frame of size " + std::to_string(bad));
                closeConn(c);
                break;
            }
            if (!c.key.empty() && !c.cfg.clear.count(f.id)) applyKey(f.body.data(), f.body.size(), c.key);
            // Recorded after the key was applied, so the record shows readable bodies, with the
            // size field as the client sent it.
            recordLine(c.cfg.name + " " + hex(frameBytesWithSize(f.size, f.id, f.body)));
            const Step* s = current();
            // An expect step fails on any frame other than its own, so a ping arriving unasked
            // must stay out of the inbox. If the current step expects that very id, the ping is
            // both answered and kept for the step.
            bool expected = s && s->kind == Step::Kind::Expect && s->conn == c.cfg.name && s->id == f.id;
            bool pinged = false;
            for (const PingRule& p : sc.pings) {
                if (p.conn != c.cfg.name || p.request != f.id) continue;
                // A rule with a match applies only to a body equal to the encoded one; otherwise
                // the frame counts as an ordinary one unless another rule takes it.
                if (!p.match.empty()) {
                    std::vector<uint8_t> want;
                    std::string e;
                    if (!encode(p.match, vars(), want, e)) {
                        fail("answerif " + c.cfg.name + ": " + e);
                        continue;
                    }
                    if (want != f.body) continue;
                }
                // Set even on a silent connection: the ping goes unanswered there, but it still
                // must not turn up in front of a later expect.
                pinged = true;
                if (!c.silent) answerPing(c, p);
            }
            if (!pinged || expected) c.inbox.push_back(f);
        }
    }

    // Runs one step; false when it has to wait.
    bool run(const Step& s) {
        Conn* c = conn(s.conn);
        std::string at = "line " + std::to_string(s.line) + ": ";
        std::vector<uint8_t> body;
        std::string e;
        // Encodes the step's fields when the step runs, so they can refer to ports that are known
        // only after start().
        auto body_ = [&]() {
            if (!encode(s.fields, vars(), body, e)) return fail(at + e);
            return true;
        };
        switch (s.kind) {
        case Step::Kind::Accept: {
            sockaddr_in from{};
            socklen_t len = sizeof from;
            // The listener does not block, so with no client waiting this returns -1 and the step
            // is tried again in a later round.
            int fd = ::accept(c->listenFd, reinterpret_cast<sockaddr*>(&from), &len);
            if (fd < 0) return false;
            // A new client replaces the former one. The splitter and inbox are reset below so that
            // half a frame or unread frames of the old connection do not mix with the new.
            if (c->fd >= 0) closeConn(*c);
            int on = 1;
            // Otherwise small writes could be held back and merged, which would undo the chunk
            // boundaries that split and glue are about.
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            c->fd = fd;
            c->accepted = true;
            c->clientClosed = false;
            c->in = Splitter();
            c->inbox.clear();
            // An accept step with an id greets the client at once with an empty frame of that id.
            if (s.id >= 0) queue(*c, frameBytes(uint16_t(s.id), {}), s.id);
            return true;
        }
        case Step::Kind::Send:
            if (!body_()) return false;
            // The 16-bit size counts the 4 header bytes as well, so the longest body is 65531
            // bytes.
            if (body.size() + 4 > 65535) return fail(at + "body too long for a frame");
            queue(*c, frameBytes(uint16_t(s.id), body), s.id);
            return true;
        case Step::Kind::Frame:
            if (!body_()) return false;
            // The size comes from the scenario and may disagree with the body, which lets a script
            // send malformed frames.
            queue(*c, frameBytesWithSize(uint16_t(s.size), uint16_t(s.id), body), s.id);
            return true;
        case Step::Kind::Raw: {
            std::string t;
            if (!substitute(s.text, vars(), t, e) || !unhex(t, body)) return fail(at + "raw needs hex");
            // The hex is the wire form: no header is added and no key is applied.
            queue(*c, body, -1);
            return true;
        }
        case Step::Kind::CloseMid: {
            if (!body_()) return false;
            std::vector<uint8_t> f = frameBytes(uint16_t(s.id), body);
            // The key is applied here because the cut frame is queued with id -1, which queue()
            // leaves alone. A 10-byte body makes a 14-byte frame, of which 7 bytes go out: the
            // header and 3 bytes of body.
            if (!c->key.empty() && !c->cfg.clear.count(s.id)) applyKey(f.data() + 4, f.size() - 4, c->key);
            f.resize(f.size() / 2);
            queue(*c, f, -1);
            c->closeWhenFlushed = true;
            return true;
        }
        case Step::Kind::Close:
            c->closeWhenFlushed = true;
            // With nothing left to send the close happens now, so a closed step right after it
            // passes in the same round.
            if (c->out.empty()) closeConn(*c);
            return true;
        case Step::Kind::Expect: {
            // Frames read before a close are still matched; only an empty inbox on a connection
            // that is not open is a failure, since nothing more can come.
            if (c->inbox.empty()) {
                if (c->fd < 0) return fail(at + "connection " + s.conn + " is closed while expecting " + std::to_string(s.id));
                return false;
            }
            Frame f = c->inbox.front();
            c->inbox.pop_front();
            // Order matters: the oldest frame must be the expected one, and it is not skipped in
            // search of a later match.
            if (f.id != s.id)
                return fail(at + "expected frame " + std::to_string(s.id) + " on " + s.conn + ", got " +
                            std::to_string(f.id) + " (" + hex(f.body) + ")");
            if (!s.anyBody) {
                if (!body_()) return false;
                if (body != f.body)
                    return fail(at + "frame " + std::to_string(s.id) + " on " + s.conn + " has body " + hex(f.body) +
                                ", expected " + hex(body));
            }
            return true;
        }
        case Step::Kind::Closed:
            // Closed by the client, or already by this side (closemid).
            return c->accepted && (c->clientClosed || c->fd < 0);
        case Step::Kind::Split:
            c->split = s.on;
            return true;
        case Step::Kind::Silent:
            c->silent = s.on;
            return true;
        case Step::Kind::Glue:
            c->glueLeft = s.count;
            return true;
        }
        return true;
    }

    // Waits up to ms for something the current step or a client brings: a
    // client's bytes or close, or a connection where the step accepts one. A
    // listener no step takes from yet is left out: its waiting client would
    // wake every poll at once.
    void waitForClient(int ms) {
        // With no descriptor to watch, poll() simply sleeps for the given time.
        std::vector<pollfd> fds;
        const Step* s = current();
        for (auto& c : conns) {
            if (c->fd >= 0) fds.push_back({c->fd, POLLIN, 0});
            if (c->listenFd >= 0 && s && s->kind == Step::Kind::Accept && s->conn == c->cfg.name)
                fds.push_back({c->listenFd, POLLIN, 0});
        }
        ::poll(fds.data(), nfds_t(fds.size()), ms);
    }

    // Output queued for a connection that is not open does not count, or the scenario could stay
    // blocked on bytes nobody takes.
    bool outPending() const {
        for (auto& c : conns)
            if (c->fd >= 0 && !c->out.empty()) return true;
        return false;
    }

    State once() {
        // Reading, steps and writing go round while steps move on: a step
        // after an accept may already find its frame.
        bool moved = true;
        while (moved && st != State::Failed) {
            moved = false;
            for (auto& c : conns) readAll(*c);
            // run() returns false both for waiting and for failing, and next stays on that step
            // either way; a waiting step is run again from its beginning in the next round.
            while (st != State::Failed && next < sc.steps.size() && run(sc.steps[next])) {
                ++next;
                moved = true;
            }
            for (auto& c : conns) flush(*c);
        }
        if (st == State::Failed) return st;
        // Finished steps are not enough: Done also means that the queued bytes have left.
        return next >= sc.steps.size() && !outPending() ? State::Done : State::Blocked;
    }
};

Peer::Peer() : d_(new Impl) {}
Peer::~Peer() = default;

bool Peer::loadSettingsFile(const std::string& path, std::string& err) {
    std::string text;
    if (!readFile(path, text)) {
        err = "cannot read settings " + path;
        return false;
    }
    return loadSettings(text, err);
}

bool Peer::loadSettings(const std::string& text, std::string& err) {
    // Ping answers may use any setting, so the values made from the old ones are dropped.
    d_->pingVarsMade = false;
    return parseSettings(text, d_->settings, err);
}

bool Peer::loadScenarioFile(const std::string& path, std::string& err) {
    std::string text;
    if (!readFile(path, text)) {
        err = "cannot read scenario " + path;
        return false;
    }
    return loadScenario(text, err);
}

bool Peer::loadScenario(const std::string& text, std::string& err) {
    d_->pingVarsMade = false;
    return parseScenario(text, d_->sc, err);
}

bool Peer::start(std::string& err) {
    // Listeners are opened once; a scenario loaded after a successful start gets no new ones.
    if (d_->started) return true;
    d_->pingVarsMade = false;
    for (const Listener& l : d_->sc.listeners) {
        auto c = std::make_unique<Conn>();
        c->cfg = l;
        if (!l.keyEntry.empty()) {
            std::vector<long long> n;
            auto it = d_->settings.find(l.keyEntry);
            // The order of the tests matters: the entry must exist before it is read, and its
            // numbers must parse before the key is made from them. Only settings are searched
            // here, not the scenario's variables.
            if (it == d_->settings.end() || !numbers(it->second, n) || (c->key = keyFromNumbers(n)).empty()) {
                err = "listener " + l.name + ": no key from settings entry " + l.keyEntry;
                return false;
            }
        }
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) {
            err = std::string("socket: ") + std::strerror(errno);
            return false;
        }
        int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so several peers can run side by side;
        // getsockname() below tells which one it was.
        a.sin_port = 0;
        socklen_t len = sizeof a;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 8) != 0 ||
            getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
            // The message is built before the close, which could change errno.
            err = "listener " + l.name + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        // A blocking listener would hang the whole pump in an accept step while no client is
        // there.
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
        c->listenFd = fd;
        c->port = ntohs(a.sin_port);
        d_->names.push_back(l.name);
        d_->conns.push_back(std::move(c));
    }
    d_->started = true;
    return true;
}

// Gives 0 for an unknown name, and for all names before start().
int Peer::port(const std::string& listener) const {
    for (auto& c : d_->conns)
        if (c->cfg.name == listener) return c->port;
    return 0;
}

const std::vector<std::string>& Peer::listenerNames() const { return d_->names; }

// Appends to the file, and only lines recorded from now on reach it; earlier ones are in records()
// alone. If the file cannot be opened, recording goes on in memory.
bool Peer::setRecordFile(const std::string& path) {
    if (d_->record) std::fclose(d_->record);
    d_->record = std::fopen(path.c_str(), "a");
    return d_->record != nullptr;
}

// Makes at least one round, even with a wait of 0 or less, and returns early on Done or Failed.
// Blocked means that the time ran out or that a split connection has more bytes to write.
Peer::State Peer::pump(int waitMs) {
    if (!d_->started) {
        d_->fail("the peer was not started");
        return d_->st;
    }
    auto deadline = Clock::now() + std::chrono::milliseconds(waitMs < 0 ? 0 : waitMs);
    for (auto& c : d_->conns) c->splitWritten = false;
    for (;;) {
        State s = d_->once();
        if (s == State::Failed) return d_->st = s;
        if (s == State::Done) return s;
        auto now = Clock::now();
        if (now >= deadline) return s;
        // One byte a pump in split mode: do not loop to write more.
        for (auto& c : d_->conns)
            if (c->split && c->fd >= 0 && !c->out.empty()) return s;
        // The cast rounds down, so one is added: with 0.4 ms left the wait would be 0 and the loop
        // would spin until the deadline.
        d_->waitForClient(int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count()) + 1);
    }
}

// Unlike pump(), it stays until the deadline after the steps are done, so that pings are still
// answered and frames recorded. If the steps are not done, pump() has already used the time and
// its result is returned.
Peer::State Peer::serve(int waitMs) {
    auto deadline = Clock::now() + std::chrono::milliseconds(waitMs < 0 ? 0 : waitMs);
    State s = pump(waitMs);
    while (s == State::Done) {
        auto now = Clock::now();
        if (now >= deadline) break;
        d_->waitForClient(int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count()) + 1);
        s = d_->once();
    }
    return s;
}

// Looks at the steps only: it can say Done while pump() still reports Blocked because of unsent
// bytes.
Peer::State Peer::state() const { return d_->st == State::Failed ? State::Failed : (d_->next >= d_->sc.steps.size() ? State::Done : State::Blocked); }

const std::string& Peer::error() const { return d_->err; }

std::string Peer::where() const {
    const Step* s = d_->current();
    if (!s) return "";
    // Indexed by the value of Step::Kind, so the words must stand in the order of that enum.
    static const char* kinds[] = {"accept", "send", "frame", "raw", "expect", "closed",
                                  "split",  "glue", "silent", "closemid", "close"};
    std::string w = "line " + std::to_string(s->line) + ": " + kinds[int(s->kind)] + " on " + s->conn;
    if (s->id >= 0) w += " " + std::to_string(s->id);
    return w;
}

const std::vector<std::string>& Peer::records() const { return d_->records; }

// Returns the hex part of the connection's records, so "lobby 04001f00" gives "04001f00". The
// space in the prefix keeps lobby from matching lobby2, and lines with '!' are notes on bad sizes,
// not frames.
std::vector<std::string> Peer::framesOf(const std::string& conn) const {
    std::vector<std::string> out;
    std::string prefix = conn + " ";
    for (auto& r : d_->records)
        if (r.rfind(prefix, 0) == 0 && r.size() > prefix.size() && r[prefix.size()] != '!') out.push_back(r.substr(prefix.size()));
    return out;
}

// Shows what the last pump() or serve() saw; a client's close is noticed only when its socket is
// next read or written.
bool Peer::connected(const std::string& conn) const {
    for (auto& c : d_->conns)
        if (c->cfg.name == conn) return c->fd >= 0 && !c->clientClosed;
    return false;
}

}  // namespace testpeer
