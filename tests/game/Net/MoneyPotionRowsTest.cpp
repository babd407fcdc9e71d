// The game messages of the money update and the potion trade, by their
// tables: sizes, receivers in order, failure texts and the requests' bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/MoneyPotionMessages.h"
#include "tests/support/RowKit.h"

using namespace rowkit;

namespace money_rows {

struct Row {
    uint16_t id;
    int size;
    std::vector<std::string> (*calls)(const std::vector<uint8_t>& body);
    bool waited;
};

std::string rec(uint16_t id, const std::vector<uint8_t>& body) { return std::to_string(id) + " " + hex(body); }

const Row kRows[] = {
    // The money update shows no overlay and writes no "received" line.
    {20, 25, [](const std::vector<uint8_t>& b) { return std::vector<std::string>{"world " + rec(20, b), "controller " + rec(20, b)}; }, false},
    {22, 5, [](const std::vector<uint8_t>& b) { return std::vector<std::string>{"world " + rec(22, b), "controller " + rec(22, b), "unwait"}; }, true},
    {25, 5, [](const std::vector<uint8_t>& b) { return std::vector<std::string>{"world " + rec(25, b), "controller " + rec(25, b), "unwait"}; }, true},
    {23, 2, [](const std::vector<uint8_t>&) { return std::vector<std::string>{"unwait"}; }, true},
    {26, 2, [](const std::vector<uint8_t>&) { return std::vector<std::string>{"unwait"}; }, true},
};

TEST(MoneyPotionRows, ABodyOfItsLengthReachesItsReceiversInOrder) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.id);
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        // A code no table lists, for the two failures.
        std::vector<uint8_t> body = r.size == 2 ? code16(999) : pattern(size_t(r.size));
        o.deliver(r.id, body);
        EXPECT_EQ(o.rx.calls, r.calls(body));
        EXPECT_EQ(logCount("DEBUG,received"), r.id == 23 ? 1u : 0u);
        // Neither failure writes the code.
        EXPECT_EQ(logCount("errorCode:", Match::Part), 0u);
    }
}

// A refused answer of a waiting request still ends the wait.
TEST(MoneyPotionRows, ABodyOneByteShortOrLongIsRefusedAndReachesNobody) {
    for (const Row& r : kRows) {
        expectRefusedBothWays(r.id, r.size, r.waited);
    }
}

TEST(MoneyPotionRows, FailureCodesShowTheirTextsAndAnyOtherNothing) {
    const std::string t = " 0 0.85";
    struct Case {
        uint16_t id;
        int code;
        const char* alias;  // "" for nothing shown
    } cases[] = {
        {23, 120, "ERROR_NOT_ENOUGH_MONEY"},
        {23, 121, "ERROR_WEIGHT_EXCEEDED"},
        {23, 122, "ERROR_BUY_POTION_FAIL_POTION_NOT_MATCHED_WITH_USER_LEVEL"},
        {23, 123, ""},
        {23, 130, ""},
        {26, 130, "SELL_POTION_FAIL_NO_ITEM"},
        {26, 131, "SELL_POTION_FAIL_ITEM_INSUFFICIENT"},
        {26, 120, ""},
        {26, -5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.code));
        Offline o(Conn::Game);
        o.deliver(c.id, code16(c.code));
        std::vector<std::string> want{"unwait"};
        if (*c.alias) want.push_back(std::string("alias ") + c.alias + t);
        EXPECT_EQ(o.rx.calls, want);
    }
}

TEST(MoneyPotionRows, RequestsAsTheTablesLayThemOut) {
    Offline s(Conn::Game, Sends::Caught);
    EXPECT_TRUE(s.game().Send(kBuyPotionReq, 1, 601, 5));
    // Only the low 16 bits of the count reach the wire.
    int count = 70000;
    EXPECT_TRUE(s.game().Send(kBuyPotionReq, 0, 602, count));
    EXPECT_TRUE(s.game().Send(kSellPotionReq, 4, 603, -1));
    EXPECT_EQ(s.frames(), (std::vector<std::string>{
                              frameHex(21, "01" + le(601, 2) + le(5, 2)),
                              frameHex(21, "00" + le(602, 2) + le(4464, 2)),
                              frameHex(24, "04" + le(603, 2) + "ffff"),
                          }));
    EXPECT_EQ(s.rx.calls, std::vector<std::string>(3, "wait"));
}

}  // namespace money_rows
