// The equipment transform, guide, transcend, compose and deck messages by
// their tables: sizes, receivers in order, the "received" lines, the guide's
// counted list, the failure texts (the gauge's looked-up rule) and the
// senders' bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/EquipmentTransformMessages.h"
#include "tests/game/Net/RowTables.h"
#include "tests/support/RowKit.h"

using namespace rowkit;
using namespace rowtables;

namespace equipment_transform_rows {

// W world, C controller, U unwait, B the guide reward badges 49 to 63
// re-evaluated, G the progress gauge closes; in order.
const LetterRow kRows[] = {
    {396, 16, "WCU", true}, {400, 0, "BCU", true},  {403, 0, "CU", true},     {406, 0, "CU", true},
    {418, 6, "WC", false},  {447, 1, "WCU", false}, {522, 18, "WCUG", true}, {559, 20, "WCUG", true},
};

// Fifteen lines, 49 through 63 with both ends included, in the order the calls are expected. The
// letter B of row 400 stands for this whole run.
std::vector<std::string> guideBadges() {
    std::vector<std::string> lines;
    for (int badge = 49; badge <= 63; ++badge) lines.push_back("badge update " + std::to_string(badge));
    return lines;
}

TEST(EquipmentTransformRows, ABodyOfItsLengthReachesItsReceiversInOrder) {
    // The helper is given the meaning of G and B here, as these are particular to this file's
    // messages. In row 400 the badges come before the controller, and in 522 and 559 the gauge
    // closes after the wait has ended; swapping those steps in a handler fails the comparison.
    expectLetterRowsArrive(kRows, {{'G', {"hide panel 26"}}, {'B', guideBadges()}});
}

// A refused answer ends the wait (the deck answer too, though its request
// shows none); the gauge stays open; nothing reaches a receiver.
TEST(EquipmentTransformRows, ABodyOneByteShortOrLongIsRefused) {
    expectRowsRefused(kRows);
}

// The guide list: int16 count, then 6-byte entries.
std::vector<uint8_t> guideList(int count, int entries) { return countedList({2, 0, 2, 6, 0x01}, count, entries); }

// An accepted list needs a count of at least 1 and exactly 2 + 6 * count bytes: 8 bytes for one
// entry, 20 for three.
TEST(EquipmentTransformRows, TheGuideListReachesTheWorldAndThePanelsWhenItMatchesItsCount) {
    expectListsReach(398, {guideList(1, 1), guideList(3, 3)}, {"W", "C"}, true);
    // There are two stages. A body under 8 bytes, without a whole entry, is refused with -4
    // whatever its count, like the 7-byte one announcing 1. After that the entry bytes must equal
    // count * 6: 2 announced and 1 sent gives 12 against 6, 1 announced and 2 sent gives 6 against
    // 12, and -1 gives -6.
    expectDropped(398, {
        // Count 0: no whole entry, refused with -4 as the expected size.
        {guideList(0, 0), "ERROR,invalid body, packetBodySize:-4, receivedBodySize:2"},
        {std::vector<uint8_t>{1, 0, 1, 1, 1, 1, 1}, "ERROR,invalid body, packetBodySize:-4, receivedBodySize:7"},
        {guideList(2, 1), "ERROR,invalid body size, count:2, expectedBodySize:12, bodySize:6"},
        {guideList(1, 2), "ERROR,invalid body size, count:1, expectedBodySize:6, bodySize:12"},
        {guideList(-1, 1), "ERROR,invalid body size, count:-1, expectedBodySize:-6, bodySize:6"},
    });
}

TEST(EquipmentTransformRows, FailureCodesShowTheirTexts) {
    // Each row is a message id, the width of its code in bytes, the code and the calls in order.
    // The texts go by message: 404 has an alias for 880 and 882 but none for 881, which falls back
    // to the plain text. 523 and 560 look up an alias built from the number instead, checked just
    // above the last listed code with 1090 and just below the first with 1150.
    checkCodes({
        {397, 2, 864, {"unwait", "alias ERROR_NOT_ENOUGH_MATERIAL" + kToast}},
        {397, 2, 865, {"unwait", "alias TRANSFORM_EQUIPMENT_FAIL_NO_AVAILABLE_COUNT" + kToast}},
        {397, 2, 866, {"unwait", "text error code 866" + kToast}},
        {401, 4, 870, {"unwait", "alias RECEIVE_EQUIPMENT_GUIDE_REWARD_FAIL_NO_EQUIPMENT_GUIDE" + kToast}},
        {401, 4, 871, {"unwait", "alias RECEIVE_EQUIPMENT_GUIDE_REWARD_FAIL_ALREADY_RECEIVED" + kToast}},
        {401, 4, 872, {"unwait", "text error code 872" + kToast}},
        {404, 4, 880, {"unwait", "alias RECEIVE_EQUIPMENT_GUIDE_REWARD_FAIL_NO_EQUIPMENT_GUIDE" + kToast}},
        {404, 4, 881, {"unwait", "text error code 881" + kToast}},
        {404, 4, 882, {"unwait", "alias EXTRACT_EQUIPMENT_APPEARANCE_FAIL_ALREADY_EXTRACTED" + kToast}},
        {404, 4, 883, {"unwait", "alias EXTRACT_EQUIPMENT_APPEARANCE_FAIL_NOT_ENOUGH_MATERIAL" + kToast}},
        {407, 4, 890, {"unwait", "alias RECEIVE_EQUIPMENT_GUIDE_REWARD_FAIL_NO_EQUIPMENT_GUIDE" + kToast}},
        {407, 4, 70000, {"unwait", "text error code 70000" + kToast}},
        {448, 2, 3, {"unwait", "text error code 3" + kToast}},
        {523, 2, 1080, {"unwait", "hide panel 26", "alias UPGRADE_TRANSCEND_FAIL_QUALITY_LIMIT" + kToast}},
        {523, 2, 1081, {"unwait", "hide panel 26", "alias UPGRADE_TRANSCEND_FAIL_TARGET_NOT_LOCKED" + kToast}},
        {523, 2, 1082, {"unwait", "hide panel 26", "alias UPGRADE_TRANSCEND_FAIL_GRADE_NOT_ENOUGH" + kToast}},
        {523, 2, 1083, {"unwait", "hide panel 26", "alias UPGRADE_TRANSCEND_FAIL_NO_EQUIPMENT" + kToast}},
        {523, 2, 1084, {"unwait", "hide panel 26", "alias UPGRADE_TRANSCEND_FAIL_EQUIPPED" + kToast}},
        {523, 2, 1085, {"unwait", "hide panel 26", "alias UPGRADE_TRANSCEND_FAIL_LOCKED" + kToast}},
        {523, 2, 1086, {"unwait", "hide panel 26", "alias UPGRADE_TRANSCEND_FAIL_LEVEL_NOT_SAME" + kToast}},
        {523, 2, 1087, {"unwait", "hide panel 26", "alias UPGRADE_TRANSCEND_FAIL_NO_TRANSCEND_ITEM" + kToast}},
        {523, 2, 1088, {"unwait", "hide panel 26", "alias UPGRADE_TRANSCEND_FAIL_NOT_ENOUGH_COST" + kToast}},
        {523, 2, 1089, {"unwait", "hide panel 26", "alias SYSTEM_MSG_TRANSCEND_NOT_POSSIBLE_TYPE" + kToast}},
        // Another code's alias is "ErrorCode %d", looked up.
        {523, 2, 1090, {"unwait", "hide panel 26", "alias ErrorCode 1090" + kToast}},
        {560, 2, 1151, {"unwait", "hide panel 26", "alias EQUIPMENT_COMPOSE_FAIL_TARGET_LOCKED" + kToast}},
        {560, 2, 1152, {"unwait", "hide panel 26", "alias EQUIPMENT_COMPOSE_FAIL_GRADE_NOT_ENOUGH" + kToast}},
        {560, 2, 1153, {"unwait", "hide panel 26", "alias EQUIPMENT_COMPOSE_FAIL_NO_EQUIPMENT" + kToast}},
        {560, 2, 1154, {"unwait", "hide panel 26", "alias EQUIPMENT_COMPOSE_FAIL_EQUIPPED" + kToast}},
        {560, 2, 1155, {"unwait", "hide panel 26", "alias EQUIPMENT_COMPOSE_FAIL_LOCKED" + kToast}},
        {560, 2, 1156, {"unwait", "hide panel 26", "alias EQUIPMENT_COMPOSE_FAIL_LEVEL_NOT_SAME" + kToast}},
        {560, 2, 1157, {"unwait", "hide panel 26", "alias EQUIPMENT_COMPOSE_FAIL_NOT_ENOUGHT_ITEM" + kToast}},
        {560, 2, 1158, {"unwait", "hide panel 26", "alias EQUIPMENT_COMPOSE_FAIL_NOT_ENOUGH_COST" + kToast}},
        {560, 2, 1159, {"unwait", "hide panel 26", "alias EQUIPMENT_COMPOSE_FAIL_TYPE_LIMIT" + kToast}},
        {560, 2, 1150, {"unwait", "hide panel 26", "alias ErrorCode 1150" + kToast}},
    });
    // A code of the other width is refused: the wait ends, the gauge stays.
    checkOtherWidths({{397, 2}, {401, 4}, {404, 4}, {407, 4}, {448, 2}, {523, 2}, {560, 2}}, 0x04);
}

TEST(EquipmentTransformRows, SendersWriteTheirFieldsAndAllButTheDeckWait) {
    // Sends are caught instead of leaving, so frames holds their bytes and rx.calls the waits they
    // started.
    Offline f(Conn::Game, Sends::Caught);
    // A distinct value in each byte makes the order visible: the id goes out low byte first, 08 to
    // 01.
    EXPECT_TRUE(f.game().Send(kTransformEquipmentReq, 0x0102030405060708LL));
    // This and the next two share one shape, a single byte and then a 16-bit number: 3 and 1201
    // become 03 b104.
    EXPECT_TRUE(f.game().Send(kReceiveEquipmentGuideRewardReq, 3, 1201));
    EXPECT_TRUE(f.game().Send(kExtractEquipmentAppearanceReq, 4, 1302));
    EXPECT_TRUE(f.game().Send(kEquipEquipmentAppearanceReq, 5, 1403));
    EXPECT_TRUE(f.game().Send(kChangeEquipmentDeckReq, 2));
    // The body has a fixed 22 bytes, 8 + 8 + 2 + 4. One call fills the second 64-bit field and
    // zeroes the last two, the next does the reverse, so a field written at the wrong width or
    // place shifts the bytes after it.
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
    // Eight frames and seven waits: 446 is the one that starts none. The count is taken from want,
    // so another sender without a wait would need this line changed too.
    EXPECT_EQ(f.rx.calls, std::vector<std::string>(want.size() - 1, "wait"));
}

}  // namespace equipment_transform_rows
