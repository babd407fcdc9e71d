// The test peer's own code: scenario lines, field encoding, its splitter,
// and what it records and refuses from a client.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "tools/testpeer/lib/Peer.h"
#include "tools/testpeer/lib/Scenario.h"
#include "tools/testpeer/lib/Values.h"
#include "tools/testpeer/lib/Wire.h"

using namespace testpeer;

namespace {

// Folds both outcomes of encode into one string. A failure starts with "error: ", which hex digits
// cannot do, so a test can tell the two apart by the prefix.
std::string encoded(const std::vector<std::string>& tokens, const Vars& vars = {}) {
    std::vector<uint8_t> out;
    std::string err;
    if (!encode(tokens, vars, out, err)) return "error: " + err;
    return hex(out);
}

TEST(PeerValues, FieldsEncodeLittleEndianAndPadded) {
    // twice holds a reference to another variable and not a number. It is there to show that a
    // value is expanded again after it has been substituted.
    Vars v = {{"lobby_port", "27001"}, {"host", "127.0.0.1"}, {"twice", "${lobby_port}"}};
    // Low bytes come first: 0x1234 becomes 34 12, and 27001, which is 0x6979, becomes 79 69 00 00.
    // Negative numbers appear in two's complement, so -2 in 16 bits is fe ff.
    EXPECT_EQ(encoded({"i8:-1", "u8:255", "i16:-2", "u16:0x1234", "i32:${lobby_port}", "i64:1"}, v),
              "ffff" "feff" "3412" "79690000" "0100000000000000");
    // The number after text is the width in bytes, and the rest is filled with zeros. "a b" in 5
    // bytes gives 61 20 62 00 00, the space within the quotes being kept.
    EXPECT_EQ(encoded({"text5:\"a b\"", "text4:${host}"}, {{"host", "ab"}}), "6120620000" "61620000");
    // 1.5 is 0x3fc00000 as a 32-bit float, hence 00 00 c0 3f. bytes3 pads its single byte to
    // three, while hex has no width and writes just its two bytes.
    EXPECT_EQ(encoded({"f32:1.5", "bytes3:0a", "zeros:2", "hex:beef", "u16:${twice}"}, v), "0000c03f" "0a0000" "0000" "beef" "7969");
}

TEST(PeerValues, RunsOfOneTypeEncodeEachValue) {
    // A variable may hold several numbers separated by spaces. The plural types i16s, i8s and u8s
    // split them after substitution and write each in its own width, so 154 becomes 9a 00.
    Vars v = {{"game_hello", "4 1 7 154"}, {"one", "-3"}};
    EXPECT_EQ(encoded({"i16s:${game_hello}", "i8s:${one}", "u8s:1 2"}, v), "0400" "0100" "0700" "9a00" "fd" "0102");
    // An empty run, a word among the numbers, 200 in a signed byte and a negative unsigned value
    // are each refused. One bad value fails the whole run.
    for (const char* bad : {"i16s:", "i16s:1 x", "i8s:1 200", "u16s:-1"})
        EXPECT_EQ(encoded({bad}).rfind("error: ", 0), 0u) << bad;
}

TEST(PeerValues, BadFieldsAreScenarioErrors) {
    // Each token breaks a different rule: a value one past the range, a text longer than its
    // field, an odd number of hex digits, a missing width, an unknown type, an undefined variable
    // and a token without a colon.
    for (const char* bad : {"i8:128", "u8:-1", "i16:x", "text3:\"abcd\"", "bytes2:abc", "text:abc", "w32:1", "i32:${nope}", "plain"}) {
        // rfind with position 0 can match at the start alone, so this is a test for the prefix
        // "error: ".
        EXPECT_EQ(encoded({bad}).rfind("error: ", 0), 0u) << bad;
    }
}

TEST(PeerScenario, LinesAreCheckedWithTheirNumbers) {
    // The expected messages are compared in full, so a change of wording in the parser has to be
    // made here as well. Line numbers count from 1.
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"listen a\nsend 2\n", "scenario line 2: a step before any \"on NAME\""},
        {"listen a\non b\n", "scenario line 2: on NAME with a declared listener"},
        {"listen a\non a\njump 3\n", "scenario line 3: unknown step \"jump\""},
        {"listen a\non a\nsplit maybe\n", "scenario line 3: split on|off"},
        {"listen a\nlisten a\n", "scenario line 2: listener a declared twice"},
        {"listen a clear=5,x\n", "scenario line 1: bad clear id x"},
        {"listen a\non a\nsend 70000\n", "scenario line 3: send ID [FIELDS]"},
        {"listen a\nanswer b 47 48\n", "scenario line 2: answer NAME REQ ANS [FIELDS] with a declared listener"},
        {"listen a\nanswerif a 42 43\n", "scenario line 2: answerif NAME REQ MATCH ANS [FIELDS] with a declared listener"},
    };
    for (auto& c : cases) {
        // A fresh Scenario for each case, so listeners declared by one text cannot make the next
        // one fail as a duplicate.
        Scenario s;
        std::string err;
        EXPECT_FALSE(parseScenario(c.text, s, err)) << c.text;
        EXPECT_EQ(err, c.error);
    }
    Scenario s;
    std::string err;
    // The first # follows unquoted text and starts a comment, the one in quotes is part of the
    // field, and the third starts a comment again. The setting k is not defined, which does not
    // trouble the parser.
    ASSERT_TRUE(parseScenario("listen a key=k clear=5,7 # comment\non a\nsend 2 text3:\"#\" # it is text\nexpect 1 any\n", s, err)) << err;
    ASSERT_EQ(s.steps.size(), 2u);
    // The token is stored with its quotes still on; taking them off is left to encode.
    EXPECT_EQ(s.steps[0].fields, std::vector<std::string>({"text3:\"#\""}));
    EXPECT_TRUE(s.steps[1].anyBody);
    EXPECT_EQ(s.listeners[0].clear, std::set<int>({5, 7}));
}

