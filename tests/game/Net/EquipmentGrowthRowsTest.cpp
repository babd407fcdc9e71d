// The game messages of the equipment lock, enchant, disassembly, the
// reincarnation, the skill list and upgrades and the potion decks, by their
// tables: sizes, receivers in order, the skill list's refusals, failure
// texts (the alias built from the code for the unlisted ones) and the
// requests' bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/EquipmentGrowthMessages.h"
#include "tests/support/RowKit.h"

using namespace rowkit;

namespace growth_rows {

// Ends each expected text call here. With the alias for code 0 the string reads "alias ErrorCode 0
// 0 0.85", where only the first 0 is the code.
const std::string t = " 0 0.85";

// The single letters stand for calls that are written out with the row's id and body; 323 leaves
// the trailing fields at their defaults.
const std::vector<Row> kRows = {
    {227, 8, {"C", "U"}, "", true},
    {275, 26, {"W", "C", "U", "hide panel 0"}, "", true},
    // One off the reincarnation badge, after the panels saw the answer.
    {286, 232, {"W", "C", "U", "badge removed 8"}, "DEBUG,", true},
    {290, 6, {"W", "C", "U", "hide panel 0"}, "", true},
    {293, 1514, {"W", "C", "U"}, "DEBUG,received", true},
    {323, 100, {"W"}},
};

TEST(EquipmentGrowthRows, ABodyOfItsLengthReachesItsReceiversInOrder) { checkValidBodies(kRows); }

TEST(EquipmentGrowthRows, ABodyOneByteShortOrLongIsRefusedAndReachesNobody) {
    // The reincarnation and skill upgrade answers are refused with one more
    // step (below).
    std::vector<Row> rows;
    // The shared check takes a refused body to end the wait at most. 286 also removes badge 8 and
    // 290 also hides panel 0 when refused, so leaving them in would fail here; they have tests of
    // their own.
    for (const Row& r : kRows)
        if (r.id != 286 && r.id != 290) rows.push_back(r);
    // The failure answers are absent from kRows, so their sizes are added here: a 4-byte code for
    // 228, 2 bytes for 276 and 294. 287 and 291 stay out for the same reason as 286 and 290.
    for (Row r : std::vector<Row>{{228, 4, {}}, {276, 2, {}}, {294, 2, {}}}) {
        r.unwaits = true;
        rows.push_back(r);
    }
    checkRefusedLengths(rows);
}

// The request raised the reincarnation-in-flight counter (8); every answer
// lowers it again, or the automatic potion refresh stays held back for the
// rest of the session: a success, a failure, and either refused for its size.
TEST(EquipmentGrowthRows, EveryReincarnationAnswerEndsTheRequestInFlight) {
    struct Case {
        uint16_t id;
        size_t length;
        std::vector<std::string> calls;
        std::string line;
    } cases[] = {
        {286, 232, {"W", "C", "U", "badge removed 8"}, ""},
        {286, 231, {"unwait", "badge removed 8"}, "ERROR,invalid body, packetBodySize:232, receivedBodySize:231"},
        {286, 233, {"unwait", "badge removed 8"}, "ERROR,invalid body, packetBodySize:232, receivedBodySize:233"},
        {287, 4, {"unwait", "badge removed 8", "alias ErrorCode 0" + t}, "ERROR,errorCode:0"},
        {287, 3, {"unwait", "badge removed 8"}, "ERROR,invalid body, packetBodySize:4, receivedBodySize:3"},
        {287, 5, {"unwait", "badge removed 8"}, "ERROR,invalid body, packetBodySize:4, receivedBodySize:5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " of " + std::to_string(c.length));
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        // A body of zeros makes the 4-byte failure read as code 0, which gives the alias ErrorCode
        // 0 expected above.
        const std::vector<uint8_t> body(c.length, 0);
        o.deliver(c.id, body);
        EXPECT_EQ(o.rx.calls, callsOf(c.calls, c.id, body));
        if (!c.line.empty()) { EXPECT_EQ(logCount(c.line), 1u); }
        // The prefix counts all error lines, whatever their text, so a second complaint about the
        // same answer fails as well.
        EXPECT_EQ(logCount("ERROR,", Match::Prefix), c.line.empty() ? 0u : 1u);
    }
}

// A skill upgrade answer refused for its size still closes the confirmation
// it answers, as well as ending the wait.
TEST(EquipmentGrowthRows, ARefusedSkillUpgradeAnswerStillClosesItsConfirmation) {
    // 290 takes 6 bytes and 291 takes 2, so these are the lengths one below and one above. A body
    // refused for its size shows no failure text, so both ids expect the same two calls.
    for (const auto& [id, length] : {std::pair{290, 5}, std::pair{290, 7}, std::pair{291, 1}, std::pair{291, 3}}) {
        SCOPED_TRACE(std::to_string(id) + " of " + std::to_string(length));
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        const std::vector<uint8_t> body(size_t(length), 0);
        o.deliver(uint16_t(id), body);
        EXPECT_EQ(o.rx.calls, callsOf({"unwait", "hide panel 0"}, uint16_t(id), body));
        EXPECT_EQ(logCount("ERROR,", Match::Prefix), 1u);
    }
}

// The body is a 2-byte signed count and 8-byte entries. One whole entry must be there before the
// count is looked at, so a body under 10 bytes is refused with -4 as its expected size, whatever
// its count says.
TEST(EquipmentGrowthRows, TheSkillListNeedsAnEntryAndACountThatFitsTheBody) {
    // With 16 bytes of entries only a count of 2 fits: 3 asks for 24, 1 for 8, and -2 gives -16.
    // More bytes than announced are refused as strictly as fewer.
    struct Case {
        int count;
        size_t entryBytes;
        std::string line;  // "" when it passes
    } cases[] = {
        {2, 16, ""},
        {1, 8, ""},
        {0, 0, "ERROR,invalid body, packetBodySize:-4, receivedBodySize:2"},
        {1, 7, "ERROR,invalid body, packetBodySize:-4, receivedBodySize:9"},
        {3, 16, "ERROR,invalid body size, equipmentCount:3, expectedBodySize:24, bodySize:16"},
        {1, 16, "ERROR,invalid body size, equipmentCount:1, expectedBodySize:8, bodySize:16"},
        {-2, 16, "ERROR,invalid body size, equipmentCount:-2, expectedBodySize:-16, bodySize:16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " with " + std::to_string(c.entryBytes));
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        std::vector<uint8_t> body = code16(c.count);
        std::vector<uint8_t> entries = pattern(c.entryBytes);
        body.insert(body.end(), entries.begin(), entries.end());
        o.deliver(288, body);
        if (c.line.empty()) {
            EXPECT_EQ(o.rx.calls, (std::vector<std::string>{"world " + recordOf(288, body), "controller " + recordOf(288, body)}));
        } else {
            EXPECT_TRUE(o.rx.calls.empty());
            EXPECT_EQ(logCount(c.line), 1u);
        }
        // The bare DEBUG line is expected once in every case, refused or accepted, so it can't
        // serve as a sign that the list was taken.
        EXPECT_EQ(logCount("DEBUG,"), 1u);
    }
}

TEST(EquipmentGrowthRows, FailureCodesShowTheirTexts) {
    // Texts belong to a message, not to a code alone: 650 shows the maximum level alias under 291
    // but a plain text under 294. Unlisted codes differ as well, 634 falling back to a text with
    // the number under 276 and 672 to a built alias under 287. 228 shows nothing, and its 70000
    // needs the full 4-byte read.
    std::vector<Failure> cases = {
        {228, code32(70000), {"unwait"}, "DEBUG,errorCode:70000"},
        {276, code16(630), {"unwait", "hide panel 0", "alias CHANGE_EQUIPMENT_OPTION_FAIL_NO_EQUIPMENT" + t},
         "ERROR,errorCode:630"},
        {276, code16(631), {"unwait", "hide panel 0", "alias CHANGE_EQUIPMENT_OPTION_FAIL_INVALID_EQUIPMENT_TYPE" + t},
         "ERROR,errorCode:631"},
        {276, code16(632), {"unwait", "hide panel 0", "alias ERROR_NOT_ENOUGH_MONEY" + t}, "ERROR,errorCode:632"},
        {276, code16(633),
         {"unwait", "hide panel 0", "alias CHANGE_EQUIPMENT_OPTION_FAIL_ENAHNCEMENT_STEP_NOT_ENOUGH" + t},
         "ERROR,errorCode:633"},
        {276, code16(634), {"unwait", "hide panel 0", "text error code 634" + t}, "ERROR,errorCode:634"},
        {287, code32(8), {"unwait", "badge removed 8", "alias ERROR_CONTENT_QUOTA_LIMIT" + t}, "ERROR,errorCode:8"},
        {287, code32(670), {"unwait", "badge removed 8", "alias ERROR_REINCARNATION_FAIL_LEVEL_LIMIT" + t}, "ERROR,errorCode:670"},
        {287, code32(671), {"unwait", "badge removed 8", "alias ERROR_REINCARNATION_FAIL_COST_NOT_ENOUGH" + t}, "ERROR,errorCode:671"},
        // An unlisted code is looked up as the alias built from it.
        {287, code32(672), {"unwait", "badge removed 8", "alias ErrorCode 672" + t}, "ERROR,errorCode:672"},
        {291, code16(650), {"unwait", "hide panel 0", "alias UPGRADE_SKILL_FAIL_MAX_LEVEL" + t}, "ERROR,errorCode:650"},
        {291, code16(651), {"unwait", "hide panel 0", "alias UPGRADE_SKILL_FAIL_SP_NOT_ENOUGH" + t}, "ERROR,errorCode:651"},
        {291, code16(652), {"unwait", "hide panel 0", "alias UPGRADE_SKILL_FAIL_COST_NOT_ENOUGH" + t},
         "ERROR,errorCode:652"},
        {291, code16(653), {"unwait", "hide panel 0", "alias UPGRADE_SKILL_FAIL_COUNT_NOT_ENOUGH" + t},
         "ERROR,errorCode:653"},
        {291, code16(654), {"unwait", "hide panel 0", "alias UPGRADE_SKILL_FAIL_COUNT_USER_LEVEL_LIMIT" + t},
         "ERROR,errorCode:654"},
        {291, code16(655), {"unwait", "hide panel 0", "alias UPGRADE_SKILL_FAIL_COUNT_PRE_SKILL_LIMIT" + t},
         "ERROR,errorCode:655"},
        {291, code16(656), {"unwait", "hide panel 0", "alias UPGRADE_SKILL_FAIL_SOULSTONE_NOT_ENOUGH" + t},
         "ERROR,errorCode:656"},
        {291, code16(700), {"unwait", "hide panel 0", "alias ErrorCode 700" + t}, "ERROR,errorCode:700"},
        {294, code16(650), {"unwait", "text error code 650" + t}, "ERROR,errorCode:650"},
    };
    checkFailures(cases);
}

TEST(EquipmentGrowthRows, TheRequestsAsTheTablesLayThemOut) {
    Offline w(Conn::Game, Sends::Caught);
    // The list goes out with all its 180 slots, unused ones as zeros. The sender gets a bare
    // pointer without a length, so the caller must supply that many entries.
    std::vector<int64_t> one(kDisassembleListSize, 0), chosen(kDisassembleListSize, 0);
    one[0] = 0x0102030405060708LL;
    chosen[0] = 5;
    chosen[1] = -6;
    // The last slot, so a list cut short or ending at the first zero would show: 5 and -6, then
    // 177 zeros, then 7 makes 180.
    chosen[179] = 7;
    EXPECT_TRUE(w.game().Send(kChangeLockStateReq, 0x1122334455667788LL));
    EXPECT_TRUE(w.game().Send(kChangeEquipmentOptionReq, 42));
    EXPECT_TRUE(w.game().Send(kReincarnationReq));
    EXPECT_TRUE(w.game().Send(kUpgradeSkillReq, 0, 3101));
    EXPECT_TRUE(w.game().Send(kUpgradeSkillReq, 11, 0));
    EXPECT_TRUE(SendDisassembleEquipmentListReq(w.game(), one.data()));
    EXPECT_TRUE(SendDisassembleEquipmentListReq(w.game(), chosen.data()));
    // A null list is turned down before anything goes out: no frame, no wait, one error line.
    EXPECT_FALSE(SendDisassembleEquipmentListReq(w.game(), nullptr));
    EXPECT_EQ(w.requests(), (std::vector<std::string>{
                              "226 8877665544332211",
                              "274 " + h64(42),
                              "285 ",
                              "289 00" + h16(3101),
                              "289 0b" + h16(0),
                              "292 0807060504030201" + zeroHex(179 * 8),
                              "292 " + h64(5) + h64(-6) + zeroHex(177 * 8) + h64(7),
                          }));
    // Seven requests went out and each one waits; the refused null list adds none.
    EXPECT_EQ(w.rx.calls, std::vector<std::string>(7, "wait"));
    EXPECT_EQ(logCount("ERROR,no equipment list to send"), 1u);
}

}  // namespace growth_rows
