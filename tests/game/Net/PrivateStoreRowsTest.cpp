// The game messages of the private store, the equipment purchase, the list
// sale and the enhancement, by their tables: sizes, receivers in order,
// "received" lines, failure texts and the requests' bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/PrivateStoreMessages.h"
#include "tests/game/Net/RowTables.h"
#include "tests/support/RowKit.h"

using namespace rowkit;
using namespace rowtables;

namespace store_rows {

// W world, C controller, U unwait, H the confirm-action dialog closes;
// every one writes the "received" line.
const LetterRow kRows[] = {
    {48, 18, "WCU", true},  {51, 18, "WCUH", true}, {57, 18, "WCUH", true}, {461, 18, "WCU", true},
    {60, 1440, "WCU", true},
    // The world does not take the enhancement answer.
    {63, 451, "CU", true},
};

TEST(PrivateStoreRows, ABodyOfItsLengthReachesItsReceiversInOrder) {
    expectLetterRowsArrive(kRows, {{'H', {"hide panel 0"}}});
}

// Every answer here belongs to a waiting request: a refused one still ends
// the wait, and reaches nobody.
TEST(PrivateStoreRows, ABodyOneByteShortOrLongIsRefusedAndOnlyEndsTheWait) {
    std::vector<LetterRow> rows(std::begin(kRows), std::end(kRows));
    for (uint16_t id : {49, 52, 58, 61, 64, 462}) rows.push_back({id, 2, "U"});
    expectRowsRefused(rows);
}

TEST(PrivateStoreRows, FailureCodesShowTheirTexts) {
    const std::string confirm = "hide panel 0", gauge = "hide panel 26", autoAction = "hide panel 56";
    checkCodes({
        // The retrieve failure shows nothing, whatever the code.
        {49, 2, 160, {"unwait"}},
        {49, 2, 5, {"unwait"}},
        {52, 2, 160, {"unwait", confirm, "alias ERROR_OPEN_PRIVATE_STORE_COST_NOT_ENOUGH" + kToast}},
        {52, 2, 161, {"unwait", confirm, "text error code 161" + kToast}},
        {58, 2, 180, {"unwait", "alias ERROR_BUY_EQUIPMENT_FAIL_INVALID_SLOT_INDEX" + kToast}},
        {58, 2, 181, {"unwait", "alias ERROR_BUY_EQUIPMENT_FAIL_ALREADY_PURCHASED" + kToast}},
        {58, 2, 182, {"unwait", "alias ERROR_NOT_ENOUGH_MONEY" + kToast}},
        {58, 2, 183, {"unwait", "alias ERROR_BUY_EQUIPMENT_FAIL_EQUIP_INVENTORY_EXCEEDED" + kToast}},
        {58, 2, 184, {"unwait", "text error code 184" + kToast}},
        // The list sale shows the number for every code.
        {61, 2, 200, {"unwait", "text error code 200" + kToast}},
        {61, 2, -1, {"unwait", "text error code -1" + kToast}},
        {64, 2, 200, {"unwait", gauge, autoAction, "alias ERROR_ENHANCE_EQUIPMENT_FAIL_MAX_ENHANCEMENT_STEP" + kToast}},
        {64, 2, 201, {"unwait", gauge, autoAction, "alias ERROR_NOT_ENOUGH_MONEY" + kToast}},
        {64, 2, 202, {"unwait", gauge, autoAction, "alias ERROR_ENHANCE_EQUIPMENT_FAIL_BROKEN_EQUIPMENT" + kToast}},
        {64, 2, 203, {"unwait", gauge, autoAction, "text error code 203" + kToast}},
        {462, 2, 960, {"unwait", "alias ERROR_NOT_ENOUGH_MONEY" + kToast}},
        {462, 2, 961, {"unwait", "alias ERROR_BUY_EQUIPMENT_FAIL_EQUIP_INVENTORY_EXCEEDED" + kToast}},
        {462, 2, 962, {"unwait", "alias ERROR_BUY_EQUIPMENT_FAIL_ALREADY_PURCHASED" + kToast}},
        {462, 2, 963, {"unwait", "text error code 963" + kToast}},
    });
}

TEST(PrivateStoreRows, RequestsAsTheTablesLayThemOut) {
    Offline s(Conn::Game, Sends::Caught);
    std::vector<int64_t> ids(180, 0);
    ids[0] = 0x0102030405060708LL;
    ids[179] = -2;
    EXPECT_TRUE(s.game().Send(kRetrievePrivateStoreReq));
    EXPECT_TRUE(s.game().Send(kRefreshPrivateStoreReq));
    EXPECT_TRUE(s.game().Send(kBuyEquipmentReq, 3, 1));
    EXPECT_TRUE(s.game().Send(kBuyAllEquipmentReq));
    EXPECT_TRUE(SendSellEquipmentListReq(s.game(), ids.data()));
    EXPECT_FALSE(SendSellEquipmentListReq(s.game(), nullptr));
    // The step leaves as its low 8 bits: 0x10f as 0x0f.
    int16_t step = 0x10f;
    EXPECT_TRUE(s.game().Send(kEnhanceEquipmentReq, 9, step, true));
    EXPECT_TRUE(s.game().Send(kEnhanceEquipmentReq, 9, 12, false));
    std::string list = "0807060504030201";
    for (int i = 1; i < 179; ++i) list += le(0, 8);
    list += "feffffffffffffff";
    EXPECT_EQ(s.frames(), (std::vector<std::string>{
                              frameHex(47, ""),
                              frameHex(50, ""),
                              frameHex(56, "0301"),
                              frameHex(460, ""),
                              frameHex(59, list),
                              frameHex(62, le(9, 8) + "0f01"),
                              frameHex(62, le(9, 8) + "0c00"),
                          }));
    EXPECT_EQ(s.rx.calls, std::vector<std::string>(7, "wait"));
}

}  // namespace store_rows
