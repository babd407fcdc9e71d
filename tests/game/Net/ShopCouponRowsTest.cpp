// The game messages of shop purchases with game currencies, recommenders,
// coupons, ad rewards and exercise rewards, by their tables: sizes,
// receivers in order, toasts, failure texts and the request bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/ShopCouponMessages.h"
#include "tests/game/Net/RowTables.h"
#include "tests/support/RowKit.h"

using namespace rowkit;
using namespace rowtables;

namespace shop_coupon_rows {

// Checks shop, recommender, coupon and reward messages in both directions on an offline
// connection. Incoming bodies are delivered and the recorded calls compared in order, so moving a
// toast or a wait release changes the result. The table here serves both the arrival and the
// refusal test, while separate tests vary the bytes that choose a to-do item, a mailbox toast or a
// failure text. Outgoing requests are caught and compared byte for byte. The code 67305985 is
// 0x04030201, the bytes 1, 2, 3, 4 read as a little-endian number.
const std::vector<Fixed> kFixed = {
    // Shop type 1, item 0x0302: no to-do item.
    {139, 147, {"alias ITEM_PURCHASE_COMPLETED" + kToast, "C", "unwait", "hide panel 0"}, true},
    {140, 4, {"unwait", "hide panel 0", "text error code 67305985" + kToast}, true},
    {143, 0, {"unwait"}, true},
    {144, 4, {"unwait", "alias ERROR_REQUEST_FRIEND_FAIL_INVALID_USER_NAME" + kToast}, true},
    {146, 3, {"W", "C", "unwait"}, true},
    {147, 4, {"unwait", "alias RECEIVE_RECOMMEND_REWARD_FAIL_NO_NEW_RECOMMEND" + kToast}, true},
    {149, 1, {"unwait", "alias COUPON_SEND_COMPLETE" + kToast, "alias MSG_SEND_REWARD_TO_MAILBOX" + kToast}, true},
    {150, 4, {"unwait", "alias ERROR_REGISTER_COUPON_NOT_EXISTED" + kToast}, true},
    {171, 13, {"C", "unwait"}, true},
    {172, 4, {"unwait", "text errorcode 67305985" + kToast}, true},
    {174, 28, {}, false},
    {175, 4, {}, false},
};

TEST(ShopCouponRows, AFixedBodyReachesItsReceiversInOrder) {
    expectFixedArrive(kFixed);
}

// It reads the same table as the arrival test, so a row's size must be the exact body length and a
// new row is covered by both tests.
TEST(ShopCouponRows, AFixedBodyOneByteShortOrLongIsRefused) {
    expectFixedRefused(kFixed);
}

// A purchase answer for shop type and item, and the to-do item it clears.
TEST(ShopCouponRows, APurchaseClearsThePendingToDoItemOfWhatWasBought) {
    // The pairs sit around the edges of the rule: for shop type 7 only items 7 and 8 clear work 6,
    // while 6 and 9 clear nothing. 8/8 and 1/2 show that a matching item number is not enough
    // without its shop type.
    struct Case {
        int shopType, item;
        std::vector<std::string> todo;
    } cases[] = {
        {2, 2, {"today work 4 0"}},  {15, 1, {"today work 5 0"}}, {7, 7, {"today work 6 0"}},
        {7, 8, {"today work 6 0"}},  {7, 9, {}},                  {7, 6, {}},
        {8, 8, {}},                  {1, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.shopType) + "/" + std::to_string(c.item));
        Offline o(Conn::Game);
        std::vector<uint8_t> body(147, 0);
        // The type is one byte and the item a 16-bit number after it. Only the item's low byte is
        // set, as the rest of the body is zero and the items here are small.
        body[0] = uint8_t(c.shopType);
        body[1] = uint8_t(c.item);
        o.deliver(139, body);
        std::vector<std::string> want = callsOf(std::vector<std::string>{"alias ITEM_PURCHASE_COMPLETED" + kToast, "C", "unwait", "hide panel 0"}, 139, body);
        // The to-do call is expected after the four common ones, so clearing it earlier would fail
        // even with the same set of calls.
        want.insert(want.end(), c.todo.begin(), c.todo.end());
        EXPECT_EQ(o.rx.calls, want);
    }
}

