// Game requests: stamps, offline hunting, sweep, soul strengthening, mini-games and action skills.
// The requests whose fields a caller gives as they are, as descriptors
// (Channel::Send); the senders below compute the fields of the others.
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Network/Request.h"

namespace ClientGamePacket {
struct RewardAttachmentInfo;
}

class GameChannel;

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
