// Game messages: crafting, potion decks, fever, macro report, time saving, consumable sale, offline reward and scarecrow.
#include "Classes/Net/Messages/CraftingMessages.h"

#include <cstdio>

#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Net/PanelService.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

namespace {

// The deck failures show every code as "errorcode %d".
constexpr FailTable kPotionDeckFails{nullptr, 0, Unlisted::ErrorcodeText};

// The codes of an offline reward failure that still open the reward panel.
constexpr int32_t kOfflineRewardPanelCodes[] = {540, 541};

// The panel type is fixed at compile time, giving a plain hook that rows can share. Both answers
// to ExchangeCraftItemReq carry it, so the progress panel closes whether the craft succeeded or
// failed.
constexpr RowHook craftHideProgress = HidePanelHook<PanelType::ActionProgressEffectPanel>;
// Both sale answers carry this hook. On the success row it stands after craftSoldLine and the
// controller step, on the failure row before the text table.
constexpr RowHook craftHideSellCheck = HidePanelHook<PanelType::SellGroceryCheckPanel>;
constexpr RowHook craftCloseConfirm = HidePanelHook<PanelType::ConfirmActionPanel>;

// Only writes a debug line; the sale itself is handled by the row's controller step. It reads an
// eight-byte id at 0 and a four-byte count at 8, which together fill the row's fixed 12 bytes.
bool craftSoldLine(RowCall& c) {
    // The level test comes first, so the packet is not read or formatted when debug logging is
    // off.
    if (Log::DebugEnabled())
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,instanceId:%lld, count:%d", ROW_LOG_SRC(c), (long long)c.packet.i64(0),
                   int(c.packet.i32(8)));
    return true;
}

// RetrieveOfflineRewardFail: the panel's own codes reach the controller,
// any other shows its number.
bool craftOfflineRewardFailed(RowCall& c) {
    // Reads all four bytes that the row's Fixed(4) requires. Unlike the other coded failures here,
    // this row has no FailCodes table, so the hook must deal with every code itself.
    const int32_t code = c.packet.i32(0);
    for (int32_t panelCode : kOfflineRewardPanelCodes) {
        if (code == panelCode) {
            // The whole packet is passed on, so the controller can still read which code it was.
            // Returning here keeps the number text from also being shown: 540 goes to the panel,
            // while 542 becomes "error code 542".
            c.receiver.ToController(c.packet);
            return true;
        }
    }
    // Large enough for any code: the 11 characters of "error code ", at most 11 for a 32-bit
    // number with its sign, and the terminator make 23.
    char text[32];
    std::snprintf(text, sizeof text, "error code %d", int(code));
    // The toast's type and duration come from the row, so this text follows the same settings as
    // the row that called the hook.
    c.receiver.ShowText(text, c.row.toastType, c.row.toastSeconds);
    return true;
}

// There is no entry for 513, so it takes the unlisted path and shows as "errorcode 513".
constexpr FailCode kExchangeCraftItemFailCodes[] = {
    {510, "ERROR_EXCHANGE_CRAFT_ITEM_FAIL_ITEM_INVENTORY_FULL"},
    {511, "ERROR_EXCHANGE_CRAFT_ITEM_FAIL_COST_NOT_ENOUGH"},
    {512, "ERROR_EXCHANGE_CRAFT_ITEM_FAIL_SUFFICIENT_GROCERY"},
    {514, "ERROR_EXCHANGE_CRAFT_ITEM_FAIL_ITEM_GROCERY_FULL"},
};

// The row passes 4 beside this table because its code fills a four-byte body; the craft failure's
// code has only two.
constexpr FailCode kSellGroceryFailCodes[] = {
    {530, "ERROR_SELL_GROCERY_FAIL_NO_GROCERY"},
    {531, "ERROR_SELL_GROCERY_FAIL_NO_DATA"},
    {532, "ERROR_SELL_GROCERY_FAIL_SUFFICIENT_GROCERY"},
};

