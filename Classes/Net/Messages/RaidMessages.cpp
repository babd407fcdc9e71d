// Game messages: raids.
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

constexpr MessageRow kRows[] = {
    C2S(GameMessage::EnterRaidReq, "EnterRaidReq"),
    S2C(GameMessage::EnterRaidRes, "EnterRaidRes"),
    S2C(GameMessage::EnterRaidFail, "EnterRaidFail"),
    S2C(GameMessage::OpenRaidNotify, "OpenRaidNotify"),
    S2C(GameMessage::CloseRaidNotify, "CloseRaidNotify"),
    S2C(GameMessage::RaidStatusNotify, "RaidStatusNotify"),
    C2S(GameMessage::RaidInfoReq, "RaidInfoReq"),
    S2C(GameMessage::RaidInfoRes, "RaidInfoRes"),
    S2C(GameMessage::RaidInfoFail, "RaidInfoFail"),
    S2C(GameMessage::RaidRewardNotify, "RaidRewardNotify"),
    C2S(GameMessage::GetRaidRankingListReq, "GetRaidRankingListReq"),
    S2C(GameMessage::GetRaidRankingListRes, "GetRaidRankingListRes"),
    S2C(GameMessage::GetRaidRankingListFail, "GetRaidRankingListFail"),
};

}  // namespace

MessageRowSpan RaidMessageRows() { return RowSpan(kRows); }
