// Arena requests: accept, hello, ping, join and the player's battle requests and answers.
// The requests whose fields a caller gives as they are, as descriptors
// (Channel::Send); the senders below compute the fields of the others.
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Network/Request.h"

class ArenaChannel;

namespace ArenaRequest {

inline constexpr Request<> kPingReq{ArenaMessage::PingReq};
inline constexpr Request<> kStartDuelOk{ArenaMessage::StartDuelOk};
// skill and index, their low 8 and 16 bits
inline constexpr Request<int8_t, int16_t> kSkillReq{ArenaMessage::SkillReq};
// kind, creature, emoticon
inline constexpr Request<int8_t, int16_t, int8_t> kEmotionReq{ArenaMessage::EmotionReq};
// angle, x, y, moving
inline constexpr Request<int16_t, float, float, uint8_t> kMoveReq{ArenaMessage::MoveReq};
inline constexpr Request<int8_t> kUsePotionReq{ArenaMessage::UsePotionReq};
inline constexpr Request<int8_t, int8_t, int8_t, int8_t> kChangeAttackModeReq{ArenaMessage::ChangeAttackModeReq};
inline constexpr Request<int16_t> kUsePetReq{ArenaMessage::UsePetReq};
inline constexpr Request<int16_t, int16_t> kReviveReq{ArenaMessage::ReviveReq};
inline constexpr Request<int16_t> kGetOnlineUserDetailReq{ArenaMessage::GetOnlineUserDetailReq};

// The fields the senders below fill.
inline constexpr Request<int16_t, int16_t, int16_t, int16_t> kHelloReq{ArenaMessage::HelloReq};
inline constexpr Request<Bytes<16>> kJoinArenaReq{ArenaMessage::JoinArenaReq};

}  // namespace ArenaRequest

// The hello's four values are the channel's shared setting.
bool SendHelloReq(ArenaChannel& channel);
// The account of the selected hero's slot.
bool SendJoinArenaReq(ArenaChannel& channel);
