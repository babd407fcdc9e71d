// Game requests: hello, ping, disconnect, accounts and login.
// The requests whose fields a caller gives as they are, as descriptors
// (Channel::Send); the senders below compute the fields of the others.
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Network/Request.h"

class GameChannel;

inline constexpr Request<> kPingReq{GameMessage::PingReq};
inline constexpr Request<> kStopPlayReq{GameMessage::StopPlayReq};
inline constexpr Request<> kResumePlayReq{GameMessage::ResumePlayReq};

// The fields the senders below fill.
inline constexpr Request<int16_t, int16_t, int16_t, int16_t> kHelloReq{GameMessage::HelloReq};
inline constexpr Request<uint8_t, int8_t, int8_t, Text<25>> kCreateUserReq{GameMessage::CreateUserReq};
inline constexpr Request<uint8_t, int8_t, Bytes<16>> kConnectServerReq{GameMessage::ConnectServerReq};
inline constexpr Request<Bytes<16>, Bytes<16>, Bytes<16>> kGetUserInfoReq{GameMessage::GetUserInfoReq};
inline constexpr Request<Bytes<16>, Bytes<16>, Bytes<16>> kDeleteUserReq{GameMessage::DeleteUserReq};

// The hello's four values are the channel's shared setting.
bool SendHelloReq(GameChannel& channel);
// The name is held to its field and to the text's own end.
bool SendCreateUserReq(GameChannel& channel, int8_t nameLength, const char* name);
// The account of the selected hero's slot.
bool SendConnectServerReq(GameChannel& channel);
// The accounts of the three slots.
bool SendGetUserInfoReq(GameChannel& channel);
bool SendDeleteUserReq(GameChannel& channel);
