// Game requests: random store, attendance, ranking, report and block.
// The requests whose fields a caller gives as they are, as descriptors
// (Channel::Send); the senders below compute the fields of the others.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Network/Request.h"

class GameChannel;

inline constexpr Request<int8_t> kRetrieveRandomStoreReq{GameMessage::RetrieveRandomStoreReq};
inline constexpr Request<int8_t> kRefreshRandomStoreReq{GameMessage::RefreshRandomStoreReq};
inline constexpr Request<int8_t, int8_t> kBuyRandomStoreItemReq{GameMessage::BuyRandomStoreItemReq};
inline constexpr Request<> kRequestAttendanceReq{GameMessage::RequestAttendanceReq};
inline constexpr Request<int16_t> kAchieveMissionReq{GameMessage::AchieveMissionReq};

// The fields the senders below fill.
inline constexpr Request<int64_t> kReceiveInstallRewardReq{GameMessage::ReceiveInstallRewardReq};
inline constexpr Request<int16_t, Bytes<128>> kGameEventReq{GameMessage::GameEventReq};
inline constexpr Request<int8_t, Text<25>> kReportChattingViolationReq{GameMessage::ReportChattingViolationReq};

// The value combined with the channel's install reward constant.
bool SendReceiveInstallRewardReq(GameChannel& channel, int64_t value);
constexpr size_t kGameEventDataSize = 128;
// The data field takes the first length bytes (at most its size), zeros after.
bool SendGameEventReq(GameChannel& channel, int16_t eventId, const char* data, int length);
bool SendReportChattingViolationReq(GameChannel& channel, const char* name, int8_t length);
