// The message rows and their one dispatcher: body checks and their refusal
// lines, counted lists, failure codes, the inquiry and lobby rows' plain
// words, and body scrambling checked against the test peer's own code.
// Sizes and bytes come from the message tables, never from the rows.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <sstream>

#include "framework/Network/InquiryMessages.h"
#include "framework/Network/MessageDispatch.h"
#include "framework/Network/NetSettings.h"
#include "tests/transport/NetFixture.h"
#include "tools/testpeer/lib/Values.h"

using namespace nettest;

namespace {

// The log and the clock are process-wide, so each test starts with an empty log and hands back the
// real clock. Without the first, a count of exactly one line could pick up lines of an earlier
// test.
struct RowsTest : ::testing::Test {
    void SetUp() override { plat::state().platformLog.clear(); }
    void TearDown() override { plat::state().virtualClock = false; }
};

// A connection's handler fed without sockets, through the same splitter the
// transport uses.
struct Offline {
    // Declaration order is construction order: the channel is built from the table and receiver,
    // the handler from all four above it. Destruction runs backwards, so the manager releases the
    // session after handler and channel are gone but while receiver and table still exist.
    MessageTable table;
    RecordingReceiver rx;
    KeepingManager manager;
    Channel channel;
    RowPacketHandler handler;
    Session* session = nullptr;

