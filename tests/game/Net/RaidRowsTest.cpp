// The game messages of raids outside their battle, by their tables: sizes,
// receivers in order, refusal lines, failure texts, the return to the lobby
// town after a refused entry, the reward notice's name checks and the three
// requests' bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/RaidMessages.h"
#include "tests/support/RowKit.h"

using namespace rowkit;

namespace raid_rows {

const std::string t = " 0 0.85";

const std::vector<Row> kRows = {
    {205, 0, {"U", "hide panel 0"}, "", true},
    {218, 2, {"W", "C"}},
    {219, 6, {"W", "C"}},
    {220, 205, {"W", "C"}},
    {222, 34, {"W", "C", "U"}, "", true},
    {269, 1749, {"C", "U"}, "DEBUG,", true},
};

TEST(RaidRows, ABodyOfItsLengthReachesItsReceiversInOrder) { checkValidBodies(kRows); }

TEST(RaidRows, ABodyOneByteShortOrLongIsRefusedAndReachesNobody) {
    std::vector<Row> rows = kRows;
    // The failures and the reward notice: their lengths are refused the same way.
    rows.push_back({206, 4, {}, "", true});
    rows.push_back({223, 4, {}, "", true});
    rows.push_back({224, 66, {}});
    rows.push_back({270, 2, {}, "", true});
    checkRefusedLengths(rows);
}

TEST(RaidRows, FailureCodesShowTheirTexts) {
    std::vector<Failure> cases = {
        {206, code32(8), {"unwait", "alias ERROR_CONTENT_QUOTA_LIMIT" + t}, "DEBUG,errorCode:8"},
        {206, code32(520), {"unwait", "alias ERROR_ENTER_RAID_FAIL_BROKEN_EQUIPMENT" + t}, "DEBUG,errorCode:520"},
        {206, code32(521), {"unwait", "alias ERROR_ENTER_RAID_FAIL_WEIGHT_EXCEEDED" + t}, "DEBUG,errorCode:521"},
        {206, code32(522), {"unwait", "alias ERROR_ENTER_RAID_FAIL_NOT_OPEN" + t}, "DEBUG,errorCode:522"},
        {206, code32(523), {"unwait", "alias ERROR_ENTER_RAID_FAIL_WAITING_TIME" + t}, "DEBUG,errorCode:523"},
        {206, code32(524), {"unwait", "alias ERROR_ENTER_RAID_FAIL_USER_LEVEL_LIMIT" + t}, "DEBUG,errorCode:524"},
        {206, code32(525), {"unwait", "alias ERROR_ENTER_RAID_FAIL_ENTRANCE_COUNT_LIMIT" + t}, "DEBUG,errorCode:525"},
        {206, code32(526), {"unwait", "alias ENTER_RAID_FAIL_SKILL_RESURRECTION_CANNOT_BE_USED" + t},
         "DEBUG,errorCode:526"},
        {206, code32(77), {"unwait", "text error code 77" + t}, "DEBUG,errorCode:77"},
        // The code is 32 bits wide.
        {206, code32(70000), {"unwait", "text error code 70000" + t}, "DEBUG,errorCode:70000"},
        // Every code of the information failure shows as a number.
        {223, code32(8), {"unwait", "text error code 8" + t}, "DEBUG,errorCode:8"},
        {223, code32(522), {"unwait", "text error code 522" + t}, "DEBUG,errorCode:522"},
        // The ranking failure is logged and ends the wait its request began.
        {270, code16(5), {"unwait"}, "ERROR,errorCode:5"},
    };
    checkFailures(cases);
}

// Whatever the code, the player is sent back to the lobby town after the text.
TEST(RaidRows, ARefusedEntryAsksForTheLobbyTownAfterItsText) {
    for (int code : {523, 77}) {
        SCOPED_TRACE(code);
        Offline w(Conn::Game, Sends::Caught);
        w.deliver(206, code32(code));
        const std::string text = code == 523 ? "alias ERROR_ENTER_RAID_FAIL_WAITING_TIME" + t : "text error code 77" + t;
        EXPECT_EQ(w.rx.calls, (std::vector<std::string>{"unwait", text, "wait"}));
        EXPECT_EQ(w.requests(), std::vector<std::string>{"277 " + h16(0) + "00"});
    }
    // A body refused for its length asks for nothing.
    Offline w(Conn::Game, Sends::Caught);
    w.deliver(206, code16(523));
    EXPECT_EQ(w.rx.calls, std::vector<std::string>{"unwait"});
    EXPECT_TRUE(w.requests().empty());
}

std::vector<uint8_t> rewardBody(int64_t gift, int firstLength, int secondLength) {
    std::vector<uint8_t> b = pattern(66);
    for (int i = 0; i < 8; ++i) b[size_t(6 + i)] = uint8_t(uint64_t(gift) >> (8 * i));
    b[14] = uint8_t(firstLength);
    b[40] = uint8_t(secondLength);
    return b;
}

TEST(RaidRows, TheRewardNoticeNeedsBothNamesInTheirFields) {
    struct Case {
        const char* what;
        int64_t gift;
        int first, second;
        bool passes;
        bool gift_shown;
        int badLength;
    } cases[] = {
        {"gift and two names", 1, 24, 3, true, true, 0},
        {"no gift", 0, 5, 24, true, false, 0},
        {"a gift below zero", -4, 5, 5, true, false, 0},
        {"empty names", 9, 0, 0, true, true, 0},
        {"first too long", 1, 25, 3, false, false, 25},
        {"second too long", 1000, 3, 25, false, false, 25},
        {"second below zero", 1, 3, -1, false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        std::vector<uint8_t> body = rewardBody(c.gift, c.first, c.second);
        o.deliver(224, body);
        std::vector<std::string> want;
        if (c.passes) want = {"world " + recordOf(224, body), "controller " + recordOf(224, body)};
        if (c.gift_shown) want.push_back("alias RAID_CLEAR_GIFT" + t);
        EXPECT_EQ(o.rx.calls, want);
        EXPECT_EQ(logCount("ERROR,invalid userName length:" + std::to_string(c.badLength)), c.passes ? 0u : 1u);
    }
}

TEST(RaidRows, TheRequestsAsTheTablesLayThemOut) {
    Offline w(Conn::Game, Sends::Caught);
    EXPECT_TRUE(w.game().Send(kEnterRaidReq, 0x0102));
    EXPECT_TRUE(w.game().Send(kRaidInfoReq, 2));
    EXPECT_TRUE(w.game().Send(kGetRaidRankingListReq, -3));
    EXPECT_EQ(w.requests(), (std::vector<std::string>{"204 0201", "221 " + h16(2), "268 " + h16(-3)}));
    EXPECT_EQ(w.rx.calls, std::vector<std::string>(3, "wait"));
}

}  // namespace raid_rows