TEST(ShopCouponRows, ACouponThatMailedItsRewardSaysSo) {
    // The byte is read as signed: -1 travels as 0xff and must not count as mailed, while 127, the
    // largest positive value, must. Only values above zero add the mailbox toast, and it comes
    // after the completion toast.
    for (int mailed : {0, 1, 127, -1}) {
        SCOPED_TRACE(mailed);
        Offline o(Conn::Game);
        o.deliver(149, {uint8_t(mailed)});
        std::vector<std::string> want = {"unwait", "alias COUPON_SEND_COMPLETE" + kToast};
        if (mailed > 0) want.push_back("alias MSG_SEND_REWARD_TO_MAILBOX" + kToast);
        EXPECT_EQ(o.rx.calls, want);
    }
}

// Every code is four bytes and logged at DEBUG.
TEST(ShopCouponRows, FailureCodesShowTheirTexts) {
    // Each row gives the message, its body size, the code and the calls expected. The same code
    // can mean different things per message: 8 is a quota limit for 140 and a play time limit for
    // 172. Codes without a text of their own are covered too: 395 and 9 show the bare number,
    // worded differently by the two messages, 999 and 426 fall back to a general alias, 147 shows
    // one text for both codes tried, and 175 shows nothing.
    checkCodes({
        {140, 4, 8, {"unwait", "hide panel 0", "alias ERROR_CONTENT_QUOTA_LIMIT" + kToast}},
        {140, 4, 390, {"unwait", "hide panel 0", "alias ERROR_NOT_ENOUGH_MONEY" + kToast}},
        {140, 4, 391, {"unwait", "hide panel 0", "alias ERROR_BUY_SHOP_ITEM_FAIL_ENERGY_ALREADY_FULL" + kToast}},
        {140, 4, 392, {"unwait", "hide panel 0", "alias ERROR_BUY_SHOP_ITEM_FAIL_RANDOM_BOX_OFF" + kToast}},
        {140, 4, 393, {"unwait", "hide panel 0", "alias ERROR_EXCHANGE_CRAFT_ITEM_FAIL_SUFFICIENT_GROCERY" + kToast}},
        {140, 4, 394, {"unwait", "hide panel 0", "alias ERROR_EXCHANGE_CRAFT_ITEM_FAIL_ITEM_GROCERY_FULL" + kToast}},
        {140, 4, 395, {"unwait", "hide panel 0", "text error code 395" + kToast}},
        {144, 4, 400, {"unwait", "alias ERROR_REGISTER_RECOMMENDER_FAIL_ALREADY_RECOMMENDED" + kToast}},
        {144, 4, 401, {"unwait", "alias ERROR_REGISTER_RECOMMENDER_FAIL_RECOMMENDER_COUNT_EXCEEDED" + kToast}},
        {144, 4, 402, {"unwait", "alias ERROR_REGISTER_RECOMMENDER_FAIL_DO_NOT_REGISTER_YOUR_NAME" + kToast}},
        {144, 4, 999, {"unwait", "alias ERROR_REQUEST_FRIEND_FAIL_INVALID_USER_NAME" + kToast}},
        {147, 4, 0, {"unwait", "alias RECEIVE_RECOMMEND_REWARD_FAIL_NO_NEW_RECOMMEND" + kToast}},
        {147, 4, 400, {"unwait", "alias RECEIVE_RECOMMEND_REWARD_FAIL_NO_NEW_RECOMMEND" + kToast}},
        {150, 4, 420, {"unwait", "alias ERROR_REGISTER_COUPON_FAIL_ALREADY_REGISTERED" + kToast}},
        {150, 4, 421, {"unwait", "alias ERROR_REGISTER_COUPON_FAIL_COUPON_COUNT_EXCEEDED" + kToast}},
        {150, 4, 422, {"unwait", "alias ERROR_REGISTER_COUPON_NOT_EXISTED" + kToast}},
        {150, 4, 423, {"unwait", "alias ERROR_REGISTER_COUPON_FAIL_NO_COUPON_CODE" + kToast}},
        {150, 4, 424, {"unwait", "alias ERROR_REGISTER_COUPON_FAIL_RESERVATION_COUPON_LEVEL_LIMIT" + kToast}},
        {150, 4, 425, {"unwait", "alias ERROR_REGISTER_COUPON_FAIL_RESERVATION_COUPON_ALREADY_USED" + kToast}},
        {150, 4, 426, {"unwait", "alias ERROR_REGISTER_COUPON_NOT_EXISTED" + kToast}},
        {172, 4, 8, {"unwait", "alias ERROR_AD_EXCEEDED_PLAY_TIME" + kToast}},
        {172, 4, 183, {"unwait", "alias ERROR_BUY_EQUIPMENT_FAIL_EQUIP_INVENTORY_EXCEEDED" + kToast}},
        {172, 4, 9, {"unwait", "text errorcode 9" + kToast}},
        {175, 4, 8, {}},
    }, "DEBUG");
}

