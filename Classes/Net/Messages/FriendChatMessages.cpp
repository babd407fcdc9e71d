// Game messages: friends, chat, channels, energy gifts and announcements.
#include "Classes/Net/Messages/FriendChatMessages.h"

#include <cstring>
#include <string>
#include <string_view>

#include "Classes/Net/ControllerService.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Net/PanelService.h"
#include "Classes/Net/TableService.h"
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
constexpr RowHook friendDeletedClose = HidePanelHook<PanelType::ShowRankerDetailPanel>;

// The deletion quota's text is filled with the quota of its row, and shows
// nothing without one; every other code goes to the table.
bool friendDeleteQuota(RowCall& c) {
    if (c.packet.i16(0) != kFriendDeleteQuotaCode) return true;
    if (GameMessageReceiver* g = GameReceiverOf(c)) {
        const int quota = g->Tables().GetContentQuota(CONTENT_QUOTA_DELETE_FRIEND, kFriendDeleteQuotaSubType);
        if (quota >= 0)
            g->ShowText(TextFormat::Format(g->Control().GetText("ERROR_DELETE_FRIEND_CONTENT_QUOTA_LIMIT"), quota),
                        c.row.toastType, c.row.toastSeconds);
    }
    return false;
}

// MessageNotify: the count byte, then the lines; a line's kind is its
// first byte (ChatMessageType).
constexpr size_t kChatLinesAt = 1;
constexpr int8_t kChatKindFirst = 1;
constexpr int8_t kChatKindLast = 15;
// Reward notices, the sixth kind and guild notices do not reach the chat.
constexpr int8_t kChatKindsNotShown[] = {5, 6, 13};

// The lines go to the chat buffer, which the record handed on views; the
// first line's kind decides whether the chat windows hear of them.
bool chatLines(RowCall& c) {
    GameMessageReceiver* g = GameReceiverOf(c);
    if (!g) return false;
    const int count = c.packet.i8(0);
    const size_t bytes = size_t(count) * GameMessageReceiver::kChatLineSize;
    // The row has held the count to 1..10 and the body to its lines.
    if (count < 1 || count > GameMessageReceiver::kChatLines || !c.packet.has(kChatLinesAt, bytes)) return false;
    uint8_t* buffer = g->ChatBuffer();
    std::memset(buffer, 0, GameMessageReceiver::kChatBufferSize);
    buffer[0] = uint8_t(count);
    c.packet.copy(kChatLinesAt, buffer + kChatLinesAt, bytes);
    const int8_t kind = int8_t(buffer[kChatLinesAt]);
    if (kind < kChatKindFirst || kind > kChatKindLast) return false;
    for (int8_t hidden : kChatKindsNotShown)
        if (kind == hidden) return false;
    // The header's size stays 0, as the chat windows have always had it.
    c.receiver.ToController(PacketBase(0, c.packet.type(), buffer, kChatLinesAt + bytes));
    return false;
}

// InGameAnnouncementNotify: an int16 length, then a char[181].
constexpr int kAnnouncementMaxLength = 180;
constexpr size_t kAnnouncementTextAt = 2;
constexpr int8_t kAnnouncementMessageType = 4;
constexpr float kAnnouncementSeconds = 1.5f;

// The server's own text is shown, not an alias.
bool announcement(RowCall& c) {
    const int length = c.packet.i16(0);
    if (length < 0 || length > kAnnouncementMaxLength) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid message length:%d", ROW_LOG_SRC(c), length);
        return false;
    }
    char text[kAnnouncementMaxLength + 1] = {};
    if (!c.packet.copy(kAnnouncementTextAt, text, size_t(length))) return false;
    if (Log::DebugEnabled()) Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,announcement:%s", ROW_LOG_SRC(c), text);
    c.receiver.ShowText(std::string(text), kAnnouncementMessageType, kAnnouncementSeconds);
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
constexpr FailCode kMessageFailCodes[] = {
    {320, "ERROR_MESSAGE_FAIL_NOT_IN_FRIEND_LIST"},
    {321, "REPORT_CHATTING_VIOLATION_FAIL_INVALID_USER_NAME"},
};
constexpr FailCode kChangeChannelFailCodes[] = {
    {460, "ERROR_CHANGE_CHANNEL_FAIL_CHANNEL_FULL"},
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
        C2S(GetFriendDetailReq).Fields("i64").Wait(),
        S2C(GetFriendDetailRes).Fixed(490).ToController().Unwait(),
        S2C(GetFriendDetailFail).Fixed(2).ErrorCode().Unwait(),
        // kind (ChatMessageType), whisper target, its name, the text
        C2S(MessageReq).Fields("i8 i64 i8 b25 i16 b121"),
        S2C(MessageRes).AnyBody(),
        S2C(MessageFail).Fixed(2).ErrorCode().FailCodes(Fails(kMessageFailCodes, Unlisted::ErrorcodeBlank)),
        // No more lines than the chat buffer holds.
        S2C(MessageNotify)
            .Counted(1, 0, 344, "invalid body size, messageCount:%d, expectedBodySize:%d, bodySize:%d")
            .CountIsByte()
            .MaxCount(GameMessageReceiver::kChatLines)
            .Hook(chatLines),
        S2C(InGameAnnouncementNotify).Fixed(183).Hook(announcement),
        C2S(SendEnergyReq).Fields("i64").Wait(),
        S2C(SendEnergyRes).Fixed(8).ToWorld().ToController().Unwait(),
        S2C(SendEnergyFail).Fixed(4).CodeBytes(4).ErrorCodeDebug().Unwait(),
        C2S(ChangeChannelReq).Fields("i32").Wait(),
        S2C(ChangeChannelRes).Fixed(4).ToWorld().ToController().Unwait(),
        S2C(ChangeChannelFail)
            .Fixed(4)
            .ErrorCodeDebug()
            .Unwait()
            .FailCodes(Fails(kChangeChannelFailCodes, Unlisted::ErrorCodeText), 4),
    };
    static_assert(RowsHaveFieldsOf(kRows, kRequestFriendReq, kConfirmFriendReq, kRefuseFriendReq, kDeleteFriendReq,
                                   kGetFriendDetailReq, kMessageReq, kSendEnergyReq, kChangeChannelReq),
                  "a request's fields are its row's");
    return RowSpan(kRows);
}

bool SendRequestFriendReq(GameChannel& channel, int64_t userId, const char* name, int8_t nameLength) {
    std::string_view text = SendableText(name, nameLength, kUserNameMaxLength);
    return channel.Send(kRequestFriendReq, userId, int8_t(text.size()), text);
}

bool SendMessageReq(GameChannel& channel, int8_t kind, int64_t targetUserId, int8_t targetNameLength,
                    const char* targetName, int8_t textLength, const char* text) {
    constexpr int kChatTextMaxLength = 120;
    std::string_view name = SendableText(targetName, targetNameLength, kUserNameMaxLength);
    std::string_view line = SendableText(text, textLength, kChatTextMaxLength);
    return channel.Send(kMessageReq, kind, targetUserId, int8_t(name.size()), name, int16_t(line.size()), line);
}