TEST(PeerWire, SplitterTakesFramesAndStopsAtBadSizes) {
    Splitter sp;
    // The buffer holds a frame of 4 bytes, a frame of 6 bytes, and then three bytes whose size
    // field says 2. The size counts the 4-byte header, so 2 is less than a frame can have.
    std::vector<uint8_t> b = frameBytes(3, {});
    std::vector<uint8_t> f2 = frameBytes(9, {1, 2});
    b.insert(b.end(), f2.begin(), f2.end());
    b.insert(b.end(), {0x02, 0x00, 0x05});
    // Five bytes are the whole first frame and one byte of the second. The next call must give
    // frame 3, and the one after it must wait, as half a size field tells nothing.
    sp.push(b.data(), 5);
    Frame f;
    unsigned bad = 0;
    ASSERT_EQ(sp.next(f, bad), Splitter::Result::Frame);
    EXPECT_EQ(f.id, 3);
    EXPECT_EQ(sp.next(f, bad), Splitter::Result::NeedMore);
    sp.push(b.data() + 5, b.size() - 5);
    ASSERT_EQ(sp.next(f, bad), Splitter::Result::Frame);
    EXPECT_EQ(f.body, std::vector<uint8_t>({1, 2}));
    // Three bytes of the last frame have arrived, less than a header. The size field alone is
    // enough to refuse it, so the splitter does not wait for bytes that may not come.
    EXPECT_EQ(sp.next(f, bad), Splitter::Result::BadSize);
    EXPECT_EQ(bad, 2u);
    // Each number is padded to three digits, 7 becoming 007. A number of four digits does not fit
    // that form and gives an empty key.
    EXPECT_EQ(keyFromNumbers({7, 42, 999}), "007042999");
    EXPECT_EQ(keyFromNumbers({1000, 0, 0}), "");
}

