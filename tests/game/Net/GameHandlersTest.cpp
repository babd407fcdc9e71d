// What the game and arena handlers do beyond their rows' words: the hello's
// version and table checks, the login's blocked players, the new account
// and the new name, the download series, the arena hello, the region
// battle's counts, the leave lists, the region entry and the reset times.
#include <gtest/gtest.h>
#include <uuid/uuid.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/Net/Messages/BattleRecords.h"
#include "Classes/Net/Messages/LoginRecords.h"
#include "tests/support/RowKit.h"
#include "tests/support/TableFixtures.h"

using namespace rowkit;

namespace {

// Little-endian writes into a body at an offset.
struct Body {
    std::vector<uint8_t> b;
    explicit Body(size_t n) : b(n, 0) {}
    // Writes the low n bytes of v, lowest first: put(4, 0x1234, 2) stores 34 at offset 4 and 12 at
    // offset 5. It returns the body so that writes can be chained.
    Body& put(size_t off, uint64_t v, size_t n) {
        // at() throws when an offset lies past the body, so a wrong offset in a test ends it
        // instead of writing elsewhere.
        for (size_t i = 0; i < n; ++i) b.at(off + i) = uint8_t(v >> (8 * i));
        return *this;
    }
    // The signed helpers pass through the unsigned type of their own width, so -2 is stored as the
    // single byte fe.
    Body& i8(size_t off, int8_t v) { return put(off, uint8_t(v), 1); }
    Body& i16(size_t off, int16_t v) { return put(off, uint16_t(v), 2); }
    Body& i32(size_t off, int32_t v) { return put(off, uint32_t(v), 4); }
    Body& i64(size_t off, int64_t v) { return put(off, uint64_t(v), 8); }
    // Copies the characters without a closing zero; the end of the text comes from the zeros the
    // body was filled with. Unlike put it checks no bounds, so the caller has to keep off plus the
    // text's length inside the body.
    Body& text(size_t off, const std::string& s) {
        std::memcpy(b.data() + off, s.data(), s.size());
        return *this;
    }
};

std::vector<uint8_t> bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// Sets slots 1 to 81 and leaves slot 0 at zero, because tables are numbered from 1.
fixtures::TableVersions versions(int16_t v) {
    fixtures::TableVersions t{};
    for (int i = 1; i <= 81; ++i) t[size_t(i)] = v;
    return t;
}

// --- the game hello ---

struct HelloCase {
    // One hello and what must follow from it. The first group is the receiver's state and the
    // fields of the body, the last three are the expected calls, pings and log line.
    const char* what;
    // The update number the client has stored and the one the server sends. A larger number from
    // the server ends the hello early.
    int16_t stored = 0, sent = 0;
    int16_t count = 81;
    int8_t skip = 0;
    bool account = false;
    int badge = 0;
    // The answers the table check gives, taken from the front. An empty queue here goes with cases
    // that expect no check at all.
    std::deque<bool> checks;
    bool updateRequired = false;
    bool loads = true;
    std::vector<std::string> calls;
    int beats = 1;
    // An empty string means that the case makes no demand on a particular line.
    const char* line = "";
};

// The order matters: versions first, then the flag for new players, then the check, the load and
// the ready state, and last the keep-alive and the controller. A newer client update or tables
// that fail to load cut this short, and then no ping leaves.
TEST(GameHello, VersionAndTableChecksThenKeepAliveControllerAndPing) {
    const std::string versionsCall = "server versions 81 5 5 5 .. 5";
    const std::string tail[] = {"keepalive 0 40 300", "controller 8 170 bytes"};
    // The check is left out in two ways: badge 10 is 1, or the skip flag is 1 and there is no
    // account. With an account the skip flag has no effect. When the check fails, the keep-alive
    // and the controller still follow, but the game is not made ready.
    const HelloCase cases[] = {
        {"a newer client update", 3, 4, 81, 0, false, 0, {}, false, true, {"save update no 4", "update notice"}, 0},
        {"badge 10 skips the check", 3, 3, 81, 0, true, 1, {}, false, true,
         {versionsCall, "new players blocked 1", "game ready 1", tail[0], tail[1]}},
        {"no account and skip", 0, 0, 81, 1, false, 0, {}, false, true,
         {versionsCall, "new players blocked 1", "game ready 1", tail[0], tail[1]}},
        {"an account is checked even with skip", 0, 0, 81, 1, true, 0, {true}, false, true,
         {versionsCall, "new players blocked 1", "check tables 1", "load tables", "game ready 1", tail[0], tail[1]}},
        {"current tables load", 0, 0, 81, 0, false, 0, {true}, false, true,
         {versionsCall, "new players blocked 1", "check tables 1", "load tables", "game ready 1", tail[0], tail[1]}},
        {"tables that do not load end the app", 0, 0, 81, 0, false, 0, {true}, false, false,
         {versionsCall, "new players blocked 1", "check tables 1", "load tables", "finish"}, 0,
         "ERROR,invalid common data"},
        {"stale tables wait for the downloads", 0, 0, 81, 0, false, 0, {false}, false, true,
         {versionsCall, "new players blocked 1", "check tables 0", "wait", tail[0], tail[1]}, 1,
         "DEBUG,downloading data"},
        // Another build's table list asks for nothing: no overlay that
        // nothing would hide.
        {"another table list", 0, 0, 80, 0, false, 0, {false}, true, true,
         {"server versions 80 5 5 5 .. 5", "new players blocked 1", "check tables 0", tail[0], tail[1]}},
    };
    for (const HelloCase& c : cases) {
        SCOPED_TRACE(c.what);
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        // The handler reads all of this during deliver, so it has to be set before the body goes
        // in.
        o.rx.storedClientUpdateNo = c.stored;
        o.rx.hasAccount = c.account;
        o.rx.badges[10] = c.badge;
        o.rx.checkAnswers = c.checks;
        o.rx.updateRequired = c.updateRequired;
        o.rx.loadAnswer = c.loads;
        // The 1 before the skip flag is what comes out as "new players blocked 1".
        o.deliver(8, bytes(fixtures::HelloResBody(versions(5), c.count, c.sent, 1, c.skip)));
        EXPECT_EQ(o.rx.calls, c.calls);
        EXPECT_EQ(o.beats, c.beats) << "the first ping leaves with the hello";
        if (*c.line) {
            EXPECT_EQ(logCount(c.line), 1u);
        }
        // The received line is expected once in every case, also where the hello stops at the
        // update notice.
        EXPECT_EQ(logCount("DEBUG,received"), 1u);
    }
}

TEST(GameHello, TheRecordReadsTheTableSlots) {
    // All slots are zero except the first and the last, so a read that is off by one slot gives 0
    // instead of 11 or -3.
    fixtures::TableVersions v = versions(0);
    v[1] = 11;
    v[81] = -3;
    std::string body = fixtures::HelloResBody(v, 81, 9, 0, -1);
    PacketBase p(8, body.data(), body.size());
    HelloResRecord h(p);
    EXPECT_EQ(h.tableCount(), 81);
    EXPECT_EQ(h.tableVersion(1), 11);
    EXPECT_EQ(h.tableVersion(81), -3);
    // Slots 0 and 82 lie just outside the table numbers and read as 0 rather than as neighbouring
    // bytes of the record.
    EXPECT_EQ(h.tableVersion(0), 0);
    EXPECT_EQ(h.tableVersion(82), 0);
    EXPECT_EQ(h.clientUpdateNo(), 9);
    EXPECT_EQ(h.newAccountsClosed(), 0);
    EXPECT_EQ(h.skipDataCheck(), -1);
}

// --- accounts and login ---

TEST(GameLogin, ANewAccountGoesToTheSelectedSlot) {
    plat::state().platformLog.clear();
    Offline o(Conn::Game);
    // The slot comes from the receiver and not from the message, whose body holds nothing but the
    // id. It returns as the 2 in "save account 2".
    o.rx.selectedSlot = 2;
    uuid_t id;
    uuid_parse("6f1c2d3e-4a5b-4c6d-8e7f-0123456789ab", id);
    // The body is the 16 raw bytes of the id in the order of its written form, so the hex in the
    // calls matches the text without its hyphens.
    std::vector<uint8_t> body(id, id + 16);
    o.deliver(11, body);
    // The account is saved before the controller hears of it, and the overlay goes last.
    EXPECT_EQ(o.rx.calls, std::vector<std::string>({"save account 2 6f1c2d3e4a5b4c6d8e7f0123456789ab",
                                                    "controller 11 6f1c2d3e4a5b4c6d8e7f0123456789ab", "unwait"}));
    EXPECT_EQ(logCount("DEBUG,new user created, userId:6F1C2D3E-4A5B-4C6D-8E7F-0123456789AB"), 1u);
}

TEST(GameLogin, DeletedAccountsAreClearedAndTheAppEnds) {
    Offline o(Conn::Game);
    // The message has an empty body. Slots 1 to 3 are overwritten with a zero id, 16 bytes or 32
    // hex digits, before the app finishes.
    o.deliver(540, {});
    const std::string zero(32, '0');
    EXPECT_EQ(o.rx.calls, std::vector<std::string>({"save account 1 " + zero, "save account 2 " + zero,
                                                    "save account 3 " + zero, "unwait", "finish"}));
}

// A login that passes, for the tests to alter: user number at 0, level at 24, the name's length at
// 202 with the name behind it, and the server time at 4593. The block state at 116 stays 0.
Body loginBody() {
    Body b(4607);
    b.i64(0, 880011).i16(24, 31).i8(202, 4).text(203, "Hero");
    b.i32(4593, 1767225600).i8(4604, 3).i8(4605, 7).i8(4606, -2);
    return b;
}

// A blocked login sets the server clock and shows the popup, and neither world nor controller gets
// the record. The full comparison of the calls proves their absence.
TEST(GameLogin, BlockedPlayersSeeTheQuitPopupAndNeverReachTheModel) {
    struct Case {
        const char* what;
        int8_t state;
        int32_t end;
        std::string text;  // the text table's BLOCK_REASON_DESC
        std::string shown;
    } cases[] = {
        {"for good", 1, 0, "", "text:BLOCK_REASON_PERMANENT_DESC"},
        {"for an hour", 2, 1767225600 + 3600, "blocked for %d s", "blocked for 3600 s"},
        // A text whose placeholder has no fitting argument shows as it is.
        {"a text with another placeholder", 2, 1767225600 + 60, "%s blocked", "%s blocked"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Offline o(Conn::Game);
        // The case without an entry relies on the text being missing: the recorder then gives back
        // the key with "text:" in front.
        if (!c.text.empty()) o.rx.texts["BLOCK_REASON_DESC"] = c.text;
        Body b = loginBody();
        // The state is at 116 and the end of the block at 112. The popup shows the end minus the
        // server time in the same body, so an end 3600 past it gives "blocked for 3600 s".
        b.i8(116, c.state).i32(112, c.end);
        o.deliver(14, b.b);
        EXPECT_EQ(o.rx.calls, std::vector<std::string>({"server time 1767225600",
                                                        "close popup popup_window1.png public_button4.png [" +
                                                            c.shown + "] 2"}));
    }
}

TEST(GameLogin, TheLoginRecordReachesTheWorldThenTheController) {
    // The byte at 4604 decides about one extra call: 0 and 1 switch the ads boost to 0 before the
    // world gets the record, 3 leaves it alone.
    for (int8_t kind : {3, 0, 1}) {
        SCOPED_TRACE(int(kind));
        Offline o(Conn::Game);
        Body b = loginBody();
        b.i8(116, 3);  // chat blocked lets the login through
        b.i8(4604, kind);
        o.deliver(14, b.b);
        std::vector<std::string> want = {"server time 1767225600"};
        if (kind != 3) want.push_back("ads boost 0");
        want.push_back("world 14 4607 bytes");
        want.push_back("controller 14 4607 bytes");
        EXPECT_EQ(o.rx.calls, want);
    }
}

// Values are written at raw offsets and read back through the record, which pins the layout. Some
// are chosen too large for 32 bits, such as the gold and the hero's experience, so a field read
// too narrow fails.
TEST(GameLogin, TheLoginRecordReadsItsFieldsAndListsEndAtTheFirstEmptyEntry) {
    Body b = loginBody();
    b.i64(54, 123456789012LL).i32(92, 55).i8(116, 3).i64(190, 0x1ffffff);
    // Potion deck 4, slot 4.
    b.i16(228 + 4 * 20 + 16, 709).i16(228 + 4 * 20 + 18, 12);
    // Deck 4 starts at 228 + 4 x 20 = 308 and its slot 4 at 324. The decks thus end at 328, where
    // the hit points of the battle parameter begin.
    b.put(328, 9000, 8);
    // Three friends, an empty entry, then one more that does not count.
    for (int i : {0, 1, 2, 4}) b.i64(412 + size_t(i) * 47, 100 + i).text(412 + size_t(i) * 47 + 21, "F" + std::to_string(i));
    // Friend requests are 41 bytes apart, friends 47. Two are filled and the third is zero, so the
    // count is 2.
    b.i64(2762, 5).i64(2762 + 41, 6);
    b.i16(4425, 301).i16(4427, 302);
    // Part 9 of the appearance is at 4405 + 9 x 2 = 4423, right before the defeated bosses at
    // 4425. A wrong index would read a boss number instead of 88.
    b.i16(4405 + 18, 88);
    b.i64(4569, 1LL << 33).i32(4598, 12);
    PacketBase p(14, b.b.data(), b.b.size());
    LoginRecord login(p);
    PlayerBaseRecord base = login.base();
    EXPECT_EQ(base.userNo(), 880011);
    EXPECT_EQ(base.heroLevel(), 31);
    EXPECT_EQ(base.gold(), 123456789012LL);
    EXPECT_EQ(base.energy(), 55);
    EXPECT_EQ(base.bingoBoard(), 0x1ffffff);
    EXPECT_EQ(base.name(), "Hero");
    EXPECT_EQ(login.potionDeck(4).slot(4).potionId(), 709);
    EXPECT_EQ(login.potionDeck(4).slot(4).count(), 12);
    EXPECT_EQ(login.battleParameter().hitPoints(), 9000);
    // Entry 3 has user number 0 and ends the list, so the friend written at index 4 is not
    // counted.
    EXPECT_EQ(login.friendCount(), 3);
    EXPECT_EQ(login.friendAt(2).userNo(), 102);
    EXPECT_EQ(login.friendAt(2).userName(), "F2");
    EXPECT_EQ(login.friendRequestCount(), 2);
    // Nothing was written to the recommended list, so its first entry is already the end.
    EXPECT_EQ(login.recommendedCount(), 0);
    EXPECT_EQ(login.defeatedBossCount(), 2);
    EXPECT_EQ(login.appearance().part(9), 88);
    EXPECT_EQ(login.heroExp(), 1LL << 33);
    EXPECT_EQ(login.serverTime(), 1767225600);
    EXPECT_EQ(login.channel(), 12);
    EXPECT_EQ(login.worldValue1(), 7);
    EXPECT_EQ(login.worldValue2(), -2);

    // A name length past its field reads as no name.
    b.i8(202, 25);
    // The view is built again over the altered body. 25 is as long as the field itself and is
    // already too much.
    PacketBase q(14, b.b.data(), b.b.size());
    EXPECT_EQ(LoginRecord(q).base().name(), "");
}

TEST(GameLogin, PingAndLoginAnswersSetTheServerClock) {
    plat::state().platformLog.clear();
    Offline o(Conn::Game);
    // The whole body is the 32-bit time, and setting the clock is the only call. Pings repeat, so
    // a line for each would fill the log.
    o.deliver(4, code32(1767225601));
    EXPECT_EQ(o.rx.calls, std::vector<std::string>({"server time 1767225601"}));
    EXPECT_EQ(logCount("DEBUG,", Match::Prefix), 0u) << "no received line for the ping";
}

// --- names, equipment and downloads ---

TEST(GameNames, ANewNameGoesOnZeroPastItsLength) {
    // A name of 4 becomes 04, the four letters and 42 zero digits: 52 digits for 26 bytes.
    // Leftovers such as "xyz" after the name must not reach the world or the controller. The field
    // is given with its size, 11, because a plain literal would end at the zero inside it.
    struct Case {
        int8_t length;
        std::string field;
        std::vector<std::string> calls;
        const char* line;
    } cases[] = {
        {4, std::string("Nekoxyz\0abc", 11),
         {"unwait", "world 37 044e656b6f" + std::string(42, '0'), "controller 37 044e656b6f" + std::string(42, '0')},
         "DEBUG,userName:Neko, userNameLen:4"},
        {0, "ghost", {"unwait", "world 37 " + std::string(52, '0'), "controller 37 " + std::string(52, '0')},
         "DEBUG,userName:, userNameLen:0"},
        // Refused, and the overlay of the rename request goes all the same.
        {25, std::string(25, 'x'), {"unwait"}, "ERROR,invalid userName length:25"},
        {-1, "x", {"unwait"}, "ERROR,invalid userName length:-1"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(int(c.length));
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        Body b(26);
        // The cut to 25 bytes keeps the copy inside the 26-byte body, after the length byte.
        b.i8(0, c.length).text(1, c.field.substr(0, 25));
        o.deliver(37, b.b);
        EXPECT_EQ(o.rx.calls, c.calls);
        EXPECT_EQ(logCount(c.line), 1u);
    }
}

TEST(GameNames, GuildNameSuccessOnlyShowsItsText) {
    Offline o(Conn::Game);
    // The eight bytes of the body are not passed on: neither world nor controller appears in the
    // calls.
    o.deliver(476, pattern(8));
    EXPECT_EQ(o.rx.calls, std::vector<std::string>({"unwait", "alias SYSTEM_MSG_CHANGE_GUILDNAME_SUCCESS 0 0.85"}));
}

// A download is a 16-bit table number, a 32-bit size and the data. The announced size is separate
// from the number of data bytes, so the two can be made to differ.
std::vector<uint8_t> download(int16_t type, int32_t size, size_t dataBytes) {
    Body b(6 + dataBytes);
    b.i16(0, type).i32(2, size);
    for (size_t i = 0; i < dataBytes; ++i) b.b[6 + i] = uint8_t(0xa0 + i);
    return b.b;
}

TEST(GameDownloads, ThreeTablesThenTheFullLoadReadyAndTheOverlay) {
    plat::state().platformLog.clear();
    Offline o(Conn::Game);
    // The check runs after each stored table. Two answers of false keep the game waiting, and the
    // third starts the load.
    o.rx.checkAnswers = {false, false, true};
    o.deliver(43, download(3, 8, 8));
    o.deliver(43, download(17, 9, 9));
    o.deliver(43, download(81, 10, 10));
    // The controller gets the six head bytes without the data: 110009000000 is table 17 with 9
    // bytes. For the last table the load, the ready state and the unwait come before that hand-on.
    EXPECT_EQ(o.rx.calls, std::vector<std::string>({
                              "update table 3 8 a0a1a2a3a4a5a6a7", "check tables 0", "controller 43 030008000000",
                              "update table 17 9 a0a1a2a3a4a5a6a7a8", "check tables 0", "controller 43 110009000000",
                              "update table 81 10 a0a1a2a3a4a5a6a7a8a9", "check tables 1", "load tables",
                              "game ready 1", "unwait", "controller 43 51000a000000",
                          }));
    EXPECT_EQ(logCount("DEBUG,download finished"), 1u);
    EXPECT_EQ(logCount("DEBUG,received"), 3u);
}

// A failed download does not reach the controller in any of these cases. A wrong size skips the
// update but still checks the tables, while a table the store refuses ends the handling before the
// check.
TEST(GameDownloads, SizesAreComparedAtFullWidthAndFailuresStopTheHandOn) {
    // The size is compared as a signed 32-bit number: 0x80000008 reads as -2147483640, although
    // its low bytes are the 8 that would fit. No answers are queued for the check, and it then
    // answers 1.
    struct Case {
        const char* what;
        std::vector<uint8_t> body;
        bool updates = true, loads = true;
        std::vector<std::string> calls;
        const char* line;
    } cases[] = {
        {"20 bytes announcing 10", download(5, 10, 14), true, true, {"check tables 1"},
         "ERROR,invalid data size, leftBodySize:14, dataSize:10"},
        {"a negative size", download(5, -1, 8), true, true, {"check tables 1"},
         "ERROR,invalid data size, leftBodySize:8, dataSize:-1"},
        {"a size that wraps at 32 bits", download(5, int32_t(0x80000008), 8), true, true, {"check tables 1"},
         "ERROR,invalid data size, leftBodySize:8, dataSize:-2147483640"},
        {"the store refuses the table", download(5, 8, 8), false, true, {"update table 5 8 a0a1a2a3a4a5a6a7"},
         "ERROR,failed to update common data, dataType:5"},
        {"the tables do not load", download(5, 8, 8), true, false,
         {"update table 5 8 a0a1a2a3a4a5a6a7", "check tables 1", "load tables", "finish"}, "ERROR,invalid common data"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        o.rx.updateAnswer = c.updates;
        o.rx.loadAnswer = c.loads;
        o.deliver(43, c.body);
        EXPECT_EQ(o.rx.calls, c.calls);
        EXPECT_EQ(logCount(c.line), 1u);
    }
}

// --- the arena connection ---

TEST(ArenaHello, ReadyKeepAliveAndOnePingAtOnce) {
    // The arena's hello has no body and no version check: it goes straight to ready and
    // keep-alive. The ping is counted apart from the calls, in beats.
    Offline o(Conn::Arena);
    o.deliver(2006, {});
    EXPECT_EQ(o.rx.calls, std::vector<std::string>({"arena ready 1", "keepalive 1 40 300"}));
    EXPECT_EQ(o.beats, 1);

    // A single byte is enough to refuse the hello, even when that byte is 0.
    Offline refused(Conn::Arena);
    refused.deliver(2006, {0});
    EXPECT_TRUE(refused.rx.calls.empty());
    EXPECT_EQ(refused.beats, 0) << "a hello with a body starts no keep-alive and sends no ping";
}

// The head is 11 bytes, and each user takes 435. The two counts are independent of the number of
// records, which lets a test announce more or fewer users than the body holds.
Body regionBattle(int8_t type, int16_t region, int16_t heroes, int16_t enemies, size_t users) {
    Body b(11 + users * 435);
    b.i8(0, type).i16(1, region).i16(3, heroes).i16(5, enemies).i32(7, -9);
    for (size_t i = 0; i < users; ++i) {
        size_t at = 11 + i * 435;
        // User i gets the number 1000 + i, level 10 + i and the name "U" with i, so a record read
        // from the wrong place can be told by its values.
        b.i64(at, int64_t(1000 + i)).i32(at + 8, int32_t(10 + i)).text(at + 13, "U" + std::to_string(i));
        b.i16(at + 87 + 117, int16_t(50 + i));  // the creature id of its play information
    }
    return b;
}

// Good counts reach world and controller, then the overlay and the panel go. With bad counts the
// overlay still goes, so the player is not left waiting, but nothing is handed on.
TEST(ArenaBattle, RegionBattleCountsAreCheckedAtFullWidth) {
    // The expected size is the sum of the counts times 435, without the head: 3 + 5 users are 3480
    // of 3491 bytes. Two cases match in size and must still fail: -1 and 1 add up to 0, so each
    // count needs its own check, and 76 users are one more than the limit of 75.
    struct Case {
        const char* what;
        int8_t type = 7;
        int16_t heroes, enemies;
        size_t users;  // records in the body
        int extra = 0;  // bytes added or taken at the end
        std::vector<std::string> calls;
        const char* line;
    } cases[] = {
        {"3 and 5 in 3,491 bytes", 7, 3, 5, 8, 0,
         {"world 2011 3491 bytes", "controller 2011 3491 bytes", "unwait", "hide panel 0"}, ""},
        {"a dungeon closes every panel first", 11, 1, 0, 1, 0,
         {"hide all panels", "lobby currency frame", "world 2011 446 bytes", "controller 2011 446 bytes", "unwait",
          "hide panel 0"},
         ""},
        {"no user at all", 7, 0, 0, 0, 0, {"world 2011 070c0000000000f7ffffff", "controller 2011 070c0000000000f7ffffff",
                                            "unwait", "hide panel 0"}, ""},
        {"one byte short", 7, 3, 5, 8, -1, {"unwait"}, "ERROR,invalid body size, expectedBodySize:3480, bodySize:3479"},
        {"one byte long", 7, 3, 5, 8, +1, {"unwait"}, "ERROR,invalid body size, expectedBodySize:3480, bodySize:3481"},
        // 151 x 435 = 65,685, which a 16-bit product wraps to 149.
        {"a count whose product wraps", 7, 151, 0, 0, 149, {"unwait"},
         "ERROR,invalid body size, expectedBodySize:65685, bodySize:149"},
        {"counts that cancel out", 7, -1, 1, 0, 0, {"unwait"}, "ERROR,invalid body size, expectedBodySize:0, bodySize:0"},
        {"76 users even in a body that holds them", 7, 38, 38, 76, 0, {"unwait"},
         "ERROR,invalid body size, expectedBodySize:33060, bodySize:33060"},
        {"75 users", 7, 40, 35, 75, 0,
         {"world 2011 32636 bytes", "controller 2011 32636 bytes", "unwait", "hide panel 0"}, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        plat::state().platformLog.clear();
        Offline o(Conn::Arena);
        Body b = regionBattle(c.type, 12, c.heroes, c.enemies, c.users);
        // The size change comes after the body is built, so the counts in the head stay as they
        // were. Added bytes are zero; with no users, 149 of them make the size that a wrapped
        // product would accept.
        if (c.extra < 0) b.b.resize(b.b.size() - size_t(-c.extra));
        if (c.extra > 0) b.b.resize(b.b.size() + size_t(c.extra), 0);
        o.deliver(2011, b.b);
        EXPECT_EQ(o.rx.calls, c.calls);
        if (*c.line) {
            EXPECT_EQ(logCount(c.line), 1u);
        }
    }
}

TEST(ArenaBattle, TheRegionBattleRecordGivesTheHeroesThenTheEnemies) {
    // Two heroes and three enemies share one run of records. Enemy 0 is therefore record 2, user
    // 1002, and enemy 2 is record 4 with level 14 and creature 54.
    Body b = regionBattle(7, 12, 2, 3, 5);
    PacketBase p(2011, b.b.data(), b.b.size());
    RegionBattleRecord r(p);
    ASSERT_TRUE(r.fits());
    EXPECT_EQ(r.gameType(), 7);
    EXPECT_EQ(r.region(), 12);
    EXPECT_EQ(r.value(), -9);
    EXPECT_EQ(r.hero(1).userNo(), 1001);
    EXPECT_EQ(r.hero(1).name(), "U1");
    EXPECT_EQ(r.enemy(0).userNo(), 1002);
    EXPECT_EQ(r.enemy(2).level(), 14);
    EXPECT_EQ(r.enemy(2).creature().playInfo().creatureId(), 54);
    // Record 2 does exist in the body, but it is an enemy. Asking for it as a hero has to give an
    // empty user and not that enemy.
    EXPECT_EQ(r.hero(2).userNo(), 0) << "past the heroes";
    EXPECT_EQ(r.enemy(3).userNo(), 0) << "past the enemies";
    // A view whose counts do not fit its body gives no user.
    b.i16(3, 100);
    // Now 100 heroes and 3 enemies are announced over five records. Even hero 0, whose bytes are
    // there, reads as empty, because the fit is judged for the body as a whole.
    PacketBase q(2011, b.b.data(), b.b.size());
    EXPECT_FALSE(RegionBattleRecord(q).fits());
    EXPECT_EQ(RegionBattleRecord(q).hero(0).userNo(), 0);
}

// A count outside 0 to 10 does not drop the message: 12 becomes 10 and -3 becomes 0, and the
// corrected body goes on. Message 2013 reaches the controller alone, 2016 the world first.
TEST(ArenaBattle, LeaveListsGoOnWithACountTheirTenSlotsHold) {
    // The slots follow the count: 20 bytes after it in message 2013 and 80 in message 2016, which
    // is two and eight bytes for each of ten.
    struct Case {
        uint16_t id;
        size_t size, countAt;
        int16_t count, held;
        bool world;
    } cases[] = {
        {2013, 26, 4, 2, 2, false}, {2013, 26, 4, 12, 10, false}, {2013, 26, 4, -3, 0, false},
        {2016, 82, 0, 10, 10, true}, {2016, 82, 0, 11, 10, true}, {2016, 82, 0, -32768, 0, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " count " + std::to_string(c.count));
        plat::state().platformLog.clear();
        Offline o(Conn::Arena);
        std::vector<uint8_t> body = pattern(c.size);
        Body sent(c.size);
        sent.b = body;
        sent.i16(c.countAt, c.count);
        o.deliver(c.id, sent.b);
        Body held = sent;
        // The expected body differs from the sent one in the count alone, so the slots must arrive
        // untouched.
        held.i16(c.countAt, c.held);
        // The recorder writes a short body as hex and a long one as its size. The 26 bytes show
        // the corrected count directly, the 82 bytes do not.
        std::string record = std::to_string(c.id) + " " + (c.size <= 64 ? hex(held.b) : std::to_string(c.size) + " bytes");
        std::vector<std::string> want;
        if (c.world) want.push_back("world " + record);
        want.push_back("controller " + record);
        EXPECT_EQ(o.rx.calls, want);
        // The error names the count as it was sent, and a count that was already in range writes
        // no error.
        EXPECT_EQ(logCount("ERROR,invalid user count:" + std::to_string(c.count)), c.count == c.held ? 0u : 1u);
        if (c.id == 2016) {
            RaidUserLeaveRecord r;
            ASSERT_TRUE(r.LoadBytes(held.b.data(), held.b.size()));
            EXPECT_EQ(r.count(), c.held);
        }
    }
}

TEST(ArenaBattle, EmoticonsAndPotionsReportTheRandomQuestAction) {
    Offline o(Conn::Arena);
    // An emoticon goes to the controller alone and reports a 0 with its quest action.
    o.deliver(2039, {0, 0x34, 0x12, 7});  // another player's creature
    EXPECT_EQ(o.rx.calls, std::vector<std::string>({"controller 2039 00341207", "random quest 16 0"}));
    Offline p(Conn::Arena);
    // The bytes c5 02 are 0x02c5 = 709, the potion that the quest action reports at the end.
    // Unlike the emoticon, this message reaches the world as well.
    p.deliver(2042, {0x34, 0x12, 2, 0xc5, 0x02, 3, 0});
    EXPECT_EQ(p.rx.calls, std::vector<std::string>({"world 2042 341202c5020300", "controller 2042 341202c5020300",
                                                    "random quest 18 709"}));
}

TEST(ArenaBattle, NotificationRecordsReadTheirFields) {
    Body m(12);
    m.i16(0, 51).i16(2, 180);
    float x = 640.5f, y = -12.25f;
    // put takes whole numbers, so the floats are copied as they lie in memory. This needs a
    // little-endian host, like the record's layout.
    std::memcpy(&m.b[4], &x, 4);
    std::memcpy(&m.b[8], &y, 4);
    MoveRecord move;
    ASSERT_TRUE(move.LoadBytes(m.b.data(), m.b.size()));
    EXPECT_EQ(move.creatureId(), 51);
    EXPECT_EQ(move.facing(), 180);
    EXPECT_FLOAT_EQ(move.x(), 640.5f);
    EXPECT_FLOAT_EQ(move.y(), -12.25f);

    Body h(27);
    // The three 64-bit values start at 2, 10 and 18, directly after the 16-bit id and without
    // padding.
    h.i16(0, 51).i64(2, 700).i64(10, 1000).i64(18, 300).i8(26, 2);
    HpInfoRecord hp;
    ASSERT_TRUE(hp.LoadBytes(h.b.data(), h.b.size()));
    EXPECT_EQ(hp.hitPoints(), 700);
    EXPECT_EQ(hp.maxHitPoints(), 1000);
    EXPECT_EQ(hp.damage(), 300);
    EXPECT_EQ(hp.hitKind(), 2);

    Body s(48);
    s.i16(0, 9).i16(2, 1201).i8(4, 10).i8(5, 3).i16(6, 51).i16(8, 60).i16(26, 69).i16(28, 45);
    SkillRecord skill;
    ASSERT_TRUE(skill.LoadBytes(s.b.data(), s.b.size()));
    EXPECT_EQ(skill.skillId(), 1201);
    EXPECT_EQ(skill.state(), 3);
    EXPECT_EQ(skill.targetId(0), 60);
    EXPECT_EQ(skill.targetId(9), 69);
    // The ten targets fill offsets 8 to 27. An eleventh would be read from 28, where the throw
    // angle 45 is, so the 0 proves that the index is held to the list.
    EXPECT_EQ(skill.targetId(10), 0);
    EXPECT_EQ(skill.throwAngle(), 45);
    // One byte less than 48 makes the load fail, so callers have to look at the result before they
    // read the fields.
    EXPECT_FALSE(skill.LoadBytes(s.b.data(), 47)) << "a short body fills no record";
}

// --- region entry and field messages ---

TEST(RegionEntry, TheDungeonToDoItemIsDoneAndTheDialogCloses) {
    // Contents type 5 completes to-do item 11. The other types skip that one call, while the
    // overlay and the dialog go in all three cases.
    struct Case {
        int contents;
        bool done;
    } cases[] = {{5, true}, {4, false}, {-1, false}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.contents);
        Offline o(Conn::Game);
        // The message is empty, so the region comes from the receiver's state. The handler looks
        // up the row of region 12 to learn its contents type.
        o.rx.currentRegion = 12;
        o.rx.regionContentsType = c.contents;
        o.deliver(278, {});
        std::vector<std::string> want = {"unwait", "region row 12"};
        if (c.done) want.push_back("today work 11 0");
        want.push_back("hide panel 0");
        EXPECT_EQ(o.rx.calls, want);
    }
}

// The second message finds badge 20 already at 1 and makes no call, so a repeated notification
// does not raise it again.
TEST(RegionEntry, TheOfflineRewardBadgeIsRaisedOnce) {
    Offline o(Conn::Game);
    o.deliver(225, {});
    o.deliver(225, {});
    EXPECT_EQ(o.rx.calls, std::vector<std::string>({"badge 20"}));
    EXPECT_EQ(o.rx.badges[20], 1);
}

TEST(RegionEntry, ResetTimesReachTheWorldAndTheToDoItemsAreReRead) {
    Offline o(Conn::Game);
    std::vector<uint8_t> body = pattern(48);
    o.deliver(267, body);
    std::vector<std::string> want = {"world 267 " + hex(body), "controller 267 " + hex(body)};
    // The items are read again in this order, after world and controller have the new times, so
    // the items can rely on them. Numbers 7, 11 and 13 are not among them.
    for (int item : {4, 5, 6, 8, 9, 10, 12, 14, 15}) want.push_back("today work update " + std::to_string(item));
    EXPECT_EQ(o.rx.calls, want);
}

}  // namespace
