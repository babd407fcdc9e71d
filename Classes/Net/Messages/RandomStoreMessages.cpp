// Game messages: random store, attendance, ranking, report and block.
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

constexpr MessageRow kRows[] = {
    C2S(GameMessage::RetrieveRandomStoreReq, "RetrieveRandomStoreReq"),
    S2C(GameMessage::RetrieveRandomStoreRes, "RetrieveRandomStoreRes"),
    S2C(GameMessage::RetrieveRandomStoreFail, "RetrieveRandomStoreFail"),
    C2S(GameMessage::RefreshRandomStoreReq, "RefreshRandomStoreReq"),
    S2C(GameMessage::RefreshRandomStoreRes, "RefreshRandomStoreRes"),
    S2C(GameMessage::RefreshRandomStoreFail, "RefreshRandomStoreFail"),
    C2S(GameMessage::BuyRandomStoreItemReq, "BuyRandomStoreItemReq"),
    S2C(GameMessage::BuyRandomStoreItemRes, "BuyRandomStoreItemRes"),
    S2C(GameMessage::BuyRandomStoreItemFail, "BuyRandomStoreItemFail"),
    C2S(GameMessage::RequestAttendanceReq, "RequestAttendanceReq"),
    S2C(GameMessage::RequestAttendanceRes, "RequestAttendanceRes"),
    S2C(GameMessage::RequestAttendanceFail, "RequestAttendanceFail"),
    C2S(GameMessage::ReceiveInstallRewardReq, "ReceiveInstallRewardReq"),
    S2C(GameMessage::ReceiveInstallRewardRes, "ReceiveInstallRewardRes"),
    S2C(GameMessage::ReceiveInstallRewardFail, "ReceiveInstallRewardFail"),
    C2S(GameMessage::AchieveMissionReq, "AchieveMissionReq"),
    C2S(GameMessage::GameEventReq, "GameEventReq"),
    S2C(GameMessage::RankingNotify, "RankingNotify"),
    C2S(GameMessage::ReportChattingViolationReq, "ReportChattingViolationReq"),
    S2C(GameMessage::ReportChattingViolationRes, "ReportChattingViolationRes"),
    S2C(GameMessage::ReportChattingViolationFail, "ReportChattingViolationFail"),
    S2C(GameMessage::BlockStateNotify, "BlockStateNotify"),
};

}  // namespace

MessageRowSpan RandomStoreMessageRows() { return RowSpan(kRows); }
