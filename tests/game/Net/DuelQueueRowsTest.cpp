// The game messages of the duel queue and the training duel, by their
// tables: sizes, receivers in order, log lines, failure texts, the request
// that follows a failed start and the requests' bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/DuelQueueMessages.h"
#include "tests/game/Net/RowTables.h"
#include "tests/support/RowKit.h"

using namespace rowkit;
using namespace rowtables;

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
    expectEachArrives(kRows, [](const Row& r, const std::vector<uint8_t>& body) {
        return callsOf(r.toController ? "C" : "", r.id, body);
    });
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
const NamedRecord kTarget = {66, 123, 86};

TEST(DuelQueueRows, TheSearchedTargetReachesThePanelWithItsNameHeldToItsLength) {
    expectNameHeldToLength(kTarget, {0, 5, 24}, true);
}

TEST(DuelQueueRows, ASearchedTargetWithANameLongerThanItsFieldIsDroppedAndEndsTheWait) {
    expectLongNameDropped(kTarget, {25, -3});
}

TEST(DuelQueueRows, SearchFailuresShowTheirTexts) {
    checkCodes({
        {67, 2, 210, {"unwait", "alias ERROR_NOT_ENOUGH_MONEY" + kToast}},
        {67, 2, 211, {"unwait", "alias ERROR_ENTER_RAID_FAIL_BROKEN_EQUIPMENT" + kToast}},
        {67, 2, 212, {"unwait", "alias ERROR_ENTER_RAID_FAIL_WEIGHT_EXCEEDED" + kToast}},
        {67, 2, 213, {"unwait", "text error code 213" + kToast}},
    });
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
