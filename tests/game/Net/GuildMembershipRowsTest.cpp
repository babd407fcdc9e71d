// The guild membership messages by their tables: sizes, receivers in order,
// the "received" lines, the counted lists with their own refusal lines, the
// failure texts and the senders' bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/GuildMembershipMessages.h"
#include "tests/game/Net/RowTables.h"
#include "tests/support/RowKit.h"

using namespace rowkit;
using namespace rowtables;

namespace guild_membership_rows {

struct Row {
    uint16_t id;
    int size;
    // W world, C controller, c controller with the header alone, U unwait,
    // H the confirmation closes, T the toast; in order.
    const char* words;
    const char* toast = nullptr;
    bool received = true;  // every one writes the "received" line
};

const Row kRows[] = {
    {329, 8, "cU"},   {331, 332, "WC"}, {334, 9, "WCHU"}, {338, 8, "WCU"},  {339, 8, "WCU"},
    {342, 8, "WCU"},  {343, 8, "WCU"},  {347, 0, "TU", "INVITE_GUILD_INVITATION"},
    {350, 8, "WCU"},  {353, 0, "WCHU"}, {356, 0, "WCHU"}, {359, 0, "CHU"},  {360, 0, "C"},
};

std::vector<std::string> expected(const Row& r, const std::vector<uint8_t>& body) {
    return callsOf(r.words, r.id, body,
                   {{'c', {"controller " + std::to_string(r.id) + " "}},
                    {'H', {"hide panel 0"}},
                    {'T', {std::string("alias ") + (r.toast ? r.toast : "(no toast)") + kToast}}});
}

TEST(GuildMembershipRows, ABodyOfItsLengthReachesItsReceiversInOrder) {
    expectEachArrives(kRows, expected);
}

// A refused answer of a waited request still ends the wait (a notification
// without a wait of its own ends none); nothing reaches a receiver.
TEST(GuildMembershipRows, ABodyOneByteShortOrLongIsRefused) {
    expectRowsRefused(kRows);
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
    for (const List& l : kLists) expectListsReach(l.id, {listBody(l, 1, 1), listBody(l, 2, 2)}, {"W", "C"}, true);
}

TEST(GuildMembershipRows, ACountedListWithoutAWholeEntryOrOffItsCountReachesNobody) {
    for (const List& l : kLists) {
        SCOPED_TRACE(l.id);
        // The count and entries with extra bytes after them.
        auto body = [&](int count, int entries, int extra) {
            std::vector<uint8_t> b = listBody(l, count, entries);
            b.resize(b.size() + size_t(extra), 0x31);
            return b;
        };
        auto sizeLine = [&](int count, int bytes) {
            return std::string("ERROR,invalid body size, ") + l.countWord + ":" + std::to_string(count) +
                   ", expectedBodySize:" + std::to_string(count * l.entry) + ", bodySize:" + std::to_string(bytes);
        };
        expectDropped(l.id, {
            // No entry at all, and one byte short of one.
            {body(0, 0, 0), "ERROR,invalid body, packetBodySize:-4, receivedBodySize:" + std::to_string(l.lead)},
            {body(1, 0, l.entry - 1),
             "ERROR,invalid body, packetBodySize:-4, receivedBodySize:" + std::to_string(l.lead + l.entry - 1)},
            // A count that says more or fewer entries than the body holds.
            {body(2, 1, 0), sizeLine(2, l.entry)},
            {body(1, 2, 0), sizeLine(1, 2 * l.entry)},
            {body(1, 1, 1), sizeLine(1, l.entry + 1)},
            // A negative count never matches.
            {body(-1, 1, 0), sizeLine(-1, l.entry)},
        });
    }
}

TEST(GuildMembershipRows, FailureCodesShowTheirTexts) {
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
    std::vector<Code> codes;
    for (const Case& c : cases) codes.push_back({c.id, 2, c.code, {"unwait", shownText(c.code, c.alias)}});
    checkCodes(codes);
    // The failure codes are two bytes: three are refused and end the wait.
    for (uint16_t id : {330, 335, 340, 344, 348, 351, 354, 357, 361}) {
        SCOPED_TRACE(id);
        expectOnlyTheWaitEnds(id, 2, {0x10, 0x03, 0x00});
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
