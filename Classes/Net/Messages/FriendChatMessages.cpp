// Game messages: friends, chat, channels, energy gifts and announcements.
#include "Classes/Net/Messages/MessageCatalogue.h"

MessageRowSpan FriendChatMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(RequestFriendReq).Fields("i64 i8 b25").Wait(),
        S2C(RequestFriendRes).Fixed(8).Toast("FRIEND_REQUEST_OK").ToWorld().ToController().Unwait(),
        S2C(RequestFriendNotify).Fixed(41).ToWorld().ToController(),
        S2C(RequestFriendFail),
        C2S(ConfirmFriendReq).Fields("i64").Wait(),
        S2C(ConfirmFriendRes).Fixed(47).ToWorld().ToController().Unwait(),
        S2C(ConfirmFriendNotify).Fixed(47).ToWorld().ToController(),
        S2C(ConfirmFriendFail),
        C2S(RefuseFriendReq).Fields("i64").Wait(),
        S2C(RefuseFriendRes).Fixed(8).ToWorld().ToController().Unwait(),
        S2C(RefuseFriendNotify),
        S2C(RefuseFriendFail).Fixed(2).ErrorCode().Unwait(),
        C2S(DeleteFriendReq).Fields("i64").Wait(),
        S2C(DeleteFriendRes),
        S2C(DeleteFriendNotify).Fixed(8).ToWorld().ToController(),
        S2C(DeleteFriendFail),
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
