// Game requests: private store, equipment purchase, sale and enhancement.
// The requests whose fields a caller gives as they are, as descriptors
// (Channel::Send); the senders below compute the fields of the others.
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Network/Request.h"

class GameChannel;

inline constexpr Request<> kRetrievePrivateStoreReq{GameMessage::RetrievePrivateStoreReq};
inline constexpr Request<> kRefreshPrivateStoreReq{GameMessage::RefreshPrivateStoreReq};
inline constexpr Request<int8_t, int8_t> kBuyEquipmentReq{GameMessage::BuyEquipmentReq};
// instance, step (its low 8 bits), auto
inline constexpr Request<int64_t, int8_t, uint8_t> kEnhanceEquipmentReq{GameMessage::EnhanceEquipmentReq};
inline constexpr Request<> kBuyAllEquipmentReq{GameMessage::BuyAllEquipmentReq};

// The fields the senders below fill.
inline constexpr Request<Bytes<1440>> kSellEquipmentListReq{GameMessage::SellEquipmentListReq};

// The 180 ids little-endian, one after another; no list, nothing sent.
bool SendSellEquipmentListReq(GameChannel& channel, const int64_t* instanceIds);
