// Game messages: crafting, potion decks, fever, macro report, time saving, consumable sale, offline reward and scarecrow.
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

// The deck failures show every code as "errorcode %d".
constexpr FailTable kPotionDeckFails{nullptr, 0, Unlisted::ErrorcodeText};

}  // namespace

MessageRowSpan CraftingMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(ExchangeCraftItemReq),
        S2C(ExchangeCraftItemRes),
        S2C(ExchangeCraftItemFail),
        C2S(ChangePotionDeckReq).Fields("i8").Wait(),
        S2C(ChangePotionDeckRes).Fixed(1).ToWorld().ToController().Unwait(),
        S2C(ChangePotionDeckFail).Fixed(4).ErrorCodeDebug().Unwait().FailCodes(kPotionDeckFails, 4),
        C2S(ClearPotionDeckReq).Fields("").Wait(),
        S2C(ClearPotionDeckRes).Fixed(0).ToWorld().ToController().Unwait(),
        S2C(ClearPotionDeckFail).Fixed(4).ErrorCodeDebug().Unwait().FailCodes(kPotionDeckFails, 4),
        S2C(FeverNotify),
        C2S(ReportMacroReq).Fields("i8"),
        C2S(ChangeTimeSavingMode),
        S2C(ChangeTimeSavingModeRes),
        S2C(ChangeTimeSavingModeFail),
        C2S(SellGroceryReq),
        S2C(SellGroceryRes),
        S2C(SellGroceryFail),
        C2S(RetrieveOfflineRewardReq),
        S2C(RetrieveOfflineRewardRes),
        S2C(RetrieveOfflineRewardFail),
        C2S(UpgradeScarecrowReq),
        S2C(UpgradeScarecrowRes),
        S2C(UpgradeScarecrowFail),
    };
    return RowSpan(kRows);
}
