// Game requests: duel queue and training duels.
// The requests whose fields a caller gives as they are, as descriptors
// (Channel::Send); the senders below compute the fields of the others.
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Network/Request.h"

class GameChannel;

inline constexpr Request<> kCancelWatingReq{GameMessage::CancelWatingReq};
inline constexpr Request<> kReadyToArenaReq{GameMessage::ReadyToArenaReq};
inline constexpr Request<uint8_t> kSearchTrainingTargetReq{GameMessage::SearchTrainingTargetReq};
inline constexpr Request<int8_t, uint8_t> kStartTrainingReq{GameMessage::StartTrainingReq};

// The fields the senders below fill.
inline constexpr Request<int8_t> kJoinDuelReq{GameMessage::JoinDuelReq};

// A missing value is not sent rather than read through.
bool SendJoinDuelReq(GameChannel& channel, const int8_t* value);