TEST(ShopCouponRows, RequestsAsTheTablesLayThemOut) {
    // Sends are caught here so that the frames can be taken and compared at the end; the other
    // tests only deliver bodies.
    Offline o(Conn::Game, Sends::Caught);
    GameChannel& ch = o.game();
    // The body is 7 bytes: the type in one, the item in two and the last number in four, so this
    // one leaves as 02, 0200, 64000000.
    EXPECT_TRUE(ch.Send(kBuyShopItemReq, 2, 2, 100));
    EXPECT_TRUE(ch.Send(kBuyShopItemReq, 7, 8, 0));
    // Only the first four letters are asked for, so the frame holds length 04 and "Neko" in a
    // zero-filled 25-byte field.
    EXPECT_TRUE(SendRegisterRecommenderReq(ch, "Nekoyama", 4));
    // Held to the 24 bytes of a name, and to the text's own end.
    EXPECT_TRUE(SendRegisterRecommenderReq(ch, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 26));
    // The length byte is the corrected one, not the caller's: 9 becomes 4, the real length of
    // "Tama", and -3 in the next call becomes 0 with an empty field. A receiver therefore never
    // gets a length beyond the text.
    EXPECT_TRUE(SendRegisterRecommenderReq(ch, "Tama", 9));
    EXPECT_TRUE(SendRegisterRecommenderReq(ch, "Tama", -3));
    EXPECT_TRUE(ch.Send(kReceiveRecommendRewardReq));
    EXPECT_TRUE(SendRegisterCouponReq(ch, "SPRING2027", 10));
    // The code's field has no terminator: 21 bytes leave whole, a 22nd is cut.
    EXPECT_TRUE(SendRegisterCouponReq(ch, "0123456789ABCDEFGHIJK", 21));
    // The length byte has to be cut along with the text: it leaves as 0x15, which is 21, so this
    // frame is identical to the one before it.
    EXPECT_TRUE(SendRegisterCouponReq(ch, "0123456789ABCDEFGHIJKL", 22));
    EXPECT_TRUE(ch.Send(kSaveUserIdOk));
    EXPECT_TRUE(ch.Send(kReceiveAdRewardReq, 3));
    EXPECT_TRUE(ch.Send(kRequestExerciseRewardReq));
    EXPECT_TRUE(ch.Send(kLoadUserIdOk));
    // All frames are compared as one string in the order they were sent, so a missing, extra or
    // reordered request fails here. Each frame's size counts its 4 header bytes: a recommender
    // request is 4+1+25 = 30 bytes, a coupon request 4+1+21 = 26, and a request without a body
    // just 4.
    EXPECT_EQ(o.take(), frameHex(138, "02" + le(2, 2) + le(100, 4)) + frameHex(138, "07" + le(8, 2) + le(0, 4)) +
                               frameHex(142, "04" + textField("Neko", 25)) +
                               frameHex(142, "18" + textField("ABCDEFGHIJKLMNOPQRSTUVWX", 25)) +
                               frameHex(142, "04" + textField("Tama", 25)) + frameHex(142, "00" + textField("", 25)) +
                               frameHex(145, "") + frameHex(148, "0a" + textField("SPRING2027", 21)) +
                               frameHex(148, "15" + textField("0123456789ABCDEFGHIJK", 21)) +
                               frameHex(148, "15" + textField("0123456789ABCDEFGHIJK", 21)) + frameHex(169, "") +
                               frameHex(170, "03") + frameHex(173, "") + frameHex(176, ""));
    // All but the two acknowledgements and the exercise reward wait.
    EXPECT_EQ(o.rx.calls, std::vector<std::string>(11, "wait"));
}

}  // namespace shop_coupon_rows
