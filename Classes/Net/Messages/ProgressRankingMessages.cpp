// Game messages: player progress, rankings, revenge and duel requests.
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

namespace {

// FinishTrainingNotify: no-repeat flag, victory, gold, extra gold,
// experience, scrolls, point change.
bool progressFinishTrainingLog(RowCall& c) {
    if (Log::DebugEnabled())
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,%d %lld %lld %d %d", ROW_LOG_SRC(c), int(c.packet.i8(1)),
                   (long long)c.packet.i64(2), (long long)c.packet.i64(10), int(c.packet.i32(18)),
                   int(c.packet.i16(26)));
    return true;
}

}  // namespace

MessageRowSpan ProgressRankingMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        S2C(FinishTrainingNotify).Fixed(28).Hook(progressFinishTrainingLog).ToWorld().ToController(),
        S2C(LevelUpNotify),
        S2C(EquipmentUpdateSyncNotify),
        S2C(BattleParameterSyncNotify),
        C2S(GetRankingListReq),
        S2C(GetRankingListRes).Fixed(2498).ToWorld().ToController().Unwait(),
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
