// Game messages: raids.
#include "Classes/Net/Messages/MessageCatalogue.h"

MessageRowSpan RaidMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(EnterRaidReq),
        S2C(EnterRaidRes),
        S2C(EnterRaidFail),
        S2C(OpenRaidNotify),
        S2C(CloseRaidNotify),
        S2C(RaidStatusNotify),
        C2S(RaidInfoReq),
        S2C(RaidInfoRes),
        S2C(RaidInfoFail),
        S2C(RaidRewardNotify),
        C2S(GetRaidRankingListReq),
        S2C(GetRaidRankingListRes),
        S2C(GetRaidRankingListFail),
    };
    return RowSpan(kRows);
}
