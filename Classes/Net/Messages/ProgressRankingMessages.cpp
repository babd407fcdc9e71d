// Game messages: player progress, rankings, revenge and duel requests.
#include "Classes/Net/Messages/MessageCatalogue.h"

MessageRowSpan ProgressRankingMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        S2C(FinishTrainingNotify),
        S2C(LevelUpNotify),
        S2C(EquipmentUpdateSyncNotify),
        S2C(BattleParameterSyncNotify),
        C2S(GetRankingListReq),
        S2C(GetRankingListRes),
        S2C(GetRankingListFail),
        C2S(GetRankerDetailReq),
        S2C(GetRankerDetailRes),
        S2C(GetRankerDetailFail),
        C2S(RevengeReq),
        S2C(RevengeRes),
        S2C(RevengeFail),
        C2S(RequestDuelReq),
        S2C(RequestDeulRes),
        S2C(RequestDeulNotify),
        C2S(RequestDeulOk),
        S2C(RequestDeulFail),
        C2S(CancelDuelReq),
        S2C(CancelDuelRes),
        S2C(CancelDuelFail),
        S2C(CancelDuelNotify),
    };
    return RowSpan(kRows);
}
