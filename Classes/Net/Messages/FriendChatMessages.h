// Game requests: friends, chat, channels, energy gifts and announcements.
// The requests whose fields a caller gives as they are, as descriptors
// (Channel::Send); the senders below compute the fields of the others.
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Network/Request.h"

class GameChannel;

inline constexpr Request<int64_t> kConfirmFriendReq{GameMessage::ConfirmFriendReq};
inline constexpr Request<int64_t> kRefuseFriendReq{GameMessage::RefuseFriendReq};
inline constexpr Request<int64_t> kDeleteFriendReq{GameMessage::DeleteFriendReq};
inline constexpr Request<int64_t> kGetFriendDetailReq{GameMessage::GetFriendDetailReq};
inline constexpr Request<int64_t> kSendEnergyReq{GameMessage::SendEnergyReq};
inline constexpr Request<int32_t> kChangeChannelReq{GameMessage::ChangeChannelReq};

// The fields the senders below fill.
inline constexpr Request<int64_t, int8_t, Bytes<25>> kRequestFriendReq{GameMessage::RequestFriendReq};
inline constexpr Request<int8_t, int64_t, int8_t, Bytes<25>, int16_t, Bytes<121>> kMessageReq{GameMessage::MessageReq};

// Names and texts are held to their fields (and to the text's own end), and
// the length sent is the length of what was copied.
bool SendRequestFriendReq(GameChannel& channel, int64_t userId, const char* name, int8_t nameLength);
bool SendMessageReq(GameChannel& channel, int8_t kind, int64_t targetUserId, int8_t targetNameLength,
                    const char* targetName, int8_t textLength, const char* text);  // kind: ChatMessageType
