// Game messages: crafting, potion decks, fever, macro report, time saving, consumable sale, offline reward and scarecrow.
#include "Classes/Net/Messages/MessageCatalogue.h"

MessageRowSpan CraftingMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(ExchangeCraftItemReq),
        S2C(ExchangeCraftItemRes),
        S2C(ExchangeCraftItemFail),
        C2S(ChangePotionDeckReq),
        S2C(ChangePotionDeckRes),
        S2C(ChangePotionDeckFail),
        C2S(ClearPotionDeckReq),
        S2C(ClearPotionDeckRes),
        S2C(ClearPotionDeckFail),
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
