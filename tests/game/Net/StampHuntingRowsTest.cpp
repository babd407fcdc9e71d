// The stamp, offline hunting, sweep, soul strengthening, mini-game and
// action-skill messages by their tables: sizes, receivers in order, the
// "received" lines, the stamp list, the failure texts and the senders' bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Net/Messages/StampHuntingMessages.h"
#include "tests/game/Net/RowTables.h"
#include "tests/support/RowKit.h"

using namespace rowkit;
using namespace rowtables;

namespace stamp_hunting_rows {

// W world, C controller, U unwait, T the soul strengthening to-do item
// no longer pending; in order.
const LetterRow kRows[] = {
    {409, 2, "WCU", true},    {411, 40, "C", true},     {413, 31, "CU", true},   {416, 232, "WCUT", false},
    {420, 241, "CU", false},  {423, 241, "WCU", false}, {426, 5, "CU", false},   {429, 1513, "WCU", false},
    {431, 41, "W", false},    {433, 3, "CU", false},
};

TEST(StampHuntingRows, ABodyOfItsLengthReachesItsReceiversInOrder) {
    expectLetterRowsArrive(kRows, {{'T', {"today work 15 0"}}});
}

// A refused answer of a waited request ends the wait; the notifications
// (offline hunting result, action-skill decks) end none.
TEST(StampHuntingRows, ABodyOneByteShortOrLongIsRefused) {
    expectRowsRefused(kRows);
}

std::vector<uint8_t> stampList(int count, int entries) { return countedList({2, 0, 2, 4, 0x02}, count, entries); }

TEST(StampHuntingRows, TheStampListReachesTheWorldAndThePanelsWhenItMatchesItsCount) {
    expectListsReach(394, {stampList(1, 1), stampList(4, 4)}, {"W", "C"}, false);
    expectDropped(394, {
        {stampList(0, 0), "ERROR,invalid body, packetBodySize:-4, receivedBodySize:2"},
        {std::vector<uint8_t>{1, 0, 2, 2, 2}, "ERROR,invalid body, packetBodySize:-4, receivedBodySize:5"},
        {stampList(3, 2), "ERROR,invalid body size, count:3, expectedBodySize:12, bodySize:8"},
        {stampList(1, 2), "ERROR,invalid body size, count:1, expectedBodySize:4, bodySize:8"},
        {stampList(-2, 1), "ERROR,invalid body size, count:-2, expectedBodySize:-8, bodySize:4"},
    });
}

TEST(StampHuntingRows, FailureCodesShowTheirTexts) {
    checkCodes({
        {410, 4, 409, {"unwait", "text error code 409" + kToast}},
        {414, 4, 8, {"unwait", "alias ERROR_CONTENT_QUOTA_LIMIT" + kToast}},
        {414, 4, 900, {"unwait", "alias GET_SWEEP_REWARD_FAIL_NOT_ENOUGH_TICKET" + kToast}},
        {414, 4, 901, {"unwait", "text error code 901" + kToast}},
        {417, 4, 8, {"unwait", "alias ERROR_CONTENT_QUOTA_LIMIT" + kToast}},
        {417, 4, 910, {"unwait", "alias ERROR_REINCARNATION_FAIL_LEVEL_LIMIT" + kToast}},
        {417, 4, 911, {"unwait", "alias ERROR_REINCARNATION_FAIL_COST_NOT_ENOUGH" + kToast}},
        {417, 4, 913, {"unwait", "text error code 913" + kToast}},
        {421, 4, 100000, {"unwait", "text error code 100000" + kToast}},
        // The finish failure closes every game's map and lowers the playing badge first.
        {424, 4, 5,
         {"unwait", "hide panel 74", "hide panel 75", "hide panel 76", "hide panel 102", "badge removed 9",
          "text error code 5" + kToast}},
        {427, 4, -7, {"unwait", "text error code -7" + kToast}},
        {430, 2, 430, {"unwait", "text error code 430" + kToast}},
        {434, 2, 1, {"unwait", "text error code 1" + kToast}},
    });
    checkOtherWidths({{410, 4}, {414, 4}, {417, 4}, {421, 4}, {424, 4}, {427, 4}, {430, 2}, {434, 2}}, 0x05);
}

// The revive-count limit fills its text's number with the table's limit; a
// text whose placeholder does not take a number shows as it stands.
TEST(StampHuntingRows, TheReviveCountLimitShowsItsTextWithTheTablesLimit) {
    struct Case {
        const char* text;
        int limit;
        const char* shown;
    } cases[] = {
        {"Up to %d revives", 3, "Up to 3 revives"},
        {"%d", 12, "12"},
        {"Up to %s revives", 3, "Up to %s revives"},
        {"No number here", 3, "No number here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        o.rx.texts["SOULSTRENTH_REVIVECOUNT_LIMIT"] = c.text;
        o.rx.soulStrengtheningLimit = c.limit;
        o.deliver(417, code32(912));
        EXPECT_EQ(o.rx.calls, (std::vector<std::string>{"unwait", std::string("text ") + c.shown + " 0 0.85"}));
        EXPECT_EQ(logCount("ERROR,errorCode:912"), 1u);
    }
}

TEST(StampHuntingRows, SendersWriteTheirFieldsAndWait) {
    Offline f(Conn::Game, Sends::Caught);
    ClientGamePacket::RewardAttachmentInfo rewards[kMiniGameRewardCount];
    rewards[0] = ClientGamePacket::RewardAttachmentInfo(1, 0, 0, 150);
    rewards[19] = ClientGamePacket::RewardAttachmentInfo(3, 2, 801, 4);
    EXPECT_TRUE(f.game().Send(kChangeOfflineRegionReq, 2005));
    EXPECT_TRUE(f.game().Send(kChangeOfflineRegionReq, 0));
    EXPECT_TRUE(f.game().Send(kGetSweepResultReq, 3001, 4, 2));
    EXPECT_TRUE(f.game().Send(kStrengthenSoulReq));
    EXPECT_TRUE(f.game().Send(kStartMiniGameReq, 3));
    // Flappy bird: its count as the score and no rewards.
    EXPECT_TRUE(SendFinishMiniGameReq(f.game(), 1, 17, nullptr));
    EXPECT_TRUE(SendFinishMiniGameReq(f.game(), 3, 0, rewards));
    EXPECT_TRUE(f.game().Send(kGetMiniGameRandomValueReq, 2));
    EXPECT_TRUE(f.game().Send(kGetMiniGameRankingListReq, 4));
    EXPECT_TRUE(f.game().Send(kChangeActionSkillReq, 1201, 1));
    EXPECT_TRUE(f.game().Send(kChangeActionSkillReq, 1202, 0));
    const std::string reward0 = "01" "00" + h16(0) + h64(150);
    const std::string reward19 = "03" "02" + h16(801) + h64(4);
    const std::vector<std::string> want = {
        frameHex(408, h16(2005)),
        frameHex(408, h16(0)),
        frameHex(412, h16(3001) + "04" "02"),
        frameHex(415, ""),
        frameHex(419, "03"),
        frameHex(422, "01" + h32(17) + zeroHex(240)),
        frameHex(422, "03" + h32(0) + reward0 + zeroHex(12 * 18) + reward19),
        frameHex(425, "02"),
        frameHex(428, "04"),
        frameHex(432, h16(1201) + "01"),
        frameHex(432, h16(1202) + "00"),
    };
    EXPECT_EQ(f.frames(), want);
    EXPECT_EQ(f.rx.calls, std::vector<std::string>(want.size(), "wait"));
}

}  // namespace stamp_hunting_rows
