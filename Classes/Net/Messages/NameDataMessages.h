// Game requests: name changes, equipment change, data download and energy.
// The requests whose fields a caller gives as they are, as descriptors
// (Channel::Send); the senders below compute the fields of the others.
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Network/Request.h"

class GameChannel;

inline constexpr Request<int64_t, int8_t> kChangeEquipmentReq{GameMessage::ChangeEquipmentReq};
inline constexpr Request<int16_t> kDownloadDataReq{GameMessage::DownloadDataReq};
inline constexpr Request<> kChargeEnergyReq{GameMessage::ChargeEnergyReq};

// The fields the senders below fill.
inline constexpr Request<int8_t, Text<25>> kCreateUserNameReq{GameMessage::CreateUserNameReq};
inline constexpr Request<int16_t, Text<37>> kChangeGuildNameReq{GameMessage::ChangeGuildNameReq};

// Names are held to their fields and to the text's own end.
bool SendCreateUserNameReq(GameChannel& channel, int8_t length, const char* name);
bool SendChangeGuildNameReq(GameChannel& channel, int8_t length, const char* name);
