// The kingdom quests, the guild funds and donations, the random quests and
// the bingo draw, by their message table: sizes and refusal spellings,
// receivers in order, the account book's list checks, the failure texts and
// the requests' bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/KingdomQuestMessages.h"
#include "tests/game/Net/RowTables.h"
#include "tests/support/RowKit.h"

using namespace rowkit;
using namespace rowtables;

namespace kingdom_quest_rows {

// W world, C controller, U unwait, K the kingdom-quest to-do item, A the
// accept confirmation closed, G the general confirmation closed, T the
// accept toast; in order.
const LetterRow kRows[] = {
    {463, 36, "WCK"},  {465, 2, "UAKT"},  {467, 8, "WC"},     {469, 16, "CU"},   {514, 2, "WCUG"},
    {525, 570, "WCU"}, {528, 16, "WCU"},  {544, 15, "WC"},    {546, 2, "WCU"},   {549, 0, "WCU"},
    {552, 12, "WCUG"}, {555, 1260, "WCU"}, {557, 2, "WC"},
};

// callsOf handles W, C and U itself before it looks in this map, so an entry under one of those
// letters would have no effect there. A letter it finds in neither place fails the test, so a new
// letter in kRows needs its entry here.
const OwnLetters kOwn = {{'K', {"today work update 13"}},
                         {'A', {"hide panel 98"}},
                         {'G', {"hide panel 0"}},
                         {'T', {"alias SYSTEM_MSG_KINGDOM_QUEST_ACCEPT_COMPLETE 0 0.85"}}};

TEST(KingdomQuestRows, ABodyOfItsLengthReachesItsReceiversInOrder) {
    expectLetterRowsArrive(kRows, kOwn);
}

TEST(KingdomQuestRows, ABodyOneByteShortOrLongIsRefusedWithItsSpellingAndOnlyEndsAWait) {
    // The answers that carry only a failure code are added here and not to kRows, because the
    // calls they lead to depend on the code in the body. FailureCodesShowTheirTexts covers those
    // calls.
    std::vector<LetterRow> all(std::begin(kRows), std::end(kRows));
    for (uint16_t id : {466, 470, 515}) all.push_back({id, 2, "U"});
    // The last value is the word the refusal line is expected to start with. It is matched as it
    // stands, so tidying its spelling here would make the row fail.
    for (uint16_t id : {526, 529}) all.push_back({id, 2, "U", false, "inalid"});
    for (uint16_t id : {547, 550, 553, 556}) all.push_back({id, 4, "U", false, "inalid"});
    // A refused answer closes no confirmation.
    expectRowsRefused(all);
}

// GuildAccountBookNotify: a kind, a 16-bit count, then 46-byte rows.
std::vector<uint8_t> accountBook(int count, size_t length) {
    // The pattern leaves 1 as the kind and fills the rows. The count then goes over bytes 1 and 2,
    // low byte first, so 1000 becomes e8 03 and -1 becomes ff ff. Count and length are independent
    // on purpose, so that a test can make them disagree.
    std::vector<uint8_t> b = pattern(length);
    if (length >= 3) {
        b[1] = uint8_t(count);
        b[2] = uint8_t(unsigned(count) >> 8);
    }
    return b;
}

// A matching length is 3 + 46 * count, which gives 49 for one row and 95 for two. A body shorter
// than 49 is refused with -4 as its expected size, even the 3-byte one whose count of 0 matches.
// From 49 up, the rows' bytes are compared with the count: 2 in 49 expects 92 but has 49 - 3 = 46.
// The -46 expected for a count of -1 shows that the count is read as signed.
TEST(KingdomQuestRows, TheAccountBookIsACountedList) {
    struct Case {
        int count;
        size_t length;
        bool kept;
        std::string line;
    } cases[] = {
        {1, 49, true, ""},
        {2, 95, true, ""},
        {1, 48, false, "ERROR,invalid body, packetBodySize:-4, receivedBodySize:48"},
        {0, 3, false, "ERROR,invalid body, packetBodySize:-4, receivedBodySize:3"},
        {2, 49, false, "ERROR,invalid body size, propCount:2, expectedBodySize:92, bodySize:46"},
        {1, 50, false, "ERROR,invalid body size, propCount:1, expectedBodySize:46, bodySize:47"},
        {-1, 49, false, "ERROR,invalid body size, propCount:-1, expectedBodySize:-46, bodySize:46"},
        {1000, 49, false, "ERROR,invalid body size, propCount:1000, expectedBodySize:46000, bodySize:46"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " in " + std::to_string(c.length));
        // The log is shared by the whole process, so it is emptied for each case. Otherwise a line
        // from an earlier case could upset the counts below.
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        const std::vector<uint8_t> body = accountBook(c.count, c.length);
        o.deliver(471, body);
        // The notify answers no request, so neither outcome has an unwait. A refused book must
        // leave the call list empty.
        EXPECT_EQ(o.rx.calls, c.kept ? callsOf("WC", 471, body, kOwn) : std::vector<std::string>{});
        EXPECT_EQ(logCount("DEBUG,received"), 0u);
        if (!c.kept) {
            EXPECT_EQ(logCount(c.line), 1u);
        }
    }
}

// Each row gives the id, the body size, the code and the calls in order. The same code can read
// differently by message: 702 has its own text for 515 but shows as a plain number for 529. The
// codes 70000 and 100000 do not fit in 16 bits, so reading only two bytes would show 4464 and
// 34464 instead. The -3 checks that the sign survives.
TEST(KingdomQuestRows, FailureCodesShowTheirTexts) {
    checkCodes({
        // The accept confirmation closes after every code.
        {466, 2, 970, {"unwait", "alias ERROR_KINGDOM_QUEST_MISSION_FULL" + kToast, "hide panel 98"}},
        {466, 2, 972, {"unwait", "alias ERROR_KINGDOM_QUEST_SAME_MISSION" + kToast, "hide panel 98"}},
        {466, 2, 973, {"unwait", "alias ERROR_KINGDOM_QUEST_NO_MISSION" + kToast, "hide panel 98"}},
        {466, 2, 974, {"unwait", "alias ERROR_KINGDOM_QUEST_NO_QUOTA" + kToast, "hide panel 98"}},
        {466, 2, 5, {"unwait", "text error code 5" + kToast, "hide panel 98"}},
        {470, 2, 3, {"unwait", "text error code 3" + kToast}},
        // The general confirmation closes before the text.
        {515, 2, 702, {"unwait", "hide panel 0", "alias ERROR_NOT_ENOUGH_MONEY" + kToast}},
        {515, 2, 1060, {"unwait", "hide panel 0", "alias ERROR_KINGDOM_QUEST_COMPLETE_COST_NOT_MATCH" + kToast}},
        {515, 2, 703, {"unwait", "hide panel 0", "text error code 703" + kToast}},
        {526, 2, 2, {"unwait", "text error code 2" + kToast}},
        {529, 2, 702, {"unwait", "text error code 702" + kToast}},
        // Four-byte codes.
        {547, 4, 70000, {"unwait", "text error code 70000" + kToast}},
        {550, 4, -3, {"unwait", "text error code -3" + kToast}},
        {553, 4, 4, {"unwait", "hide panel 0", "text error code 4" + kToast}},
        {556, 4, 100000, {"unwait", "text error code 100000" + kToast}},
    });
}

// Code 971 stands apart from the other codes of 466 because its text takes an argument, the level
// limit held by the receiver. Both integer placeholders must give 60, and the confirmation still
// closes last.
TEST(KingdomQuestRows, TheLevelLimitTextNamesTheRulesLevel) {
    struct Case {
        std::string text;
        std::string shown;
    } cases[] = {
        {"Needs level %d", "text Needs level 60 0 0.85"},
        {"Needs level %lld", "text Needs level 60 0 0.85"},
        // A text with a placeholder it has no argument for shows as it stands.
        {"Needs %s", "text Needs %s 0 0.85"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        o.rx.texts["ERROR_KINGDOM_QUEST_LEVEL_LIMIT"] = c.text;
        o.rx.kingdomQuestLevelLimit = 60;
        o.deliver(466, code16(971));
        EXPECT_EQ(o.rx.calls, (std::vector<std::string>{"unwait", c.shown, "hide panel 98"}));
        EXPECT_EQ(logCount("ERROR,errorCode:971"), 1u);
    }
}

// The arguments are plain integers, and the request's layout decides their width on the wire. So 7
// leaves as two bytes, while 5000 and 100000 leave as eight.
TEST(KingdomQuestRows, TheRequestsLeaveAsLaidOutAndWait) {
    Offline o(Conn::Game, Sends::Caught);
    GameChannel& ch = o.game();
    EXPECT_TRUE(ch.Send(kAcceptKingdomQuestReq, 0x0102));
    EXPECT_TRUE(ch.Send(kSupportGuildMemberReq, 0x1112131415161718LL, 5000));
    EXPECT_TRUE(ch.Send(kMissionCompleteImmediatelyReq, 7, 0x0a0b0c0d0e0f1011LL));
    EXPECT_TRUE(ch.Send(kGetDonationRankingListReq));
    EXPECT_TRUE(ch.Send(kDonateMoneyReq, 100000));
    EXPECT_TRUE(ch.Send(kRequestRandomQuestCompletionReq, -2));
    EXPECT_TRUE(ch.Send(kReceiveRandomQuestRewardReq));
    EXPECT_TRUE(ch.Send(kDrawRandomBingoReq));
    EXPECT_TRUE(ch.Send(kGetGuildMemberDonationRankingReq));
    // The frames are compared as one string, so their order counts as well as their bytes. Values
    // go low byte first: 0x0102 becomes 0201, and -2 becomes feff. A request without fields still
    // leaves a frame, with an empty body.
    EXPECT_EQ(o.take(), frameHex(464, "0201") + frameHex(468, le(0x1112131415161718ULL, 8) + le(5000, 8)) +
                               frameHex(513, "0700" + le(0x0a0b0c0d0e0f1011ULL, 8)) + frameHex(524, "") +
                               frameHex(527, le(100000, 8)) + frameHex(545, "feff") + frameHex(548, "") +
                               frameHex(551, "") + frameHex(554, ""));
    // Nine requests were sent, and each must raise the wait exactly once with no other call.
    EXPECT_EQ(o.rx.calls, std::vector<std::string>(9, "wait"));
}

}  // namespace kingdom_quest_rows
