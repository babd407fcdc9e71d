// The guild membership messages by their tables: sizes, receivers in order,
// the "received" lines, the counted lists with their own refusal lines, the
// failure texts and the senders' bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/GuildMembershipMessages.h"
#include "tests/support/RowKit.h"

using namespace rowkit;

namespace guild_membership_rows {

struct Row {
    uint16_t id;
    int size;
    // W world, C controller, c controller with the header alone, U unwait,
    // H the confirmation closes, T the toast; in order.
    const char* words;
    // R "received", E the empty debug line, - none.
    char debug;
    const char* toast;
};

const Row kRows[] = {
    {329, 8, "cU", 'R', nullptr},      {331, 332, "WC", 'R', nullptr},  {334, 9, "WCHU", 'R', nullptr},
    {338, 8, "WCU", 'R', nullptr},     {339, 8, "WCU", 'R', nullptr},   {342, 8, "WCU", 'R', nullptr},
    {343, 8, "WCU", 'R', nullptr},     {347, 0, "TU", 'R', "INVITE_GUILD_INVITATION"},
    {350, 8, "WCU", 'R', nullptr},     {353, 0, "WCHU", 'R', nullptr},  {356, 0, "WCHU", 'R', nullptr},
    {359, 0, "CHU", 'R', nullptr},     {360, 0, "C", 'R', nullptr},
};

std::vector<std::string> expected(const Row& r, const std::vector<uint8_t>& body) {
    return callsOf(r.words, r.id, body,
                   {{'c', {"controller " + std::to_string(r.id) + " "}},
                    {'H', {"hide panel 0"}},
                    {'T', {std::string("alias ") + (r.toast ? r.toast : "(no toast)") + " 0 0.85"}}});
}

size_t debugLines(char debug) {
    return debug == 'R' ? logCount("DEBUG,received") : logCount("DEBUG,");
}

TEST(GuildMembershipRows, ABodyOfItsLengthReachesItsReceiversInOrder) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.id);
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        std::vector<uint8_t> body = pattern(size_t(r.size));
        o.deliver(r.id, body);
        EXPECT_EQ(o.rx.calls, expected(r, body));
        EXPECT_EQ(debugLines(r.debug), 1u);
    }
}

// A refused answer of a waited request still ends the wait (a notification
// without a wait of its own ends none); nothing reaches a receiver.
TEST(GuildMembershipRows, ABodyOneByteShortOrLongIsRefused) {
    for (const Row& r : kRows) {
        expectRefusedBothWays(r.id, r.size, std::string(r.words).find('U') != std::string::npos);
    }
}

// The three counted lists: leading fields, entry size and their own line.
struct List {
    uint16_t id;
    int lead;       // bytes before the entries
    int countAt;    // the int16 count among them
    int entry;
    const char* countWord;  // the word of the list's own line
};
const List kLists[] = {
    {332, 3, 1, 84, "count"},
    {336, 2, 0, 51, "itemCount"},
    {345, 2, 0, 61, "itemCount"},
};

std::vector<uint8_t> listBody(const List& l, int count, int entries) {
    std::vector<uint8_t> b = countedList({size_t(l.lead), size_t(l.countAt), 2, size_t(l.entry), 0x31}, count, entries);
    if (l.countAt > 0) b[0] = 1;  // the member list's kind: replace the whole list
    return b;
}

TEST(GuildMembershipRows, CountedListsReachTheWorldAndThePanelsWithTheirEntries) {
    for (const List& l : kLists) {
        for (int n : {1, 2}) {
            SCOPED_TRACE(std::to_string(l.id) + " with " + std::to_string(n));
            plat::state().platformLog.clear();
            Offline o(Conn::Game);
            std::vector<uint8_t> body = listBody(l, n, n);
            o.deliver(l.id, body);
            EXPECT_EQ(o.rx.calls, (std::vector<std::string>{"world " + recordOf(l.id, body),
                                                            "controller " + recordOf(l.id, body)}));
            EXPECT_EQ(logCount("DEBUG,"), 1u);
            EXPECT_EQ(logCount("DEBUG,received"), 0u);
        }
    }
}

