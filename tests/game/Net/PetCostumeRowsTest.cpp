// The game messages of pets, costumes, the hero's look and the helmet and
// shield hide setting, by their tables: sizes, the two owned lists and their
// refusals, receivers in order, failure texts and the requests' bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/PetCostumeMessages.h"
#include "tests/support/RowKit.h"

using namespace rowkit;

namespace pet_costume_rows {

// Delivers bodies to an offline game channel and checks the recorded calls and log lines, then
// sends requests and checks their bytes. One table of valid messages serves both length tests; the
// refusal test adds the failure answers to a copy of it. The two owned lists have a test of their
// own, because their size depends on a count. This suffix ends each expected toast, whether its
// text comes from an alias or is written out.
const std::string t = " 0 0.85";

// The columns are the message, its size, the calls in order, the arrival line and whether a
// refused body still ends a wait; that flag is set on exactly the rows with U. Order matters
// within a row: 252 shows its toast before the controller gets the body and hides the panel last.
const std::vector<Row> kRows = {
    {237, 2, {"C", "U"}, "", true},
    {240, 2, {"C", "hide panel 101"}},
    {272, 2, {}, "DEBUG,"},
    {252, 2, {"alias ACQUIRE_COSTUME_FROM_MAIL" + t, "C", "U", "hide panel 0"}, "", true},
    {255, 3, {"W", "C", "U"}, "", true},
    {296, 20, {"W", "C", "U"}, "DEBUG,received", true},
    {305, 2, {"W", "C", "U"}, "DEBUG,received", true},
};

TEST(PetCostumeRows, ABodyOfItsLengthReachesItsReceiversInOrder) { checkValidBodies(kRows); }

TEST(PetCostumeRows, ABodyOneByteShortOrLongIsRefusedAndReachesNobody) {
    std::vector<Row> rows = kRows;
    // The failure answers need only their size here, as their calls depend on the code and are
    // tested below. 241 and 273 carry no flag: their requests do not wait, so a refused body must
    // leave no call.
    rows.push_back({238, 2, {}, "", true});
    rows.push_back({241, 2, {}});
    rows.push_back({273, 2, {}});
    rows.push_back({253, 2, {}, "", true});
    rows.push_back({256, 2, {}, "", true});
    rows.push_back({297, 2, {}, "", true});
    rows.push_back({306, 2, {}, "", true});
    checkRefusedLengths(rows);
}

// A 16-bit count, then the entries' bytes as given.
std::vector<uint8_t> list(int count, const std::vector<uint8_t>& entries) {
    // Only the two count bytes are built here, and the entries are appended as they come. Count
    // and content can therefore disagree, and a count of -1 is written as ff ff.
    std::vector<uint8_t> b = countedList({2, 0, 2, 0}, count, 0);
    b.insert(b.end(), entries.begin(), entries.end());
    return b;
}

// A pet takes 9 bytes and a costume 3, so the shortest valid bodies have 11 and 5. The minimum
// length is tested first: a count of 1 with 8 bytes behind it logs -4, not a count error. From
// there the count must match exactly, too few entries being refused like too many. The content of
// an entry is not judged, so two pets of zero bytes pass.
TEST(PetCostumeRows, TheOwnedListsNeedAnEntryAndACountThatFitsTheBody) {
    struct Case {
        const char* what;
        uint16_t id;
        std::vector<uint8_t> body;
        bool passes;
        // Both lists call their count equipmentCount in this line. The sizes leave out the two
        // count bytes: three pets stated and two present give 27 against 18.
        std::string line;  // the refusal, "" when it passes
    } cases[] = {
        {"one pet", 235, list(1, pattern(9)), true, ""},
        {"two pets, one with id 0", 235, list(2, std::vector<uint8_t>(18, 0)), true, ""},
        {"no pet", 235, list(0, {}), false, "ERROR,invalid body, packetBodySize:-4, receivedBodySize:2"},
        {"ten bytes", 235, list(1, pattern(8)), false, "ERROR,invalid body, packetBodySize:-4, receivedBodySize:10"},
        {"three said, two there", 235, list(3, pattern(18)), false,
         "ERROR,invalid body size, equipmentCount:3, expectedBodySize:27, bodySize:18"},
        {"a count below zero", 235, list(-1, pattern(9)), false,
         "ERROR,invalid body size, equipmentCount:-1, expectedBodySize:-9, bodySize:9"},
        {"one costume", 250, list(1, pattern(3)), true, ""},
        {"four costumes", 250, list(4, pattern(12)), true, ""},
        {"no costume", 250, list(0, {0, 0}), false, "ERROR,invalid body, packetBodySize:-4, receivedBodySize:4"},
        {"two said, one there", 250, list(2, pattern(3)), false,
         "ERROR,invalid body size, equipmentCount:2, expectedBodySize:6, bodySize:3"},
        {"one said, two there", 250, list(1, pattern(6)), false,
         "ERROR,invalid body size, equipmentCount:1, expectedBodySize:3, bodySize:6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::state().platformLog.clear();
        Offline o(Conn::Game);
        o.deliver(c.id, c.body);
        if (c.passes) {
            EXPECT_EQ(o.rx.calls, (std::vector<std::string>{"world " + recordOf(c.id, c.body),
                                                             "controller " + recordOf(c.id, c.body)}));
            EXPECT_EQ(logCount("ERROR,", Match::Prefix), 0u);
        } else {
            // A refused list ends no wait either, so the record must be fully empty.
            EXPECT_TRUE(o.rx.calls.empty());
            EXPECT_EQ(logCount(c.line), 1u);
        }
        // The pet list writes its empty arrival line, the costume list none.
        EXPECT_EQ(logCount("DEBUG,"), c.id == 235 ? 1u : 0u);
    }
}

// The same number can mean different things: 612 is the money text for 253 but only a number for
// 256. 241 hides its panel for listed and unlisted codes alike, after the toast, so the panel does
// not stay open on a failure. The log level belongs to the message: 273, 297 and 306 log as
// errors, the others as debug lines.
TEST(PetCostumeRows, FailureCodesShowTheirTexts) {
    std::vector<Failure> cases = {
        {238, code16(9), {"unwait"}, "DEBUG,errorCode:9"},
        {241, code16(570), {"alias ERROR_UPGRADE_PET_FAIL_MAX_LEVEL" + t, "hide panel 101"}, "DEBUG,errorCode:570"},
        {241, code16(571), {"alias ERROR_UPGRADE_PET_FAIL_COST_NOT_ENOUGH" + t, "hide panel 101"},
         "DEBUG,errorCode:571"},
        {241, code16(572), {"alias ERROR_UPGRADE_PET_FAIL_PIECE_NOT_ENOUGH" + t, "hide panel 101"},
         "DEBUG,errorCode:572"},
        {241, code16(599), {"text error code 599" + t, "hide panel 101"}, "DEBUG,errorCode:599"},
        {273, code16(4), {}, "ERROR,errorCode:4"},
        {253, code16(610), {"unwait", "alias ERROR_UPGRADE_PET_FAIL_MAX_LEVEL" + t}, "DEBUG,errorCode:610"},
        {253, code16(612), {"unwait", "alias ERROR_NOT_ENOUGH_MONEY" + t}, "DEBUG,errorCode:612"},
        {253, code16(611), {"unwait", "text error code 611" + t}, "DEBUG,errorCode:611"},
        {256, code16(612), {"unwait", "text error code 612" + t}, "DEBUG,errorCode:612"},
        {297, code16(3), {"unwait", "text error code 3" + t}, "ERROR,errorCode:3"},
        // The hide request waited: its failure ends the wait.
        {306, code16(1), {"unwait"}, "ERROR,errorCode:1"},
    };
    checkFailures(cases);
}

TEST(PetCostumeRows, TheRequestsAsTheTablesLayThemOut) {
    Offline w(Conn::Game, Sends::Caught);
    // Ten 16-bit values fill the 20 bytes of the request. The negative one at the end shows that
    // sign and order survive.
    const int16_t look[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, -10};
    EXPECT_TRUE(w.game().Send(kChangePetReq, 801, 1));
    EXPECT_TRUE(w.game().Send(kChangePetReq, 801, 0));
    EXPECT_TRUE(w.game().Send(kUpgradePetReq, 802));
    EXPECT_TRUE(w.game().Send(kBuyPetReq, 803));
    EXPECT_TRUE(w.game().Send(kBuyCostumeReq, 901));
    EXPECT_TRUE(w.game().Send(kChangeCostumeReq, 902, 1));
    EXPECT_TRUE(SendChangeAppearanceReq(w.game(), look));
    // Without a look the call returns false, and it must leave neither a frame nor a wait, since
    // both lists below have no place for one.
    EXPECT_FALSE(SendChangeAppearanceReq(w.game(), nullptr));
    EXPECT_TRUE(w.game().Send(kUpdateEquipmentHideReq, 2));
    EXPECT_TRUE(w.game().Send(kUpdateEquipmentHideReq, 4));
    std::string lookHex;
    for (int16_t v : look) lookHex += h16(v);
    // Nine frames in the order of the sends. Five of them wait: the two costume requests, the look
    // and both hide settings.
    EXPECT_EQ(w.requests(), (std::vector<std::string>{
                              "236 " + h16(801) + "01",
                              "236 " + h16(801) + "00",
                              "239 " + h16(802),
                              "271 " + h16(803),
                              "251 " + h16(901),
                              "254 " + h16(902) + "01",
                              "295 " + lookHex,
                              "304 02",
                              "304 04",
                          }));
    // The pet requests do not wait.
    EXPECT_EQ(w.rx.calls, std::vector<std::string>(5, "wait"));
}

}  // namespace pet_costume_rows
