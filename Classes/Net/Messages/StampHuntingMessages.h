// Game requests: stamps, offline hunting, sweep, soul strengthening, mini-games (and the reward block
// their answers carry) and action skills.
// The requests whose fields a caller gives as they are, as descriptors
// (Channel::Send); the senders below compute the fields of the others.
#pragma once

#include <array>
#include <cstdint>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "framework/Network/Request.h"

class GameChannel;
class PacketBase;

inline constexpr Request<int16_t> kChangeOfflineRegionReq{GameMessage::ChangeOfflineRegionReq};
inline constexpr Request<int16_t, int8_t, int8_t> kGetSweepResultReq{GameMessage::GetSweepResultReq};
inline constexpr Request<> kStrengthenSoulReq{GameMessage::StrengthenSoulReq};
inline constexpr Request<int8_t> kStartMiniGameReq{GameMessage::StartMiniGameReq};
inline constexpr Request<int8_t> kGetMiniGameRandomValueReq{GameMessage::GetMiniGameRandomValueReq};
inline constexpr Request<int8_t> kGetMiniGameRankingListReq{GameMessage::GetMiniGameRankingListReq};
inline constexpr Request<int16_t, int8_t> kChangeActionSkillReq{GameMessage::ChangeActionSkillReq};

// The fields the senders below fill.
inline constexpr Request<int8_t, int32_t, Bytes<240>> kFinishMiniGameReq{GameMessage::FinishMiniGameReq};

// rewards: kMiniGameRewardCount entries, or null for none.
constexpr int kMiniGameRewardCount = 20;
bool SendFinishMiniGameReq(GameChannel& channel, int8_t gameType, int32_t score,
                           const ClientGamePacket::RewardAttachmentInfo* rewards);

using MiniGameRewards = std::array<ClientGamePacket::RewardAttachmentInfo, kMiniGameRewardCount>;

// The game byte and the 20 reward records of a start (420) or finish (423)
// answer; false with one ERROR line, out zeroed, for a body too short.
bool ReadMiniGameRewards(const PacketBase& packet, MiniGameRewards& out);
