// Game messages: shop items bought with game currencies, recommenders, coupons and ad rewards.
#include "Classes/Net/Messages/MessageCatalogue.h"

MessageRowSpan ShopCouponMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(BuyShopItemReq),
        S2C(BuyShopItemRes),
        S2C(BuyShopItemFail),
        C2S(RegisterRecommenderReq),
        S2C(RegisterRecommenderRes),
        S2C(RegisterRecommenderFail),
        C2S(ReceiveRecommendRewardReq),
        S2C(ReceiveRecommendRewardRes),
        S2C(ReceiveRecommendRewardFail),
        C2S(RegisterCouponReq),
        S2C(RegisterCouponRes),
        S2C(RegisterCouponFail),
        C2S(SaveUserIdOk).Fields(""),
        C2S(ReceiveAdRewardReq).Fields("i8").Wait(),
        S2C(ReceiveAdRewardRes),
        S2C(ReceiveAdRewardFail),
        C2S(RequestExerciseRewardReq),
        S2C(RequestExerciseRewardRes),
        S2C(RequestExerciseRewardFail),
        C2S(LoadUserIdOk),
    };
    return RowSpan(kRows);
}
