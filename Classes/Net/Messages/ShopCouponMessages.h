// Game requests: shop items bought with game currencies, recommenders, coupons and ad rewards.
// The requests whose fields a caller gives as they are, as descriptors
// (Channel::Send); the senders below compute the fields of the others.
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Network/Request.h"

class GameChannel;

// ShopType, item, count
inline constexpr Request<int8_t, int16_t, int32_t> kBuyShopItemReq{GameMessage::BuyShopItemReq};
inline constexpr Request<> kReceiveRecommendRewardReq{GameMessage::ReceiveRecommendRewardReq};
inline constexpr Request<> kSaveUserIdOk{GameMessage::SaveUserIdOk};
// RewardAdType
inline constexpr Request<int8_t> kReceiveAdRewardReq{GameMessage::ReceiveAdRewardReq};
inline constexpr Request<> kRequestExerciseRewardReq{GameMessage::RequestExerciseRewardReq};
inline constexpr Request<> kLoadUserIdOk{GameMessage::LoadUserIdOk};

// The fields the senders below fill.
inline constexpr Request<int8_t, Text<25>> kRegisterRecommenderReq{GameMessage::RegisterRecommenderReq};
inline constexpr Request<int8_t, Bytes<21>> kRegisterCouponReq{GameMessage::RegisterCouponReq};

bool SendRegisterRecommenderReq(GameChannel& channel, const char* name, int8_t length);
// The code is held to its 21 bytes (the field has no terminator) and to the
// text's own end.
bool SendRegisterCouponReq(GameChannel& channel, const char* code, int8_t length);
