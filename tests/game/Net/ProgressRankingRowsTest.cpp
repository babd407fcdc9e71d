// The game messages of player progress, the ranking lists, the revenge
// lookup and the duel requests, by their tables: sizes, receivers in order,
// log lines, failure texts and the requests' bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/ProgressRankingMessages.h"
#include "tests/game/Net/RowTables.h"
#include "tests/support/RowKit.h"

using namespace rowkit;
using namespace rowtables;

namespace progress_rows {

// W world, C controller, U unwait; in order. "" for a body that is only
// checked. Only the equipment sync writes its "received" line.
const LetterRow kRows[] = {
    {72, 28, "WC"},   {73, 40, "WC"},   {77, 11, "WC", true},  {81, 84, "WC"},
    {83, 2498, "WCU"}, {86, 485, "CU"},   {152, 0, ""},    {153, 8, ""},
    {157, 0, ""},     {159, 0, ""},
};

TEST(ProgressRankingRows, ABodyOfItsLengthReachesItsReceiversInOrder) {
    expectLetterRowsArrive(kRows);
}

TEST(ProgressRankingRows, ABodyOneByteShortOrLongIsRefusedAndReachesNobody) {
    std::vector<LetterRow> rows(std::begin(kRows), std::end(kRows));
    // The failures and the revenge answer, by their sizes; all but the duel
    // request failures answer a request that showed the overlay.
    for (uint16_t id : {84, 87, 113}) rows.push_back({id, 2, "U"});
    rows.push_back({112, 111, "U"});
    for (uint16_t id : {155, 158}) rows.push_back({id, 4, ""});
    for (const LetterRow& r : rows) {
        for (int delta : {-1, +1}) {
            const int length = r.size + delta;
            if (length < 0) continue;
            SCOPED_TRACE(std::to_string(r.id) + " with " + std::to_string(length));
            plat::state().platformLog.clear();
            Offline o(Conn::Game);
            o.deliver(r.id, std::vector<uint8_t>(size_t(length), 0x11));
            // A waited answer still takes the overlay down.
            EXPECT_EQ(o.rx.calls, endsWait(r.words) ? std::vector<std::string>{"unwait"} : std::vector<std::string>{});
            EXPECT_EQ(logCount("ERROR,invalid body, packetBodySize:" + std::to_string(r.size) +
                               ", receivedBodySize:" + std::to_string(length)),
                      1u);
            EXPECT_EQ(logCount("DEBUG,received"), r.received ? 1u : 0u);
        }
    }
}

TEST(ProgressRankingRows, TheDuelResultLogsItsFiguresBeforeItGoesOn) {
    plat::state().platformLog.clear();
    Offline o(Conn::Game);
    PacketBuilder b(72);
    b.i8(1).i8(1).i64(1500).i64(250).i32(900).i32(3).i16(-30);
    o.deliver(72, bytesOf(b));
    EXPECT_EQ(logCount("DEBUG,1 1500 250 900 -30"), 1u);
    EXPECT_EQ(o.rx.handOns().size(), 2u);
}

TEST(ProgressRankingRows, FailureCodesShowTheirTexts) {
    const std::string t = " 0 0.85";
    const std::vector<Failure> cases = {
        // The ranking list failure shows every code, with the trailing blank.
        {84, code16(7), {"unwait", "text errorcode 7 " + t}, "ERROR,errorCode:7"},
        {84, code16(250), {"unwait", "text errorcode 250 " + t}, "ERROR,errorCode:250"},
        {87, code16(250), {"unwait", "alias ERROR_DUEL_RANKER_DETAIL_FAIL_NO_RANKER" + t}, "ERROR,errorCode:250"},
        {87, code16(251), {"unwait", "text errorcode 251 " + t}, "ERROR,errorCode:251"},
        // The revenge failure takes the overlay down after its text.
        {113, code16(330), {"alias ERROR_REVENGE_FAIL_NO_USER_SHADOW" + t, "unwait"}, "ERROR,errorCode:330"},
        {113, code16(331), {"alias ERROR_REVENGE_FAIL_NO_OPPOSITE_SHADOW" + t, "unwait"}, "ERROR,errorCode:331"},
        {113, code16(332), {"alias ERROR_REVENGE_FAIL_INVALID_INSTANCE_ID" + t, "unwait"}, "ERROR,errorCode:332"},
        {113, code16(333), {"alias ERROR_REVENGE_FAIL_TARGET_USER_ONLINE" + t, "unwait"}, "ERROR,errorCode:333"},
        {113, code16(-1), {"text errorcode -1 " + t, "unwait"}, "ERROR,errorCode:-1"},
        // The duel request failures only log their 4-byte code.
        {155, code32(70000), {}, "DEBUG,errorCode:70000"},
        {158, code32(-2), {}, "DEBUG,errorCode:-2"},
    };
    checkFailures(cases);
}

// userId, potions, appearance, equipment ids, level, costume, weapon and
// shield looks, then the name's length byte at 74 and its char[25].
const NamedRecord kRevenge = {112, 111, 74};

TEST(ProgressRankingRows, TheRevengeTargetReachesThePanelWithItsNameHeldToItsLength) {
    expectNameHeldToLength(kRevenge, {0, 5, 24}, false);
}

TEST(ProgressRankingRows, ARevengeTargetWithANameLongerThanItsFieldIsDroppedAndEndsTheWait) {
    expectLongNameDropped(kRevenge, {25, 127, -1});
}

TEST(ProgressRankingRows, RequestsAsTheTablesLayThemOut) {
    Offline s(Conn::Game, Sends::Caught);
    const int8_t value = 3, second = -2;
    EXPECT_TRUE(s.game().Send(kGetRankingListReq, 3, 4));
    EXPECT_TRUE(s.game().Send(kGetRankerDetailReq, 8, 2, 0x0102030405060708LL));
    EXPECT_TRUE(s.game().Send(kRevengeReq, 77));
    EXPECT_TRUE(SendRequestDuelReq(s.game(), 9, &value));
    EXPECT_TRUE(SendRequestDeulOk(s.game(), 10, &second, 1));
    EXPECT_TRUE(s.game().Send(kCancelDuelReq));
    // Without the value nothing is sent.
    EXPECT_FALSE(SendRequestDuelReq(s.game(), 9, nullptr));
    EXPECT_FALSE(SendRequestDeulOk(s.game(), 10, nullptr, 1));
    EXPECT_EQ(s.frames(), (std::vector<std::string>{
                              frameHex(82, "03" + le(4, 2)),
                              frameHex(85, "08" + le(2, 2) + "0807060504030201"),
                              frameHex(111, le(77, 8)),
                              frameHex(151, le(9, 8) + "03"),
                              frameHex(154, le(10, 8) + "01" + "fe"),
                              frameHex(156, ""),
                          }));
    // The list, the detail and the revenge lookup wait for their answers.
    EXPECT_EQ(s.rx.calls, std::vector<std::string>(3, "wait"));
}

}  // namespace progress_rows
