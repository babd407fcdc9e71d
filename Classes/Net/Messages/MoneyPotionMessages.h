// Game requests: money and potion trade.
// The requests whose fields a caller gives as they are, as descriptors
// (Channel::Send).
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Network/Request.h"

// slot, potion, count (its low 16 bits)
inline constexpr Request<int8_t, int16_t, int16_t> kBuyPotionReq{GameMessage::BuyPotionReq};
inline constexpr Request<int8_t, int16_t, int16_t> kSellPotionReq{GameMessage::SellPotionReq};
