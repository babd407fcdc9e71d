// Every server message of the game connection's hello, account, login,
// name, download, energy and region groups and of the arena connection, by
// its table: a body one byte short or one byte long is refused with the
// exact line and reaches nobody; a body of the right length reaches its
// receivers in the table's order; the failure codes show their texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/RowKit.h"

using namespace rowkit;

namespace {

// An id means something only together with its connection: 2011 is a list on Arena but an unknown
// command on Game. The size is exact, so a change to a message's layout needs its row changed as
// well.
struct Sized {
    Conn conn;
    uint16_t id;
    // Counts the body alone, as it is handed to deliver. 0 is a legal size; such a row runs only
    // the one-byte-long case, since no shorter body exists.
    int size;
    // The answer ends a wait: a refused body still hides the overlay.
    bool unwaits = false;
    // The word is compared literally inside the refusal line, which is why 2059 carries its own.
    // Rows are filled by position, so a row that sets this field must also state unwaits before
    // it.
    const char* spelling = "invalid";
};

// Sizes as the message tables give them.
const Sized kSized[] = {
    {Conn::Game, 2, 2},     {Conn::Game, 4, 4},      {Conn::Game, 8, 170},     {Conn::Game, 9, 2},
    {Conn::Game, 11, 16, true},   {Conn::Game, 12, 2, true},   {Conn::Game, 14, 4607},   {Conn::Game, 15, 2},
    {Conn::Game, 17, 0},    {Conn::Game, 19, 0},     {Conn::Game, 537, 1446},  {Conn::Game, 538, 2},
    {Conn::Game, 540, 0, true},   {Conn::Game, 541, 2, true},  {Conn::Game, 37, 26, true},   {Conn::Game, 38, 2, true},
    {Conn::Game, 40, 9, true},    {Conn::Game, 41, 2, true},   {Conn::Game, 45, 8},      {Conn::Game, 46, 2},
    {Conn::Game, 476, 8, true},   {Conn::Game, 477, 2, true},  {Conn::Game, 278, 0, true},   {Conn::Game, 279, 4, true},
    {Conn::Game, 302, 0, true},   {Conn::Game, 303, 2, true},  {Conn::Game, 282, 3},     {Conn::Game, 283, 3},
    {Conn::Game, 284, 33},  {Conn::Game, 225, 0},    {Conn::Game, 319, 18},    {Conn::Game, 264, 5},
    {Conn::Game, 267, 48},  {Conn::Game, 321, 3},    {Conn::Game, 322, 0},
    {Conn::Arena, 2000, 2}, {Conn::Arena, 2002, 4},  {Conn::Arena, 2006, 0},   {Conn::Arena, 2007, 2},
    {Conn::Arena, 2009, 0}, {Conn::Arena, 2010, 2},  {Conn::Arena, 2019, 2},   {Conn::Arena, 2012, 439},
    {Conn::Arena, 2013, 26}, {Conn::Arena, 2014, 4698, true}, {Conn::Arena, 2015, 435}, {Conn::Arena, 2016, 82},
    {Conn::Arena, 2017, 858, true}, {Conn::Arena, 2030, 27}, {Conn::Arena, 2031, 4},  {Conn::Arena, 2033, 48},
    {Conn::Arena, 2034, 2}, {Conn::Arena, 2036, 10}, {Conn::Arena, 2038, 12},  {Conn::Arena, 2039, 4},
    {Conn::Arena, 2042, 7}, {Conn::Arena, 2043, 2},  {Conn::Arena, 2045, 4},   {Conn::Arena, 2046, 2},
    {Conn::Arena, 2047, 4}, {Conn::Arena, 2048, 8},  {Conn::Arena, 2049, 27},  {Conn::Arena, 2051, 6},
    {Conn::Arena, 2052, 10}, {Conn::Arena, 2053, 11}, {Conn::Arena, 2055, 4},  {Conn::Arena, 2056, 2},
    {Conn::Arena, 2058, 482, true}, {Conn::Arena, 2059, 2, true, "inalid"},
};

// Runs each row of kSized twice. For id 8 with size 170 the bodies are 169 and 171 bytes long, and
// both must be turned away.
TEST(GameRows, ABodyOneByteShortOrLongIsRefusedAndReachesNobody) {
    for (const Sized& s : kSized) {
        for (int delta : {-1, +1}) {
            int length = s.size + delta;
            // A size of 0 with delta -1 gives -1, which the cast to size_t below would turn into a
            // huge vector length.
            if (length < 0) continue;
            SCOPED_TRACE(std::to_string(s.id) + " with " + std::to_string(length) + " bytes");
            // The log outlives the connection, so without this the count at the end of the loop
            // would include lines from earlier rows.
            plat::state().platformLog.clear();
            Offline o(s.conn);
            // The contents play no part in the result: the length alone must decide, before a byte
            // is read as a field.
            o.deliver(s.id, std::vector<uint8_t>(size_t(length), 0x11));
            std::vector<std::string> want;
            // Ending the wait is the only effect a refused body may have. The whole call list is
            // compared, so a receiver that was reached as well would fail the row.
            if (s.unwaits) want.push_back("unwait");
            EXPECT_EQ(o.rx.calls, want);
            EXPECT_EQ(o.beats, 0);
            // For id 4 one byte short this is "ERROR,invalid body, packetBodySize:4,
            // receivedBodySize:3". The count must be exactly one, so a line that is missing and
            // one written twice both fail.
            EXPECT_EQ(logCount(std::string("ERROR,") + s.spelling + " body, packetBodySize:" + std::to_string(s.size) +
                               ", receivedBodySize:" + std::to_string(length)),
                      1u);
        }
    }
}

// One body on a fresh connection: the calls it makes, in order, and its one
// line ("" for none asked).
struct FailCase {
    Conn conn;
    uint16_t id;
    // Holds the body without its header. In the tables std::vector<uint8_t>(13) means thirteen
    // zero bytes, while a braced list such as {133, 0, 1} gives the byte values themselves.
    std::vector<uint8_t> body;
    // The complete list in order, not a selection: an empty list claims that the message calls
    // nobody.
    std::vector<std::string> calls;
    std::string line;
};

// Shared by the table tests below. Each case gets a cleared log and its own connection, so cases
// do not depend on each other and can be reordered or removed freely.
void expectCases(const std::vector<FailCase>& cases) {
    for (const FailCase& c : cases) {
        // A mismatch does not stop the loop, so the trace has to tell apart cases that share an
        // id; the body's hex shows which code was sent.
        SCOPED_TRACE(std::to_string(c.id) + " " + hex(c.body) + " " + c.line);
        plat::state().platformLog.clear();
        Offline o(c.conn);
        o.deliver(c.id, c.body);
        EXPECT_EQ(o.rx.calls, c.calls);
        // An empty line leaves the log unchecked; it does not claim that nothing was written. Even
        // with a line given, other lines in the log do not fail the case.
        if (!c.line.empty()) {
            EXPECT_EQ(logCount(c.line), 1u);
        }
    }
}

// These messages have a least length instead of a fixed size, so they are not in kSized and the
// one-byte-long rule does not apply to them.
TEST(GameRows, TheListsWithTheirOwnLengthRuleAreRefusedBeforeAnythingIsRead) {
    // The printed packetBodySize is not always the least length: the download answer prints its
    // 14, but the region battle prints -4 although it needs 11 bytes. The two also recover
    // differently, one checking its tables again and the other ending the wait.
    expectCases({
        // The download answer: 14 bytes at least; a refused answer asks again.
        {Conn::Game, 43, std::vector<uint8_t>(13), {"check tables 1"},
         "ERROR,invalid body, packetBodySize:14, receivedBodySize:13"},
        {Conn::Game, 43, {}, {"check tables 1"}, "ERROR,invalid body, packetBodySize:14, receivedBodySize:0"},
        // The region battle: 11 bytes at least.
        {Conn::Arena, 2011, std::vector<uint8_t>(10), {"unwait"},
         "ERROR,invalid body, packetBodySize:-4, receivedBodySize:10"},
    });
}

// Rows whose handling is only hand-ons (and unwait), by the tables' words.
struct Receivers {
    Conn conn;
    uint16_t id;
    int size;
    // "WCU" expects the world first, then the controller, then the end of the wait. An empty
    // string means the body is accepted and still nobody is called.
    const char* words;  // W world, C controller, U unwait, in order
};

// Sizes repeat those of kSized, and a row with U has unwaits set there, so both tables must be
// edited together. Messages that also show something, such as 12 with its failure text, do not
// belong here; their cases spell out the full calls.
const Receivers kReceivers[] = {
    {Conn::Game, 17, 0, "C"},      {Conn::Game, 19, 0, "C"},      {Conn::Game, 537, 1446, "WC"},
    {Conn::Game, 40, 9, "WCU"},    {Conn::Game, 45, 8, "WC"},     {Conn::Game, 302, 0, "U"},
    {Conn::Game, 282, 3, "WC"},    {Conn::Game, 283, 3, "WC"},    {Conn::Game, 284, 33, "C"},
    {Conn::Game, 319, 18, "C"},    {Conn::Game, 264, 5, ""},      {Conn::Game, 321, 3, "W"},
    {Conn::Game, 322, 0, "WC"},
    {Conn::Arena, 2009, 0, "C"},   {Conn::Arena, 2002, 4, ""},    {Conn::Arena, 2019, 2, "C"},
    {Conn::Arena, 2012, 439, "WC"}, {Conn::Arena, 2014, 4698, "WCU"}, {Conn::Arena, 2015, 435, "WC"},
    {Conn::Arena, 2017, 858, "WCU"}, {Conn::Arena, 2030, 27, "WC"}, {Conn::Arena, 2031, 4, "WC"},
    {Conn::Arena, 2033, 48, "C"},  {Conn::Arena, 2034, 2, "C"},   {Conn::Arena, 2036, 10, "C"},
    {Conn::Arena, 2038, 12, "WC"}, {Conn::Arena, 2045, 4, "WC"},  {Conn::Arena, 2046, 2, ""},
    {Conn::Arena, 2047, 4, "C"},   {Conn::Arena, 2048, 8, "WC"},  {Conn::Arena, 2049, 27, "WC"},
    {Conn::Arena, 2051, 6, "WC"},  {Conn::Arena, 2053, 11, "WC"}, {Conn::Arena, 2055, 4, "C"},
    {Conn::Arena, 2058, 482, "CU"},
};

TEST(GameRows, ABodyOfItsLengthReachesItsReceiversInOrderAsItCame) {
    for (const Receivers& r : kReceivers) {
        SCOPED_TRACE(r.id);
        Offline o(r.conn);
        std::vector<uint8_t> body = pattern(size_t(r.size));
        o.deliver(r.id, body);
        // The expected calls are built from the very body that was sent, so a wrong id, a wrong
        // order or changed bytes in a recorded body show up as a difference.
        EXPECT_EQ(o.rx.calls, callsOf(r.words, r.id, body));
    }
}

// The "received" line where the tables say so, and only there.
TEST(GameRows, ReceivedLinesWhereTheTablesSaySo) {
    struct Case {
        Conn conn;
        uint16_t id;
        int size;
        // Here "" is a claim that no DEBUG line is written at all, unlike the empty line of a
        // FailCase, which is simply not checked. "DEBUG," stands for a line with no text after its
        // level.
        const char* line;  // "" for none
    } cases[] = {
        {Conn::Game, 2, 2, "DEBUG,received DisconnectClientNotify"},
        {Conn::Game, 4, 4, ""},
        {Conn::Game, 12, 2, ""},
        {Conn::Game, 17, 0, "DEBUG,received"},
        {Conn::Game, 537, 1446, "DEBUG,received"},
        {Conn::Game, 38, 2, ""},
        {Conn::Game, 45, 8, "DEBUG,received"},
        {Conn::Game, 302, 0, "DEBUG,received"},
        {Conn::Game, 278, 0, "DEBUG,"},
        {Conn::Game, 283, 3, "DEBUG,"},
        {Conn::Game, 282, 3, ""},
        {Conn::Arena, 2000, 2, "DEBUG,received DisconnectClientNotify"},
        {Conn::Arena, 2002, 4, ""},
        {Conn::Arena, 2007, 2, ""},
        {Conn::Arena, 2045, 4, "DEBUG,received"},
        {Conn::Arena, 2048, 8, "DEBUG,received"},
        {Conn::Arena, 2038, 12, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.id);
        plat::state().platformLog.clear();
        Offline o(c.conn);
        // Zero bytes are enough, because only the log is examined here; what the receivers get is
        // checked by the other tests.
        o.deliver(c.id, std::vector<uint8_t>(size_t(c.size)));
        // Counts every DEBUG line whatever its text. Together with the count of the expected line,
        // both being 1, this shows that the expected line is the only one at that level.
        size_t debug = logCount("DEBUG,", Match::Prefix);
        if (*c.line) {
            EXPECT_EQ(logCount(c.line), 1u);
            EXPECT_EQ(debug, 1u);
        } else {
            EXPECT_EQ(debug, 0u);
        }
    }
}

// Codes without a row of their own differ by message: 12 looks up "ErrorCode 999" as an alias, 38
// shows "ErrorCode 994" as plain text, 41 shows nothing, 2043 shows an empty alias. The place of
// unwait differs as well, before the text for 12 and after it for 38, so one message's list cannot
// be copied to another.
TEST(GameRows, FailureCodesShowTheirTexts) {
    // Ends the recorded call of each shown text. It begins with a space, so "alias " + t holds two
    // spaces in a row, which is how an empty alias looks in the record.
    const std::string t = " 0 0.85";
    // Codes travel low byte first: 999 is 0x03e7 and arrives as e703. Message 2052 carries its
    // code in the first two of ten bytes, so 133, 0 reads as 133 whatever follows. Message 279
    // must use all four bytes: 0x10008 is 65544 and takes the popup, whereas its low half alone
    // would be 8 and show the quota text.
    expectCases({
        // CreateUserFail: its aliases, any other code "ErrorCode %d" looked up.
        {Conn::Game, 12, code16(140), {"unwait", "alias ERROR_NAME_DUPLICATED_NAME" + t, "controller 12 8c00"}, "ERROR,errorCode:140"},
        {Conn::Game, 12, code16(141), {"unwait", "alias ERROR_NAME_INVALID_NAME" + t, "controller 12 8d00"}, "ERROR,errorCode:141"},
        // The server's forbidden-word refusal.
        {Conn::Game, 12, code16(142), {"unwait", "alias ERROR_NAME_INSULT_FAIL" + t, "controller 12 8e00"}, "ERROR,errorCode:142"},
        {Conn::Game, 12, code16(143), {"unwait", "alias GAME_SERVER_STATUS_STOPPED_TEXT" + t, "controller 12 8f00"}, "ERROR,errorCode:143"},
        {Conn::Game, 12, code16(144), {"unwait", "alias ERROR_IP_CREATION_COUNT_EXCEEDED" + t, "controller 12 9000"}, "ERROR,errorCode:144"},
        {Conn::Game, 12, code16(999), {"unwait", "alias ErrorCode 999" + t, "controller 12 e703"}, "ERROR,errorCode:999"},
        // CreateUserNameFail and ChangeGuildNameFail: "ErrorCode %d" shown as it is, then unwait.
        {Conn::Game, 38, code16(991), {"alias ERROR_CREATE_USER_NAME_FAIL_DUPLICATED_USERNAME" + t, "unwait"}, "ERROR,errorCode:991"},
        {Conn::Game, 38, code16(994), {"text ErrorCode 994" + t, "unwait"}, "ERROR,errorCode:994"},
        {Conn::Game, 477, code16(1004), {"alias ERROR_CHANGE_GUILD_NAME_FAIL_NO_VOUCHER" + t, "unwait"}, "ERROR,errorCode:1004"},
        {Conn::Game, 477, code16(5), {"text ErrorCode 5" + t, "unwait"}, "ERROR,errorCode:5"},
        // ChangeEquipmentFail: the overlay first; any other code shows nothing.
        {Conn::Game, 41, code16(222), {"unwait", "alias ERROR_TWO_HAND_WEAPON_SHIELD" + t}, "ERROR,errorCode:222"},
        {Conn::Game, 41, code16(223), {"unwait", "alias ERROR_TWO_HAND_WEAPON_SHIELD" + t}, "ERROR,errorCode:223"},
        {Conn::Game, 41, code16(225), {"unwait"}, "ERROR,errorCode:225"},
        {Conn::Game, 46, code16(3), {}, "ERROR,errorCode:3"},
        // Arena: the empty alias for codes of no row, "error code %d" for the detail.
        {Conn::Arena, 2043, code16(1), {"alias ERROR_USE_POTION_FAIL_NOT_AVAILABLE" + t}, "ERROR,errorCode:1"},
        {Conn::Arena, 2043, code16(124), {"alias ERROR_USE_POTION_FAIL_NOT_AVAILABLE" + t}, "ERROR,errorCode:124"},
        {Conn::Arena, 2043, code16(2), {"alias " + t}, "ERROR,errorCode:2"},
        {Conn::Arena, 2052, {133, 0, 1, 2, 3, 4, 5, 6, 7, 8}, {"alias ERROR_USE_PET_FAIL_NOT_AVAILABLE" + t}, "ERROR,errorCode:133"},
        {Conn::Arena, 2052, std::vector<uint8_t>(10), {"alias " + t}, "ERROR,errorCode:0"},
        {Conn::Arena, 2056, code16(140), {"alias SYSTEM_MSG_PHOENIX_FEATHER_NOT_ENOUGH" + t}, "ERROR,errorCode:140"},
        {Conn::Arena, 2056, code16(141), {"alias SYSTEM_MSG_TARGET_CANNOT_REVIVE" + t}, "ERROR,errorCode:141"},
        {Conn::Arena, 2056, code16(142), {"alias SYSTEM_MSG_REVIVE_COUNT_LIMIT_OVER" + t}, "ERROR,errorCode:142"},
        {Conn::Arena, 2056, code16(143), {"alias " + t}, "ERROR,errorCode:143"},
        {Conn::Arena, 2059, code16(1150), {"unwait", "alias ERROR_REQUEST_DUEL_FAIL_TARGET_NOT_ONLINE" + t}, "ERROR,errorCode:1150"},
        {Conn::Arena, 2059, code16(2), {"unwait", "text error code 2" + t}, "ERROR,errorCode:2"},
        {Conn::Arena, 2046, code16(9), {}, "ERROR,errorCode:9"},
        // EnterRegionFail: a 4-byte code, logged at DEBUG; the overlay and
        // the auto-entrance panel go first.
        {Conn::Game, 279, code32(8), {"unwait", "hide panel 56", "alias ERROR_CONTENT_QUOTA_LIMIT" + t}, "DEBUG,errorCode:8"},
        {Conn::Game, 279, code32(643), {"unwait", "hide panel 56", "alias ENTER_REGION_FAIL_PASS_EXPIRED" + t}, "DEBUG,errorCode:643"},
        {Conn::Game, 279, code32(1140), {"unwait", "hide panel 56", "alias ENTER_REGION_FAIL_PARTY_MEMBER_NO_QUOTA" + t}, "DEBUG,errorCode:1140"},
        {Conn::Game, 279, code32(10), {"unwait", "hide panel 56", "macro check"}, "DEBUG,errorCode:10"},
        {Conn::Game, 279, code32(645), {"unwait", "hide panel 56"}, "DEBUG,errorCode:645"},
        // A code of no row: read in the quit popup, which ends the app.
        {Conn::Game, 279, code32(9999), {"unwait", "hide panel 56", "close popup popup_window1.png public_button4.png [error code 9999] 2"}, "DEBUG,errorCode:9999"},
        {Conn::Game, 279, code32(0x10008), {"unwait", "hide panel 56", "close popup popup_window1.png public_button4.png [error code 65544] 2"}, "DEBUG,errorCode:65544"},
        // LeaveRegionFail: logged, and the wait of its request ends.
        {Conn::Game, 303, code16(4), {"unwait"}, "ERROR,errorCode:4"},
        // LoadClientDataFail: the wait ends, "error code %d" for every code,
        // and the lobby may enter again.
        {Conn::Game, 459, code16(7), {"unwait", "text error code 7" + t, "controller 459 0700"}, "ERROR,errorCode:7"},
    });
}

// The same number leads to different screens by message: 111 gives the dialog for 15 but the popup
// for 538, and 1121 does the reverse. Each message therefore needs its own mapping.
TEST(GameRows, AccountFailuresShowTheErrorDialogTheNoticeOrTheQuitPopup) {
    const std::string dialog = "account error [text:ERROR_CONNECT_SERVER_RES_TEXT]";
    // Unlike the dialog, the popup carries the code in its text. The code is signed, so the bytes
    // fe ff must appear as -2 and not as 65534.
    auto popup = [](int code) {
        return "close popup popup_window1.png public_button4.png [text:ERROR_CONNECT_SERVER_RES_TITLE, " +
               std::to_string(code) + "] 2";
    };
    // The surrounding calls belong to the message and not to the code: 15 always ends with the
    // hand-on to the controller, and 541 always ends the wait before it shows anything.
    expectCases({
        // The lobby scene takes the refused login too (its enter button).
        {Conn::Game, 15, code16(111), {dialog, "controller 15 6f00"}, "ERROR,errorCode:111"},
        {Conn::Game, 15, code16(112), {"maintenance notice", "controller 15 7000"}, "ERROR,errorCode:112"},
        {Conn::Game, 15, code16(113), {"maintenance notice", "controller 15 7100"}, "ERROR,errorCode:113"},
        {Conn::Game, 15, code16(1121), {popup(1121), "controller 15 6104"}, "ERROR,errorCode:1121"},
        {Conn::Game, 538, code16(1121), {dialog}, "ERROR,errorCode:1121"},
        {Conn::Game, 538, code16(1120), {"maintenance notice"}, "ERROR,errorCode:1120"},
        {Conn::Game, 538, code16(111), {popup(111)}, "ERROR,errorCode:111"},
        {Conn::Game, 541, code16(1131), {"unwait", dialog}, "ERROR,errorCode:1131"},
        {Conn::Game, 541, code16(1130), {"unwait", "maintenance notice"}, "ERROR,errorCode:1130"},
        {Conn::Game, 541, code16(-2), {"unwait", popup(-2)}, "ERROR,errorCode:-2"},
    });
}

// For the game connection 100 to 102 ask for an update, and the neighbours 99 and 103 on either
// side give the maintenance notice, which pins both ends of the range.
TEST(GameRows, HelloFailuresAskForAnUpdateOrShowTheMaintenanceNotice) {
    struct Case {
        Conn conn;
        uint16_t id;
        int code;
        const char* call;
        // Set only for code 100 on the game connection. The other rows require the version line to
        // be absent, including the arena's own 100.
        bool versionLine;
    } cases[] = {
        {Conn::Game, 9, 100, "update notice", true},  {Conn::Game, 9, 101, "update notice", false},
        {Conn::Game, 9, 102, "update notice", false}, {Conn::Game, 9, 103, "maintenance notice", false},
        {Conn::Game, 9, 99, "maintenance notice", false},
        {Conn::Arena, 2007, 100, "update notice", false}, {Conn::Arena, 2007, 102, "update notice", false},
        {Conn::Arena, 2007, 103, "maintenance notice", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.code));
        plat::state().platformLog.clear();
        Offline o(c.conn);
        o.deliver(c.id, code16(c.code));
        // The notice is the whole reaction: no wait is ended and the controller is not told.
        EXPECT_EQ(o.rx.calls, std::vector<std::string>({c.call}));
        EXPECT_EQ(logCount("ERROR,invalid packet version"), c.versionLine ? 1u : 0u);
        // Only the arena logs the code of a failed hello. For the game connection the count must
        // be 0, so adding the line there would fail this test.
        EXPECT_EQ(logCount("ERROR,errorCode:" + std::to_string(c.code)), c.conn == Conn::Arena ? 1u : 0u);
    }
}