    Offline(const char* name, uint16_t acceptFail, const std::function<void(MessageTable&)>& fill,
            const char* key = nullptr)
        : table(name, acceptFail), channel(table, &rx, key), handler(table, rx, manager, &channel, key) {
        fill(table);
        // Accept comes after the rows are filled in. The descriptor -1 stands for no socket, which
        // works because KeepingManager deletes a session without closing anything.
        session = handler.Accept(-1, nullptr);
    }
    bool feed(const std::vector<uint8_t>& bytes) {
        // False means the session did not take the bytes or the splitter ended with something
        // other than Ok. One call may carry several frames back to back.
        if (!session->AddRecvData(bytes.data(), int(bytes.size()))) return false;
        return Network::DrainFrames(session, &handler) == Network::DrainResult::Ok;
    }
    // The result of feed is dropped, so tests that use deliver judge a refused message by the
    // recorded calls and log lines.
    void deliver(uint16_t id, const std::vector<uint8_t>& body) { feed(frame(id, body)); }
};

void inquiryRows(MessageTable& t) { AddInquiryMessages(t); }
void lobbyRows(MessageTable& t) { AddLobbyMessages(t); }

// Going through unsigned keeps negative values in two's complement: -3 becomes fd ff, which is how
// the tests send negative codes and counts.
std::vector<uint8_t> le16(int v) { return {uint8_t(v), uint8_t(unsigned(v) >> 8)}; }
// Low byte first: 70000 is 0x00011170 and becomes 70 11 01 00.
std::vector<uint8_t> le32(int32_t v) {
    uint32_t u = uint32_t(v);
    return {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
}
std::vector<uint8_t> cat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
// int8 length + char[33] host, as the address messages carry it.
std::vector<uint8_t> hostField(int length, const std::string& host) {
    // The stated length is independent of the host text, so a case can claim 40 or -1 beside a
    // normal name. The result is 34 bytes whatever the arguments; a longer host is cut at 33
    // characters.
    std::vector<uint8_t> b = {uint8_t(int8_t(length))};
    std::vector<uint8_t> f(33, 0);
    for (size_t i = 0; i < host.size() && i < 33; ++i) f[i] = uint8_t(host[i]);
    b.insert(b.end(), f.begin(), f.end());
    return b;
}
// Inquiry HelloRes: reserved int32, lobbyPort int32, length int8, host char[33].
std::vector<uint8_t> inquiryHello(int port, int length, const std::string& host) {
    // 4 + 4 + 34 = 42 bytes, the size that the short HelloRes case expects to see in its refusal
    // line.
    return cat({le32(0), le32(port), hostField(length, host)});
}
// Lobby HelloRes: ten 29-byte records of serverNo, status, language, 26 bytes.
std::vector<uint8_t> serverList(std::vector<std::array<int8_t, 3>> records) {
    std::vector<uint8_t> b;
    for (auto& r : records) {
        b.insert(b.end(), {uint8_t(r[0]), uint8_t(r[1]), uint8_t(r[2])});
        b.insert(b.end(), 26, 0xab);
    }
    // Records not given become zeros, so their server number is 0. Four records fill 116 bytes and
    // the other 174 are zero; the body keeps its fixed size even for a short list.
    b.resize(290, 0);
    return b;
}
// Lobby EnterGameServerRes: status int8, game port int32 + host, arena port int32 + host.
std::vector<uint8_t> enterGame(int status, int gameLength, int arenaLength) {
    // 1 + 4 + 34 + 4 + 34 = 77 bytes. Only the status and the two stated lengths vary; ports and
    // host texts are fixed, so the expected calls can spell them out.
    return cat({{uint8_t(status)}, le32(30001), hostField(gameLength, "127.0.0.1"), le32(30002),
                hostField(arenaLength, "localhost")});
}

// One message and what it must cause. The calls are compared whole and in order, so an empty list
// means that the receiver heard nothing. The log is checked only for the lines listed, so an empty
// list there says nothing about what was logged.
struct RowCase {
    const char* what;
    bool lobby;
    uint16_t id;
    std::vector<uint8_t> body;
    std::vector<std::string> calls;
    std::vector<std::string> lines;  // must each appear once
    // What the recording receiver answers from ProcessLoginState. It stands last so that cases
    // which don't depend on it can leave it out.
    int loginState = 2;
};

// Each case gets a cleared log and its own table, receiver and session, so no case sees another's
// calls. The checks are EXPECT, so one failing case does not hide those after it; the case's text
// names it in the output.
void runCases(const std::vector<RowCase>& cases) {
    for (auto& c : cases) {
        plat::state().platformLog.clear();
        Offline o(c.lobby ? "LobbyPacketHandler" : "InquiryPacketHandler", 6, c.lobby ? lobbyRows : inquiryRows);
        // Must be set before delivery, because the server list's handler asks for the login state
        // while the message is being handled.
        o.rx.loginState = c.loginState;
        o.deliver(c.id, c.body);
        EXPECT_EQ(o.rx.calls, c.calls) << c.what;
        for (auto& l : c.lines) EXPECT_EQ(logCount(l), 1u) << c.what << ": " << l;
    }
}

// The bodies are each one byte off the row's size, some short and some long, which pins the check
// to exact equality. Even a row with an empty body refuses a single extra byte.
TEST_F(RowsTest, WrongBodyLengthIsRefusedWithItsLine) {
    runCases({
        {"inquiry HelloRes short", false, 2, std::vector<uint8_t>(41), {},
         {"DEBUG,received", "ERROR,invalid body, packetBodySize:42, receivedBodySize:41"}},
        {"inquiry HelloFail long", false, 3, std::vector<uint8_t>(3), {},
         {"ERROR,invalid body, packetBodySize:2, receivedBodySize:3"}},
        {"lobby HelloRes long", true, 2, std::vector<uint8_t>(291), {},
         {"ERROR,invalid body, packetBodySize:290, receivedBodySize:291"}},
        {"lobby EnterGameServerRes short", true, 8, std::vector<uint8_t>(76), {},
         {"ERROR,invalid body, packetBodySize:77, receivedBodySize:76"}},
        {"lobby PingRes with a body", true, 11, {1}, {}, {"ERROR,invalid body, packetBodySize:0, receivedBodySize:1"}},
    });
}

// The table knows more ids than it can receive: one that belongs to a request is refused with the
// same line as one that is in no row.
TEST_F(RowsTest, IdsWithoutAHandlerAreDropped) {
    runCases({
        {"unknown id", true, 99, {}, {}, {"ERROR,invalid packet command:99"}},
        {"a request id", true, 7, std::vector<uint8_t>(5), {}, {"ERROR,invalid packet command:7"}},
        {"id 0", false, 0, {}, {}, {"ERROR,invalid packet command:0"}},
    });
}

// Both messages are refused, one for its id and one for its length, yet each moves the receive
// time to the current clock: 5039000, then 5060000. The time therefore can't depend on a message
// being accepted. The virtual clock is switched on before the session exists so that it starts on
// the same clock.
TEST_F(RowsTest, AnyMessageRefreshesTheReceiveTime) {
    plat::useVirtualClock(5000000);
    Offline o("LobbyPacketHandler", 6, lobbyRows);
    plat::setVirtualClock(5000000 + 39000);
    o.deliver(99, {1, 2, 3});         // unknown
    EXPECT_EQ(o.session->GetLastRecvTime(), 5000000 + 39000);
    plat::setVirtualClock(5000000 + 60000);
    o.deliver(11, {1});               // refused for its length
    EXPECT_EQ(o.session->GetLastRecvTime(), 5000000 + 60000);
}

// --- rows of this test only: refusal spellings, lists, failure codes ---

constexpr FailCode kCodes[] = {{7, "ERROR_USE_POTION_FAIL_NOT_AVAILABLE"}, {-3, "ERROR_NEGATIVE"}};
// Each row isolates one option or combination. The three numbers of Counted are the bytes ahead of
// the entries, the offset of the count within them and the size of one entry: row 32 has a lead
// byte, a two-byte count at offset 1, and 4-byte entries from offset 3. Rows 40 to 45 share one
// code list and differ in what an unlisted code shows, what is logged and how wide the code is.
// The Inalid spelling in row 30 selects a refusal line of its own, so it must stay.
constexpr MessageRow kTestRows[] = {
    ServerRow(30, "WaitedRes").Fixed(5).Inalid().ToWorld().ToController().Unwait(),
    ServerRow(31, "ItemListNotify").Counted(2, 0, 36, "invalid body size, itemCount:%d, expectedBodySize:%d, bodySize:%d").ToWorld(),
    ServerRow(32, "GuildMemberListNotify").Counted(3, 1, 4, "invalid body size, memberCount:%d, expectedBodySize:%d, bodySize:%d").ToWorld().ToController(),
    ServerRow(33, "MessageNotify").Counted(1, 0, 3, "invalid body size, messageCount:%d, expectedBodySize:%d, bodySize:%d").CountIsByte().MaxCount(10).ToController(),
    ServerRow(40, "SpacedFail").Fixed(2).ErrorCode().Unwait().FailCodes(Fails(kCodes, Unlisted::ErrorCodeText)),
    ServerRow(41, "JoinedFail").Fixed(2).FailCodes(Fails(kCodes, Unlisted::ErrorcodeText)),
    ServerRow(42, "AliasFail").Fixed(2).FailCodes(Fails(kCodes, Unlisted::ErrorCodeAlias)),
    ServerRow(43, "FixedFail").Fixed(2).ErrorCodeDebug().FailCodes(Fails(kCodes, Unlisted::FixedAlias, "ERROR_COMMON")),
    ServerRow(44, "QuietFail").Fixed(2).FailCodes(Fails(kCodes, Unlisted::Nothing)),
    ServerRow(45, "WideFail").Fixed(4).ErrorCode().FailCodes(Fails(kCodes, Unlisted::ErrorCodeText), 4),
    ServerRow(46, "ToastRes").Fixed(0).Toast("TEXT_DONE").ToUser(),
    ServerRow(47, "Unfilled"),
};
void testRows(MessageTable& t) { t.Add(RowSpan(kTestRows)); }

// Like RowCase, but with neither a choice of table nor a login state, since these cases all run
// against kTestRows.
struct TestCase {
    const char* what;
    uint16_t id;
    std::vector<uint8_t> body;
    std::vector<std::string> calls;
    std::vector<std::string> lines;
};

void runTestRows(const std::vector<TestCase>& cases) {
    for (auto& c : cases) {
        plat::state().platformLog.clear();
        Offline o("TestPacketHandler", 6, testRows);
        o.deliver(c.id, c.body);
        EXPECT_EQ(o.rx.calls, c.calls) << c.what;
        for (auto& l : c.lines) EXPECT_EQ(logCount(l), 1u) << c.what << ": " << l;
    }
}

// The wrong-length case expects "unwait" alone: the body is refused but the waiting overlay must
// still go away. For a good answer the order matters too, with world and controller served before
// the wait ends. The controller's size 9 is the 4-byte header plus 5 body bytes.
TEST_F(RowsTest, RefusedAnswerStillEndsTheWait) {
    runTestRows({
        {"right length", 30, {1, 2, 3, 4, 5}, {"world 30 0102030405", "controller 30 size 9 0102030405", "unwait"}, {}},
        {"wrong length", 30, {1, 2, 3, 4}, {"unwait"}, {"ERROR,inalid body, packetBodySize:5, receivedBodySize:4"}},
        {"a row without a handler", 47, {}, {}, {"ERROR,invalid packet command:47"}},
        {"toast and user", 46, {}, {"alias TEXT_DONE 0", "user 46"}, {}},
    });
}

// The count is written as given and need not match the n entries that follow, which is how the
// mismatches are made. A lead of -1 means no byte before the count. For example, entries(2, 2, 4,
// 1) gives 01 02 00 and eight entry bytes, 11 in all and 15 with the frame header.
std::vector<uint8_t> entries(int count16, int n, int size, int lead = -1) {
    std::vector<uint8_t> b;
    if (lead >= 0) b.push_back(uint8_t(lead));
    auto c = le16(count16);
    b.insert(b.end(), c.begin(), c.end());
    for (int i = 0; i < n * size; ++i) b.push_back(uint8_t(i));
    return b;
}

// The expected size is count times entry size, compared with the body minus the bytes ahead of the
// entries. With count 3 and two 36-byte entries that is 108 against 74 - 2 = 72. Too few counted
// is refused like too many. A body that holds only its count gets the general length line instead
// of the list's own.
TEST_F(RowsTest, CountedListsAreCheckedBeforeAnythingIsRead) {
    runTestRows({
        {"two entries", 31, entries(2, 2, 36), {"world 31 " + testpeer::hex(entries(2, 2, 36))}, {}},
        {"count past its entries", 31, entries(3, 2, 36), {},
         {"ERROR,invalid body size, itemCount:3, expectedBodySize:108, bodySize:72"}},
        {"fewer counted than sent", 31, entries(1, 2, 36), {},
         {"ERROR,invalid body size, itemCount:1, expectedBodySize:36, bodySize:72"}},
        {"no whole entry", 31, entries(1, 0, 36), {}, {"ERROR,invalid body, packetBodySize:-4, receivedBodySize:2"}},
        {"kind before the count", 32, entries(2, 2, 4, 1),
         {"world 32 " + testpeer::hex(entries(2, 2, 4, 1)), "controller 32 size 15 " + testpeer::hex(entries(2, 2, 4, 1))},
         {}},
        {"kind before a wrong count", 32, entries(3, 2, 4, 1), {},
         {"ERROR,invalid body size, memberCount:3, expectedBodySize:12, bodySize:8"}},
        {"byte count past its cap and its entries", 33, {11, 0, 0, 0, 0, 0}, {},
         {"ERROR,invalid body size, messageCount:11, expectedBodySize:33, bodySize:5"}},
    });
}

// A negative count never matches, and a count that fits its entries but not
// its list (past 32,767 bytes, or past what the receiver holds) is refused
// the same way: the list's own line and no other.
TEST_F(RowsTest, ACountOutsideItsListLogsTheListsLine) {
    // All 11 entries of 3 bytes are present, so the sizes agree at 33 and only the row's MaxCount
    // of 10 can refuse it.
    std::vector<uint8_t> byteCount11 = {11};
    byteCount11.resize(1 + 33, 0);
    // Nine bytes follow a count of -3, so the sizes differ only in sign, -9 against 9. A check
    // that dropped the sign would let this through.
    std::vector<uint8_t> byteCountNegative = {uint8_t(-3)};
    byteCountNegative.resize(1 + 9, 0);
    struct Case {
        const char* what;
        uint16_t id;
        std::vector<uint8_t> body;
        std::string line;
    };
    // The 36,000-byte list is also consistent in itself, and its frame of 36,006 bytes still fits
    // the 16-bit length field, so the refusal has to come from the list check and not from the
    // framing.
    const std::vector<Case> cases = {
        {"negative count", 31, entries(-1, 2, 36), "ERROR,invalid body size, itemCount:-1, expectedBodySize:-36, bodySize:72"},
        {"negative byte count", 33, byteCountNegative,
         "ERROR,invalid body size, messageCount:-3, expectedBodySize:-9, bodySize:9"},
        {"all entries there but over 32,767 bytes", 31, entries(1000, 1000, 36),
         "ERROR,invalid body size, itemCount:1000, expectedBodySize:36000, bodySize:36000"},
        {"byte count above what the receiver holds", 33, byteCount11,
         "ERROR,invalid body size, messageCount:11, expectedBodySize:33, bodySize:33"},
    };
    for (const Case& c : cases) {
        plat::state().platformLog.clear();
        Offline o("TestPacketHandler", 6, testRows);
        o.deliver(c.id, c.body);
        EXPECT_TRUE(o.rx.calls.empty()) << c.what;
        EXPECT_EQ(logCount(c.line), 1u) << c.what;
        // Counting by prefix catches any second error line, whatever its wording.
        EXPECT_EQ(logCount("ERROR,", Match::Prefix), 1u) << c.what;
    }
}

// Code 12 is in no list, so the same value shows each fallback: "error code 12", "errorcode 12",
// the alias "ErrorCode 12", the fixed alias, or nothing. Where a row ends the wait, that comes
// before the message. The last case needs all four bytes, since 70000 cut to 16 bits would be
// 4464.
TEST_F(RowsTest, FailureCodesTurnIntoTheirTexts) {
    runTestRows({
        {"listed code", 40, le16(7), {"unwait", "alias ERROR_USE_POTION_FAIL_NOT_AVAILABLE 0"}, {"ERROR,errorCode:7"}},
        {"negative listed code", 41, le16(-3), {"alias ERROR_NEGATIVE 0"}, {}},
        {"unlisted, spaced text", 40, le16(12), {"unwait", "text error code 12"}, {"ERROR,errorCode:12"}},
        {"unlisted, joined text", 41, le16(12), {"text errorcode 12"}, {}},
        {"unlisted, alias looked up", 42, le16(12), {"alias ErrorCode 12 0"}, {}},
        {"unlisted, fixed alias", 43, le16(12), {"alias ERROR_COMMON 0"}, {"DEBUG,errorCode:12"}},
        {"unlisted, nothing", 44, le16(12), {}, {}},
        {"int32 code", 45, le32(70000), {"text error code 70000"}, {"ERROR,errorCode:70000"}},
    });
}

// --- the inquiry and lobby rows ---

TEST_F(RowsTest, InquiryRows) {
    // Fills all 33 bytes with no closing zero, so the 31-character result can only come from the
    // stated length and not from a terminator in the field. Length 31 is accepted and 32 refused,
    // which marks the limit.
    std::string longHost(33, 'h');
    runCases({
        {"lobby address", false, 2, inquiryHello(27100, 9, "127.0.0.1"), {"lobby 27100 127.0.0.1 9"}, {"DEBUG,received"}},
        {"empty lobby host", false, 2, inquiryHello(27100, 0, ""), {"lobby 27100  0"}, {}},
        {"31 characters of a full field", false, 2, inquiryHello(5, 31, longHost), {"lobby 5 " + longHost.substr(0, 31) + " 31"}, {}},
        {"host length 32", false, 2, inquiryHello(5, 32, longHost), {}, {"ERROR,invalid host length:32"}},
        {"negative host length", false, 2, inquiryHello(5, -1, longHost), {}, {"ERROR,invalid host length:-1"}},
        {"hello failure 7", false, 3, le16(7), {"update notice"}, {"DEBUG,received"}},
        {"other hello failure", false, 3, le16(4), {"finish"}, {"ERROR,errorCode:4"}},
        {"disconnect 0", false, 4, le16(0), {}, {"DEBUG,received"}},
        {"disconnect 3", false, 4, le16(3), {"finish"}, {"ERROR,errorCode:3"}},
        {"accept with a body", false, 5, {1, 2, 3}, {}, {"DEBUG,inquiry accept"}},
        {"accept refused", false, 6, {}, {"finish"}, {"ERROR,lobby accept failure"}},
    });
    EXPECT_EQ(logCount("ERROR,errorCode:7"), 0u);
}

TEST_F(RowsTest, LobbyServerList) {
    // The first two records have server number 0 and are passed over, so the third one, number 5
    // with language 3, must be the one that is logged.
    auto list = serverList({{0, 1, 1}, {0, 1, 2}, {5, 1, 3}, {6, 3, 4}});
    // The full sequence for login states 2 and 3; state 1 ends in the language choice instead and
    // state 0 stops after the login step. The trailing space belongs to the string, because the
    // recorder puts one before the body's hex and this body is empty. A list with only zero or
    // negative server numbers causes none of these calls.
    std::vector<std::string> ready = {"keepalive 0 15 40", "servers 10", "login state", "controller 10038 size 0 "};
    runCases({
        {"first server is the third", true, 2, list, ready,
         {"DEBUG,LobbyPacketHandler::HandleHelloRes received", "DEBUG,serverNo 5 status 1",
          "DEBUG,serverLanguageType : 3"}},
        {"no language chosen yet", true, 2, list, {"keepalive 0 15 40", "servers 10", "login state", "select language"},
         {}, 1},
        {"known player", true, 2, list, ready, {}, 3},
        {"other login state", true, 2, list, {"keepalive 0 15 40", "servers 10", "login state"}, {}, 0},
        {"no server at all", true, 2, serverList({{0, 1, 1}, {-2, 1, 1}}), {}, {}},
    });
    // runCases throws its receivers away, so the stored records need a message of their own.
    Offline o("LobbyPacketHandler", 6, lobbyRows);
    o.deliver(2, list);
    // ASSERT, because the lines below index into the list.
    ASSERT_EQ(o.rx.servers.size(), 10u);
    EXPECT_EQ(o.rx.servers[2].serverNo, 5);
    EXPECT_EQ(o.rx.servers[3].status, 3);
    EXPECT_EQ(o.rx.servers[3].serverLanguageType, 4);
    // The last byte of the fourth record, at body offset 3 * 29 + 28 = 115. The byte after it is
    // zero, so a record size that is off by even one would show here or in the fields above.
    EXPECT_EQ(o.rx.servers[3].rest[25], 0xab);
}

// Statuses 1 and 3 hand over both addresses, 0 and 2 show the maintenance notice. In the case with
// arena length 40 the game address is good but is not handed over either: both hosts have to pass
// before the receiver gets one. Length 4 cuts "localhost" to "loca".
TEST_F(RowsTest, LobbyAnswers) {
    runCases({
        {"game addresses", true, 8, enterGame(1, 9, 9), {"game 30001 127.0.0.1 9", "arena 30002 localhost 9"}, {}},
        {"status 3", true, 8, enterGame(3, 9, 4), {"game 30001 127.0.0.1 9", "arena 30002 loca 4"}, {}},
        {"status 0", true, 8, enterGame(0, 9, 9), {"maintenance notice"}, {}},
        {"status 2", true, 8, enterGame(2, 9, 9), {"maintenance notice"}, {}},
        {"arena host too long", true, 8, enterGame(1, 9, 40), {}, {"ERROR,invalid host length:40"}},
        {"enter failure 8", true, 9, le16(8), {"update notice"}, {"ERROR,errorCode:8"}},
        {"enter failure 9", true, 9, le16(9), {"maintenance notice"}, {"ERROR,errorCode:9"}},
        {"enter failure 1", true, 9, le16(1), {}, {"ERROR,errorCode:1"}},
        {"hello failure 7", true, 3, le16(7), {"update notice"}, {"ERROR,errorCode:7"}},
        {"hello failure 2", true, 3, le16(2), {}, {"ERROR,errorCode:2"}},
        {"disconnect 0", true, 4, le16(0), {}, {"DEBUG,received"}},
        {"disconnect 1", true, 4, le16(1), {"finish"}, {"ERROR,errorCode:1"}},
        {"ping answer", true, 11, {}, {}, {}},
        {"accept", true, 5, {}, {}, {"DEBUG,lobby accept"}},
        {"accept refused", true, 6, {9}, {"finish"}, {"ERROR,lobby accept failure"}},
    });
}

// --- scrambling ---

std::string peerKey(const char* entry) {
    // Reads the same settings file with the peer's parser and key builder instead of NetSettings,
    // so a mistake in the client's key code can't cancel itself out. The checks are EXPECT because
    // ASSERT can't be used in a function that returns a value.
    std::string text, err;
    std::ifstream f(settingsPath());
    std::stringstream ss;
    ss << f.rdbuf();
    testpeer::Vars v;
    EXPECT_TRUE(testpeer::parseSettings(ss.str(), v, err)) << err;
    std::vector<long long> n;
    EXPECT_TRUE(testpeer::numbers(v[entry], n));
    return testpeer::keyFromNumbers(n);
}

TEST_F(RowsTest, SharedSettingsBuildTheKeysBothSidesUse) {
    NetSettings s;
    ASSERT_TRUE(s.Load(settingsPath()));
    // Nine key characters and the closing zero.
    char game[10], arena[10];
    ASSERT_TRUE(s.BodyKey(NetSettings::kGameKey, game));
    ASSERT_TRUE(s.BodyKey(NetSettings::kArenaKey, arena));
    EXPECT_EQ(std::string(game), peerKey("game_key"));
    EXPECT_EQ(std::string(arena), peerKey("arena_key"));
    EXPECT_EQ(std::strlen(game), 9u);
    EXPECT_NE(std::string(game), std::string(arena));
    long long constant = 0;
    EXPECT_TRUE(s.Int(NetSettings::kLobbyClientConstant, constant));

    // Each text loads as a setting but makes no key: a number too large, too few numbers, no
    // numbers, a negative one. On the first pass the buffer still holds the real game key, so the
    // zero in its first place shows that a refusal wipes what was there. The comparisons with the
    // peer's keys must therefore stay above this loop.
    for (const char* bad : {"k = 1000 1 1", "k = 1 2", "k = a b c", "k = -1 0 0"}) {
        NetSettings b;
        ASSERT_TRUE(b.LoadText(bad));
        EXPECT_FALSE(b.BodyKey("k", game)) << bad;
        EXPECT_EQ(game[0], 0);
    }
    // One line for each of the four refused texts.
    EXPECT_EQ(logCount("ERROR,invalid body key setting:k"), 4u);
    NetSettings missing;
    EXPECT_FALSE(missing.Load("/nonexistent/keys.conf"));
    EXPECT_FALSE(missing.LoadText("no equals sign here"));
    EXPECT_EQ(logCount("ERROR,invalid net settings line:1"), 1u);
}

// Rows marked Clear travel as they are, the others are scrambled when the connection has a key.
// PingReq is not marked, but with no body it has nothing to scramble.
constexpr MessageRow kGameLikeRows[] = {
    ClientRow(3, "PingReq").Fields(""),
    ServerRow(5, "AcceptNotify").Clear().AnyBody().ToWorld(),
    ClientRow(7, "HelloReq").Clear().Fields("i16 i16 i16 i16"),
    ServerRow(8, "HelloRes").Clear().AnyBody().ToWorld(),
    ClientRow(21, "LongReq").Fields("b20"),
    ServerRow(20, "LongRes").AnyBody().ToWorld(),
};

// Twenty different bytes, more than two turns of the nine-character key, so both the wrap and a
// swapped byte would show.
std::vector<uint8_t> twenty() {
    std::vector<uint8_t> b(20);
    for (int i = 0; i < 20; ++i) b[size_t(i)] = uint8_t(0x40 + i);
    return b;
}

TEST_F(RowsTest, RequestsLeaveScrambledExceptTheClearHello) {
    NetSettings s;
    ASSERT_TRUE(s.Load(settingsPath()));
    static char key[10];
    ASSERT_TRUE(s.BodyKey(NetSettings::kGameKey, key));
    std::string k = peerKey("game_key");

    ClientConn c;
    c.table.Add(RowSpan(kGameLikeRows));
    // ClientConn stores the address, not the characters, and passes it on in open. It must be set
    // before that call, and the array must live as long as the connection.
    c.key = key;
    RawServer srv;
    ASSERT_TRUE(c.open(srv.port));
    ASSERT_TRUE(srv.accept());
    // The channel has no session until the accept message has been received, and a request sent
    // without one fails, so the test waits for the session before its first Send.
    srv.write(frame(5, {}));
    ASSERT_TRUE(pollUntil(*c.net, [&] { return c.channel->GetSession() != nullptr; }));

    c.channel->Send(7, {1, 2, 3, -1});
    // Length 12 is the 4-byte header plus four 16-bit fields; -1 goes out as ff ff.
    EXPECT_EQ(srv.read(12), std::vector<uint8_t>({12, 0, 7, 0, 1, 0, 2, 0, 3, 0, 0xff, 0xff}));
    c.channel->Send(3, {});
    EXPECT_EQ(srv.read(4), std::vector<uint8_t>({4, 0, 3, 0}));

    std::vector<uint8_t> plain = twenty();
    c.channel->Send(21, {std::string(plain.begin(), plain.end())});
    std::vector<uint8_t> wire = srv.read(24);
    ASSERT_EQ(wire.size(), 24u);
    // Length and id stay readable on a scrambled message too; the key covers only the body.
    EXPECT_EQ(std::vector<uint8_t>(wire.begin(), wire.begin() + 4), std::vector<uint8_t>({24, 0, 21, 0}));
    // Body byte i uses key character i mod 9: 0..8, 0..8, 0, 1.
    for (size_t i = 0; i < 20; ++i) EXPECT_EQ(wire[4 + i], uint8_t(plain[i] ^ uint8_t(k[i % 9]))) << i;
}

TEST_F(RowsTest, ClearAndScrambledMessagesInOneReadEachStartAtKeyIndexZero) {
    static char key[10];
    NetSettings s;
    ASSERT_TRUE(s.Load(settingsPath()));
    ASSERT_TRUE(s.BodyKey(NetSettings::kGameKey, key));
    Offline o("GamePacketHandler", 6, [](MessageTable& t) { t.Add(RowSpan(kGameLikeRows)); }, key);

    std::vector<uint8_t> hello = {9, 8, 7, 6, 5};
    std::vector<uint8_t> plain = twenty();
    // The clear message goes first and has 5 body bytes. If its bytes advanced the key, the next
    // body would start at key index 5 and come out wrong.
    std::vector<uint8_t> wire = frame(8, hello);  // in clear
    std::vector<uint8_t> second = frame(20, plain);
    // Skips the 4 header bytes, which are never scrambled, and starts the key at the first body
    // byte.
    testpeer::applyKey(second.data() + 4, 20, peerKey("game_key"));
    wire.insert(wire.end(), second.begin(), second.end());
    ASSERT_TRUE(o.feed(wire));
    EXPECT_EQ(o.rx.calls, std::vector<std::string>({"world 8 " + testpeer::hex(hello), "world 20 " + testpeer::hex(plain)}));
}

TEST_F(RowsTest, RoundTripWithThePeersOwnScrambling) {
    static char key[10];
    NetSettings s;
    ASSERT_TRUE(s.Load(settingsPath()));
    ASSERT_TRUE(s.BodyKey(NetSettings::kGameKey, key));
    testpeer::Peer peer;
    std::string err;
    ASSERT_TRUE(peer.loadSettingsFile(settingsPath(), err)) << err;
    std::string plainHex = testpeer::hex(twenty());
    // Ids 20 and 21 are not in the clear list, so the peer applies the key to them. The script
    // gives their bodies in plain hex, which means the peer has to undo the client's scrambling
    // before it compares and scramble its own answer.
    ASSERT_TRUE(peer.loadScenario("listen game key=game_key clear=5,6,7,8,9\n"
                                  "on game\n"
                                  "accept 5\n"
                                  "expect 7 i16:1 i16:2 i16:3 i16:-1\n"
                                  "expect 21 hex:" + plainHex + "\n"
                                  "glue 2\n"
                                  "send 8 hex:0908070605\n"
                                  "send 20 hex:" + plainHex + "\n",
                                  err))
        << err;
    ASSERT_TRUE(peer.start(err)) << err;

    ClientConn c;
    c.table.Add(RowSpan(kGameLikeRows));
    c.key = key;
    ASSERT_TRUE(c.open(peer.port("game")));
    // Client and peer run on this one thread. Passing the peer lets pollUntil pump it; otherwise
    // nothing would answer the connection.
    ASSERT_TRUE(pollUntil(*c.net, [&] { return c.channel->GetSession() != nullptr; }, &peer));
    std::vector<uint8_t> plain = twenty();
    c.channel->Send(7, {1, 2, 3, -1});
    c.channel->Send(21, {std::string(plain.begin(), plain.end())});
    // Three calls: the accept message, then ids 8 and 20. The accept is at index 0, so the checks
    // below start at 1.
    ASSERT_TRUE(pollUntil(*c.net, [&] { return c.receiver.calls.size() == 3; }, &peer)) << peer.error() << peer.where();
    EXPECT_EQ(peer.state(), testpeer::Peer::State::Done) << peer.error();
    EXPECT_EQ(c.receiver.calls[1], "world 8 0908070605");
    EXPECT_EQ(c.receiver.calls[2], "world 20 " + plainHex);
    // The peer keeps its frames with the body already unscrambled. 0x0c is 12 bytes for id 7, and
    // 0x18 is 24 bytes for id 0x15, which is 21.
    EXPECT_EQ(peer.framesOf("game"), std::vector<std::string>({"0c000700010002000300ffff", "18001500" + plainHex}));
}

}  // namespace

namespace {

constexpr MessageRow kWaitedRows[] = {
    ClientRow(99, "WaitedReq").Fields("i32").Wait(),
};

// Send has to find out that there is no session before it raises the overlay, since hiding it is
// left to the answer. The loop rules out only "wait", so other calls to the receiver are allowed.
TEST_F(RowsTest, ARequestThatCannotBeSentRaisesNoWaitingOverlay) {
    MessageTable table("test", 0);
    table.Add(RowSpan(kWaitedRows));
    RecordingReceiver rx;
    Channel channel(table, &rx);  // no session: nothing can go out
    EXPECT_FALSE(channel.Send(99, {int32_t(7)}));
    for (const auto& c : rx.calls) EXPECT_NE(c, "wait") << "no answer would ever hide it";
}

}  // namespace

namespace {

// The word-wide scrambling against the peer's byte-by-byte code, for every
// length around the span and word edges, copied and in place.
TEST(BodyKeyStream, MatchesTheKeyByteByByteAtEveryLength) {
    const char* key = "314159265";
    BodyKeyStream stream(key);
    // Starts with the empty body and goes through two full spans plus up to 17 bytes, so every
    // remainder after a whole span up to that size is met.
    for (size_t n = 0; n <= 2 * BodyKeyStream::kSpan + 17; ++n) {
        std::vector<uint8_t> body(n);
        // Because 31 is odd, the pattern repeats only after 256 bytes, so bytes taken from a
        // nearby wrong position don't go unnoticed.
        for (size_t i = 0; i < n; ++i) body[i] = uint8_t(i * 31 + 7);
        std::vector<uint8_t> want = body;
        testpeer::applyKey(want.data(), want.size(), key);
        // The extra byte is a guard: a word-wide write that runs over the end would change 0xee.
        // It also keeps the buffer from being empty when n is 0.
        std::vector<uint8_t> copied(n + 1, 0xee);
        stream.Apply(copied.data(), body.data(), n);
        EXPECT_EQ(std::vector<uint8_t>(copied.begin(), copied.begin() + long(n)), want) << n;
        EXPECT_EQ(copied[n], 0xee) << "nothing past the body, " << n;
        std::vector<uint8_t> inPlace = body;
        // Source and target are the same memory here, so each word must be read before it is
        // overwritten and never read again.
        stream.Apply(inPlace.data(), inPlace.data(), n);
        EXPECT_EQ(inPlace, want) << n;
    }
    // Without a key it only copies.
    BodyKeyStream none(nullptr);
    std::vector<uint8_t> src = {1, 2, 3}, dst(3);
    none.Apply(dst.data(), src.data(), 3);
    EXPECT_EQ(dst, src);
}

}  // namespace
