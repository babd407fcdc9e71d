// The game messages of the private store, the equipment purchase, the list
// sale and the enhancement, by their tables: sizes, receivers in order,
// "received" lines, failure texts and the requests' bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/PrivateStoreMessages.h"
#include "tests/support/RowKit.h"

using namespace rowkit;

namespace store_rows {

struct Row {
    uint16_t id;
    int size;
    // W world, C controller, U unwait, H the confirm-action dialog closes.
    const char* words;
};

const Row kRows[] = {
    {48, 18, "WCU"},  {51, 18, "WCUH"}, {57, 18, "WCUH"}, {461, 18, "WCU"},
    {60, 1440, "WCU"},
    // The world does not take the enhancement answer.
    {63, 451, "CU"},
};

TEST(PrivateStoreRows, ABodyOfItsLengthReachesItsReceiversInOrder) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.id);
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        std::vector<uint8_t> body = pattern(size_t(r.size));
        o.deliver(r.id, body);
        EXPECT_EQ(o.rx.calls, callsOf(r.words, r.id, body, {{'H', {"hide panel 0"}}}));
        EXPECT_EQ(logCount("DEBUG,received"), 1u);
    }
}

// Every answer here belongs to a waiting request: a refused one still ends
// the wait, and reaches nobody.
TEST(PrivateStoreRows, ABodyOneByteShortOrLongIsRefusedAndOnlyEndsTheWait) {
    std::vector<Row> rows(std::begin(kRows), std::end(kRows));
    for (uint16_t id : {49, 52, 58, 61, 64, 462}) rows.push_back({id, 2, ""});
    for (const Row& r : rows) expectRefusedBothWays(r.id, r.size, true);
}

TEST(PrivateStoreRows, FailureCodesShowTheirTexts) {
    const std::string t = " 0 0.85";
    const std::string confirm = "hide panel 0", gauge = "hide panel 26", autoAction = "hide panel 56";
    struct Case {
        uint16_t id;
        int code;
        std::vector<std::string> calls;
    } cases[] = {
        // The retrieve failure shows nothing, whatever the code.
        {49, 160, {"unwait"}},
        {49, 5, {"unwait"}},
        {52, 160, {"unwait", confirm, "alias ERROR_OPEN_PRIVATE_STORE_COST_NOT_ENOUGH" + t}},
        {52, 161, {"unwait", confirm, "text error code 161" + t}},
        {58, 180, {"unwait", "alias ERROR_BUY_EQUIPMENT_FAIL_INVALID_SLOT_INDEX" + t}},
        {58, 181, {"unwait", "alias ERROR_BUY_EQUIPMENT_FAIL_ALREADY_PURCHASED" + t}},
        {58, 182, {"unwait", "alias ERROR_NOT_ENOUGH_MONEY" + t}},
        {58, 183, {"unwait", "alias ERROR_BUY_EQUIPMENT_FAIL_EQUIP_INVENTORY_EXCEEDED" + t}},
        {58, 184, {"unwait", "text error code 184" + t}},
        // The list sale shows the number for every code.
        {61, 200, {"unwait", "text error code 200" + t}},
        {61, -1, {"unwait", "text error code -1" + t}},
        {64, 200, {"unwait", gauge, autoAction, "alias ERROR_ENHANCE_EQUIPMENT_FAIL_MAX_ENHANCEMENT_STEP" + t}},
        {64, 201, {"unwait", gauge, autoAction, "alias ERROR_NOT_ENOUGH_MONEY" + t}},
        {64, 202, {"unwait", gauge, autoAction, "alias ERROR_ENHANCE_EQUIPMENT_FAIL_BROKEN_EQUIPMENT" + t}},
        {64, 203, {"unwait", gauge, autoAction, "text error code 203" + t}},
        {462, 960, {"unwait", "alias ERROR_NOT_ENOUGH_MONEY" + t}},
        {462, 961, {"unwait", "alias ERROR_BUY_EQUIPMENT_FAIL_EQUIP_INVENTORY_EXCEEDED" + t}},
        {462, 962, {"unwait", "alias ERROR_BUY_EQUIPMENT_FAIL_ALREADY_PURCHASED" + t}},
        {462, 963, {"unwait", "text error code 963" + t}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.code));
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        o.deliver(c.id, code16(c.code));
        EXPECT_EQ(o.rx.calls, c.calls);
        EXPECT_EQ(logCount("ERROR,errorCode:" + std::to_string(c.code)), 1u);
    }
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
