// Game requests: player progress, rankings, revenge and duel requests.
// The requests whose fields a caller gives as they are, as descriptors
// (Channel::Send); the senders below compute the fields of the others.
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Network/Request.h"

class GameChannel;

// ranking (RankingType), sub key
inline constexpr Request<int8_t, int16_t> kGetRankingListReq{GameMessage::GetRankingListReq};
inline constexpr Request<int8_t, int16_t, int64_t> kGetRankerDetailReq{GameMessage::GetRankerDetailReq};
inline constexpr Request<int64_t> kRevengeReq{GameMessage::RevengeReq};
inline constexpr Request<> kCancelDuelReq{GameMessage::CancelDuelReq};

// The fields the senders below fill.
inline constexpr Request<int64_t, int8_t> kRequestDuelReq{GameMessage::RequestDuelReq};
inline constexpr Request<int64_t, int8_t, int8_t> kRequestDeulOk{GameMessage::RequestDeulOk};

// A missing value is not sent rather than read through.
bool SendRequestDuelReq(GameChannel& channel, int64_t targetUserId, const int8_t* value);
bool SendRequestDeulOk(GameChannel& channel, int64_t requesterUserId, const int8_t* second, int8_t first);
