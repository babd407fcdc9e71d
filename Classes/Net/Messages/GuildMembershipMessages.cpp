// Game messages: guild membership.
#include "Classes/Net/Messages/GuildMembershipMessages.h"

#include <string_view>

#include "Classes/Net/GameChannel.h"
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Net/PanelService.h"
#include "framework/Base/PacketBase.h"

namespace {

// The answers of the confirmed requests close the confirmation.
constexpr RowHook guildCloseConfirm = HidePanelHook<PanelType::ConfirmActionPanel>;

// The panels act on the founding answer's type alone: its bytes are not
// handed on.
bool guildCreatedHeaderOnly(RowCall& c) {
    // The new packet keeps the type and carries a null body of size 0, so a panel that handles it
    // has no field to read. The row has no ToController step of its own because this call is the
    // hand-over; adding one would deliver the answer twice.
    c.receiver.ToController(PacketBase(c.packet.type(), nullptr, 0));
    // True lets the row go on to its next step, here Unwait. False would stop the row, as the
    // kingdom quest level-limit hook does to skip its table, and the wait begun by the request
    // would not be ended here.
    return true;
}

// Both lines take three ints in the same order: the count, the size worked out from it and the
// size that came. A changed line must keep three %d in that order.
constexpr const char* kGuildMemberListLine = "invalid body size, count:%d, expectedBodySize:%d, bodySize:%d";
constexpr const char* kGuildListLine = "invalid body size, itemCount:%d, expectedBodySize:%d, bodySize:%d";

// Each request has its own range of codes, so one text can stand under several numbers: an already
// joined guild is 720 here, 730 when applying, 740 when accepting and 762 when inviting. A code
// has to be looked up in the table of its own answer.
constexpr FailCode kCreateGuildFailCodes[] = {
    {720, "COMMON_GUILD_FAIL_GUILD_ALREADY_JOINED"},
    {721, "COMMON_GUILD_FAIL_REJOINED_TIME_LIMIT"},
    {722, "CREATE_GUILD_FAIL_INVALID_GUILD_NAME"},
    {723, "CREATE_GUILD_FAIL_DUPLICATED_GUILD_NAME"},
    {724, "COMMON_GUILD_FAIL_INVALID_NOTICE"},
    {725, "CREATE_GUILD_FAIL_COST_NOT_ENOUGH"},
    {726, "CREATE_GUILD_FAIL_REINCARNATION_NOT_ENOUGH"},
};
// Code 8 lies outside the 730 range of this request and is listed only here; in the other guild
// tables it would count as unlisted.
constexpr FailCode kApplyGuildFailCodes[] = {
    {8, "ERROR_CONTENT_QUOTA_LIMIT"},
    {730, "COMMON_GUILD_FAIL_GUILD_ALREADY_JOINED"},
    {731, "COMMON_GUILD_FAIL_REJOINED_TIME_LIMIT"},
    {732, "COMMON_GUILD_FAIL_GUILD_MEMBER_FULL"},
    {733, "APPLY_GUILD_FAIL_NO_INVITED_USER"},
    {734, "APPLY_GUILD_FAIL_APPLYING_COUNT_EXCEEDED"},
    {735, "APPLY_GUILD_FAIL_ALREADY_IN_WAITING_LIST"},
};
constexpr FailCode kAcceptGuildAdmissionFailCodes[] = {
    {740, "COMMON_GUILD_FAIL_GUILD_ALREADY_JOINED"},
    {741, "COMMON_GUILD_ADMISSION_FAIL_NOT_GUILD_MEMBER"},
    {742, "COMMON_GUILD_FAIL_GUILD_MEMBER_FULL"},
    {743, "COMMON_GUILD_ADMISSION_FAIL_NOT_IN_WAITING_LIST"},
    {744, "COMMON_GUILD_ADMISSION_FAIL_NO_AUTHORITY"},
};
// The order differs from the accept table: missing authority is 750 here but 744 there, so the
// codes can't be derived from one another by an offset.
constexpr FailCode kRefuseGuildAdmissionFailCodes[] = {
    {750, "COMMON_GUILD_ADMISSION_FAIL_NO_AUTHORITY"},
    {751, "COMMON_GUILD_ADMISSION_FAIL_NOT_IN_WAITING_LIST"},
};
constexpr FailCode kInviteGuildFailCodes[] = {
    {760, "COMMON_GUILD_ADMISSION_FAIL_NO_AUTHORITY"},
    {761, "COMMON_GUILD_FAIL_GUILD_MEMBER_FULL"},
    {762, "COMMON_GUILD_FAIL_GUILD_ALREADY_JOINED"},
    {763, "INVITE_GUILD_FAIL_ALREADY_IN_WAITING_LIST"},
    {764, "INVITE_GUILD_FAIL_ALREADY_INVITED"},
    {765, "INVITE_GUILD_FAIL_INVALID_USER_NAME"},
    {766, "COMMON_GUILD_ADMISSION_FAIL_NOT_GUILD_MEMBER"},
};
constexpr FailCode kLeaveGuildFailCodes[] = {
    {770, "COMMON_GUILD_ADMISSION_FAIL_NOT_GUILD_MEMBER"},
    {771, "COMMON_GUILD_ADMISSION_FAIL_NO_AUTHORITY"},
};
constexpr FailCode kDisbandGuildFailCodes[] = {
    {780, "COMMON_GUILD_ADMISSION_FAIL_NOT_GUILD_MEMBER"},
    {781, "COMMON_GUILD_ADMISSION_FAIL_NO_AUTHORITY"},
    {782, "DISBAND_GUILD_FAIL_GUILD_MEMBER_EXISTS"},
};
constexpr FailCode kBanishGuildMemberFailCodes[] = {
    {790, "COMMON_GUILD_ADMISSION_FAIL_NOT_GUILD_MEMBER"},
    {791, "COMMON_GUILD_ADMISSION_FAIL_NO_AUTHORITY"},
};
// Turning an invitation down has no texts of its own.
constexpr FailTable kRefuseGuildInvitationFails{nullptr, 0, Unlisted::ErrorCodeText};

// A failure answer: its code logged, the wait ended, the code's text.
constexpr MessageRow guildMembershipFail(MessageRow row, FailTable table) {
    // The row is passed and returned by value, so the whole chain can be evaluated at compile time
    // inside kRows. The body is exactly the two bytes of the code. With the apply table, 732 gives
    // the full-guild text, while a code missing from the table is handled by its Unlisted setting.
    return row.Fixed(2).ErrorCode().Unwait().FailCodes(table);
}

}  // namespace

