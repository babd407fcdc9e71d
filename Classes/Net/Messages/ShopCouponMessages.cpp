// Game messages: shop items bought with game currencies, recommenders, coupons and ad rewards.
#include "Classes/Net/DailyService.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Net/Messages/ShopCouponMessages.h"
#include "Classes/Net/PanelService.h"
#include <string_view>
#include "framework/Base/PacketBase.h"

namespace {

// ShopType values a purchase answer looks at.
constexpr int kShopEnergy = 2;
constexpr int kShopRandomBox = 7;
// These are shop kinds, while the values below are to-do items: pet is 15 here and 5 there, so the
// two sets must not be mixed.
constexpr int kShopPet = 15;

// The daily to-do items a purchase completes.
constexpr int kShopTodayWorkEnergy = 4;
constexpr int kShopTodayWorkPet = 5;
constexpr int kShopTodayWorkRandomBox = 6;
// The random boxes that count for the to-do item.
constexpr int kShopTodayWorkBoxes[] = {7, 8};

// Used by both the success and the failure row of the purchase, so the confirm panel closes
// whichever answer comes.
constexpr RowHook shopCloseConfirm = HidePanelHook<PanelType::ConfirmActionPanel>;

// BuyShopItemRes: the bought kind's to-do item is no longer pending.
bool shopPurchaseTodayWorks(RowCall& c) {
    GameMessageReceiver* g = GameReceiverOf(c);
    // With no game receiver there is no to-do list to update; the hook still returns true, as it
    // does on its other path.
    if (!g) return true;
    // The answer starts with the shop kind in byte 0 and the item id in the two bytes from 1, the
    // same order and widths as the first two fields of kBuyShopItemReq.
    const int shopType = c.packet.i8(0);
    const int itemId = c.packet.i16(1);
    if (shopType == kShopEnergy) g->Daily().RefreshTodayWork(kShopTodayWorkEnergy, false);
    if (shopType == kShopPet) g->Daily().RefreshTodayWork(kShopTodayWorkPet, false);
    // Energy and pet purchases count whatever the item, but a random box counts just for the
    // listed item ids. Shop kind 7 with item 8 clears the to-do item; kind 7 with item 9 leaves it
    // pending. The 7 in the box list is an item id and unrelated to the kind of the same value.
    if (shopType == kShopRandomBox)
        for (int box : kShopTodayWorkBoxes)
            if (itemId == box) g->Daily().RefreshTodayWork(kShopTodayWorkRandomBox, false);
    return true;
}

// RegisterCouponRes: a reward that went to the mailbox says so too.
bool couponMailed(RowCall& c) {
    // This byte is the answer's whole body. Above zero, the mailbox text is shown in addition to
    // the row's own COUPON_SEND_COMPLETE toast, with the same toast type and duration; at zero or
    // below nothing is added.
    if (c.packet.i8(0) > 0) c.receiver.ShowAlias("MSG_SEND_REWARD_TO_MAILBOX", c.row.toastType, c.row.toastSeconds);
    return true;
}

// Codes belong to their message: 8 is the quota limit here but the ad play time in
// kReceiveAdRewardFailCodes, so these tables cannot be merged into one.
constexpr FailCode kBuyShopItemFailCodes[] = {
    {8, "ERROR_CONTENT_QUOTA_LIMIT"},
    {390, "ERROR_NOT_ENOUGH_MONEY"},
    {391, "ERROR_BUY_SHOP_ITEM_FAIL_ENERGY_ALREADY_FULL"},
    {392, "ERROR_BUY_SHOP_ITEM_FAIL_RANDOM_BOX_OFF"},
    {393, "ERROR_EXCHANGE_CRAFT_ITEM_FAIL_SUFFICIENT_GROCERY"},
    {394, "ERROR_EXCHANGE_CRAFT_ITEM_FAIL_ITEM_GROCERY_FULL"},
};

// A code outside this table gets the fixed alias given in its row, the invalid user name text.
constexpr FailCode kRegisterRecommenderFailCodes[] = {
    {400, "ERROR_REGISTER_RECOMMENDER_FAIL_ALREADY_RECOMMENDED"},
    {401, "ERROR_REGISTER_RECOMMENDER_FAIL_RECOMMENDER_COUNT_EXCEEDED"},
    {402, "ERROR_REGISTER_RECOMMENDER_FAIL_DO_NOT_REGISTER_YOUR_NAME"},
};

// There is no entry for 422: like other unlisted codes it falls to the row's fixed alias,
// ERROR_REGISTER_COUPON_NOT_EXISTED.
constexpr FailCode kRegisterCouponFailCodes[] = {
    {420, "ERROR_REGISTER_COUPON_FAIL_ALREADY_REGISTERED"},
    {421, "ERROR_REGISTER_COUPON_FAIL_COUPON_COUNT_EXCEEDED"},
    {423, "ERROR_REGISTER_COUPON_FAIL_NO_COUPON_CODE"},
    {424, "ERROR_REGISTER_COUPON_FAIL_RESERVATION_COUPON_LEVEL_LIMIT"},
    {425, "ERROR_REGISTER_COUPON_FAIL_RESERVATION_COUPON_ALREADY_USED"},
};

constexpr FailCode kReceiveAdRewardFailCodes[] = {
    {8, "ERROR_AD_EXCEEDED_PLAY_TIME"},
    {183, "ERROR_BUY_EQUIPMENT_FAIL_EQUIP_INVENTORY_EXCEEDED"},
};

}  // namespace

