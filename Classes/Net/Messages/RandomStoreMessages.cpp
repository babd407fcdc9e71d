// Game messages: random store, attendance, ranking, report and block.
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

// The answer of a confirmed refresh or purchase closes its confirmation.
bool randomStoreCloseConfirm(RowCall& c) {
    if (GameMessageReceiver* g = GameReceiverOf(c)) g->HidePanel(PanelType::ConfirmActionPanel);
    return true;
}

constexpr FailCode kRefreshRandomStoreFailCodes[] = {
    {690, "ERROR_NOT_ENOUGH_MONEY"},
};

constexpr FailCode kBuyRandomStoreItemFailCodes[] = {
    {700, "ERROR_BUY_EQUIPMENT_FAIL_INVALID_SLOT_INDEX"},
    {701, "ERROR_BUY_RANDOM_STORE_ITEM_FAIL_ALREADY_PURCHASED"},
    {702, "ERROR_NOT_ENOUGH_MONEY"},
    {703, "ERROR_BUY_EQUIPMENT_FAIL_EQUIP_INVENTORY_EXCEEDED"},
    {704, "ERROR_EXCHANGE_CRAFT_ITEM_FAIL_ITEM_GROCERY_FULL"},
};

}  // namespace

MessageRowSpan RandomStoreMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(RetrieveRandomStoreReq).Fields("i8").Wait(),
        S2C(RetrieveRandomStoreRes).Fixed(128).Received().ToWorld().ToController().Unwait(),
        S2C(RetrieveRandomStoreFail).Fixed(2).Unwait(),
        C2S(RefreshRandomStoreReq).Fields("i8").Wait(),
        S2C(RefreshRandomStoreRes)
            .Fixed(128)
            .Received()
            .ToWorld()
            .ToController()
            .Unwait()
            .Hook(randomStoreCloseConfirm),
        S2C(RefreshRandomStoreFail)
            .Fixed(2)
            .Unwait()
            .Hook(randomStoreCloseConfirm)
            .FailCodes(Fails(kRefreshRandomStoreFailCodes, Unlisted::ErrorCodeText)),
        C2S(BuyRandomStoreItemReq).Fields("i8 i8").Wait(),
        S2C(BuyRandomStoreItemRes).Fixed(2).Received().ToWorld().ToController().Unwait().Hook(randomStoreCloseConfirm),
        S2C(BuyRandomStoreItemFail)
            .Fixed(2)
            .Unwait()
            .Hook(randomStoreCloseConfirm)
            .FailCodes(Fails(kBuyRandomStoreItemFailCodes, Unlisted::ErrorCodeText)),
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
