// Game messages: region entry and fields.
#include "Classes/Net/Messages/MessageCatalogue.h"

MessageRowSpan RegionMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(EnterRegionReq),
        S2C(EnterRegionRes),
        S2C(EnterRegionFail),
        C2S(LeaveRegionReq),
        S2C(LeaveRegionRes),
        S2C(LeaveRegionFail),
        S2C(OpenRegionNotify),
        S2C(CloseRegionNotify),
        S2C(RegionRewardNotify),
        S2C(OfflineRewardNotify),
        S2C(PartyRewardNotify),
        S2C(ChangeChannelGroupNotify),
        S2C(ContentsResetTimeNotify),
        S2C(ChallengeClearStageNotify),
        S2C(FinishTowerNotify),
    };
    return RowSpan(kRows);
}
