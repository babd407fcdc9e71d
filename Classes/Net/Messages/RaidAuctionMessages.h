// Game requests: raid loot auction and content notifications.
// The requests whose fields a caller gives as they are, as descriptors
// (Channel::Send).
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Network/Request.h"

inline constexpr Request<int8_t, int64_t> kBidRaidAuctionItemReq{GameMessage::BidRaidAuctionItemReq};