TEST(GuildMembershipRows, ACountedListWithoutAWholeEntryOrOffItsCountReachesNobody) {
    for (const List& l : kLists) {
        struct Case {
            int count, entries, extra;
            std::string line;
        };
        const int lead = l.lead;
        std::vector<Case> cases = {
            // No entry at all, and one byte short of one.
            {0, 0, 0, "ERROR,invalid body, packetBodySize:-4, receivedBodySize:" + std::to_string(lead)},
            {1, 0, l.entry - 1,
             "ERROR,invalid body, packetBodySize:-4, receivedBodySize:" + std::to_string(lead + l.entry - 1)},
            // A count that says more or fewer entries than the body holds.
            {2, 1, 0, std::string("ERROR,invalid body size, ") + l.countWord + ":2, expectedBodySize:" +
                          std::to_string(2 * l.entry) + ", bodySize:" + std::to_string(l.entry)},
            {1, 2, 0, std::string("ERROR,invalid body size, ") + l.countWord + ":1, expectedBodySize:" +
                          std::to_string(l.entry) + ", bodySize:" + std::to_string(2 * l.entry)},
            {1, 1, 1, std::string("ERROR,invalid body size, ") + l.countWord + ":1, expectedBodySize:" +
                          std::to_string(l.entry) + ", bodySize:" + std::to_string(l.entry + 1)},
            // A negative count never matches.
            {-1, 1, 0, std::string("ERROR,negative list count, count:-1")},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(l.id) + ": " + c.line);
            plat::state().platformLog.clear();
            Offline o(Conn::Game);
            std::vector<uint8_t> body = listBody(l, c.count, c.entries);
            body.resize(body.size() + size_t(c.extra), 0x31);
            if (c.entries == 0 && c.extra == 0) body.resize(size_t(lead));
            o.deliver(l.id, body);
            EXPECT_TRUE(o.rx.calls.empty());
            EXPECT_EQ(logCount(c.line), 1u);
        }
    }
}

TEST(GuildMembershipRows, FailureCodesShowTheirTexts) {
    const std::string t = " 0 0.85";
    struct Case {
        uint16_t id;
        int code;
        const char* alias;  // null: "error code %d" shown as it is
    } cases[] = {
        {330, 720, "COMMON_GUILD_FAIL_GUILD_ALREADY_JOINED"},
        {330, 721, "COMMON_GUILD_FAIL_REJOINED_TIME_LIMIT"},
        {330, 722, "CREATE_GUILD_FAIL_INVALID_GUILD_NAME"},
        {330, 723, "CREATE_GUILD_FAIL_DUPLICATED_GUILD_NAME"},
        {330, 724, "COMMON_GUILD_FAIL_INVALID_NOTICE"},
        {330, 725, "CREATE_GUILD_FAIL_COST_NOT_ENOUGH"},
        {330, 726, "CREATE_GUILD_FAIL_REINCARNATION_NOT_ENOUGH"},
        {330, 727, nullptr},
        {335, 8, "ERROR_CONTENT_QUOTA_LIMIT"},
        {335, 730, "COMMON_GUILD_FAIL_GUILD_ALREADY_JOINED"},
        {335, 731, "COMMON_GUILD_FAIL_REJOINED_TIME_LIMIT"},
        {335, 732, "COMMON_GUILD_FAIL_GUILD_MEMBER_FULL"},
        {335, 733, "APPLY_GUILD_FAIL_NO_INVITED_USER"},
        {335, 734, "APPLY_GUILD_FAIL_APPLYING_COUNT_EXCEEDED"},
        {335, 735, "APPLY_GUILD_FAIL_ALREADY_IN_WAITING_LIST"},
        {335, 720, nullptr},
        {340, 740, "COMMON_GUILD_FAIL_GUILD_ALREADY_JOINED"},
        {340, 741, "COMMON_GUILD_ADMISSION_FAIL_NOT_GUILD_MEMBER"},
        {340, 742, "COMMON_GUILD_FAIL_GUILD_MEMBER_FULL"},
        {340, 743, "COMMON_GUILD_ADMISSION_FAIL_NOT_IN_WAITING_LIST"},
        {340, 744, "COMMON_GUILD_ADMISSION_FAIL_NO_AUTHORITY"},
        {340, 8, nullptr},
        {344, 750, "COMMON_GUILD_ADMISSION_FAIL_NO_AUTHORITY"},
        {344, 751, "COMMON_GUILD_ADMISSION_FAIL_NOT_IN_WAITING_LIST"},
        {344, 752, nullptr},
        {348, 760, "COMMON_GUILD_ADMISSION_FAIL_NO_AUTHORITY"},
        {348, 761, "COMMON_GUILD_FAIL_GUILD_MEMBER_FULL"},
        {348, 762, "COMMON_GUILD_FAIL_GUILD_ALREADY_JOINED"},
        {348, 763, "INVITE_GUILD_FAIL_ALREADY_IN_WAITING_LIST"},
        {348, 764, "INVITE_GUILD_FAIL_ALREADY_INVITED"},
        {348, 765, "INVITE_GUILD_FAIL_INVALID_USER_NAME"},
        {348, 766, "COMMON_GUILD_ADMISSION_FAIL_NOT_GUILD_MEMBER"},
        {348, 999, nullptr},
        // No table: every code as "error code %d".
        {351, 760, nullptr},
        {351, -3, nullptr},
        {354, 770, "COMMON_GUILD_ADMISSION_FAIL_NOT_GUILD_MEMBER"},
        {354, 771, "COMMON_GUILD_ADMISSION_FAIL_NO_AUTHORITY"},
        {354, 772, nullptr},
        {357, 780, "COMMON_GUILD_ADMISSION_FAIL_NOT_GUILD_MEMBER"},
        {357, 781, "COMMON_GUILD_ADMISSION_FAIL_NO_AUTHORITY"},
        {357, 782, "DISBAND_GUILD_FAIL_GUILD_MEMBER_EXISTS"},
        {357, 783, nullptr},
        {361, 790, "COMMON_GUILD_ADMISSION_FAIL_NOT_GUILD_MEMBER"},
        {361, 791, "COMMON_GUILD_ADMISSION_FAIL_NO_AUTHORITY"},
        {361, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " code " + std::to_string(c.code));
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        o.deliver(c.id, code16(c.code));
        const std::string shown = c.alias ? std::string("alias ") + c.alias + t
                                          : "text error code " + std::to_string(c.code) + t;
        EXPECT_EQ(o.rx.calls, (std::vector<std::string>{"unwait", shown}));
        EXPECT_EQ(logCount("ERROR,errorCode:" + std::to_string(c.code)), 1u);
        EXPECT_EQ(logCount("DEBUG,", Match::Prefix), 0u);
    }
    // The failure codes are two bytes: three are refused and end the wait.
    for (uint16_t id : {330, 335, 340, 344, 348, 351, 354, 357, 361}) {
        SCOPED_TRACE(id);
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        o.deliver(id, {0x10, 0x03, 0x00});
        EXPECT_EQ(o.rx.calls, std::vector<std::string>{"unwait"});
        EXPECT_EQ(logCount("ERROR,invalid body, packetBodySize:2, receivedBodySize:3"), 1u);
        EXPECT_EQ(logCount("ERROR,errorCode:", Match::Prefix), 0u);
    }
}

