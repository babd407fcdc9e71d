// The game messages of the random store, the attendance, the ranking record,
// the chat report and the chat block, and the three requests no screen
// sends, by their tables: sizes, receivers in order, failure texts (the
// report's level-limit text filled with its rule) and the requests' bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/RandomStoreMessages.h"
#include "tests/support/RowKit.h"

using namespace rowkit;

namespace random_store_rows {

const std::string t = " 0 0.85";

const std::vector<Row> kRows = {
    {311, 128, {"W", "C", "U"}, "DEBUG,received", true},
    {314, 128, {"W", "C", "U", "hide panel 0"}, "DEBUG,received", true},
    {317, 2, {"W", "C", "U", "hide panel 0"}, "DEBUG,received", true},
    // Today's attendance, then a new day of deleted to-do items.
    {299, 8, {"W", "C", "today work deleted reset"}, "DEBUG,received"},
    {262, 0, {}},
    {320, 25, {"W"}},
    {325, 0, {"alias CHATTING_VIOLATION_REPORTED" + t, "C", "U"}, "", true},
    {327, 5, {"W"}},
};

TEST(RandomStoreRows, ABodyOfItsLengthReachesItsReceiversInOrder) { checkValidBodies(kRows); }

TEST(RandomStoreRows, ABodyOneByteShortOrLongIsRefusedAndReachesNobody) {
    std::vector<Row> rows = kRows;
    rows.push_back({312, 2, {}, "", true});
    rows.push_back({315, 2, {}, "", true});
    rows.push_back({318, 2, {}, "", true});
    rows.push_back({300, 2, {}});
    rows.push_back({263, 4, {}});
    rows.push_back({326, 2, {}, "", true});
    checkRefusedLengths(rows);
}

TEST(RandomStoreRows, FailureCodesShowTheirTexts) {
    std::vector<Failure> cases = {
        {312, code16(1), {"unwait"}, ""},
        {315, code16(690), {"unwait", "hide panel 0", "alias ERROR_NOT_ENOUGH_MONEY" + t}, ""},
        {315, code16(702), {"unwait", "hide panel 0", "text error code 702" + t}, ""},
        {318, code16(701), {"unwait", "hide panel 0", "alias ERROR_BUY_RANDOM_STORE_ITEM_FAIL_ALREADY_PURCHASED" + t},
         "ERROR,errorCode:701"},
        {318, code16(690), {"unwait", "hide panel 0", "text error code 690" + t}, "ERROR,errorCode:690"},
        // The attendance failure reaches the lobby HUD as its record, without a text.
        {300, code16(7), {"controller 300 " + hex(code16(7))}, "ERROR,errorCode:7"},
        {263, code32(70000), {}, "DEBUG,errorCode:70000"},
        {326, code16(710), {"unwait", "alias REPORT_CHATTING_VIOLATION_FAIL_LIST_IS_FULL" + t}, "ERROR,errorCode:710"},
        {326, code16(711), {"unwait", "alias REPORT_CHATTING_VIOLATION_FAIL_ALREADY_REQUESTED" + t},
         "ERROR,errorCode:711"},
        {326, code16(712), {"unwait", "alias REPORT_CHATTING_VIOLATION_FAIL_INVALID_USER_NAME" + t},
         "ERROR,errorCode:712"},
        {326, code16(713), {"unwait", "alias REPORT_CHATTING_VIOLATION_FAIL_SELF_REPORT" + t}, "ERROR,errorCode:713"},
        {326, code16(715), {"unwait", "text error code 715" + t}, "ERROR,errorCode:715"},
    };
    checkFailures(cases);
}

// The level-limit text is a format: the rule's level fills its number, and
// a placeholder it cannot fill stays as it stands.
TEST(RandomStoreRows, TheReportLevelLimitTextIsFilledWithItsRule) {
    struct Case {
        std::string text;
        int64_t level;
        std::string shown;
    } cases[] = {
        {"Reports open at level %d.", 30, "Reports open at level 30."},
        {"Level %d, %s", 12, "Level 12, %s"},
        {"No number here", 5, "No number here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Offline o(Conn::Game);
        o.rx.texts["REPORT_CHATTING_VIOLATION_FAIL_LEVEL_LIMIT"] = c.text;
        o.rx.chattingViolationLevelLimit = c.level;
        o.deliver(326, code16(714));
        EXPECT_EQ(o.rx.calls, (std::vector<std::string>{"unwait", "text " + c.shown + t}));
    }
}

TEST(RandomStoreRows, TheRequestsAsTheTablesLayThemOut) {
    Offline w(Conn::Game, Sends::Caught);
    w.game().SetInstallRewardConstant(0x5a5a5a5au);
    std::string data(200, '\0');
    for (size_t i = 0; i < data.size(); ++i) data[i] = char(i + 1);
    std::string first128;
    for (size_t i = 0; i < 128; ++i) first128 += hex({uint8_t(i + 1)});

    EXPECT_TRUE(w.game().Send(kRetrieveRandomStoreReq, 1));
    EXPECT_TRUE(w.game().Send(kRefreshRandomStoreReq, 1));
    EXPECT_TRUE(w.game().Send(kBuyRandomStoreItemReq, 1, 5));
    EXPECT_TRUE(w.game().Send(kRequestAttendanceReq));
    // Only the low 32 bits are combined with the constant.
    EXPECT_TRUE(SendReceiveInstallRewardReq(w.game(), 0x0000000300000001LL));
    EXPECT_TRUE(SendReceiveInstallRewardReq(w.game(), -1));
    EXPECT_TRUE(w.game().Send(kAchieveMissionReq, 1201));
    EXPECT_TRUE(SendGameEventReq(w.game(), 7, data.data(), 200));
    EXPECT_TRUE(SendGameEventReq(w.game(), 8, data.data(), 3));
    EXPECT_TRUE(SendGameEventReq(w.game(), 9, nullptr, 50));
    EXPECT_TRUE(SendGameEventReq(w.game(), 10, data.data(), -5));
    EXPECT_TRUE(SendReportChattingViolationReq(w.game(), "Nekoyama", 4));
    EXPECT_TRUE(SendReportChattingViolationReq(w.game(), "Nekoyama", 0));
    EXPECT_TRUE(SendReportChattingViolationReq(w.game(), "ABCDEFGHIJKLMNOPQRSTUVWXYZab", 30));
    EXPECT_TRUE(SendReportChattingViolationReq(w.game(), "Tama", -3));
    EXPECT_EQ(w.requests(), (std::vector<std::string>{
                              "310 01",
                              "313 01",
                              "316 0105",
                              "298 ",
                              "261 " + h64(0x000000035a5a5a5bLL),
                              "261 " + h64(int64_t(0xffffffffa5a5a5a5ULL)),
                              "265 " + h16(1201),
                              "266 " + h16(7) + first128,
                              "266 " + h16(8) + "010203" + zeroHex(125),
                              "266 " + h16(9) + zeroHex(128),
                              "266 " + h16(10) + zeroHex(128),
                              "324 04" + hex({'N', 'e', 'k', 'o'}) + zeroHex(21),
                              "324 " + zeroHex(26),
                              // Held to 24 bytes; the field keeps its terminator.
                              "324 18" + hex({'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L',
                                              'M', 'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X'}) +
                                  zeroHex(1),
                              "324 " + zeroHex(26),
                          }));
    // The store and report requests wait, the others do not.
    EXPECT_EQ(w.rx.calls, std::vector<std::string>(7, "wait"));
}

}  // namespace random_store_rows