// Each request row starts a wait, and both its answer row and its failure row end it; a new
// request needs Unwait on both, or the wait outlasts the reply. BanishGuildMemberNotify answers no
// request of this client and so has no Unwait.
MessageRowSpan GuildMembershipMessageRows() {
    using namespace GameMessage;
    // Static, because the returned span refers to this array after the function has ended.
    static constexpr MessageRow kRows[] = {
        C2S(CreateGuildReq).Fields("i16 i64 i8 i8 i16 c37 i16 c241").Wait(),
        S2C(CreateGuildRes).Fixed(8).Received().Hook(guildCreatedHeaderOnly).Unwait(),
        guildMembershipFail(S2C(CreateGuildFail), Fails(kCreateGuildFailCodes, Unlisted::ErrorCodeText)),
        S2C(GuildInfoNotify).Fixed(332).Received().ToWorld().ToController(),
        S2C(GuildMemberListNotify).Counted(3, 1, 84, kGuildMemberListLine).ReceivedEmpty().ToWorld().ToController(),
        C2S(ApplyGuildReq).Fields("i64 i8").Wait(),
        S2C(ApplyGuildRes).Fixed(9).Received().ToWorld().ToController().Hook(guildCloseConfirm).Unwait(),
        guildMembershipFail(S2C(ApplyGuildFail), Fails(kApplyGuildFailCodes, Unlisted::ErrorCodeText)),
        S2C(GuildAdmissionWaitingListNotify).Counted(2, 0, 51, kGuildListLine).ReceivedEmpty().ToWorld().ToController(),
        C2S(AcceptGuildAdmissionReq).Fields("i64").Wait(),
        S2C(AcceptGuildAdmissionRes).Fixed(8).Received().ToWorld().ToController().Unwait(),
        S2C(AcceptGuildAdmissionNotify).Fixed(8).Received().ToWorld().ToController().Unwait(),
        guildMembershipFail(S2C(AcceptGuildAdmissionFail), Fails(kAcceptGuildAdmissionFailCodes, Unlisted::ErrorCodeText)),
        C2S(RefuseGuildAdmissionReq).Fields("i64").Wait(),
        S2C(RefuseGuildAdmissionRes).Fixed(8).Received().ToWorld().ToController().Unwait(),
        S2C(RefuseGuildAdmissionNotify).Fixed(8).Received().ToWorld().ToController().Unwait(),
        guildMembershipFail(S2C(RefuseGuildAdmissionFail), Fails(kRefuseGuildAdmissionFailCodes, Unlisted::ErrorCodeText)),
        S2C(GuildInvitationListNotify).Counted(2, 0, 61, kGuildListLine).ReceivedEmpty().ToWorld().ToController(),
        C2S(InviteGuildReq).Fields("i8 c25").Wait(),
        S2C(InviteGuildRes).Fixed(0).Received().Toast("INVITE_GUILD_INVITATION").Unwait(),
        guildMembershipFail(S2C(InviteGuildFail), Fails(kInviteGuildFailCodes, Unlisted::ErrorCodeText)),
        C2S(RefuseGuildInvitationReq).Fields("i64").Wait(),
        S2C(RefuseGuildInvitationRes).Fixed(8).Received().ToWorld().ToController().Unwait(),
        guildMembershipFail(S2C(RefuseGuildInvitationFail), kRefuseGuildInvitationFails),
        C2S(LeaveGuildReq).Fields("").Wait(),
        S2C(LeaveGuildRes).Fixed(0).Received().ToWorld().ToController().Hook(guildCloseConfirm).Unwait(),
        guildMembershipFail(S2C(LeaveGuildFail), Fails(kLeaveGuildFailCodes, Unlisted::ErrorCodeText)),
        C2S(DisbandGuildReq).Fields("").Wait(),
        S2C(DisbandGuildRes).Fixed(0).Received().ToWorld().ToController().Hook(guildCloseConfirm).Unwait(),
        guildMembershipFail(S2C(DisbandGuildFail), Fails(kDisbandGuildFailCodes, Unlisted::ErrorCodeText)),
        C2S(BanishGuildMemberReq).Fields("i64").Wait(),
        S2C(BanishGuildMemberRes).Fixed(0).Received().ToController().Hook(guildCloseConfirm).Unwait(),
        S2C(BanishGuildMemberNotify).Fixed(0).Received().ToController(),
        guildMembershipFail(S2C(BanishGuildMemberFail), Fails(kBanishGuildMemberFailCodes, Unlisted::ErrorCodeText)),
    };
    // Compares the field strings with the typed descriptors at compile time: "i64 i8" has to match
    // Request<int64_t, int8_t>. Only the descriptors named here are compared, so a new request
    // must be added to the list.
    static_assert(RowsHaveFieldsOf(kRows, kCreateGuildReq, kApplyGuildReq,
                                   kAcceptGuildAdmissionReq,
                                   kRefuseGuildAdmissionReq,
                                   kInviteGuildReq,
                                   kRefuseGuildInvitationReq,
                                   kLeaveGuildReq,
                                   kDisbandGuildReq, kBanishGuildMemberReq),
                  "a request's fields are its row's");
    return RowSpan(kRows);
}

bool SendCreateGuildReq(GameChannel& channel, int16_t emblemId, int64_t value, int8_t openType, int8_t joinType,
                        int16_t guildNameLength, const char* guildName, int16_t noticeLength, const char* notice) {
    // The length sent is taken from the resulting view, not from the caller's number, so the
    // length field and the text that follows agree even when SendableText returns fewer characters
    // than were asked for.
    std::string_view name = SendableText(guildName, guildNameLength, kGuildNameMaxLength);
    std::string_view text = SendableText(notice, noticeLength, kGuildNoticeMaxLength);
    // The arguments follow the descriptor's field order, with each length directly before its
    // text. Swapping openType and joinType would still compile, since both are int8_t.
    return channel.Send(kCreateGuildReq, emblemId, value, openType, joinType, int16_t(name.size()), name,
                        int16_t(text.size()), text);
}

bool SendInviteGuildReq(GameChannel& channel, int8_t nameLength, const char* userName) {
    std::string_view name = SendableText(userName, nameLength, kUserNameMaxLength);
    // The cast to int8_t loses nothing, as a user name has at most 24 characters and the field
    // holds 25 bytes.
    return channel.Send(kInviteGuildReq, int8_t(name.size()), name);
}
