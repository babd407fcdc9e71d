// The party (battle group) messages by their table: sizes, receivers in
// order, the invitation's checks, the failure texts and the requests' bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/PartyMessages.h"
#include "tests/game/Net/RowTables.h"
#include "tests/support/RowKit.h"

using namespace rowkit;
using namespace rowtables;

namespace party_rows {

// W world, C controller, U unwait, H the invite dialog and the
// whisper-or-report choice closed, I/D/B/L the sent, disband, banish and
// leave toasts; in order.
const LetterRow kRows[] = {
    {483, 0, "HIU"}, {487, 126, "WC"}, {489, 0, "DU"}, {491, 0, "WC"}, {493, 0, "U"},  {495, 8, "WC"},
    {497, 0, "BU"},  {499, 8, "WC"},   {501, 0, "LU"}, {503, 8, "WC"}, {504, 42, "WC"},
};

// The map spells out the letters special to this group, and one letter may stand for several
// calls. HIU on 483 means panel 103 hidden, panel 88 hidden, the invitation toast, then the end of
// the wait.
TEST(PartyRows, ABodyOfItsLengthReachesItsReceiversInOrder) {
    expectLetterRowsArrive(kRows, {{'H', {"hide panel 103", "hide panel 88"}},
                                   {'I', {"alias SYSTEM_MSG_PARTY_SEND_INVITATION" + kToast}},
                                   {'D', {"alias SYSTEM_MSG_PARTY_DISBAND_COMPLETE" + kToast}},
                                   {'B', {"alias SYSTEM_MSG_PARTY_BANISH_MEMBER_COMPLETE" + kToast}},
                                   {'L', {"alias SYSTEM_MSG_PARTY_LEAVE_COMPLETE" + kToast}}});
}

// Messages missing from kRows are added here with their sizes: the invitation, and five failure
// answers of 2 bytes. The invitation has no letters because no request of the player waits for it,
// so a refused one must leave no call at all.
TEST(PartyRows, ABodyOneByteShortOrLongIsRefusedAndOnlyEndsAWait) {
    std::vector<LetterRow> all(std::begin(kRows), std::end(kRows));
    all.push_back({485, 34, ""});
    for (uint16_t id : {484, 490, 494, 498, 502}) all.push_back({id, 2, "U"});
    expectRowsRefused(all);
}

// The inviter, the name's length and a 25-byte field that holds what came.
std::vector<uint8_t> invitation(int length) {
    // Eight bytes of inviter, one of length and 25 of name make 34. The fill starts with 'a' + 9 =
    // 'j' and holds no zero byte, so nothing but the length byte can tell where the name ends. A
    // length of -128 is stored as 0x80 and must be read back as signed.
    std::vector<uint8_t> b = {42, 0, 0, 0, 0, 0, 0, 0, uint8_t(length)};
    while (b.size() < 34) b.push_back(uint8_t('a' + b.size()));
    return b;
}

// Lengths 0 to 24 pass and 25 is already refused, although the field has 25 bytes. A bad length
// logs a line; a refusal by the player's setting drops the message silently.
TEST(PartyRows, AnInvitationIsCheckedThenDroppedWhenThePlayerRefusesThem) {
    struct Case {
        int length;
        // The player's setting, which the recorder answers with.
        bool accepted;
        // Whether the world and the controller get the message, which takes both a valid length
        // and the setting.
        bool kept;
        const char* line;  // "" for none
    } cases[] = {
        {3, true, true, ""},
        {0, true, true, ""},
        {24, true, true, ""},
        {25, true, false, "ERROR,invalid userName length:25"},
        {-128, true, false, "ERROR,invalid userName length:-128"},
        {3, false, false, ""},
        // The length is tested before the setting.
        {25, false, false, "ERROR,invalid userName length:25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + (c.accepted ? " accepted" : " refused"));
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        // Must be set before the delivery, since the setting decides what happens to the message
        // while it is handled.
        o.rx.partyInvitationAccepted = c.accepted;
        const std::vector<uint8_t> body = invitation(c.length);
        o.deliver(485, body);
        // The name field goes on whole, as it came.
        const std::string record = "485 " + hex(body);
        const std::vector<std::string> want =
            c.kept ? std::vector<std::string>{"world " + record, "controller " + record} : std::vector<std::string>{};
        EXPECT_EQ(o.rx.calls, want);
        if (*c.line) {
            EXPECT_EQ(logCount(c.line), 1u);
        }
        // Counts error lines of any text, so a second one, or one for an invitation dropped by the
        // setting, fails the case.
        EXPECT_EQ(logCount("ERROR,", Match::Prefix), *c.line ? 1u : 0u);
    }
}

// Each entry gives the message, the code's size in bytes, the code and the calls. Codes are looked
// up per message, and several groups end just past their last listed code: 1032 after 1031, 1043
// after 1042. 490 has no listed code here, so 1020 and 3 both show as numbers. The -1 sent to 502
// checks that the code is read as signed.
TEST(PartyRows, FailureCodesShowTheirTexts) {
    checkCodes({
        {484, 2, 1010, {"unwait", "alias SYSTEM_MSG_USER_NOT_FOUND" + kToast}},
        {484, 2, 1011, {"unwait", "alias ERROR_PARTY_CANNOT_INVITE_YOURSELF" + kToast}},
        {484, 2, 1012, {"unwait", "alias ERROR_PARTY_ALREADY_JOINED" + kToast}},
        {484, 2, 1013, {"unwait", "alias ERROR_PARTY_NO_BATTLE_GROUP" + kToast}},
        {484, 2, 1014, {"unwait", "alias ERROR_PARTY_IS_FULL" + kToast}},
        {484, 2, 1015, {"unwait", "alias ERROR_PARTY_SEND_INVITATION_IN_LOBBY" + kToast}},
        {484, 2, 1016, {"unwait", "alias ERROR_PARTY_TARGET_NOT_LOBBY" + kToast}},
        {484, 2, 1017, {"unwait", "alias SYSTEM_MSG_PARTY_INVITE_FAIL_NO_AUTHORITY" + kToast}},
        {484, 2, 9, {"unwait", "text error code 9" + kToast}},
        {490, 2, 1020, {"unwait", "text error code 1020" + kToast}},
        {490, 2, 3, {"unwait", "text error code 3" + kToast}},
        {494, 2, 1030, {"unwait", "alias ERROR_PARTY_FAIL_NO_AUTHORITY" + kToast}},
        {494, 2, 1031, {"unwait", "alias ERROR_PARTY_FAIL_NOT_MEMBER" + kToast}},
        {494, 2, 1032, {"unwait", "text error code 1032" + kToast}},
        {498, 2, 1040, {"unwait", "alias ERROR_PARTY_BANISH_FAIL_NO_AUTHORITY" + kToast}},
        {498, 2, 1041, {"unwait", "alias ERROR_PARTY_BANISH_FAIL_NOT_MEMBER" + kToast}},
        {498, 2, 1042, {"unwait", "alias ERROR_PARTY_BANISH_FAIL_SELF_BANISHMENT" + kToast}},
        {498, 2, 1043, {"unwait", "text error code 1043" + kToast}},
        {502, 2, 1050, {"unwait", "alias ERROR_PARTY_LEAVE_FAIL_NOT_MEMBER" + kToast}},
        {502, 2, 1051, {"unwait", "alias ERROR_PARTY_LEAVE_FAIL_LEADER_NOT_ALLOWED" + kToast}},
        {502, 2, -1, {"unwait", "text error code -1" + kToast}},
    });
}

// Nine requests leave and eight of them wait; the one without a wait is 486. The frames are
// compared as one run of bytes, so the expected ones must stand in the order of the sends.
TEST(PartyRows, TheRequestsLeaveAsLaidOutAndOnlyTheAnswerToAnInvitationDoesNotWait) {
    Offline o(Conn::Game, Sends::Caught);
    GameChannel& ch = o.game();
    EXPECT_TRUE(SendInviteBattleGroupReq(ch, 3, "Kim"));
    // The longest name that goes out whole: 24 letters, so the length byte is 0x18 and the last
    // byte of the 25-byte field stays free.
    EXPECT_TRUE(SendInviteBattleGroupReq(ch, 24, "ABCDEFGHIJKLMNOPQRSTUVWX"));
    // Held to the field and to the text's end.
    EXPECT_TRUE(SendInviteBattleGroupReq(ch, 30, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    // The stated 9 goes beyond the text, so the frame must carry 03, the real length of the name.
    EXPECT_TRUE(SendInviteBattleGroupReq(ch, 9, "Lee"));
    // The answer carries the inviter's 8 bytes, lowest first, and one byte 01 for the last
    // argument.
    EXPECT_TRUE(ch.Send(kInviteBattleGroupOk, 0x0102030405060708LL, 1));
    EXPECT_TRUE(ch.Send(kDisbandBattleGroupReq));
    EXPECT_TRUE(ch.Send(kDelegateBattleGroupReq, 77));
    EXPECT_TRUE(ch.Send(kBanishBattleGroupMemberReq, 78));
    EXPECT_TRUE(ch.Send(kLeaveBattleGroupReq));
    // Expected twice below, because the 26-letter name is cut after X and gives the same frame as
    // the 24-letter one.
    const std::string longest = textField("ABCDEFGHIJKLMNOPQRSTUVWX", 25);
    EXPECT_EQ(o.take(), frameHex(482, "03" + textField("Kim", 25)) + frameHex(482, "18" + longest) +
                               frameHex(482, "18" + longest) + frameHex(482, "03" + textField("Lee", 25)) +
                               frameHex(486, le(0x0102030405060708ULL, 8) + "01") + frameHex(488, "") +
                               frameHex(492, le(77, 8)) + frameHex(496, le(78, 8)) + frameHex(500, ""));
    EXPECT_EQ(o.rx.calls, std::vector<std::string>(8, "wait"));
}

}  // namespace party_rows