TEST(GuildMembershipRows, SendersWriteTheirFieldsAndWait) {
    Offline f(Conn::Game, Sends::Caught);
    const std::string name37 = "0123456789012345678901234567890123456789";
    const std::string notice(250, 'n');
    EXPECT_TRUE(SendCreateGuildReq(f.game(), 12, 1, 2, 1, 5, "Cats!", 6, "Hello!"));
    // Held to the fields' widths less one, and to the text's own end.
    EXPECT_TRUE(SendCreateGuildReq(f.game(), 3, 1, 0, 0, 40, name37.c_str(), 300, notice.c_str()));
    EXPECT_TRUE(SendCreateGuildReq(f.game(), 3, 1, 0, 0, 9, "Dogs", -1, "x"));
    EXPECT_TRUE(f.game().Send(kApplyGuildReq, 0x0102030405060708LL, true));
    EXPECT_TRUE(f.game().Send(kApplyGuildReq, 77, false));
    EXPECT_TRUE(f.game().Send(kAcceptGuildAdmissionReq, 501));
    EXPECT_TRUE(f.game().Send(kRefuseGuildAdmissionReq, 502));
    EXPECT_TRUE(SendInviteGuildReq(f.game(), 4, "Tama"));
    EXPECT_TRUE(SendInviteGuildReq(f.game(), 30, "ABCDEFGHIJKLMNOPQRSTUVWXYZab"));
    EXPECT_TRUE(f.game().Send(kRefuseGuildInvitationReq, 903));
    EXPECT_TRUE(f.game().Send(kLeaveGuildReq));
    EXPECT_TRUE(f.game().Send(kDisbandGuildReq));
    EXPECT_TRUE(f.game().Send(kBanishGuildMemberReq, -2));
    const std::vector<std::string> want = {
        frameHex(328, h16(12) + h64(1) + "02" "01" + h16(5) + textField("Cats!", 37) + h16(6) + textField("Hello!", 241)),
        frameHex(328, h16(3) + h64(1) + "00" "00" + h16(36) + textField(name37.substr(0, 36), 37) + h16(240) +
                          textField(notice.substr(0, 240), 241)),
        frameHex(328, h16(3) + h64(1) + "00" "00" + h16(4) + textField("Dogs", 37) + h16(0) + zeroHex(241)),
        frameHex(333, "0807060504030201" "01"),
        frameHex(333, h64(77) + "00"),
        frameHex(337, h64(501)),
        frameHex(341, h64(502)),
        frameHex(346, "04" + textField("Tama", 25)),
        frameHex(346, "18" + textField("ABCDEFGHIJKLMNOPQRSTUVWX", 25)),
        frameHex(349, h64(903)),
        frameHex(352, ""),
        frameHex(355, ""),
        frameHex(358, h64(-2)),
    };
    EXPECT_EQ(f.frames(), want);
    EXPECT_EQ(f.rx.calls, std::vector<std::string>(want.size(), "wait"));
}

}  // namespace guild_membership_rows
