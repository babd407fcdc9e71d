// The guild management, guild list and territory messages by their tables:
// sizes, receivers in order, the "received" lines, the other guild's member
// list with its name length, the failure texts and the senders' bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/GuildManagementMessages.h"
#include "tests/game/Net/RowTables.h"
#include "tests/support/RowKit.h"

using namespace rowkit;
using namespace rowtables;

namespace guild_management_rows {

// W world, C controller, U unwait, H the confirmation closes, G the grade
// panel closes; in order.
const LetterRow kRows[] = {
    {363, 0, "CU", true},      {366, 1, "CHGU", true},   {369, 490, "CU", false}, {372, 11044, "CU", false},
    {375, 368, "CU", false},   {377, 32, "WC", false},   {379, 18400, "CU", false}, {382, 0, "WCU", false},
    {388, 12, "WCU", false},   {390, 14, "WC", false},   {392, 552, "WCU", false},
};

TEST(GuildManagementRows, ABodyOfItsLengthReachesItsReceiversInOrder) {
    // The two extra letters are given their calls here. Row 366 with "CHGU" therefore expects the
    // controller, "hide panel 0", "hide panel 63" and then unwait.
    expectLetterRowsArrive(kRows, {{'H', {"hide panel 0"}}, {'G', {"hide panel 63"}}});
}

TEST(GuildManagementRows, ABodyOneByteShortOrLongIsRefused) {
    // Uses the same table as the arrival test, so a row added to kRows is covered by both.
    expectRowsRefused(kRows);
}

// Another guild's member list: int16 name length, char[37] name, 30 rows of
// 31 bytes.
std::vector<uint8_t> simpleList(int16_t length, const std::string& name) {
    // 969 is 2 + 37 + 30 * 31, the length, the name field and the rows. Any other total would be
    // refused for its size before the name length is looked at.
    std::vector<uint8_t> b = pattern(969);
    // Low byte first. The length is written as given and need not agree with the name: 36 becomes
    // 24 00 and -1 becomes ff ff, which lets the tests send impossible lengths.
    b[0] = uint8_t(length);
    b[1] = uint8_t(uint16_t(length) >> 8);
    // The rest of the field is filled with 0x7a and not with zeros, so a handler that left the
    // bytes past the length alone would be noticed.
    for (size_t i = 0; i < 37; ++i) b[2 + i] = i < name.size() ? uint8_t(name[i]) : 0x7a;
    return b;
}

TEST(GuildManagementRows, AnotherGuildsMemberListIsHandedOnWithTheNameCutToItsLength) {
    // The smallest and the largest accepted length, and one that cuts the text. The name sent is
    // exactly 36 characters long, so the last case keeps all of it.
    for (int16_t length : {int16_t(0), int16_t(4), int16_t(36)}) {
        SCOPED_TRACE(length);
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        std::vector<uint8_t> body = simpleList(length, "Cats of the eastern hills and fields");
        o.deliver(385, body);
        // This has to be an ASSERT, because the lines below index both entries and would read past
        // the end of a shorter list.
        ASSERT_EQ(o.rx.calls.size(), 2u);
        EXPECT_EQ(o.rx.calls[1], "unwait");
        // The record is held by the panels only during the call: the
        // recorder shows its length; the cut name is read back below.
        EXPECT_EQ(o.rx.calls[0], "controller 385 969 bytes");
        EXPECT_EQ(logCount("ERROR,", Match::Prefix), 0u);
    }
}

TEST(GuildManagementRows, TheNameBytesPastItsLengthReachThePanelsAsZeros) {
    Offline o(Conn::Game);
    std::vector<uint8_t> body = simpleList(4, "Cats and dogs");
    o.deliver(385, body);
    std::vector<uint8_t> want = body;
    // Starting from the sent body, only the tail of the name changes. With length 4 "Cats" stays,
    // while " and dogs" and the filler after it become zeros; the length and the 30 rows must come
    // through untouched.
    for (size_t i = 4; i < 37; ++i) want[2 + i] = 0;
    ASSERT_EQ(o.rx.kept.size(), 1u);
    EXPECT_EQ(hex(o.rx.kept[0]), hex(want));
}

TEST(GuildManagementRows, AGuildNameLengthOutsideItsFieldDropsTheListAndEndsTheWait) {
    // 37 fills the field and would leave no room for a closing zero, so it is the first length
    // refused. 969 is the size of the whole body, which shows that the limit is the field and not
    // the bytes received.
    for (int16_t length : {int16_t(37), int16_t(-1), int16_t(-32768), int16_t(969)}) {
        SCOPED_TRACE(length);
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        o.deliver(385, simpleList(length, "Cats"));
        // The wait must end even though the list is dropped, otherwise the overlay would stay up;
        // the controller must not be called.
        EXPECT_EQ(o.rx.calls, std::vector<std::string>{"unwait"});
        EXPECT_EQ(logCount("ERROR,invalid guild name length:" + std::to_string(length)), 1u);
    }
}

TEST(GuildManagementRows, FailureCodesShowTheirTexts) {
    struct Case {
        uint16_t id;
        // Width of the code on the wire. Codes such as 70000 need all four bytes: cut to two they
        // would read as 4464.
        int bytes;
        // Numbers are local to a message: 850 means no guild was found for 376 but has no text for
        // 386, where 840 has that meaning.
        int code;
        const char* alias;  // null: "error code %d" shown as it is
    } cases[] = {
        {364, 2, 800, "COMMON_GUILD_ADMISSION_FAIL_NOT_GUILD_MEMBER"},
        {364, 2, 801, "COMMON_GUILD_ADMISSION_FAIL_NO_AUTHORITY"},
        {364, 2, 802, "COMMON_GUILD_FAIL_INVALID_NOTICE"},
        {364, 2, 803, nullptr},
        {367, 2, 810, "COMMON_GUILD_ADMISSION_FAIL_NOT_GUILD_MEMBER"},
        {367, 2, 811, "COMMON_GUILD_ADMISSION_FAIL_NO_AUTHORITY"},
        {367, 2, 812, "CHANGE_GUILD_MEMBER_GRADE_FAIL_TARGET_NO_GUILD_MEMBER"},
        {367, 2, 813, "CHANGE_GUILD_MEMBER_GRADE_FAIL_SAME_GRADE"},
        {367, 2, 814, "CHANGE_GUILD_MEMBER_GRADE_FAIL_CO_LEADER_EXCEEDED"},
        {367, 2, 800, nullptr},
        {370, 2, 820, "COMMON_GUILD_ADMISSION_FAIL_NOT_GUILD_MEMBER"},
        {370, 2, 821, nullptr},
        {373, 2, 850, nullptr},
        {376, 2, 850, "SEARCH_GUILD_FAIL_NO_GUILD"},
        {376, 2, 840, nullptr},
        {380, 2, -1, nullptr},
        {383, 4, 100000, nullptr},
        {386, 4, 840, "SEARCH_GUILD_FAIL_NO_GUILD"},
        {386, 4, 850, nullptr},
        {389, 4, 70000, nullptr},
        {393, 4, 12, nullptr},
    };
    std::vector<Code> codes;
    // For all of these messages the wait ends first and the text comes second, whether the code
    // has an alias or not.
    for (const Case& c : cases) codes.push_back({c.id, c.bytes, c.code, {"unwait", shownText(c.code, c.alias)}});
    checkCodes(codes);
    // A code of the other width is refused and only ends the wait.
    checkOtherWidths({{364, 2}, {367, 2}, {370, 2}, {373, 2}, {376, 2}, {380, 2},
                      {383, 4}, {386, 4}, {389, 4}, {393, 4}}, 0x03);
}

// Frames are caught instead of sent and compared as one list, so the calls here and the entries of
// want must stay in the same order.
TEST(GuildManagementRows, SendersWriteTheirFieldsAndWait) {
    Offline f(Conn::Game, Sends::Caught);
    const std::string notice(300, 'n');
    // The stated length wins over the text: 5 keeps "Hello" out of "Hello there".
    EXPECT_TRUE(SendUpdateGuildInfoReq(f.game(), 14, 1, 0, 5, "Hello there"));
    // 300 is held to 240, one less than the 241-byte field, and the length written is the held
    // value.
    EXPECT_TRUE(SendUpdateGuildInfoReq(f.game(), 2, 0, 1, 300, notice.c_str()));
    EXPECT_TRUE(f.game().Send(kChangeGuildMemberGradeReq, 0x0102030405060708LL, 2));
    EXPECT_TRUE(f.game().Send(kGetGuildMemberDetailReq, 0, 44));
    EXPECT_TRUE(f.game().Send(kGetGuildRecommendationListReq, 0x01020304));
    EXPECT_TRUE(SendSearchGuildReq(f.game(), 4, "Cats"));
    // A negative length is written as 0 and the name goes out empty, although a text was passed;
    // the request is still sent.
    EXPECT_TRUE(SendSearchGuildReq(f.game(), -5, "Cats"));
    EXPECT_TRUE(f.game().Send(kGetGuildRankingListReq));
    EXPECT_TRUE(f.game().Send(kSendAllEnergyReq));
    EXPECT_TRUE(f.game().Send(kGetSimpleGuildMemberListReq, 9));
    EXPECT_TRUE(f.game().Send(kGetGuildOccupationInfoReq, 2003));
    EXPECT_TRUE(f.game().Send(kGetGuildOccupationRankingReq, 2004));
    // Split literals such as "01" "00" are joined by the compiler and only mark where one field
    // ends. Numbers are written low byte first, so 0x01020304 appears as 04030201.
    const std::vector<std::string> want = {
        frameHex(362, h16(14) + "01" "00" + h16(5) + textField("Hello", 241)),
        frameHex(362, h16(2) + "00" "01" + h16(240) + textField(notice.substr(0, 240), 241)),
        frameHex(365, "0807060504030201" "02"),
        frameHex(368, h64(0) + h64(44)),
        frameHex(371, "04030201"),
        frameHex(374, h16(4) + textField("Cats", 37)),
        frameHex(374, h16(0) + zeroHex(37)),
        frameHex(378, ""),
        frameHex(381, ""),
        frameHex(384, h64(9)),
        frameHex(387, h16(2003)),
        frameHex(391, h16(2004)),
    };
    EXPECT_EQ(f.frames(), want);
    // Exactly one wait for each request, including those with an empty body.
    EXPECT_EQ(f.rx.calls, std::vector<std::string>(want.size(), "wait"));
}

}  // namespace guild_management_rows
