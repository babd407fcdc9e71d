// Game messages: party (battle group).
#include "Classes/Net/AccountService.h"
#include "Classes/Net/Messages/PartyMessages.h"
#include <string_view>
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Net/PanelService.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

namespace {

// InviteBattleGroupNotify: the inviter's name length after the inviter.
constexpr size_t kPartyInviterNameLengthAt = 8;

// A bad name length drops the invitation with a line; a player who refuses
// invitations drops it without one.
bool partyInvitation(RowCall& c) {
    // The length is a signed byte, so 0xFF reads as -1 and needs the lower bound below. The row's
    // Fixed(34) covers the inviter's 8 bytes, this byte and the 25 of the name.
    const int length = c.packet.i8(kPartyInviterNameLengthAt);
    if (length < 0 || length > kUserNameMaxLength) {
        // No wait is ended here, since an invitation arrives unasked and no request of this player
        // is pending on it.
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid userName length:%d", ROW_LOG_SRC(c), length);
        return false;
    }
    GameMessageReceiver* g = GameReceiverOf(c);
    // Without a game receiver the invitation is dropped as well. False keeps it from both the
    // world and the controller.
    return g && g->Accounts().IsPartyInvitationAccepted();
}

// The invitation answer closes the invite dialog and the choice panel it may
// have come from.
bool partyInvitationSent(RowCall& c) {
    // Both panels are hidden without asking which one the invitation was started from.
    if (GameMessageReceiver* g = GameReceiverOf(c)) {
        g->Panels().HidePanel(PanelType::InvitePartyMemberPanel);
        g->Panels().HidePanel(PanelType::SelectWhisperOrReportViolationPanel);
    }
    // True lets the row go on to its toast and to the end of the wait, even if there was no
    // receiver to hide panels on.
    return true;
}

// A code missing from this list, such as 1018, is shown by its number through
// Unlisted::ErrorCodeText. The delegate, banish and leave lists are used the same way.
constexpr FailCode kInviteBattleGroupFailCodes[] = {
    {1010, "SYSTEM_MSG_USER_NOT_FOUND"},
    {1011, "ERROR_PARTY_CANNOT_INVITE_YOURSELF"},
    {1012, "ERROR_PARTY_ALREADY_JOINED"},
    {1013, "ERROR_PARTY_NO_BATTLE_GROUP"},
    {1014, "ERROR_PARTY_IS_FULL"},
    {1015, "ERROR_PARTY_SEND_INVITATION_IN_LOBBY"},
    {1016, "ERROR_PARTY_TARGET_NOT_LOBBY"},
    {1017, "SYSTEM_MSG_PARTY_INVITE_FAIL_NO_AUTHORITY"},
};
// Each action has its own range of codes and its own texts, so a missing authority is 1017 for an
// invitation, 1030 here and 1040 for a banishment.
constexpr FailCode kDelegateBattleGroupFailCodes[] = {
    {1030, "ERROR_PARTY_FAIL_NO_AUTHORITY"},
    {1031, "ERROR_PARTY_FAIL_NOT_MEMBER"},
};
constexpr FailCode kBanishBattleGroupMemberFailCodes[] = {
    {1040, "ERROR_PARTY_BANISH_FAIL_NO_AUTHORITY"},
    {1041, "ERROR_PARTY_BANISH_FAIL_NOT_MEMBER"},
    {1042, "ERROR_PARTY_BANISH_FAIL_SELF_BANISHMENT"},
};
constexpr FailCode kLeaveBattleGroupFailCodes[] = {
    {1050, "ERROR_PARTY_LEAVE_FAIL_NOT_MEMBER"},
    {1051, "ERROR_PARTY_LEAVE_FAIL_LEADER_NOT_ALLOWED"},
};
// A failed disband has no text of its own: every code shows its number.
constexpr FailTable kDisbandBattleGroupFails{nullptr, 0, Unlisted::ErrorCodeText};

}  // namespace

