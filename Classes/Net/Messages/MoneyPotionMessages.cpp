// Game messages: money and potion trade.
#include "Classes/Net/Messages/MoneyPotionMessages.h"

#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

// Looked up by the code of BuyPotionFail. A code outside the list, such as 123, falls to
// Unlisted::Nothing.
constexpr FailCode kBuyPotionFailCodes[] = {
    {120, "ERROR_NOT_ENOUGH_MONEY"},
    {121, "ERROR_WEIGHT_EXCEEDED"},
    {122, "ERROR_BUY_POTION_FAIL_POTION_NOT_MATCHED_WITH_USER_LEVEL"},
};

constexpr FailCode kSellPotionFailCodes[] = {
    {130, "SELL_POTION_FAIL_NO_ITEM"},
    {131, "SELL_POTION_FAIL_ITEM_INSUFFICIENT"},
};

}  // namespace

MessageRowSpan MoneyPotionMessageRows() {
    using namespace GameMessage;
    // Both requests start a wait, and their Res and Fail rows each end it. An answer row without
    // Unwait would leave the wait standing.
    static constexpr MessageRow kRows[] = {
        S2C(UpdateMoneyNotify).Fixed(25).ToWorld().ToController(),
        C2S(BuyPotionReq).Fields("i8 i16 i16").Wait(),
        S2C(BuyPotionRes).Fixed(5).ToWorld().ToController().Unwait(),
        S2C(BuyPotionFail).Fixed(2).Received().Unwait().FailCodes(Fails(kBuyPotionFailCodes, Unlisted::Nothing)),
        C2S(SellPotionReq).Fields("i8 i16 i16").Wait(),
        S2C(SellPotionRes).Fixed(5).ToWorld().ToController().Unwait(),
        S2C(SellPotionFail).Fixed(2).Unwait().FailCodes(Fails(kSellPotionFailCodes, Unlisted::Nothing)),
    };
    // Compares the field text with the descriptor at compile time: "i8 i16 i16" must agree with
    // Request<int8_t, int16_t, int16_t>, so change both together.
    static_assert(RowsHaveFieldsOf(kRows, kBuyPotionReq, kSellPotionReq),
                  "a request's fields are its row's");
    return RowSpan(kRows);
}
