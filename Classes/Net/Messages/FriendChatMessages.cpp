// Game messages: friends, chat, channels, energy gifts and announcements.
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

constexpr MessageRow kRows[] = {
    C2S(GameMessage::RequestFriendReq, "RequestFriendReq"),
    S2C(GameMessage::RequestFriendRes, "RequestFriendRes"),
    S2C(GameMessage::RequestFriendNotify, "RequestFriendNotify"),
    S2C(GameMessage::RequestFriendFail, "RequestFriendFail"),
    C2S(GameMessage::ConfirmFriendReq, "ConfirmFriendReq"),
    S2C(GameMessage::ConfirmFriendRes, "ConfirmFriendRes"),
    S2C(GameMessage::ConfirmFriendNotify, "ConfirmFriendNotify"),
    S2C(GameMessage::ConfirmFriendFail, "ConfirmFriendFail"),
    C2S(GameMessage::RefuseFriendReq, "RefuseFriendReq"),
    S2C(GameMessage::RefuseFriendRes, "RefuseFriendRes"),
    S2C(GameMessage::RefuseFriendNotify, "RefuseFriendNotify"),
    S2C(GameMessage::RefuseFriendFail, "RefuseFriendFail"),
    C2S(GameMessage::DeleteFriendReq, "DeleteFriendReq"),
    S2C(GameMessage::DeleteFriendRes, "DeleteFriendRes"),
    S2C(GameMessage::DeleteFriendNotify, "DeleteFriendNotify"),
    S2C(GameMessage::DeleteFriendFail, "DeleteFriendFail"),
    C2S(GameMessage::GetFriendDetailReq, "GetFriendDetailReq"),
    S2C(GameMessage::GetFriendDetailRes, "GetFriendDetailRes"),
    S2C(GameMessage::GetFriendDetailFail, "GetFriendDetailFail"),
    C2S(GameMessage::MessageReq, "MessageReq"),
    S2C(GameMessage::MessageRes, "MessageRes"),
    S2C(GameMessage::MessageFail, "MessageFail"),
    S2C(GameMessage::MessageNotify, "MessageNotify"),
    S2C(GameMessage::InGameAnnouncementNotify, "InGameAnnouncementNotify"),
    C2S(GameMessage::SendEnergyReq, "SendEnergyReq"),
    S2C(GameMessage::SendEnergyRes, "SendEnergyRes"),
    S2C(GameMessage::SendEnergyFail, "SendEnergyFail"),
    C2S(GameMessage::ChangeChannelReq, "ChangeChannelReq"),
    S2C(GameMessage::ChangeChannelRes, "ChangeChannelRes"),
    S2C(GameMessage::ChangeChannelFail, "ChangeChannelFail"),
};

}  // namespace

MessageRowSpan FriendChatMessageRows() { return RowSpan(kRows); }
