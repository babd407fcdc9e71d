// The game messages of the duel queue and the training duel, by their
// tables: sizes, receivers in order, log lines, failure texts, the request
// that follows a failed start and the requests' bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/DuelQueueMessages.h"
#include "tests/support/RowKit.h"

using namespace rowkit;

namespace duel_rows {

struct Row {
    uint16_t id;
    int size;
    bool toController;
    bool received;
    bool waited;  // a refused body still ends the wait of its request
};

const Row kRows[] = {
    {31, 0, true, true, false},
    {33, 0, false, true, false},
    {35, 69, false, true, false},
    {69, 4, false, true, true},
};

TEST(DuelQueueRows, ABodyOfItsLengthReachesItsReceivers) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.id);
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        std::vector<uint8_t> body = pattern(size_t(r.size));
        o.deliver(r.id, body);
        std::vector<std::string> want;
        if (r.toController)
            want.push_back("controller " + std::to_string(r.id) + " " + (body.empty() ? "" : hex(body)));
        EXPECT_EQ(o.rx.calls, want);
        EXPECT_EQ(logCount("DEBUG,received"), r.received ? 1u : 0u);
        EXPECT_EQ(logCount("ERROR,", Match::Prefix), 0u);
    }
}

TEST(DuelQueueRows, ABodyOneByteShortOrLongIsRefusedAndReachesNobody) {
    std::vector<Row> rows(std::begin(kRows), std::end(kRows));
    rows.push_back({29, 2, false, false, false});
    rows.push_back({66, 123, false, true, true});
    rows.push_back({67, 2, false, false, true});
    rows.push_back({70, 2, false, false, true});
    for (const Row& r : rows) {
        expectRefusedBothWays(r.id, r.size, r.waited);
    }
}

TEST(DuelQueueRows, TheJoinAnswerOfAnyLengthIsIgnoredWithoutALine) {
    for (size_t length : {size_t(0), size_t(1), size_t(300)}) {
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        o.deliver(28, std::vector<uint8_t>(length, 0x44));
        EXPECT_TRUE(o.rx.calls.empty()) << length;
        EXPECT_TRUE(plat::state().platformLog.entries().empty()) << length;
    }
    // Its failure only logs the code.
    plat::state().platformLog.clear();
    Offline o(Conn::Game);
    o.deliver(29, code16(77));
    EXPECT_TRUE(o.rx.calls.empty());
    EXPECT_EQ(logCount("ERROR,errorCode:77"), 1u);
}

// The potions, look, equipment ids, reserved bytes, level, costume,
// weapon and shield looks, then the name's length byte at 86 and its
// char[25], then the points.
std::vector<uint8_t> targetBody(int8_t nameLength) {
    std::vector<uint8_t> body = pattern(123);
    body[86] = uint8_t(nameLength);
    return body;
}

TEST(DuelQueueRows, TheSearchedTargetReachesThePanelWithItsNameHeldToItsLength) {
    for (int length : {0, 5, 24}) {
        SCOPED_TRACE(length);
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        std::vector<uint8_t> body = targetBody(int8_t(length));
        o.deliver(66, body);
        ASSERT_EQ(o.rx.calls, (std::vector<std::string>{"controller 66 123 bytes", "unwait"}));
        std::vector<uint8_t> want = body;
        for (size_t i = 87 + size_t(length); i < 112; ++i) want[i] = 0;
        EXPECT_EQ(hex(o.rx.kept.at(0)), hex(want));
        EXPECT_EQ(logCount("DEBUG,received"), 1u);
    }
}

// The overlay would otherwise stay up for good: the drop ends the wait.
TEST(DuelQueueRows, ASearchedTargetWithANameLongerThanItsFieldIsDroppedAndEndsTheWait) {
    for (int length : {25, -3}) {
        SCOPED_TRACE(length);
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        o.deliver(66, targetBody(int8_t(length)));
        EXPECT_EQ(o.rx.calls, std::vector<std::string>{"unwait"});
        EXPECT_EQ(logCount("ERROR,invalid userName length:" + std::to_string(length)), 1u);
    }
}

TEST(DuelQueueRows, SearchFailuresShowTheirTexts) {
    const std::string t = " 0 0.85";
    struct Case {
        int code;
        std::string shown;
    } cases[] = {
        {210, "alias ERROR_NOT_ENOUGH_MONEY" + t},
        {211, "alias ERROR_ENTER_RAID_FAIL_BROKEN_EQUIPMENT" + t},
        {212, "alias ERROR_ENTER_RAID_FAIL_WEIGHT_EXCEEDED" + t},
        {213, "text error code 213" + t},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        o.deliver(67, code16(c.code));
        EXPECT_EQ(o.rx.calls, (std::vector<std::string>{"unwait", c.shown}));
        EXPECT_EQ(logCount("ERROR,errorCode:" + std::to_string(c.code)), 1u);
    }
}

// Whatever the code, the popup closes and the player is sent to the lobby.
TEST(DuelQueueRows, AFailedStartShowsItsTextOrTheMacroCheckAndGoesToTheLobby) {
    const std::string t = " 0 0.85";
    struct Case {
        int code;
        std::string shown;
    } cases[] = {
        {350, "alias ERROR_NOT_ENOUGH_ENERGY" + t},
        {10, "macro check"},
        {351, "text error code 351" + t},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        plat::state().platformLog.clear();
        Offline s(Conn::Game, Sends::Caught);
        s.deliver(70, code16(c.code));
        EXPECT_EQ(s.rx.calls, (std::vector<std::string>{"unwait", "hide panel 56", c.shown, "wait"}));
        EXPECT_EQ(logCount("ERROR,errorCode:" + std::to_string(c.code)), 1u);
        EXPECT_EQ(s.frames(), std::vector<std::string>{frameHex(277, le(0, 2) + "00")});
    }
}

TEST(DuelQueueRows, RequestsAsTheTablesLayThemOut) {
    Offline s(Conn::Game, Sends::Caught);
    const int8_t value = -7;
    EXPECT_TRUE(SendJoinDuelReq(s.game(), &value));
    EXPECT_FALSE(SendJoinDuelReq(s.game(), nullptr));
    EXPECT_TRUE(s.game().Send(kCancelWatingReq));
    EXPECT_TRUE(s.game().Send(kReadyToArenaReq));
    EXPECT_TRUE(s.game().Send(kSearchTrainingTargetReq, false));
    EXPECT_TRUE(s.game().Send(kSearchTrainingTargetReq, true));
    EXPECT_TRUE(s.game().Send(kStartTrainingReq, 1, false));
    EXPECT_TRUE(s.game().Send(kStartTrainingReq, 0, true));
    EXPECT_EQ(s.frames(), (std::vector<std::string>{
                              frameHex(27, "f9"),
                              frameHex(30, ""),
                              frameHex(32, ""),
                              frameHex(65, "00"),
                              frameHex(65, "01"),
                              frameHex(68, "0100"),
                              frameHex(68, "0001"),
                          }));
    // Only the start waits.
    EXPECT_EQ(s.rx.calls, std::vector<std::string>(2, "wait"));
}

}  // namespace duel_rows