TEST(GameRows, ConnectionEndingMessagesEndTheGame) {
    // The code does not decide the outcome: even 0 finishes the game. Message 6 has no length
    // rule, since an empty body and one of three bytes end the same way, which is why it has no
    // row in kSized.
    expectCases({
        {Conn::Game, 2, code16(3), {"finish"}, "ERROR,errorCode:3"},
        {Conn::Game, 6, {}, {"finish"}, "ERROR,accept failure"},
        {Conn::Game, 6, {1, 2, 3}, {"finish"}, "ERROR,accept failure"},
        {Conn::Arena, 2000, code16(0), {"finish"}, "ERROR,errorCode:0"},
        {Conn::Arena, 2004, {}, {"finish"}, "ERROR,accept failure"},
        {Conn::Arena, 2010, code16(17), {"finish"}, "ERROR,errorCode:17"},
    });
}

// The last two ids are real messages sent to the wrong connection: 2011 belongs to the arena and 8
// to the game. Each connection must therefore look ids up in its own table only.
TEST(GameRows, RequestIdsArrivingAreUnknownCommands) {
    struct Case {
        Conn conn;
        uint16_t id;
    } cases[] = {{Conn::Game, 7}, {Conn::Game, 42}, {Conn::Game, 277}, {Conn::Arena, 2001}, {Conn::Arena, 2037},
                 {Conn::Game, 2011}, {Conn::Arena, 8}};
    for (auto& c : cases) {
        plat::state().platformLog.clear();
        Offline o(c.conn);
        // Three bytes fit no particular message. The line expected below names the command and not
        // a body size, so the id has to be rejected before any length is compared.
        o.deliver(c.id, std::vector<uint8_t>(3));
        EXPECT_TRUE(o.rx.calls.empty()) << c.id;
        EXPECT_EQ(logCount("ERROR,invalid packet command:" + std::to_string(c.id)), 1u) << c.id;
    }
}

}  // namespace
