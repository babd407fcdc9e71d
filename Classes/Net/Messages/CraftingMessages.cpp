// Game messages: crafting, potion decks, fever, macro report, time saving, consumable sale, offline reward and scarecrow.
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

constexpr MessageRow kRows[] = {
    C2S(GameMessage::ExchangeCraftItemReq, "ExchangeCraftItemReq"),
    S2C(GameMessage::ExchangeCraftItemRes, "ExchangeCraftItemRes"),
    S2C(GameMessage::ExchangeCraftItemFail, "ExchangeCraftItemFail"),
    C2S(GameMessage::ChangePotionDeckReq, "ChangePotionDeckReq"),
    S2C(GameMessage::ChangePotionDeckRes, "ChangePotionDeckRes"),
    S2C(GameMessage::ChangePotionDeckFail, "ChangePotionDeckFail"),
    C2S(GameMessage::ClearPotionDeckReq, "ClearPotionDeckReq"),
    S2C(GameMessage::ClearPotionDeckRes, "ClearPotionDeckRes"),
    S2C(GameMessage::ClearPotionDeckFail, "ClearPotionDeckFail"),
    S2C(GameMessage::FeverNotify, "FeverNotify"),
    C2S(GameMessage::ReportMacroReq, "ReportMacroReq"),
    C2S(GameMessage::ChangeTimeSavingMode, "ChangeTimeSavingMode"),
    S2C(GameMessage::ChangeTimeSavingModeRes, "ChangeTimeSavingModeRes"),
    S2C(GameMessage::ChangeTimeSavingModeFail, "ChangeTimeSavingModeFail"),
    C2S(GameMessage::SellGroceryReq, "SellGroceryReq"),
    S2C(GameMessage::SellGroceryRes, "SellGroceryRes"),
    S2C(GameMessage::SellGroceryFail, "SellGroceryFail"),
    C2S(GameMessage::RetrieveOfflineRewardReq, "RetrieveOfflineRewardReq"),
    S2C(GameMessage::RetrieveOfflineRewardRes, "RetrieveOfflineRewardRes"),
    S2C(GameMessage::RetrieveOfflineRewardFail, "RetrieveOfflineRewardFail"),
    C2S(GameMessage::UpgradeScarecrowReq, "UpgradeScarecrowReq"),
    S2C(GameMessage::UpgradeScarecrowRes, "UpgradeScarecrowRes"),
    S2C(GameMessage::UpgradeScarecrowFail, "UpgradeScarecrowFail"),
};

}  // namespace

MessageRowSpan CraftingMessageRows() { return RowSpan(kRows); }
