// The game messages of crafting, potion decks, fever, time saving, the
// consumable sale, the offline reward and the scarecrow, by their tables:
// sizes, receivers and closed dialogs in order, failure texts and the
// request bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/CraftingMessages.h"
#include "tests/game/Net/RowTables.h"
#include "tests/support/RowKit.h"

using namespace rowkit;
using namespace rowtables;

namespace crafting_rows {

// Slots: 0 the confirm-action dialog, 26 the action-progress gauge, 84 the
// sell-consumable check.
const std::vector<Fixed> kFixed = {
    {187, 8, {"C", "unwait", "hide panel 26"}, true},
    {188, 2, {"unwait", "hide panel 26", "text errorcode 513" + kToast}, true},
    {190, 1, {"W", "C", "unwait"}, true},
    {191, 4, {"unwait", "text errorcode 67305985" + kToast}, true},
    {193, 0, {"W", "C", "unwait"}, true},
    {194, 4, {"unwait", "text errorcode 67305985" + kToast}, true},
    {199, 6, {"W", "C"}, false},
    {202, 1, {"W", "C", "unwait"}, true},
    {203, 4, {"unwait"}, true},
    {210, 12, {"C", "hide panel 84", "unwait"}, true},
    {211, 4, {"hide panel 84", "unwait", "text error code 67305985" + kToast}, true},
    {213, 14, {"C", "unwait"}, true},
    {214, 4, {"unwait", "text error code 67305985" + kToast}, true},
    {216, 4, {"W", "C", "unwait", "hide panel 0"}, true},
    {217, 4, {"unwait", "hide panel 0", "text error code 67305985" + kToast}, true},
};

// The codes expected in the table come from the bodies the helper sends: 513 is 0x0201 and
// 67305985 is 0x04030201, the bytes 1, 2, 3, 4 read low byte first as a 2-byte or a 4-byte code.
TEST(CraftingRows, AFixedBodyReachesItsReceiversInOrder) {
    expectFixedArrive(kFixed);
}

// Uses the same rows, so a message added to kFixed is checked for its arrival and for its exact
// size together.
TEST(CraftingRows, AFixedBodyOneByteShortOrLongIsRefused) {
    expectFixedRefused(kFixed);
}

// Each row is a message id, the width of its code in bytes, the code and the calls in order. Codes
// next to the listed ones, such as 533 and 553, check that an unlisted code falls back to the
// plain text with its number.
TEST(CraftingRows, FailureCodesShowTheirTexts) {
    // Each logs its code at DEBUG.
    checkCodes({
        {188, 2, 510, {"unwait", "hide panel 26", "alias ERROR_EXCHANGE_CRAFT_ITEM_FAIL_ITEM_INVENTORY_FULL" + kToast}},
        {188, 2, 511, {"unwait", "hide panel 26", "alias ERROR_EXCHANGE_CRAFT_ITEM_FAIL_COST_NOT_ENOUGH" + kToast}},
        {188, 2, 512, {"unwait", "hide panel 26", "alias ERROR_EXCHANGE_CRAFT_ITEM_FAIL_SUFFICIENT_GROCERY" + kToast}},
        {188, 2, 513, {"unwait", "hide panel 26", "text errorcode 513" + kToast}},
        {188, 2, 514, {"unwait", "hide panel 26", "alias ERROR_EXCHANGE_CRAFT_ITEM_FAIL_ITEM_GROCERY_FULL" + kToast}},
        // The deck failures have no table of texts.
        {191, 4, 8, {"unwait", "text errorcode 8" + kToast}},
        {194, 4, 390, {"unwait", "text errorcode 390" + kToast}},
        {203, 4, 8, {"unwait"}},
        {211, 4, 530, {"hide panel 84", "unwait", "alias ERROR_SELL_GROCERY_FAIL_NO_GROCERY" + kToast}},
        {211, 4, 531, {"hide panel 84", "unwait", "alias ERROR_SELL_GROCERY_FAIL_NO_DATA" + kToast}},
        {211, 4, 532, {"hide panel 84", "unwait", "alias ERROR_SELL_GROCERY_FAIL_SUFFICIENT_GROCERY" + kToast}},
        {211, 4, 533, {"hide panel 84", "unwait", "text error code 533" + kToast}},
        {217, 4, 550, {"unwait", "hide panel 0", "alias ERROR_UPGRADE_SCARECROW_FAIL_COST_NOT_ENOUGH" + kToast}},
        {217, 4, 551, {"unwait", "hide panel 0", "alias ERROR_UPGRADE_SCARECROW_FAIL_MAX_UPGRADE_EXCEEDED" + kToast}},
        {217, 4, 552, {"unwait", "hide panel 0", "alias ERROR_UPGRADE_SCARECROW_FAIL_NOT_AVAILABLE_LEVEL" + kToast}},
        {217, 4, 553, {"unwait", "hide panel 0", "text error code 553" + kToast}},
    }, "DEBUG");
    // These go by the full 32-bit code. 540 + 65536 = 66076 has the same low 16 bits as 540, so a
    // handler that narrowed the code would open the reward panel for it; 539 and 542 hold the two
    // ends of the range.
    checkFailures({
        // Exactly 540 and 541 open the reward panel, without a text or a line.
        {214, code32(540), {"unwait", "controller 214 " + hex(code32(540))}, ""},
        {214, code32(541), {"unwait", "controller 214 " + hex(code32(541))}, ""},
        {214, code32(539), {"unwait", "text error code 539" + kToast}, ""},
        {214, code32(542), {"unwait", "text error code 542" + kToast}, ""},
        {214, code32(540 + 65536), {"unwait", "text error code 66076" + kToast}, ""},
    });
}

TEST(CraftingRows, TheSaleAnswerLogsTheConsumableAndCount) {
    // logCount below expects exactly one line, so lines left by earlier tests must go first.
    plat::state().platformLog.clear();
    Offline o(Conn::Game);
    // The instance id comes first, 8 bytes low byte first: 0x8102030405060708. Its top bit is set,
    // so it is logged as the negative -9150748177064392952. With the 4-byte count the body has the
    // 12 bytes kFixed gives for 210.
    std::vector<uint8_t> body = {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x81};
    std::vector<uint8_t> count = code32(-7);
    body.insert(body.end(), count.begin(), count.end());
    o.deliver(210, body);
    EXPECT_EQ(logCount("DEBUG,instanceId:-9150748177064392952, count:-7"), 1u);
}

TEST(CraftingRows, RequestsAsTheTablesLayThemOut) {
    Offline o(Conn::Game, Sends::Caught);
    GameChannel& ch = o.game();
    // The fields are packed without padding, as 1, 2 and 4 bytes. 70000 doesn't fit in 16 bits, so
    // a narrowed last field would show in the frame.
    EXPECT_TRUE(ch.Send(kExchangeCraftItemReq, 5, 0x0102, 70000));
    EXPECT_TRUE(ch.Send(kChangePotionDeckReq, 4));
    EXPECT_TRUE(ch.Send(kClearPotionDeckReq));
    EXPECT_TRUE(ch.Send(kReportMacroReq, 1));
    EXPECT_TRUE(ch.Send(kChangeTimeSavingMode));
    EXPECT_TRUE(ch.Send(kSellGroceryReq, 0x1122334455667788LL, 3));
    EXPECT_TRUE(ch.Send(kRetrieveOfflineRewardReq));
    EXPECT_TRUE(ch.Send(kUpgradeScarecrowReq));
    // take returns the caught frames as one string, so this holds the order of the eight sends as
    // well as their bytes; a request without fields is still expected as a frame with an empty
    // body.
    EXPECT_EQ(o.take(), frameHex(186, "05" + le(0x0102, 2) + le(70000, 4)) + frameHex(189, "04") +
                               frameHex(192, "") + frameHex(200, "01") + frameHex(201, "") +
                               frameHex(209, "8877665544332211" + le(3, 4)) + frameHex(212, "") + frameHex(215, ""));
    // All but the macro report wait.
    EXPECT_EQ(o.rx.calls, std::vector<std::string>(7, "wait"));
}

}  // namespace crafting_rows
