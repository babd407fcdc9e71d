// Game messages: friends, chat, channels, energy gifts and announcements.
#include "Classes/Net/Messages/MessageCatalogue.h"

MessageRowSpan FriendChatMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(RequestFriendReq),
        S2C(RequestFriendRes),
        S2C(RequestFriendNotify),
        S2C(RequestFriendFail),
        C2S(ConfirmFriendReq),
        S2C(ConfirmFriendRes),
        S2C(ConfirmFriendNotify),
        S2C(ConfirmFriendFail),
        C2S(RefuseFriendReq),
        S2C(RefuseFriendRes),
        S2C(RefuseFriendNotify),
        S2C(RefuseFriendFail),
        C2S(DeleteFriendReq),
        S2C(DeleteFriendRes),
        S2C(DeleteFriendNotify),
        S2C(DeleteFriendFail),
        C2S(GetFriendDetailReq),
        S2C(GetFriendDetailRes),
        S2C(GetFriendDetailFail),
        C2S(MessageReq),
        S2C(MessageRes),
        S2C(MessageFail),
        S2C(MessageNotify),
        S2C(InGameAnnouncementNotify),
        C2S(SendEnergyReq),
        S2C(SendEnergyRes),
        S2C(SendEnergyFail),
        C2S(ChangeChannelReq),
        S2C(ChangeChannelRes),
        S2C(ChangeChannelFail),
    };
    return RowSpan(kRows);
}