TEST(PeerLockstep, RecordsClientFramesAndRefusesABadOne) {
    Peer p;
    std::string err;
    // The three numbers of the setting become the key 001002003, the one the test itself uses
    // further down to scramble a body.
    ASSERT_TRUE(p.loadSettings("k = 1 2 3\n", err));
    ASSERT_TRUE(p.loadScenario("listen s key=k clear=7\non s\naccept 5\nexpect 7 u8:1\nexpect 20 i16:300\nexpect 21\n", err)) << err;
    ASSERT_TRUE(p.start(err)) << err;
    // No client has connected, so the first step, accept, cannot finish and the peer reports that
    // it is blocked instead of waiting.
    EXPECT_EQ(p.pump(0), Peer::State::Blocked);

    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port can be asked for once start has succeeded, so the connection is made after it and
    // not before.
    a.sin_port = htons(uint16_t(p.port("s")));
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    // This pump takes the connection and sends frame 5, then stops at the first expect, for which
    // nothing has been sent.
    EXPECT_EQ(p.pump(200), Peer::State::Blocked);
    uint8_t accept[4];
    ASSERT_EQ(::recv(fd, accept, 4, MSG_WAITALL), 4);
    EXPECT_EQ(hex(accept, 4), "04000500");

    std::vector<uint8_t> hello = frameBytes(7, {1});  // in clear
    // The body is 300 as the scenario expects it: 0x012c, low byte first.
    std::vector<uint8_t> scrambled = frameBytes(20, {0x2c, 0x01});
    // The key is applied from offset 4, so size and id stay readable and the body alone is
    // scrambled. Message 7 is listed under clear and goes out as it is.
    applyKey(scrambled.data() + 4, 2, "001002003");
    // The id is 0x15, or 21, just what the scenario expects next. The size of 2 is thus the one
    // thing wrong with the frame.
    std::vector<uint8_t> bad = {0x02, 0x00, 0x15, 0x00};
    for (auto* v : {&hello, &scrambled, &bad}) ::send(fd, v->data(), v->size(), MSG_NOSIGNAL);
    EXPECT_EQ(p.pump(200), Peer::State::Failed);
    EXPECT_EQ(p.error(), "s: the client sent a frame of size 2");
    // The record shows bodies after the key has been taken off, so message 20 reads 2c01 again.
    // The refused frame leaves an entry with its size in place of its bytes.
    EXPECT_EQ(p.records(), std::vector<std::string>({"s 0500070001", "s 060014002c01", "s !bad-size 2"}));
    ::close(fd);
}