// Describes each shop, recommender, coupon and ad reward message as one row: its layout, and what
// happens when it is sent or received. Each request marked Wait has a success and a failure row
// that both Unwait; a new waiting request needs the same pair, or one of its answers would leave
// the wait standing.
MessageRowSpan ShopCouponMessageRows() {
    using namespace GameMessage;
    // Static storage keeps the rows alive after the function returns, which the returned span
    // relies on.
    static constexpr MessageRow kRows[] = {
        C2S(BuyShopItemReq).Fields("i8 i16 i32").Wait(),
        S2C(BuyShopItemRes)
            .Fixed(147)
            .Toast("ITEM_PURCHASE_COMPLETED")
            .ToController()
            .Unwait()
            .Hook(shopCloseConfirm)
            .Hook(shopPurchaseTodayWorks),
        S2C(BuyShopItemFail)
            .Fixed(4)
            .ErrorCodeDebug()
            .Unwait()
            .Hook(shopCloseConfirm)
            .FailCodes(Fails(kBuyShopItemFailCodes, Unlisted::ErrorCodeText), 4),
        C2S(RegisterRecommenderReq).Fields("i8 c25").Wait(),
        S2C(RegisterRecommenderRes).Fixed(0).Unwait(),
        S2C(RegisterRecommenderFail)
            .Fixed(4)
            .ErrorCodeDebug()
            .Unwait()
            .FailCodes(Fails(kRegisterRecommenderFailCodes, Unlisted::FixedAlias,
                             "ERROR_REQUEST_FRIEND_FAIL_INVALID_USER_NAME"),
                       4),
        C2S(ReceiveRecommendRewardReq).Fields("").Wait(),
        S2C(ReceiveRecommendRewardRes).Fixed(3).ToWorld().ToController().Unwait(),
        S2C(ReceiveRecommendRewardFail)
            .Fixed(4)
            .CodeBytes(4)
            .ErrorCodeDebug()
            .Unwait()
            .Toast("RECEIVE_RECOMMEND_REWARD_FAIL_NO_NEW_RECOMMEND"),
        C2S(RegisterCouponReq).Fields("i8 b21").Wait(),
        S2C(RegisterCouponRes).Fixed(1).Unwait().Toast("COUPON_SEND_COMPLETE").Hook(couponMailed),
        S2C(RegisterCouponFail)
            .Fixed(4)
            .ErrorCodeDebug()
            .Unwait()
            .FailCodes(Fails(kRegisterCouponFailCodes, Unlisted::FixedAlias, "ERROR_REGISTER_COUPON_NOT_EXISTED"), 4),
        C2S(SaveUserIdOk).Fields(""),
        C2S(ReceiveAdRewardReq).Fields("i8").Wait(),
        S2C(ReceiveAdRewardRes).Fixed(13).ToController().Unwait(),
        S2C(ReceiveAdRewardFail)
            .Fixed(4)
            .ErrorCodeDebug()
            .Unwait()
            .FailCodes(Fails(kReceiveAdRewardFailCodes, Unlisted::ErrorcodeText), 4),
        C2S(RequestExerciseRewardReq).Fields(""),
        S2C(RequestExerciseRewardRes).Fixed(28),
        S2C(RequestExerciseRewardFail).Fixed(4).CodeBytes(4).ErrorCodeDebug(),
        C2S(LoadUserIdOk).Fields(""),
    };
    // Ties the two descriptions of a request together at compile time: Request<int8_t, Text<25>>
    // goes with "i8 c25" and Request<int8_t, Bytes<21>> with "i8 b21". A field changed in the
    // header must be changed in its row as well.
    static_assert(RowsHaveFieldsOf(kRows, kBuyShopItemReq, kRegisterRecommenderReq, kReceiveRecommendRewardReq,
                                   kRegisterCouponReq, kSaveUserIdOk, kReceiveAdRewardReq, kRequestExerciseRewardReq,
                                   kLoadUserIdOk),
                  "a request's fields are its row's");
    return RowSpan(kRows);
}

bool SendRegisterRecommenderReq(GameChannel& channel, const char* name, int8_t length) {
    // At most 24 bytes are kept, so the 25-byte field always has a zero after the name. A null
    // name or a length of 0 or less gives an empty text, and the request still goes out with
    // length 0.
    std::string_view text = SendableText(name, length, kUserNameMaxLength);
    // The length sent is that of the trimmed text, not the caller's: "Bob" passed with length 10
    // leaves as 3. It is at most 24, so the cast to int8_t loses nothing.
    return channel.Send(kRegisterRecommenderReq, int8_t(text.size()), text);
}

bool SendRegisterCouponReq(GameChannel& channel, const char* code, int8_t length) {
    // The code's field has no terminator: a 21-byte code leaves whole.
    constexpr int kCouponCodeMaxLength = 21;
    // The limit equals the full field width, unlike the name above, so it must stay in step with
    // Bytes<21> in the header and "b21" in the row. A shorter code still ends at its own
    // terminator.
    std::string_view text = SendableText(code, length, kCouponCodeMaxLength);
    return channel.Send(kRegisterCouponReq, int8_t(text.size()), text);
}
