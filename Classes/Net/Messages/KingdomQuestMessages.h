// Game requests: kingdom quests, guild funds and donations, random quests and bingo.
// The requests whose fields a caller gives as they are, as descriptors
// (Channel::Send).
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Network/Request.h"

inline constexpr Request<int16_t> kAcceptKingdomQuestReq{GameMessage::AcceptKingdomQuestReq};
inline constexpr Request<int64_t, int64_t> kSupportGuildMemberReq{GameMessage::SupportGuildMemberReq};
inline constexpr Request<int16_t, int64_t> kMissionCompleteImmediatelyReq{GameMessage::MissionCompleteImmediatelyReq};
inline constexpr Request<> kGetDonationRankingListReq{GameMessage::GetDonationRankingListReq};
inline constexpr Request<int64_t> kDonateMoneyReq{GameMessage::DonateMoneyReq};
inline constexpr Request<int16_t> kRequestRandomQuestCompletionReq{GameMessage::RequestRandomQuestCompletionReq};
inline constexpr Request<> kReceiveRandomQuestRewardReq{GameMessage::ReceiveRandomQuestRewardReq};
inline constexpr Request<> kDrawRandomBingoReq{GameMessage::DrawRandomBingoReq};
inline constexpr Request<> kGetGuildMemberDonationRankingReq{GameMessage::GetGuildMemberDonationRankingReq};
