// Game requests: guild membership.
// The requests whose fields a caller gives as they are, as descriptors
// (Channel::Send); the senders below compute the fields of the others.
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Network/Request.h"

class GameChannel;

inline constexpr Request<int64_t, int8_t> kApplyGuildReq{GameMessage::ApplyGuildReq};
inline constexpr Request<int64_t> kAcceptGuildAdmissionReq{GameMessage::AcceptGuildAdmissionReq};
inline constexpr Request<int64_t> kRefuseGuildAdmissionReq{GameMessage::RefuseGuildAdmissionReq};
inline constexpr Request<int64_t> kRefuseGuildInvitationReq{GameMessage::RefuseGuildInvitationReq};
inline constexpr Request<> kLeaveGuildReq{GameMessage::LeaveGuildReq};
inline constexpr Request<> kDisbandGuildReq{GameMessage::DisbandGuildReq};
inline constexpr Request<int64_t> kBanishGuildMemberReq{GameMessage::BanishGuildMemberReq};

// The fields the senders below fill.
inline constexpr Request<int16_t, int64_t, int8_t, int8_t, int16_t, Text<37>, int16_t, Text<241>> kCreateGuildReq{GameMessage::CreateGuildReq};
inline constexpr Request<int8_t, Text<25>> kInviteGuildReq{GameMessage::InviteGuildReq};

bool SendCreateGuildReq(GameChannel& channel, int16_t emblemId, int64_t value, int8_t openType, int8_t joinType,
                        int16_t guildNameLength, const char* guildName, int16_t noticeLength, const char* notice);
bool SendInviteGuildReq(GameChannel& channel, int8_t nameLength, const char* userName);
