// Game requests: crafting, potion decks, fever, macro report, time saving, consumable sale, offline reward and scarecrow.
// The requests whose fields a caller gives as they are, as descriptors
// (Channel::Send).
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Network/Request.h"

// CraftType, recipe, count
inline constexpr Request<int8_t, int16_t, int32_t> kExchangeCraftItemReq{GameMessage::ExchangeCraftItemReq};
inline constexpr Request<int8_t> kChangePotionDeckReq{GameMessage::ChangePotionDeckReq};
inline constexpr Request<> kClearPotionDeckReq{GameMessage::ClearPotionDeckReq};
inline constexpr Request<int8_t> kReportMacroReq{GameMessage::ReportMacroReq};
inline constexpr Request<> kChangeTimeSavingMode{GameMessage::ChangeTimeSavingMode};
inline constexpr Request<int64_t, int32_t> kSellGroceryReq{GameMessage::SellGroceryReq};
inline constexpr Request<> kRetrieveOfflineRewardReq{GameMessage::RetrieveOfflineRewardReq};
inline constexpr Request<> kUpgradeScarecrowReq{GameMessage::UpgradeScarecrowReq};