// Shown after an upgrade failure, whose row also closes the confirmation panel through
// craftCloseConfirm. Codes other than these three show their number.
constexpr FailCode kUpgradeScarecrowFailCodes[] = {
    {550, "ERROR_UPGRADE_SCARECROW_FAIL_COST_NOT_ENOUGH"},
    {551, "ERROR_UPGRADE_SCARECROW_FAIL_MAX_UPGRADE_EXCEEDED"},
    {552, "ERROR_UPGRADE_SCARECROW_FAIL_NOT_AVAILABLE_LEVEL"},
};

}  // namespace

// Supplies the rows for this group. Where a failure body is four bytes long, the code width is
// given as 4 as well, in FailCodes or CodeBytes; changing one without the other would make the
// size and the code's width disagree.
MessageRowSpan CraftingMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(ExchangeCraftItemReq).Fields("i8 i16 i32").Wait(),
        S2C(ExchangeCraftItemRes).Fixed(8).ToController().Unwait().Hook(craftHideProgress),
        S2C(ExchangeCraftItemFail)
            .Fixed(2)
            .ErrorCodeDebug()
            .Unwait()
            .Hook(craftHideProgress)
            .FailCodes(Fails(kExchangeCraftItemFailCodes, Unlisted::ErrorcodeText)),
        C2S(ChangePotionDeckReq).Fields("i8").Wait(),
        S2C(ChangePotionDeckRes).Fixed(1).ToWorld().ToController().Unwait(),
        S2C(ChangePotionDeckFail).Fixed(4).ErrorCodeDebug().Unwait().FailCodes(kPotionDeckFails, 4),
        C2S(ClearPotionDeckReq).Fields("").Wait(),
        S2C(ClearPotionDeckRes).Fixed(0).ToWorld().ToController().Unwait(),
        S2C(ClearPotionDeckFail).Fixed(4).ErrorCodeDebug().Unwait().FailCodes(kPotionDeckFails, 4),
        S2C(FeverNotify).Fixed(6).ToWorld().ToController(),
        C2S(ReportMacroReq).Fields("i8"),
        C2S(ChangeTimeSavingMode).Fields("").Wait(),
        S2C(ChangeTimeSavingModeRes).Fixed(1).ToWorld().ToController().Unwait(),
        S2C(ChangeTimeSavingModeFail).Fixed(4).CodeBytes(4).ErrorCodeDebug().Unwait(),
        C2S(SellGroceryReq).Fields("i64 i32").Wait(),
        S2C(SellGroceryRes).Fixed(12).Hook(craftSoldLine).ToController().Hook(craftHideSellCheck).Unwait(),
        S2C(SellGroceryFail)
            .Fixed(4)
            .ErrorCodeDebug()
            .Hook(craftHideSellCheck)
            .Unwait()
            .FailCodes(Fails(kSellGroceryFailCodes, Unlisted::ErrorCodeText), 4),
        C2S(RetrieveOfflineRewardReq).Fields("").Wait(),
        S2C(RetrieveOfflineRewardRes).Fixed(14).ToController().Unwait(),
        S2C(RetrieveOfflineRewardFail).Fixed(4).Unwait().Hook(craftOfflineRewardFailed),
        C2S(UpgradeScarecrowReq).Fields("").Wait(),
        S2C(UpgradeScarecrowRes).Fixed(4).ToWorld().ToController().Unwait().Hook(craftCloseConfirm),
        S2C(UpgradeScarecrowFail)
            .Fixed(4)
            .ErrorCodeDebug()
            .Unwait()
            .Hook(craftCloseConfirm)
            .FailCodes(Fails(kUpgradeScarecrowFailCodes, Unlisted::ErrorCodeText), 4),
    };
    // Requests without fields are checked too, as Request<> against "". For SellGroceryReq the
    // order counts as well: an int64_t and then an int32_t must match "i64 i32".
    static_assert(RowsHaveFieldsOf(kRows, kExchangeCraftItemReq, kChangePotionDeckReq, kClearPotionDeckReq,
                                   kReportMacroReq, kChangeTimeSavingMode, kSellGroceryReq,
                                   kRetrieveOfflineRewardReq, kUpgradeScarecrowReq),
                  "a request's fields are its row's");
    return RowSpan(kRows);
}
