// Game messages: duel queue and training duels.
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

constexpr MessageRow kRows[] = {
    C2S(GameMessage::JoinDuelReq, "JoinDuelReq"),
    S2C(GameMessage::JoinDuelRes, "JoinDuelRes"),
    S2C(GameMessage::JoinDuelFail, "JoinDuelFail"),
    C2S(GameMessage::CancelWatingReq, "CancelWatingReq"),
    S2C(GameMessage::CancelWaitingRes, "CancelWaitingRes"),
    C2S(GameMessage::ReadyToArenaReq, "ReadyToArenaReq"),
    S2C(GameMessage::StartArenaNotify, "StartArenaNotify"),
    S2C(GameMessage::FinishArenaNotify, "FinishArenaNotify"),
    C2S(GameMessage::SearchTrainingTargetReq, "SearchTrainingTargetReq"),
    S2C(GameMessage::SearchTrainingTargetRes, "SearchTrainingTargetRes"),
    S2C(GameMessage::SearchTrainingTargetFail, "SearchTrainingTargetFail"),
    C2S(GameMessage::StartTrainingReq, "StartTrainingReq"),
    S2C(GameMessage::StartTrainingRes, "StartTrainingRes"),
    S2C(GameMessage::StartTrainingFail, "StartTrainingFail"),
};

}  // namespace

MessageRowSpan DuelQueueMessageRows() { return RowSpan(kRows); }
