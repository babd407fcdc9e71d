// Game messages: friends, chat, channels, energy gifts and announcements.
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"

namespace {

// RefuseFriendNotify: the name length before the name.
constexpr size_t kFriendRefuserNameLengthAt = 0;
// DeleteFriendFail: the code whose text is a format of the deletion quota.
constexpr int16_t kFriendDeleteQuotaCode = 8;
constexpr int8_t kFriendDeleteQuotaSubType = 1;

// Nothing follows a refusal: a bad name length is only written down.
bool friendRefusedBy(RowCall& c) {
    const int length = c.packet.i8(kFriendRefuserNameLengthAt);
    if (length > kUserNameMaxLength)
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid userName length:%d", ROW_LOG_SRC(c), length);
    return false;
}

// The removed friend's detail popup closes.
bool friendDeletedClose(RowCall& c) {
    if (GameMessageReceiver* g = GameReceiverOf(c)) g->HidePanel(PanelType::ShowRankerDetailPanel);
    return true;
}

// The deletion quota's text is filled with the quota of its row, and shows
// nothing without one; every other code goes to the table.
bool friendDeleteQuota(RowCall& c) {
    if (c.packet.i16(0) != kFriendDeleteQuotaCode) return true;
    if (GameMessageReceiver* g = GameReceiverOf(c)) {
        const int quota = g->GetContentQuota(CONTENT_QUOTA_DELETE_FRIEND, kFriendDeleteQuotaSubType);
        if (quota >= 0)
            g->ShowText(TextFormat::Format(g->GetText("ERROR_DELETE_FRIEND_CONTENT_QUOTA_LIMIT"), quota),
                        c.row.toastType, c.row.toastSeconds);
    }
    return false;
}

constexpr FailCode kRequestFriendFailCodes[] = {
    {8, "ERROR_CONTENT_QUOTA_LIMIT"},
    {270, "ERROR_REQUEST_FRIEND_FAIL_FRIEND_REQUEST_LIST_IS_FULL"},
    {271, "ERROR_REQUEST_FRIEND_FAIL_ALREADY_REQUESTED"},
    {272, "ERROR_REQUEST_FRIEND_FAIL_ALREADY_RECEIVED_FROM_TARGET"},
    {273, "ERROR_REQUEST_FRIEND_FAIL_INVALID_USER_NAME"},
    {274, "ERROR_REQUEST_FRIEND_FAIL_ALREADY_FRIEND"},
    {275, "WARNING_SHOP_UNAVAILABLE"},
};
constexpr FailCode kConfirmFriendFailCodes[] = {
    {280, "ERROR_CONFIRM_FRIEND_FAIL_FRIEND_LIST_IS_FULL"},
    {281, "ERROR_CONFIRM_FRIEND_FAIL_TARGET_FRIEND_LIST_IS_FULL"},
    {282, "ERROR_CONFIRM_FRIEND_FAIL_NOT_IN_REQUEST_LIST"},
};
constexpr FailCode kDeleteFriendFailCodes[] = {
    {300, "ERROR_DELETE_FRIEND_FAIL_NOT_IN_FRIEND_LIST"},
};

}  // namespace

MessageRowSpan FriendChatMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(RequestFriendReq).Fields("i64 i8 b25").Wait(),
        S2C(RequestFriendRes).Fixed(8).Toast("FRIEND_REQUEST_OK").ToWorld().ToController().Unwait(),
        S2C(RequestFriendNotify).Fixed(41).ToWorld().ToController(),
        S2C(RequestFriendFail)
            .Fixed(2)
            .ErrorCode()
            .Unwait()
            .FailCodes(Fails(kRequestFriendFailCodes, Unlisted::ErrorcodeBlank)),
        C2S(ConfirmFriendReq).Fields("i64").Wait(),
        S2C(ConfirmFriendRes).Fixed(47).ToWorld().ToController().Unwait(),
        S2C(ConfirmFriendNotify).Fixed(47).ToWorld().ToController(),
        S2C(ConfirmFriendFail)
            .Fixed(2)
            .ErrorCode()
            .Unwait()
            .FailCodes(Fails(kConfirmFriendFailCodes, Unlisted::ErrorcodeBlank)),
        C2S(RefuseFriendReq).Fields("i64").Wait(),
        S2C(RefuseFriendRes).Fixed(8).ToWorld().ToController().Unwait(),
        S2C(RefuseFriendNotify).Fixed(26).Hook(friendRefusedBy),
        S2C(RefuseFriendFail).Fixed(2).ErrorCode().Unwait(),
        C2S(DeleteFriendReq).Fields("i64").Wait(),
        S2C(DeleteFriendRes).Fixed(8).ToWorld().ToController().Unwait().Hook(friendDeletedClose),
        S2C(DeleteFriendNotify).Fixed(8).ToWorld().ToController(),
        S2C(DeleteFriendFail)
            .Fixed(2)
            .ErrorCode()
            .Unwait()
            .Hook(friendDeleteQuota)
            .FailCodes(Fails(kDeleteFriendFailCodes, Unlisted::ErrorcodeBlank)),
        C2S(GetFriendDetailReq),
        S2C(GetFriendDetailRes),
        S2C(GetFriendDetailFail),
        C2S(MessageReq),
        S2C(MessageRes),
        S2C(MessageFail),
        S2C(MessageNotify),
        S2C(InGameAnnouncementNotify),
        C2S(SendEnergyReq).Fields("i64").Wait(),
        S2C(SendEnergyRes).Fixed(8).ToWorld().ToController().Unwait(),
        S2C(SendEnergyFail).Fixed(4).CodeBytes(4).ErrorCodeDebug().Unwait(),
        C2S(ChangeChannelReq),
        S2C(ChangeChannelRes),
        S2C(ChangeChannelFail),
    };
    return RowSpan(kRows);
}
