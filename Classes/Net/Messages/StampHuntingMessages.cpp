// Game messages: stamps, offline hunting, sweep, soul strengthening, mini-games and action skills.
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

constexpr MessageRow kRows[] = {
    S2C(GameMessage::StampListNotify, "StampListNotify"),
    C2S(GameMessage::ChangeOfflineRegionReq, "ChangeOfflineRegionReq"),
    S2C(GameMessage::ChangeOfflineRegionRes, "ChangeOfflineRegionRes"),
    S2C(GameMessage::ChangeOfflineRegionFail, "ChangeOfflineRegionFail"),
    S2C(GameMessage::OfflineHuntingResultNotify, "OfflineHuntingResultNotify"),
    C2S(GameMessage::GetSweepResultReq, "GetSweepResultReq"),
    S2C(GameMessage::GetSweepRewardRes, "GetSweepRewardRes"),
    S2C(GameMessage::GetSweepRewardFail, "GetSweepRewardFail"),
    C2S(GameMessage::StrengthenSoulReq, "StrengthenSoulReq"),
    S2C(GameMessage::StrengthenSoulRes, "StrengthenSoulRes"),
    S2C(GameMessage::StrengthenSoulFail, "StrengthenSoulFail"),
    C2S(GameMessage::StartMiniGameReq, "StartMiniGameReq"),
    S2C(GameMessage::StartMiniGameRes, "StartMiniGameRes"),
    S2C(GameMessage::StartMiniGameFail, "StartMiniGameFail"),
    C2S(GameMessage::FinishMiniGameReq, "FinishMiniGameReq"),
    S2C(GameMessage::FinishMiniGameRes, "FinishMiniGameRes"),
    S2C(GameMessage::FinishMiniGameFail, "FinishMiniGameFail"),
    C2S(GameMessage::GetMiniGameRandomValueReq, "GetMiniGameRandomValueReq"),
    S2C(GameMessage::GetMiniGameRandomValueRes, "GetMiniGameRandomValueRes"),
    S2C(GameMessage::GetMiniGameRandomValueFail, "GetMiniGameRandomValueFail"),
    C2S(GameMessage::GetMiniGameRankingListReq, "GetMiniGameRankingListReq"),
    S2C(GameMessage::GetMiniGameRankingListRes, "GetMiniGameRankingListRes"),
    S2C(GameMessage::GetMiniGameRankingListFail, "GetMiniGameRankingListFail"),
    S2C(GameMessage::ActionSkillSlotNotify, "ActionSkillSlotNotify"),
    C2S(GameMessage::ChangeActionSkillReq, "ChangeActionSkillReq"),
    S2C(GameMessage::ChangeActionSkillRes, "ChangeActionSkillRes"),
    S2C(GameMessage::ChangeActionSkillFail, "ChangeActionSkillFail"),
};

}  // namespace

MessageRowSpan StampHuntingMessageRows() { return RowSpan(kRows); }
