// Game requests: guild management, guild lists and territory.
// The requests whose fields a caller gives as they are, as descriptors
// (Channel::Send); the senders below compute the fields of the others.
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Network/Request.h"

class GameChannel;

inline constexpr Request<int64_t, int8_t> kChangeGuildMemberGradeReq{GameMessage::ChangeGuildMemberGradeReq};
inline constexpr Request<int64_t, int64_t> kGetGuildMemberDetailReq{GameMessage::GetGuildMemberDetailReq};
inline constexpr Request<int32_t> kGetGuildRecommendationListReq{GameMessage::GetGuildRecommendationListReq};
inline constexpr Request<> kGetGuildRankingListReq{GameMessage::GetGuildRankingListReq};
inline constexpr Request<> kSendAllEnergyReq{GameMessage::SendAllEnergyReq};
inline constexpr Request<int64_t> kGetSimpleGuildMemberListReq{GameMessage::GetSimpleGuildMemberListReq};
inline constexpr Request<int16_t> kGetGuildOccupationInfoReq{GameMessage::GetGuildOccupationInfoReq};
inline constexpr Request<int16_t> kGetGuildOccupationRankingReq{GameMessage::GetGuildOccupationRankingReq};

// The fields the senders below fill.
inline constexpr Request<int16_t, int8_t, int8_t, int16_t, Text<241>> kUpdateGuildInfoReq{GameMessage::UpdateGuildInfoReq};
inline constexpr Request<int16_t, Text<37>> kSearchGuildReq{GameMessage::SearchGuildReq};

bool SendUpdateGuildInfoReq(GameChannel& channel, int16_t emblemId, int8_t openType, int8_t joinType,
                            int16_t noticeLength, const char* notice);
bool SendSearchGuildReq(GameChannel& channel, int16_t guildNameLength, const char* guildName);
