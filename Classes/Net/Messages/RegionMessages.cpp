// Game messages: region entry and fields.
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

constexpr MessageRow kRows[] = {
    C2S(GameMessage::EnterRegionReq, "EnterRegionReq"),
    S2C(GameMessage::EnterRegionRes, "EnterRegionRes"),
    S2C(GameMessage::EnterRegionFail, "EnterRegionFail"),
    C2S(GameMessage::LeaveRegionReq, "LeaveRegionReq"),
    S2C(GameMessage::LeaveRegionRes, "LeaveRegionRes"),
    S2C(GameMessage::LeaveRegionFail, "LeaveRegionFail"),
    S2C(GameMessage::OpenRegionNotify, "OpenRegionNotify"),
    S2C(GameMessage::CloseRegionNotify, "CloseRegionNotify"),
    S2C(GameMessage::RegionRewardNotify, "RegionRewardNotify"),
    S2C(GameMessage::OfflineRewardNotify, "OfflineRewardNotify"),
    S2C(GameMessage::PartyRewardNotify, "PartyRewardNotify"),
    S2C(GameMessage::ChangeChannelGroupNotify, "ChangeChannelGroupNotify"),
    S2C(GameMessage::ContentsResetTimeNotify, "ContentsResetTimeNotify"),
    S2C(GameMessage::ChallengeClearStageNotify, "ChallengeClearStageNotify"),
    S2C(GameMessage::FinishTowerNotify, "FinishTowerNotify"),
};

}  // namespace

MessageRowSpan RegionMessageRows() { return RowSpan(kRows); }
