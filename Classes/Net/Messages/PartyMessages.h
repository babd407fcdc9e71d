// Game requests: party (battle group).
// The requests whose fields a caller gives as they are, as descriptors
// (Channel::Send); the senders below compute the fields of the others.
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Network/Request.h"

class GameChannel;

inline constexpr Request<int64_t, int8_t> kInviteBattleGroupOk{GameMessage::InviteBattleGroupOk};
inline constexpr Request<> kDisbandBattleGroupReq{GameMessage::DisbandBattleGroupReq};
inline constexpr Request<int64_t> kDelegateBattleGroupReq{GameMessage::DelegateBattleGroupReq};
inline constexpr Request<int64_t> kBanishBattleGroupMemberReq{GameMessage::BanishBattleGroupMemberReq};
inline constexpr Request<> kLeaveBattleGroupReq{GameMessage::LeaveBattleGroupReq};

// The fields the senders below fill.
inline constexpr Request<int8_t, Text<25>> kInviteBattleGroupReq{GameMessage::InviteBattleGroupReq};

// The name leaves held to its field and to the text's own end.
bool SendInviteBattleGroupReq(GameChannel& channel, int8_t nameLength, const char* name);
