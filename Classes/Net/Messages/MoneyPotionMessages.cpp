// Game messages: money and potion trade.
#include "Classes/Net/Messages/MessageCatalogue.h"

MessageRowSpan MoneyPotionMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        S2C(UpdateMoneyNotify),
        C2S(BuyPotionReq),
        S2C(BuyPotionRes),
        S2C(BuyPotionFail),
        C2S(SellPotionReq),
        S2C(SellPotionRes),
        S2C(SellPotionFail),
    };
    return RowSpan(kRows);
}
