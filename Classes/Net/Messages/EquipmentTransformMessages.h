// Game requests: equipment transform, guide, transcend, compose and decks.
// The requests whose fields a caller gives as they are, as descriptors
// (Channel::Send).
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Network/Request.h"

inline constexpr Request<int64_t> kTransformEquipmentReq{GameMessage::TransformEquipmentReq};
inline constexpr Request<int8_t, int16_t> kReceiveEquipmentGuideRewardReq{GameMessage::ReceiveEquipmentGuideRewardReq};
inline constexpr Request<int8_t, int16_t> kExtractEquipmentAppearanceReq{GameMessage::ExtractEquipmentAppearanceReq};
inline constexpr Request<int8_t, int16_t> kEquipEquipmentAppearanceReq{GameMessage::EquipEquipmentAppearanceReq};
inline constexpr Request<int8_t> kChangeEquipmentDeckReq{GameMessage::ChangeEquipmentDeckReq};
inline constexpr Request<int64_t, int64_t, int16_t, int32_t> kUpgradeTranscendReq{GameMessage::UpgradeTranscendReq};
inline constexpr Request<int64_t, int64_t> kEquipmentComposeReq{GameMessage::EquipmentComposeReq};
