// Game messages: shop items bought with game currencies, recommenders, coupons and ad rewards.
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

constexpr MessageRow kRows[] = {
    C2S(GameMessage::BuyShopItemReq, "BuyShopItemReq"),
    S2C(GameMessage::BuyShopItemRes, "BuyShopItemRes"),
    S2C(GameMessage::BuyShopItemFail, "BuyShopItemFail"),
    C2S(GameMessage::RegisterRecommenderReq, "RegisterRecommenderReq"),
    S2C(GameMessage::RegisterRecommenderRes, "RegisterRecommenderRes"),
    S2C(GameMessage::RegisterRecommenderFail, "RegisterRecommenderFail"),
    C2S(GameMessage::ReceiveRecommendRewardReq, "ReceiveRecommendRewardReq"),
    S2C(GameMessage::ReceiveRecommendRewardRes, "ReceiveRecommendRewardRes"),
    S2C(GameMessage::ReceiveRecommendRewardFail, "ReceiveRecommendRewardFail"),
    C2S(GameMessage::RegisterCouponReq, "RegisterCouponReq"),
    S2C(GameMessage::RegisterCouponRes, "RegisterCouponRes"),
    S2C(GameMessage::RegisterCouponFail, "RegisterCouponFail"),
    C2S(GameMessage::SaveUserIdOk, "SaveUserIdOk"),
    C2S(GameMessage::ReceiveAdRewardReq, "ReceiveAdRewardReq"),
    S2C(GameMessage::ReceiveAdRewardRes, "ReceiveAdRewardRes"),
    S2C(GameMessage::ReceiveAdRewardFail, "ReceiveAdRewardFail"),
    C2S(GameMessage::RequestExerciseRewardReq, "RequestExerciseRewardReq"),
    S2C(GameMessage::RequestExerciseRewardRes, "RequestExerciseRewardRes"),
    S2C(GameMessage::RequestExerciseRewardFail, "RequestExerciseRewardFail"),
    C2S(GameMessage::LoadUserIdOk, "LoadUserIdOk"),
};

}  // namespace

MessageRowSpan ShopCouponMessageRows() { return RowSpan(kRows); }
