// The equipment transform, guide, transcend, compose and deck messages by
// their tables: sizes, receivers in order, the "received" lines, the guide's
// counted list, the failure texts (the gauge's looked-up rule) and the
// senders' bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/EquipmentTransformMessages.h"
#include "tests/support/RowKit.h"

using namespace rowkit;

namespace equipment_transform_rows {

struct Row {
    uint16_t id;
    int size;
    // W world, C controller, U unwait, B the guide reward badges 49 to 63
    // re-evaluated, G the progress gauge closes; in order.
    const char* words;
    bool received;
};

const Row kRows[] = {
    {396, 16, "WCU", true}, {400, 0, "BCU", true},  {403, 0, "CU", true},     {406, 0, "CU", true},
    {418, 6, "WC", false},  {447, 1, "WCU", false}, {522, 18, "WCUG", true}, {559, 20, "WCUG", true},
};

std::vector<std::string> guideBadges() {
    std::vector<std::string> lines;
    for (int badge = 49; badge <= 63; ++badge) lines.push_back("badge update " + std::to_string(badge));
    return lines;
}

std::vector<std::string> expected(const Row& r, const std::vector<uint8_t>& body) {
    return callsOf(r.words, r.id, body, {{'G', {"hide panel 26"}}, {'B', guideBadges()}});
}

TEST(EquipmentTransformRows, ABodyOfItsLengthReachesItsReceiversInOrder) {
    expectRowsArrive(kRows, expected);
}

// A refused answer ends the wait (the deck answer too, though its request
// shows none); the gauge stays open; nothing reaches a receiver.
TEST(EquipmentTransformRows, ABodyOneByteShortOrLongIsRefused) {
    for (const Row& r : kRows) {
        expectRefusedBothWays(r.id, r.size, std::string(r.words).find('U') != std::string::npos);
    }
}

// The guide list: int16 count, then 6-byte entries.
std::vector<uint8_t> guideList(int count, int entries) { return countedList({2, 0, 2, 6, 0x01}, count, entries); }

TEST(EquipmentTransformRows, TheGuideListReachesTheWorldAndThePanelsWhenItMatchesItsCount) {
    for (int n : {1, 3}) {
        SCOPED_TRACE(n);
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        std::vector<uint8_t> body = guideList(n, n);
        o.deliver(398, body);
        EXPECT_EQ(o.rx.calls,
                  (std::vector<std::string>{"world 398 " + hex(body), "controller 398 " + hex(body)}));
        EXPECT_EQ(logCount("DEBUG,"), 1u);
    }
    struct Case {
        std::vector<uint8_t> body;
        std::string line;
    } cases[] = {
        // Count 0: no whole entry, refused with -4 as the expected size.
        {guideList(0, 0), "ERROR,invalid body, packetBodySize:-4, receivedBodySize:2"},
        {std::vector<uint8_t>{1, 0, 1, 1, 1, 1, 1}, "ERROR,invalid body, packetBodySize:-4, receivedBodySize:7"},
        {guideList(2, 1), "ERROR,invalid body size, count:2, expectedBodySize:12, bodySize:6"},
        {guideList(1, 2), "ERROR,invalid body size, count:1, expectedBodySize:6, bodySize:12"},
        {guideList(-1, 1), "ERROR,negative list count, count:-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        o.deliver(398, c.body);
        EXPECT_TRUE(o.rx.calls.empty());
        EXPECT_EQ(logCount(c.line), 1u);
    }
}

TEST(EquipmentTransformRows, FailureCodesShowTheirTexts) {
    const std::string t = " 0 0.85";
    struct Case {
        uint16_t id;
        int bytes;
        int code;
        std::vector<std::string> calls;
    } cases[] = {
        {397, 2, 864, {"unwait", "alias ERROR_NOT_ENOUGH_MATERIAL" + t}},
        {397, 2, 865, {"unwait", "alias TRANSFORM_EQUIPMENT_FAIL_NO_AVAILABLE_COUNT" + t}},
        {397, 2, 866, {"unwait", "text error code 866" + t}},
        {401, 4, 870, {"unwait", "alias RECEIVE_EQUIPMENT_GUIDE_REWARD_FAIL_NO_EQUIPMENT_GUIDE" + t}},
        {401, 4, 871, {"unwait", "alias RECEIVE_EQUIPMENT_GUIDE_REWARD_FAIL_ALREADY_RECEIVED" + t}},
        {401, 4, 872, {"unwait", "text error code 872" + t}},
        {404, 4, 880, {"unwait", "alias RECEIVE_EQUIPMENT_GUIDE_REWARD_FAIL_NO_EQUIPMENT_GUIDE" + t}},
        {404, 4, 881, {"unwait", "text error code 881" + t}},
        {404, 4, 882, {"unwait", "alias EXTRACT_EQUIPMENT_APPEARANCE_FAIL_ALREADY_EXTRACTED" + t}},
        {404, 4, 883, {"unwait", "alias EXTRACT_EQUIPMENT_APPEARANCE_FAIL_NOT_ENOUGH_MATERIAL" + t}},
        {407, 4, 890, {"unwait", "alias RECEIVE_EQUIPMENT_GUIDE_REWARD_FAIL_NO_EQUIPMENT_GUIDE" + t}},
        {407, 4, 70000, {"unwait", "text error code 70000" + t}},
        {448, 2, 3, {"unwait", "text error code 3" + t}},
        {523, 2, 1080, {"unwait", "hide panel 26", "alias UPGRADE_TRANSCEND_FAIL_QUALITY_LIMIT" + t}},
        {523, 2, 1081, {"unwait", "hide panel 26", "alias UPGRADE_TRANSCEND_FAIL_TARGET_NOT_LOCKED" + t}},
        {523, 2, 1082, {"unwait", "hide panel 26", "alias UPGRADE_TRANSCEND_FAIL_GRADE_NOT_ENOUGH" + t}},
        {523, 2, 1083, {"unwait", "hide panel 26", "alias UPGRADE_TRANSCEND_FAIL_NO_EQUIPMENT" + t}},
        {523, 2, 1084, {"unwait", "hide panel 26", "alias UPGRADE_TRANSCEND_FAIL_EQUIPPED" + t}},
        {523, 2, 1085, {"unwait", "hide panel 26", "alias UPGRADE_TRANSCEND_FAIL_LOCKED" + t}},
        {523, 2, 1086, {"unwait", "hide panel 26", "alias UPGRADE_TRANSCEND_FAIL_LEVEL_NOT_SAME" + t}},
        {523, 2, 1087, {"unwait", "hide panel 26", "alias UPGRADE_TRANSCEND_FAIL_NO_TRANSCEND_ITEM" + t}},
        {523, 2, 1088, {"unwait", "hide panel 26", "alias UPGRADE_TRANSCEND_FAIL_NOT_ENOUGH_COST" + t}},
        {523, 2, 1089, {"unwait", "hide panel 26", "alias SYSTEM_MSG_TRANSCEND_NOT_POSSIBLE_TYPE" + t}},
        // Another code's alias is "ErrorCode %d", looked up.
        {523, 2, 1090, {"unwait", "hide panel 26", "alias ErrorCode 1090" + t}},
        {560, 2, 1151, {"unwait", "hide panel 26", "alias EQUIPMENT_COMPOSE_FAIL_TARGET_LOCKED" + t}},
        {560, 2, 1152, {"unwait", "hide panel 26", "alias EQUIPMENT_COMPOSE_FAIL_GRADE_NOT_ENOUGH" + t}},
        {560, 2, 1153, {"unwait", "hide panel 26", "alias EQUIPMENT_COMPOSE_FAIL_NO_EQUIPMENT" + t}},
        {560, 2, 1154, {"unwait", "hide panel 26", "alias EQUIPMENT_COMPOSE_FAIL_EQUIPPED" + t}},
        {560, 2, 1155, {"unwait", "hide panel 26", "alias EQUIPMENT_COMPOSE_FAIL_LOCKED" + t}},
        {560, 2, 1156, {"unwait", "hide panel 26", "alias EQUIPMENT_COMPOSE_FAIL_LEVEL_NOT_SAME" + t}},
        {560, 2, 1157, {"unwait", "hide panel 26", "alias EQUIPMENT_COMPOSE_FAIL_NOT_ENOUGHT_ITEM" + t}},
        {560, 2, 1158, {"unwait", "hide panel 26", "alias EQUIPMENT_COMPOSE_FAIL_NOT_ENOUGH_COST" + t}},
        {560, 2, 1159, {"unwait", "hide panel 26", "alias EQUIPMENT_COMPOSE_FAIL_TYPE_LIMIT" + t}},
        {560, 2, 1150, {"unwait", "hide panel 26", "alias ErrorCode 1150" + t}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " code " + std::to_string(c.code));
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        o.deliver(c.id, c.bytes == 4 ? code32(c.code) : code16(c.code));
        EXPECT_EQ(o.rx.calls, c.calls);
        EXPECT_EQ(logCount("ERROR,errorCode:" + std::to_string(c.code)), 1u);
        EXPECT_EQ(logCount("DEBUG,", Match::Prefix), 0u);
    }
    // A code of the other width is refused: the wait ends, the gauge stays.
    struct Width {
        uint16_t id;
        int size;
    } widths[] = {{397, 2}, {401, 4}, {404, 4}, {407, 4}, {448, 2}, {523, 2}, {560, 2}};
    for (const Width& w : widths) {
        const int other = w.size == 2 ? 4 : 2;
        SCOPED_TRACE(w.id);
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        o.deliver(w.id, std::vector<uint8_t>(size_t(other), 0x04));
        EXPECT_EQ(o.rx.calls, std::vector<std::string>{"unwait"});
        EXPECT_EQ(logCount("ERROR,invalid body, packetBodySize:" + std::to_string(w.size) +
                           ", receivedBodySize:" + std::to_string(other)),
                  1u);
    }
}

TEST(EquipmentTransformRows, SendersWriteTheirFieldsAndAllButTheDeckWait) {
    Offline f(Conn::Game, Sends::Caught);
    EXPECT_TRUE(f.game().Send(kTransformEquipmentReq, 0x0102030405060708LL));
    EXPECT_TRUE(f.game().Send(kReceiveEquipmentGuideRewardReq, 3, 1201));
    EXPECT_TRUE(f.game().Send(kExtractEquipmentAppearanceReq, 4, 1302));
    EXPECT_TRUE(f.game().Send(kEquipEquipmentAppearanceReq, 5, 1403));
    EXPECT_TRUE(f.game().Send(kChangeEquipmentDeckReq, 2));
    EXPECT_TRUE(f.game().Send(kUpgradeTranscendReq, 11, 12, 0, 0));
    EXPECT_TRUE(f.game().Send(kUpgradeTranscendReq, 11, 0, 8001, 3));
    EXPECT_TRUE(f.game().Send(kEquipmentComposeReq, 21, 22));
    const std::vector<std::string> want = {
        frameHex(395, "0807060504030201"),
        frameHex(399, "03" + h16(1201)),
        frameHex(402, "04" + h16(1302)),
        frameHex(405, "05" + h16(1403)),
        frameHex(446, "02"),
        frameHex(521, h64(11) + h64(12) + h16(0) + h32(0)),
        frameHex(521, h64(11) + h64(0) + h16(8001) + h32(3)),
        frameHex(558, h64(21) + h64(22)),
    };
    EXPECT_EQ(f.frames(), want);
    EXPECT_EQ(f.rx.calls, std::vector<std::string>(want.size() - 1, "wait"));
}

}  // namespace equipment_transform_rows
