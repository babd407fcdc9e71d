// Game requests: owned lists, missions, notices and mail.
// The requests whose fields a caller gives as they are, as descriptors
// (Channel::Send).
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Network/Request.h"

inline constexpr Request<> kExpandInventoryReq{GameMessage::ExpandInventoryReq};
inline constexpr Request<int64_t> kReceiveMailAttachmentReq{GameMessage::ReceiveMailAttachmentReq};
inline constexpr Request<int16_t> kReceiveMissionRewardReq{GameMessage::ReceiveMissionRewardReq};
inline constexpr Request<> kRetrieveContentQuotaReq{GameMessage::RetrieveContentQuotaReq};