// This clock counts the processor time of the calling thread and stands still while that thread
// sleeps. Set against wall time, it tells waiting from spinning.
double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Returns a connected socket that the caller must close, or -1. The connection completes in the
// listener's queue, so it succeeds before the peer has accepted it, which lets one thread play
// both sides.
int connectTo(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(uint16_t(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A client of listener s of a peer started on the scenario, which accepts
// it with frame 5 and is then done; that frame read. -1 when any of it fails.
int acceptedClient(Peer& p, const std::string& scenario) {
    std::string err;
    // The order is fixed: a scenario is loaded first and then started. If loading fails, start is
    // not tried and err keeps the parser's message.
    if (!p.loadScenario(scenario, err) || !p.start(err)) {
        ADD_FAILURE() << err;
        return -1;
    }
    const int fd = connectTo(p.port("s"));
    if (fd < 0) return -1;
    uint8_t frame[4];
    // The pump has to come first, because it is what sends the frame. If it does not end in Done,
    // recv is skipped, as it could block for a frame that was not sent.
    const bool accepted = p.pump(200) == Peer::State::Done && ::recv(fd, frame, 4, MSG_WAITALL) == 4;
    if (!accepted || hex(frame, 4) != "04000500") {
        ADD_FAILURE() << "no accept frame";
        ::close(fd);
        return -1;
    }
    return fd;
}

// Once its scenario is done the peer sleeps on its sockets for the bound it
// is given, yet still answers a ping; a client knocking on a listener no step
// accepts from any more does not wake it again and again.
TEST(PeerServe, SleepsOnItsSocketsOnceDoneAndStillAnswers) {
    Peer p;
    int fd = acceptedClient(p, "listen s\nanswer s 3 4 u8:9\non s\naccept 5\n");
    ASSERT_GE(fd, 0);
    uint8_t frame[5];
    // A second client waits in the listener's queue for good.
    int late = connectTo(p.port("s"));
    ASSERT_GE(late, 0);

    std::vector<uint8_t> ping = frameBytes(3, {});
    // The ping is sent before serve starts, so it is waiting when serve first looks at the socket
    // and no second thread is needed.
    ASSERT_EQ(::send(fd, ping.data(), ping.size(), MSG_NOSIGNAL), ssize_t(ping.size()));
    const auto wallFrom = std::chrono::steady_clock::now();
    const double cpuFrom = threadCpuSeconds();
    EXPECT_EQ(p.serve(300), Peer::State::Done);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallFrom).count();
    const double cpu = threadCpuSeconds() - cpuFrom;
    // The bound is 300 ms; the limit of 0.29 s leaves 10 ms for clock rounding. Returning right
    // after the ping's answer would fail here.
    EXPECT_GE(wall, 0.29) << "serve waits out its bound once the scenario is done";
    // With about 0.3 s of wall time the thread may use 0.1 s of processor time. A loop woken again
    // and again by the queued second client would use close to the full time.
    EXPECT_LT(cpu, wall / 3) << "waiting, not spinning";
    ASSERT_EQ(::recv(fd, frame, 5, MSG_WAITALL), 5);
    // Size 5, id 4 and the byte 9, as the answer line of the scenario asks for message 3.
    EXPECT_EQ(hex(frame, 5), "0500040009");
    EXPECT_EQ(p.framesOf("s"), std::vector<std::string>({"04000300"}));
    ::close(late);
    ::close(fd);
}

// A ping is answered with the values as they stand: its own port, and a
// setting loaded while the peer runs.
TEST(PeerServe, APingAnswerTakesTheSettingsAsTheyStandAtThePing) {
    Peer p;
    std::string err;
    ASSERT_TRUE(p.loadSettings("mark = 7\n", err)) << err;
    // The answer's fields hold references, not numbers. ${s_port} is the port the peer gives
    // listener s, which is not known when the text is written.
    int fd = acceptedClient(p, "listen s\nanswer s 3 4 u8:${mark} u16:${s_port}\non s\naccept 5\n");
    ASSERT_GE(fd, 0);
    uint8_t frame[7];
    const std::vector<uint8_t> ping = frameBytes(3, {});
    const uint16_t port = uint16_t(p.port("s"));
    // The port's bytes are taken as they lie in memory, which matches the low-byte-first wire
    // format on a little-endian machine.
    const std::string portHex = hex(reinterpret_cast<const uint8_t*>(&port), 2);
    for (const char* mark : {"07", "09"}) {
        SCOPED_TRACE(mark);
        if (std::string(mark) == "09") {
            // Loading the setting again replaces the old value in the running peer. The second
            // ping must therefore bring 9, which a value fixed at start would not.
            ASSERT_TRUE(p.loadSettings("mark = 9\n", err)) << err;
        }
        ASSERT_EQ(::send(fd, ping.data(), ping.size(), MSG_NOSIGNAL), ssize_t(ping.size()));
        EXPECT_EQ(p.serve(50), Peer::State::Done);
        ASSERT_EQ(::recv(fd, frame, 7, MSG_WAITALL), 7);
        // Seven bytes: the 4-byte header, one byte for mark and two for the port.
        EXPECT_EQ(hex(frame, 7), "07000400" + std::string(mark) + portHex);
    }
    ::close(fd);
}

}  // namespace
