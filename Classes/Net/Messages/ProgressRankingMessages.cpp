// Game messages: player progress, rankings, revenge and duel requests.
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

constexpr MessageRow kRows[] = {
    S2C(GameMessage::FinishTrainingNotify, "FinishTrainingNotify"),
    S2C(GameMessage::LevelUpNotify, "LevelUpNotify"),
    S2C(GameMessage::EquipmentUpdateSyncNotify, "EquipmentUpdateSyncNotify"),
    S2C(GameMessage::BattleParameterSyncNotify, "BattleParameterSyncNotify"),
    C2S(GameMessage::GetRankingListReq, "GetRankingListReq"),
    S2C(GameMessage::GetRankingListRes, "GetRankingListRes"),
    S2C(GameMessage::GetRankingListFail, "GetRankingListFail"),
    C2S(GameMessage::GetRankerDetailReq, "GetRankerDetailReq"),
    S2C(GameMessage::GetRankerDetailRes, "GetRankerDetailRes"),
    S2C(GameMessage::GetRankerDetailFail, "GetRankerDetailFail"),
    C2S(GameMessage::RevengeReq, "RevengeReq"),
    S2C(GameMessage::RevengeRes, "RevengeRes"),
    S2C(GameMessage::RevengeFail, "RevengeFail"),
    C2S(GameMessage::RequestDuelReq, "RequestDuelReq"),
    S2C(GameMessage::RequestDeulRes, "RequestDeulRes"),
    S2C(GameMessage::RequestDeulNotify, "RequestDeulNotify"),
    C2S(GameMessage::RequestDeulOk, "RequestDeulOk"),
    S2C(GameMessage::RequestDeulFail, "RequestDeulFail"),
    C2S(GameMessage::CancelDuelReq, "CancelDuelReq"),
    S2C(GameMessage::CancelDuelRes, "CancelDuelRes"),
    S2C(GameMessage::CancelDuelFail, "CancelDuelFail"),
    S2C(GameMessage::CancelDuelNotify, "CancelDuelNotify"),
};

}  // namespace

MessageRowSpan ProgressRankingMessageRows() { return RowSpan(kRows); }
