// Game requests: region entry and fields.
// The requests whose fields a caller gives as they are, as descriptors
// (Channel::Send).
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Network/Request.h"

inline constexpr Request<int16_t, int8_t> kEnterRegionReq{GameMessage::EnterRegionReq};
inline constexpr Request<> kLeaveRegionReq{GameMessage::LeaveRegionReq};