// The answers to this player's requests and the changes to the group travel apart. A Res row ends
// the wait and may show a toast, but passes nothing to the world or the controller; the Notify
// rows do that.
MessageRowSpan PartyMessageRows() {
    using namespace GameMessage;
    // Each request with Wait has a Res and a Fail row that both carry Unwait. InviteBattleGroupOk
    // has neither answer, so it must not wait: no row here would end it.
    static constexpr MessageRow kRows[] = {
        C2S(InviteBattleGroupReq).Fields("i8 c25").Wait(),
        S2C(InviteBattleGroupRes)
            .Fixed(0)
            .Hook(partyInvitationSent)
            .Toast("SYSTEM_MSG_PARTY_SEND_INVITATION")
            .Unwait(),
        S2C(InviteBattleGroupFail)
            .Fixed(2)
            .ErrorCode()
            .Unwait()
            .FailCodes(Fails(kInviteBattleGroupFailCodes, Unlisted::ErrorCodeText)),
        S2C(InviteBattleGroupNotify).Fixed(34).Hook(partyInvitation).ToWorld().ToController(),
        C2S(InviteBattleGroupOk).Fields("i64 i8"),
        S2C(JoinBattleGroupNotify).Fixed(126).ToWorld().ToController(),
        C2S(DisbandBattleGroupReq).Fields("").Wait(),
        S2C(DisbandBattleGroupRes).Fixed(0).Toast("SYSTEM_MSG_PARTY_DISBAND_COMPLETE").Unwait(),
        S2C(DisbandBattleGroupFail).Fixed(2).ErrorCode().Unwait().FailCodes(kDisbandBattleGroupFails),
        S2C(DisbandBattleGroupNotify).Fixed(0).ToWorld().ToController(),
        C2S(DelegateBattleGroupReq).Fields("i64").Wait(),
        S2C(DelegateBattleGroupRes).Fixed(0).Unwait(),
        S2C(DelegateBattleGroupFail)
            .Fixed(2)
            .ErrorCode()
            .Unwait()
            .FailCodes(Fails(kDelegateBattleGroupFailCodes, Unlisted::ErrorCodeText)),
        S2C(DelegateBattleGroupNotify).Fixed(8).ToWorld().ToController(),
        C2S(BanishBattleGroupMemberReq).Fields("i64").Wait(),
        S2C(BanishBattleGroupMemberRes).Fixed(0).Toast("SYSTEM_MSG_PARTY_BANISH_MEMBER_COMPLETE").Unwait(),
        S2C(BanishBattleGroupMemberFail)
            .Fixed(2)
            .ErrorCode()
            .Unwait()
            .FailCodes(Fails(kBanishBattleGroupMemberFailCodes, Unlisted::ErrorCodeText)),
        S2C(BanishBattleGroupMemberNotify).Fixed(8).ToWorld().ToController(),
        C2S(LeaveBattleGroupReq).Fields("").Wait(),
        S2C(LeaveBattleGroupRes).Fixed(0).Toast("SYSTEM_MSG_PARTY_LEAVE_COMPLETE").Unwait(),
        S2C(LeaveBattleGroupFail)
            .Fixed(2)
            .ErrorCode()
            .Unwait()
            .FailCodes(Fails(kLeaveBattleGroupFailCodes, Unlisted::ErrorCodeText)),
        S2C(LeaveBattleGroupNotify).Fixed(8).ToWorld().ToController(),
        S2C(SendBattleGroupMemberInfoNotify).Fixed(42).ToWorld().ToController(),
    };
    // Checks at compile time that the field texts above agree with the descriptors in the header,
    // such as "i8 c25" with Request<int8_t, Text<25>>. A new request belongs in this list too, or
    // its fields go unchecked.
    static_assert(RowsHaveFieldsOf(kRows, kInviteBattleGroupReq, kInviteBattleGroupOk,
                                   kDisbandBattleGroupReq,
                                   kDelegateBattleGroupReq,
                                   kBanishBattleGroupMemberReq, kLeaveBattleGroupReq),
                  "a request's fields are its row's");
    return RowSpan(kRows);
}

bool SendInviteBattleGroupReq(GameChannel& channel, int8_t nameLength, const char* name) {
    // The given length is only an upper bound: a nameLength of 24 with the name "Bob" leaves a
    // text of 3.
    std::string_view text = SendableText(name, nameLength, kUserNameMaxLength);
    // The length byte comes from the held text and not from nameLength, so the two sent fields
    // agree. At most 24, it fits an int8_t.
    return channel.Send(kInviteBattleGroupReq, int8_t(text.size()), text);
}
