// Game messages: duel queue and training duels.
#include "Classes/Net/Messages/MessageCatalogue.h"

MessageRowSpan DuelQueueMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(JoinDuelReq),
        S2C(JoinDuelRes),
        S2C(JoinDuelFail),
        C2S(CancelWatingReq),
        S2C(CancelWaitingRes),
        C2S(ReadyToArenaReq),
        S2C(StartArenaNotify),
        S2C(FinishArenaNotify),
        C2S(SearchTrainingTargetReq),
        S2C(SearchTrainingTargetRes),
        S2C(SearchTrainingTargetFail),
        C2S(StartTrainingReq),
        S2C(StartTrainingRes),
        S2C(StartTrainingFail),
    };
    return RowSpan(kRows);
}
