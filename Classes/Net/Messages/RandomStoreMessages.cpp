// Game messages: random store, attendance, ranking, report and block.
#include "Classes/Net/Messages/MessageCatalogue.h"

MessageRowSpan RandomStoreMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(RetrieveRandomStoreReq),
        S2C(RetrieveRandomStoreRes),
        S2C(RetrieveRandomStoreFail),
        C2S(RefreshRandomStoreReq),
        S2C(RefreshRandomStoreRes),
        S2C(RefreshRandomStoreFail),
        C2S(BuyRandomStoreItemReq),
        S2C(BuyRandomStoreItemRes),
        S2C(BuyRandomStoreItemFail),
        C2S(RequestAttendanceReq),
        S2C(RequestAttendanceRes),
        S2C(RequestAttendanceFail),
        C2S(ReceiveInstallRewardReq),
        S2C(ReceiveInstallRewardRes),
        S2C(ReceiveInstallRewardFail),
        C2S(AchieveMissionReq),
        C2S(GameEventReq),
        S2C(RankingNotify).Fixed(25).ToWorld(),
        C2S(ReportChattingViolationReq),
        S2C(ReportChattingViolationRes),
        S2C(ReportChattingViolationFail),
        S2C(BlockStateNotify),
    };
    return RowSpan(kRows);
}
