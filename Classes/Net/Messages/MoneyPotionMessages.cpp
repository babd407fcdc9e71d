// Game messages: money and potion trade.
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

constexpr MessageRow kRows[] = {
    S2C(GameMessage::UpdateMoneyNotify, "UpdateMoneyNotify"),
    C2S(GameMessage::BuyPotionReq, "BuyPotionReq"),
    S2C(GameMessage::BuyPotionRes, "BuyPotionRes"),
    S2C(GameMessage::BuyPotionFail, "BuyPotionFail"),
    C2S(GameMessage::SellPotionReq, "SellPotionReq"),
    S2C(GameMessage::SellPotionRes, "SellPotionRes"),
    S2C(GameMessage::SellPotionFail, "SellPotionFail"),
};

}  // namespace

MessageRowSpan MoneyPotionMessageRows() { return RowSpan(kRows); }
