// The game messages of the potion decks, the two stores and the battle
// records, by their tables: sizes, receivers in order, "received" lines and
// failure texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/Net/RowTables.h"
#include "tests/support/RowKit.h"

using namespace rowkit;
using namespace rowtables;

namespace shop_rows {

// Sizes and handling as the message tables give them: W world, C
// controller, U unwait, H the confirmation closes; in order.
const LetterRow kRows[] = {
    {22, 5, "WCU", false},    {25, 5, "WCU", false},     {190, 1, "WCU", false},   {193, 0, "WCU", false},
    {48, 18, "WCU", true},    {51, 18, "WCUH", true},    {57, 18, "WCUH", true},   {461, 18, "WCU", true},
    {311, 128, "WCU", true},  {314, 128, "WCUH", true},  {317, 2, "WCUH", true},
};

TEST(ShopRows, TheBattleRecordsGoToTheWorldOnlyAndNeedTheirTenRecords) {
    plat::state().platformLog.clear();
    Offline o(Conn::Game);
    o.deliver(450, pattern(660));
    EXPECT_EQ(o.rx.calls, std::vector<std::string>{"world 450 660 bytes"});
    for (size_t length : {size_t(659), size_t(661), size_t(66)}) {
        Offline r(Conn::Game);
        r.deliver(450, std::vector<uint8_t>(length));
        EXPECT_TRUE(r.rx.calls.empty()) << length;
        EXPECT_EQ(logCount("ERROR,invalid body, packetBodySize:660, receivedBodySize:" + std::to_string(length)), 1u);
    }
}

TEST(ShopRows, ABodyOfItsLengthReachesItsReceiversInOrder) {
    expectLetterRowsArrive(kRows, {{'H', {"hide panel 0"}}});
}

// The answer of a waiting request still ends the wait when its body is
// refused; nothing else happens.
TEST(ShopRows, ABodyOneByteShortOrLongIsRefusedAndOnlyEndsTheWait) {
    expectRowsRefused(kRows);
}

TEST(ShopRows, FailureCodesShowTheirTexts) {
    const std::string t = " 0 0.85";
    struct Case {
        uint16_t id;
        std::vector<uint8_t> body;
        std::vector<std::string> calls;
        const char* line;  // "" for none
    } cases[] = {
        // BuyPotionFail: its three texts, nothing for another code.
        {23, code16(120), {"unwait", "alias ERROR_NOT_ENOUGH_MONEY" + t}, ""},
        {23, code16(121), {"unwait", "alias ERROR_WEIGHT_EXCEEDED" + t}, ""},
        {23, code16(122), {"unwait", "alias ERROR_BUY_POTION_FAIL_POTION_NOT_MATCHED_WITH_USER_LEVEL" + t}, ""},
        {23, code16(123), {"unwait"}, ""},
        {26, code16(130), {"unwait", "alias SELL_POTION_FAIL_NO_ITEM" + t}, ""},
        {26, code16(131), {"unwait", "alias SELL_POTION_FAIL_ITEM_INSUFFICIENT" + t}, ""},
        {26, code16(132), {"unwait"}, ""},
        // The deck failures: a 4-byte code, every code as "errorcode %d".
        {191, code32(70000), {"unwait", "text errorcode 70000" + t}, "DEBUG,errorCode:70000"},
        {194, code32(5), {"unwait", "text errorcode 5" + t}, "DEBUG,errorCode:5"},
        // The private store: the retrieve failure is only logged.
        {49, code16(160), {"unwait"}, "ERROR,errorCode:160"},
        {52, code16(160), {"unwait", "hide panel 0", "alias ERROR_OPEN_PRIVATE_STORE_COST_NOT_ENOUGH" + t},
         "ERROR,errorCode:160"},
        {52, code16(161), {"unwait", "hide panel 0", "text error code 161" + t}, "ERROR,errorCode:161"},
        // A refused purchase leaves its confirmation open.
        {58, code16(180), {"unwait", "alias ERROR_BUY_EQUIPMENT_FAIL_INVALID_SLOT_INDEX" + t}, "ERROR,errorCode:180"},
        {58, code16(181), {"unwait", "alias ERROR_BUY_EQUIPMENT_FAIL_ALREADY_PURCHASED" + t}, "ERROR,errorCode:181"},
        {58, code16(182), {"unwait", "alias ERROR_NOT_ENOUGH_MONEY" + t}, "ERROR,errorCode:182"},
        {58, code16(183), {"unwait", "alias ERROR_BUY_EQUIPMENT_FAIL_EQUIP_INVENTORY_EXCEEDED" + t},
         "ERROR,errorCode:183"},
        {58, code16(184), {"unwait", "text error code 184" + t}, "ERROR,errorCode:184"},
        {462, code16(960), {"unwait", "alias ERROR_NOT_ENOUGH_MONEY" + t}, "ERROR,errorCode:960"},
        {462, code16(961), {"unwait", "alias ERROR_BUY_EQUIPMENT_FAIL_EQUIP_INVENTORY_EXCEEDED" + t},
         "ERROR,errorCode:961"},
        {462, code16(962), {"unwait", "alias ERROR_BUY_EQUIPMENT_FAIL_ALREADY_PURCHASED" + t}, "ERROR,errorCode:962"},
        {462, code16(1), {"unwait", "text error code 1" + t}, "ERROR,errorCode:1"},
        // The random store: the retrieve failure shows and logs nothing.
        {312, code16(690), {"unwait"}, ""},
        {315, code16(690), {"unwait", "hide panel 0", "alias ERROR_NOT_ENOUGH_MONEY" + t}, ""},
        {315, code16(691), {"unwait", "hide panel 0", "text error code 691" + t}, ""},
        {318, code16(700), {"unwait", "hide panel 0", "alias ERROR_BUY_EQUIPMENT_FAIL_INVALID_SLOT_INDEX" + t}, "ERROR,errorCode:700"},
        {318, code16(701), {"unwait", "hide panel 0", "alias ERROR_BUY_RANDOM_STORE_ITEM_FAIL_ALREADY_PURCHASED" + t},
         "ERROR,errorCode:701"},
        {318, code16(702), {"unwait", "hide panel 0", "alias ERROR_NOT_ENOUGH_MONEY" + t}, "ERROR,errorCode:702"},
        {318, code16(703), {"unwait", "hide panel 0", "alias ERROR_BUY_EQUIPMENT_FAIL_EQUIP_INVENTORY_EXCEEDED" + t},
         "ERROR,errorCode:703"},
        {318, code16(704), {"unwait", "hide panel 0", "alias ERROR_EXCHANGE_CRAFT_ITEM_FAIL_ITEM_GROCERY_FULL" + t},
         "ERROR,errorCode:704"},
        {318, code16(705), {"unwait", "hide panel 0", "text error code 705" + t}, "ERROR,errorCode:705"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + hex(c.body));
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        o.deliver(c.id, c.body);
        EXPECT_EQ(o.rx.calls, c.calls);
        if (*c.line) { EXPECT_EQ(logCount(c.line), 1u); }
        const bool errorLine = std::string(c.line).rfind("ERROR,", 0) == 0;
        EXPECT_EQ(logCount("ERROR,", eng::test::Match::Prefix), errorLine ? 1u : 0u);
    }
    // The buy failure writes its "received" line, the sell failure none.
    plat::state().platformLog.clear();
    Offline o(Conn::Game);
    o.deliver(23, code16(120));
    o.deliver(26, code16(130));
    EXPECT_EQ(logCount("DEBUG,received"), 1u);
}

}  // namespace shop_rows
