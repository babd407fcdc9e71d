// Game messages: stamps, offline hunting, sweep, soul strengthening, mini-games and action skills.
#include "Classes/Net/Messages/MessageCatalogue.h"

MessageRowSpan StampHuntingMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        S2C(StampListNotify).Counted(2, 0, 4, nullptr).ToWorld().ToController(),
        C2S(ChangeOfflineRegionReq),
        S2C(ChangeOfflineRegionRes),
        S2C(ChangeOfflineRegionFail),
        S2C(OfflineHuntingResultNotify),
        C2S(GetSweepResultReq),
        S2C(GetSweepRewardRes),
        S2C(GetSweepRewardFail),
        C2S(StrengthenSoulReq),
        S2C(StrengthenSoulRes),
        S2C(StrengthenSoulFail),
        C2S(StartMiniGameReq),
        S2C(StartMiniGameRes),
        S2C(StartMiniGameFail),
        C2S(FinishMiniGameReq),
        S2C(FinishMiniGameRes),
        S2C(FinishMiniGameFail),
        C2S(GetMiniGameRandomValueReq),
        S2C(GetMiniGameRandomValueRes),
        S2C(GetMiniGameRandomValueFail),
        C2S(GetMiniGameRankingListReq),
        S2C(GetMiniGameRankingListRes),
        S2C(GetMiniGameRankingListFail),
        S2C(ActionSkillSlotNotify).Fixed(41).ToWorld(),
        C2S(ChangeActionSkillReq),
        S2C(ChangeActionSkillRes),
        S2C(ChangeActionSkillFail),
    };
    return RowSpan(kRows);
}
