// Game requests: raids.
// The requests whose fields a caller gives as they are, as descriptors
// (Channel::Send).
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Network/Request.h"

inline constexpr Request<int16_t> kEnterRaidReq{GameMessage::EnterRaidReq};
inline constexpr Request<int16_t> kRaidInfoReq{GameMessage::RaidInfoReq};
inline constexpr Request<int16_t> kGetRaidRankingListReq{GameMessage::GetRaidRankingListReq};
